/*
 * Checks how a tax code record answers for itself and for report cells, on records filled by
 * setters or loaded from a tab-separated line. The wine and tax type cases need only a bare
 * CGTaxCode, while the listed FBT codes sit in the collection of a CData and are fetched by key or
 * position. Some questions go through a const IData reference, so that the interface's answers can
 * be held against those of the class.
 */
#include <gtest/gtest.h>

#include "data/model/CData.h"
#include "data/model/Internal.h"
#include "data/records/CFTaxCodes.h"
#include "data/records/CGTaxCode.h"
#include "tests/support/RecordsTestSupport.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;
using platform::Currency;

namespace {

CGTaxCode WineCode(const std::string& code, double rate, enumTaxType type,
                   const std::string& extra = "") {
    CGTaxCode record;
    record.code(code);
    record.Rate(rate);
    record.TaxType(type);
    record.ExtraCode(extra);
    return record;
}

}  // namespace

TEST(TaxCodeRecordsTest, TheWineCodesAreRecognisedExactly) {
    // Letter case in the code does not matter, but rate, tax type and extra code must match
    // exactly: 12.90000001 already fails where 12.9 passes.
    EXPECT_TRUE(WineCode("weg", 12.9, enTT_GST).IsWEG());
    EXPECT_FALSE(WineCode("WEG", 12.90000001, enTT_GST).IsWEG());
    EXPECT_FALSE(WineCode("WEG", 12.9, enTT_GST, "(P)").IsWEG());
    EXPECT_FALSE(WineCode("WEG", 12.9, enTT_SalesTax).IsWEG());
    EXPECT_TRUE(WineCode("Wet", 29, enTT_SalesTax).IsWET());
    EXPECT_FALSE(WineCode("WET", 29, enTT_GST).IsWET());
    EXPECT_FALSE(WineCode("WET", 29, enTT_SalesTax, "(S)").IsWET());
}

TEST(TaxCodeRecordsTest, AnUnknownTaxTypeReadsAsUnknown) {
    CGTaxCode record;
    EXPECT_EQ(record.TaxTypeString(), "GOODS & SERVICES TAX");
    record.TaxType(static_cast<enumTaxType>(9));
    EXPECT_EQ(record.TaxTypeString(), "UNKNOWN");
    // The type field holds the short GST instead of the full GOODS & SERVICES TAX, so loading
    // gives enTT_Unknown and replaces the 9 set above.
    Internal::Load(record, "D0\tX\tDesc\tGST\t\t\t10");
    EXPECT_EQ(record.TaxType(), enTT_Unknown);
}

class FBTTaxCodeTest : public testsupport::UiTest {
protected:
    std::shared_ptr<CData> data = std::make_shared<CData>();
};

TEST_F(FBTTaxCodeTest, ListedNowhereAndGivingOnlyItsPartsAtTheFBTCells) {
    Internal::Load(*data->FBTTaxCodes(),
                   testsupport::D0Line("FT", enTT_GST, 10,
                                       {.sale = 110, .purchase = 55, .collected = 10, .paid = 5}));
    // One load yields both entries: the key is code, rate and extra code run together, so the
    // purchases twin is FT10(P).
    const auto base = data->FBTTaxCodes()->Item("FT10");
    const auto purchases = data->FBTTaxCodes()->Item("FT10(P)");
    ASSERT_TRUE(base && purchases);
    for (const char* cell : {"1C", "1D", "1E", "G1"}) {
        EXPECT_FALSE(base->IsListed(cell)) << cell;
        EXPECT_DOUBLE_EQ(base->Value(cell), 0) << cell;
        EXPECT_EQ(base->TaxAmount(cell), Currency{}) << cell;
        EXPECT_EQ(base->ExpectedTax(cell), Currency{}) << cell;
        EXPECT_EQ(base->LinkedAccount(cell), "") << cell;
    }
    EXPECT_FALSE(base->IsListedEx(true, {"1C", "1D"}));
    EXPECT_FALSE(base->IsListedEx(false, {"1C"}));
    // With no cells named the answer is true, even for a code that is listed nowhere.
    EXPECT_TRUE(base->IsListedEx(false, {}));

    EXPECT_DOUBLE_EQ(base->TaxInclusive("1C"), 110);
    EXPECT_DOUBLE_EQ(base->Tax("1E"), 10);
    EXPECT_DOUBLE_EQ(base->TaxExclusive("1C"), 100);
    EXPECT_DOUBLE_EQ(base->TaxInclusive("1D"), 55);
    EXPECT_DOUBLE_EQ(base->TaxInclusive("G1"), 0);
    // The twin gives the purchase figures negated: 55 becomes -55 and 5 becomes -5, so the
    // exclusive amount is -55 + 5 = -50.
    EXPECT_DOUBLE_EQ(purchases->TaxInclusive("G10"), -55);
    EXPECT_DOUBLE_EQ(purchases->Tax("G10"), -5);
    EXPECT_DOUBLE_EQ(purchases->TaxExclusive("1C"), -50);

    const IData& asData = *base;
    // Through IData the amount is the tax-exclusive one, 110 - 10 = 100, not the 110 of the sale.
    EXPECT_EQ(asData.IncAmount("1C"), Currency::FromDouble(100));
    EXPECT_EQ(asData.IncAmount("1C"), Currency::FromDouble(base->TaxExclusive("1C")));
    EXPECT_TRUE(asData.IsLinkedAccount("1C", ""));
    EXPECT_FALSE(asData.IsLinkedAccount("1C", "210"));
    EXPECT_EQ(asData.GSTTaxAmount("1C").TypeName(), "Double");
}

TEST_F(FBTTaxCodeTest, ASalesTaxTwinGivesItsTaxAsTheGSTInclusiveAmount) {
    CFTaxCode record;
    record.TaxType(enTT_SalesTax);
    record.SaleValue(129);
    record.TaxCollected(29);
    const IData& asData = record;
    // The inclusive amount is the 29 of tax collected, not the sale value 129.
    EXPECT_EQ(platform::Variant::Compare(asData.GSTIncAmount("1C"), 29.0), 0);
    EXPECT_EQ(asData.GSTTaxAmount("1C").TypeName(), "Integer");
}

TEST_F(FBTTaxCodeTest, ANewCodeWritesItsSetupFormAlways) {
    Internal::Load(*data->FBTTaxCodes(), testsupport::D0Line("FT", enTT_GST, 10));
    data->FBTTaxCodes()->Item(1)->IsNew(true);
    CFTaxCode copy;
    // Copy leaves the new mark behind.
    copy.Copy(*data->FBTTaxCodes()->Item(1));
    EXPECT_FALSE(copy.IsNew());
    const auto lines = testsupport::WrittenLines(
        [&](platform::LineWriter& file) { Internal::Output(*data->FBTTaxCodes(), file, true); });
    EXPECT_EQ(lines,
              (std::vector<std::string>{"D0\tFT\t\tGOODS & SERVICES TAX\t\t\t10\t\t\t\t\t"}));
}
