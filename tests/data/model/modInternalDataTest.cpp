/*
 * Checks how enumeration members turn into words and back: which text a member is written as,
 * which texts read as it, and what comes of a word or number that fits no member. One helper walks
 * whole ranges through a writer and its matching reader, while the other tests pin single texts,
 * so a changed wording can fail them even when it still reads back. The tests share no state and
 * can run in any order.
 */
#include "data/model/modInternalData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Quorvan93;
namespace m = Quorvan93::modInternalData;

namespace {

// Writing then reading every member of an enumeration gives the member back.
template <class Enum, class FromText>
void ExpectRoundTrip(const char* name, int first, int last, std::string (*toText)(Enum),
                     FromText fromText) {
    // Both bounds are tested, and they are plain ints because some ranges begin at -1. Two members
    // written as the same word would fail here, since the reader can give back just one of them. A
    // member added past the upper bound stays uncovered until its call below is widened.
    for (int v = first; v <= last; ++v) {
        const auto value = static_cast<Enum>(v);
        EXPECT_EQ(fromText(toText(value)), value) << name << " " << v << " " << toText(value);
    }
}

}  // namespace

TEST(modInternalData, EveryMemberRoundTrips) {
    ExpectRoundTrip("version", -1, 8, m::VersionToText, m::VersionFromText);
    ExpectRoundTrip("product", 0, 4, m::ProductToText, m::ProductFromText);
    ExpectRoundTrip("form type", 0, 1, m::FormTypeToText, m::FormTypeFromText);
    ExpectRoundTrip("lodge", 0, 1, m::LodgeToText, m::LodgeFromText);
    ExpectRoundTrip("calc method", 0, 1, m::CalcMethodToText, m::CalcMethodFromText);
    ExpectRoundTrip("period", 0, 3, m::ReportingPeriodToText, m::ReportingPeriodFromText);
    ExpectRoundTrip("accounting", 0, 1, m::AccountingMethodToText, m::AccountingMethodFromText);
    ExpectRoundTrip("tax type", -1, 7, m::TaxTypeToText, m::TaxTypeFromText);
    ExpectRoundTrip("payroll", -1, 3, m::PayrollTypeToText, m::PayrollTypeFromText);
}

TEST(modInternalData, ReadingIgnoresCaseButNotBlanks) {
    struct Case {
        std::string text;
        int expected;
        std::function<int(const std::string&)> read;
    };
    // The int casts let readers of different enumerations share one table, so an expected number
    // has meaning only together with its reader. For the period, case is folded but nothing is
    // trimmed: a leading blank turns "MONTHLY" into enRPNever.
    const auto period = [](const std::string& t) { return int(m::ReportingPeriodFromText(t)); };
    const auto taxType = [](const std::string& t) { return int(m::TaxTypeFromText(t)); };
    const std::vector<Case> cases = {
        {"monthly", enRPMonthly, period},
        {"Monthly", enRPMonthly, period},
        {"MONTHLY", enRPMonthly, period},
        {" MONTHLY", enRPNever, period},
        {"", enRPNever, period},
        {"goods & services tax", enTT_GST, taxType},
        {"GST", enTT_Unknown, taxType},
        {"keva quorvan v5.0.0", enV5_0_0,
         [](const std::string& t) { return int(m::VersionFromText(t)); }},
        {"no abn/tfn", enTT_NoAbnWithholdings, taxType},
        {"superannuation", enPT_Superannuation,
         [](const std::string& t) { return int(m::PayrollTypeFromText(t)); }},
    };
    for (const auto& c : cases) EXPECT_EQ(c.read(c.text), c.expected) << "'" << c.text << "'";
}

TEST(modInternalData, WrittenOnlyWordsReadAsTheDefault) {
    // For the period and the tax type an unrecognised word gives the same member as these words
    // do, so equality cannot show whether the reader knows the word; it just fixes the answer.
    EXPECT_EQ(m::ReportingPeriodFromText("NEVER"), enRPNever);
    EXPECT_EQ(m::AccountingMethodFromText("CASH"), enAMCash);
    EXPECT_EQ(m::LodgeFromText("POST"), enLPost);
    EXPECT_EQ(m::FormTypeFromText("BAS"), enFTBAS);
    EXPECT_EQ(m::CalcMethodFromText("CALCULATION SHEET"), enCMCalculationSheet);
    EXPECT_EQ(m::ProductFromText("KVMB"), enPMarbellow);
    EXPECT_EQ(m::VersionFromText("UNKNOWN"), enVUnknown);
    EXPECT_EQ(m::TaxTypeFromText("UNKNOWN"), enTT_Unknown);
    EXPECT_EQ(m::PayrollTypeFromText("UNKNOWN"), enPT_Unknown);
}

TEST(modInternalData, ValuesOutsideTheEnumerationWriteTheFallback) {
    // The version differs from the others: 9, one past the range tested above, is written as empty
    // text and not as "UNKNOWN".
    EXPECT_EQ(m::VersionToText(static_cast<enumVersion>(9)), "");
    EXPECT_EQ(m::VersionToText(enVUnknown), "UNKNOWN");
    // A stray number can take the word of a real member and is then lost on reading back: 7 is
    // written "KVMB", which reads as enPMarbellow.
    EXPECT_EQ(m::ProductToText(static_cast<enumProduct>(7)), "KVMB");
    EXPECT_EQ(m::TaxTypeToText(static_cast<enumTaxType>(8)), "UNKNOWN");
    EXPECT_EQ(m::PayrollTypeToText(static_cast<enumPayrollTypes>(-2)), "UNKNOWN");
    EXPECT_EQ(m::ReportingPeriodToText(static_cast<enumReportingPeriod>(4)), "NEVER");
    EXPECT_EQ(m::ReportingPeriodDisplay(static_cast<enumReportingPeriod>(4)), "Not registered");
    EXPECT_EQ(m::FormTypeToText(static_cast<enumFormType>(2)), "BAS");
    EXPECT_EQ(m::LodgeToText(static_cast<enumLodge>(2)), "POST");
    EXPECT_EQ(m::AccountingMethodDisplay(static_cast<enumAccountingMethod>(5)), "Cash");
    EXPECT_EQ(m::CalcMethodDisplay(static_cast<enumCalcMethod>(5)), "Calculation worksheet");
}

TEST(modInternalData, DisplayTexts) {
    EXPECT_EQ(m::ReportingPeriodDisplay(enRPNever), "Not registered");
    EXPECT_EQ(m::ReportingPeriodDisplay(enRPMonthly), "Monthly");
    EXPECT_EQ(m::ReportingPeriodDisplay(enRPQuarterly), "Quarterly");
    EXPECT_EQ(m::ReportingPeriodDisplay(enRPYearly), "Yearly");
    EXPECT_EQ(m::AccountingMethodDisplay(enAMAccrual), "Non-cash (Accruals)");
    EXPECT_EQ(m::CalcMethodDisplay(enCMDerived), "Accounts");
    EXPECT_EQ(m::FormTypeToText(enFTIAS), "IAS");
}
