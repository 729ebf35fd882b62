/*
 * Checks that tax and payroll types survive the trip to text and back, that reading ignores case
 * but needs the full name, and that whatever matches nothing becomes the unknown type.
 */
#include "data/model/modInternalData.h"

#include <gtest/gtest.h>

using namespace Quorvan93;
using namespace Quorvan93::modInternalData;

TEST(TypeTextsTest, TaxTypesReadInAnyCaseButUntrimmed) {
    EXPECT_EQ(TaxTypeFromText("goods & services tax"), enTT_GST);
    EXPECT_EQ(TaxTypeFromText("No Abn/Tfn"), enTT_NoAbnWithholdings);
    EXPECT_EQ(TaxTypeFromText("GST"), enTT_Unknown);
    EXPECT_EQ(TaxTypeFromText(" SALES TAX"), enTT_Unknown);
    EXPECT_EQ(TaxTypeFromText("UNKNOWN"), enTT_Unknown);
    EXPECT_EQ(TaxTypeFromText(""), enTT_Unknown);
    EXPECT_EQ(TaxTypeToText(static_cast<enumTaxType>(8)), "UNKNOWN");
    EXPECT_EQ(TaxTypeToText(enTT_Unknown), "UNKNOWN");
    // Steps through the enum by number, so a gap or a type without its own text would come back as
    // enTT_Unknown and fail, with v telling which.
    for (int v = enTT_GST; v <= enTT_ImportDuty; ++v) {
        const auto type = static_cast<enumTaxType>(v);
        EXPECT_EQ(TaxTypeFromText(TaxTypeToText(type)), type) << v;
    }
}

TEST(TypeTextsTest, PayrollTypesReadInAnyCase) {
    EXPECT_EQ(PayrollTypeFromText("superannuation"), enPT_Superannuation);
    EXPECT_EQ(PayrollTypeFromText(""), enPT_Unknown);
    EXPECT_EQ(PayrollTypeFromText("WAGE"), enPT_Unknown);
    // 4 has no payroll text of its own, so it must fall back to UNKNOWN.
    EXPECT_EQ(PayrollTypeToText(static_cast<enumPayrollTypes>(4)), "UNKNOWN");
    for (int v = enPT_Wages; v <= enPT_Superannuation; ++v) {
        const auto type = static_cast<enumPayrollTypes>(v);
        EXPECT_EQ(PayrollTypeFromText(PayrollTypeToText(type)), type) << v;
    }
}
