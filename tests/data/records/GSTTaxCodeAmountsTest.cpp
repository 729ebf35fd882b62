/*
 * Pins what a D0 tax code record answers at each cell: its value, its tax-inclusive and exclusive
 * amounts, its tax, its expected tax and its linked account. A record is loaded as a line into the
 * tax code list of a CData and fetched by code and rate, and several answers also depend on the
 * links and the GST header of that same CData. Links are therefore loaded before the amounts that
 * need them are asked for, and a test that cannot get its links skips itself.
 */
#include <gtest/gtest.h>

#include <map>

#include "data/model/CData.h"
#include "data/model/CHeaderGST.h"
#include "data/model/Internal.h"
#include "data/records/CGTaxCodes.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "tests/support/RecordsTestSupport.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;
using platform::Currency;
using testsupport::D0Line;

namespace {

class GSTTaxCodeAmountsTest : public testsupport::UiTest {
protected:
    std::shared_ptr<CData> data = std::make_shared<CData>();

    std::shared_ptr<CGTaxCode> Load(const std::string& code, enumTaxType type, double rate,
                                    testsupport::TaxCodeValues values = {}) {
        Internal::Load(*data->GSTTaxCodes(), D0Line(code, type, rate, values));
        // The key is the code followed by the rate as text, so "GST" at 10 is fetched as "GST10".
        // The same code at another rate is a separate record.
        return data->GSTTaxCodes()->Item(code + platform::DoubleToText(rate));
    }

    // The fixture record: GST at rate 10, sales 1100 with tax 100, purchases 550 with tax 50.
    std::shared_ptr<CGTaxCode> Fixture() {
        return Load("GST", enTT_GST, 10,
                    {.sale = 1100, .purchase = 550, .collected = 100, .paid = 50});
    }

    // Links the fixture's base record at G1 and G10; false while the links cannot hold it.
    bool LinkFixture() {
        // The links use the joined key GST10 with section D0. The return value looks at G10 alone,
        // and callers skip when it is false, since unlinked amounts would differ from those they
        // expect.
        Internal::Load(*data->Links(), "L0\tG1\tGST10\tD0");
        Internal::Load(*data->Links(), "L0\tG10\tGST10\tD0");
        return data->Links()->Item("G10")->Exists("GST10", "D0");
    }
};

struct CellAmounts {
    double value, inclusive, tax, exclusive;
};

}  // namespace

TEST_F(GSTTaxCodeAmountsTest, TheFixtureRecordAtEachCell) {
    const auto record = Fixture();
    // Sales cells answer from 1100 less 100, which is 1000, and purchase cells from 550 less 50,
    // which is 500. A value of 0 beside a filled inclusive amount, as at G2, shows that the value
    // depends on the cell, while the other three follow just the side it belongs to. W1 is on
    // neither side, so all four are zero.
    const std::map<std::string, CellAmounts> expected = {
        {"G1", {1100, 1100, 100, 1000}}, {"G2", {0, 1100, 100, 1000}},
        {"G3", {0, 1100, 100, 1000}},    {"G4", {0, 1100, 100, 1000}},
        {"G5", {0, 1100, 100, 1000}},    {"G6", {0, 1100, 100, 1000}},
        {"G7", {1100, 1100, 100, 1000}}, {"G8", {0, 1100, 100, 1000}},
        {"G9", {0, 1100, 100, 1000}},    {"G10", {550, 550, 50, 500}},
        {"G11", {550, 550, 50, 500}},    {"G12", {0, 550, 50, 500}},
        {"G13", {0, 550, 50, 500}},      {"G14", {0, 550, 50, 500}},
        {"G15", {550, 550, 50, 500}},    {"G16", {0, 550, 50, 500}},
        {"G18", {550, 550, 50, 500}},    {"G20", {0, 550, 50, 500}},
        {"1C", {0, 1100, 100, 1000}},    {"1D", {0, 550, 50, 500}},
        {"1E", {0, 1100, 100, 1000}},    {"W1", {0, 0, 0, 0}},
    };
    for (const auto& [cell, amounts] : expected) {
        EXPECT_DOUBLE_EQ(record->Value(cell), amounts.value) << cell;
        EXPECT_DOUBLE_EQ(record->TaxInclusive(cell), amounts.inclusive) << cell;
        EXPECT_DOUBLE_EQ(record->Tax(cell), amounts.tax) << cell;
        EXPECT_DOUBLE_EQ(record->TaxExclusive(cell), amounts.exclusive) << cell;
        EXPECT_EQ(record->Amount(cell), Currency::FromDouble(amounts.value)) << cell;
        EXPECT_EQ(record->ExAmount(cell), Currency::FromDouble(amounts.exclusive)) << cell;
    }
    EXPECT_EQ(record->LinkedAccount("G1"), "210");
    EXPECT_EQ(record->LinkedAccount("G10"), "130");
    // Cells other than G1 and G10 can have no account. The empty answer is still compared as text,
    // which is why W1 matches "" below.
    EXPECT_EQ(record->LinkedAccount("G12"), "");
    EXPECT_EQ(record->LinkedAccount("G2"), "");
    EXPECT_TRUE(record->IsLinkedAccount("G10", "130"));
    EXPECT_TRUE(record->IsLinkedAccount("W1", ""));
    EXPECT_FALSE(record->IsLinkedAccount("G1", "130"));
    EXPECT_EQ(platform::Variant::Compare(record->GSTIncAmount("G1"), 1100.0), 0);
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(GSTTaxCodeAmountsTest, TheFixtureRecordsTaxWhereItIsLinked) {
    const auto record = Fixture();
    if (!LinkFixture()) GTEST_SKIP() << "needs the link lists";
    // The links stand at G1 and G10 alone, yet cells such as G6, G9, G12 and G20 also show the tax
    // of their side, while G2, G5 and 1C stay at zero.
    const std::map<std::string, double> tax = {
        {"G1", 100}, {"G2", 0},   {"G5", 0},   {"G6", 100}, {"G9", 100},
        {"G10", 50}, {"G12", 50}, {"G17", 50}, {"G20", 50}, {"1C", 0},
    };
    for (const auto& [cell, amount] : tax)
        EXPECT_EQ(record->TaxAmount(cell), Currency::FromDouble(amount)) << cell;
    // Without links G9 and G20 are 0, as the table in the test above has them; with the links they
    // take the tax of the linked record.
    EXPECT_DOUBLE_EQ(record->Value("G9"), 100);
    EXPECT_DOUBLE_EQ(record->Value("G20"), 50);
    EXPECT_EQ(record->ExpectedTax("G1"), Currency::FromDouble(100));
    EXPECT_EQ(record->ExpectedTax("G2"), Currency{});
    EXPECT_EQ(record->IncAmount("G1"), Currency::FromDouble(1100));
    // Through the linked account the record stands for its tax of 50, not for the purchase of 550.
    EXPECT_EQ(record->AccountAmount("G10"), Currency::FromDouble(50));
}

TEST_F(GSTTaxCodeAmountsTest, SalesTaxAndInputTaxedCodesTakeTheirTaxAtG15) {
    auto salesTax = Load("ST", enTT_SalesTax, 5, {.paid = 30});
    // At rate 5, G15 gives eleven times the tax paid, 30 x 11 = 330, and G10 gives the tax itself.
    // At rate 29, G15 gives nothing.
    EXPECT_DOUBLE_EQ(salesTax->Value("G15"), 330);
    EXPECT_DOUBLE_EQ(salesTax->Value("G10"), 30);
    EXPECT_EQ(salesTax->ExpectedTax("G10"), Currency{});
    EXPECT_EQ(Load("ST", enTT_SalesTax, 29, {.paid = 30})->Value("G15"), 0);

    auto inputTaxed = Load("IT", enTT_InputTaxed, 5, {.purchase = 200, .paid = 10});
    // At rate 5 the code counts with its tax of 10 at G10 and is absent from G13. At rates 0 and
    // 10 the whole purchase of 200 counts at both cells instead.
    EXPECT_DOUBLE_EQ(inputTaxed->Value("G10"), 10);
    EXPECT_DOUBLE_EQ(inputTaxed->Value("G13"), 0);
    for (double rate : {0.0, 10.0}) {
        inputTaxed = Load("IT", enTT_InputTaxed, rate, {.purchase = 200, .paid = 10});
        EXPECT_DOUBLE_EQ(inputTaxed->Value("G10"), 200) << rate;
        EXPECT_DOUBLE_EQ(inputTaxed->Value("G13"), 200) << rate;
    }
}

TEST_F(GSTTaxCodeAmountsTest, SimplifiedAccountingScalesG3AndDropsItsTax) {
    data->Header_GST()->SimplifiedAccounting(true);
    data->Header_GST()->SalesPercentage(60);
    const auto record = Load("GST", enTT_GST, 5, {.sale = 1000, .collected = 50});
    // The percentage is turned into a factor, 60 into 0.6, and applies at G3 but not at G1: the
    // sale of 1000 becomes 600 at G3 and stays 1000 at G1.
    EXPECT_DOUBLE_EQ(record->SimplifiedPercentage("G3"), 0.6);
    EXPECT_DOUBLE_EQ(record->SimplifiedPercentage("G1"), 1);
    EXPECT_DOUBLE_EQ(record->Value("G3"), 600);
    EXPECT_DOUBLE_EQ(record->TaxInclusive("G3"), 600);
    EXPECT_EQ(record->TaxAmount("G3"), Currency{});
    EXPECT_DOUBLE_EQ(record->Value("G1"), 1000);
}

TEST_F(GSTTaxCodeAmountsTest, APurchasesVariantGivesItsNegativePurchasesAsSales) {
    Load("GST", enTT_GST, 10, {.purchase = -220, .paid = -20});
    // One line was loaded, but the list also answers to the key with "(P)". That variant turns the
    // purchase of -220 into a sale of 220 at G1 and leaves G10 at zero.
    const auto variant = data->GSTTaxCodes()->Item("GST10(P)");
    EXPECT_DOUBLE_EQ(variant->Value("G1"), 220);
    EXPECT_DOUBLE_EQ(variant->TaxInclusive("G1"), 220);
    EXPECT_DOUBLE_EQ(variant->Value("G10"), 0);
    // Although it stands at G1, the variant keeps the purchase account 130, where the ordinary
    // record answers 210.
    EXPECT_EQ(variant->LinkedAccount("G1"), "130");
    Internal::Load(*data->Links(), "L0\tG1\tGST10(P)\tD0");
    if (!data->Links()->Item("G1")->Exists("GST10(P)", "D0")) GTEST_SKIP() << "needs the links";
    // The tax changes sign together with the amount, from -20 to 20.
    EXPECT_EQ(variant->TaxAmount("G1"), Currency::FromDouble(20));
}

TEST_F(GSTTaxCodeAmountsTest, ANegativeBaseValueStaysWhileNoCounterpartTakesIt) {
    const auto base = Load("GST", enTT_GST, 10, {.sale = -500});
    EXPECT_FALSE(base->IsSelectedAsPositive("G1"));
    // The sale keeps its sign and stays at G1 because this record has no counterpart to hand it
    // to.
    EXPECT_DOUBLE_EQ(base->Value("G1"), -500);
}

TEST_F(GSTTaxCodeAmountsTest, TheExpectedTaxIsTheTaxInTheInclusiveAmountToTheCent) {
    // A GST code above the wine rate is listed at 1D, where the expected tax needs no link.
    const auto record = Load("LUX", enTT_GST, 13, {.purchase = 100, .paid = 11.5});
    // The tax contained in 100 at rate 13 is 100 x 13 / 113 = 11.504..., which is 11.50 to the
    // cent.
    EXPECT_EQ(record->ExpectedTax("1D"), Currency::FromDouble(11.5));
    EXPECT_EQ(Load("GST", enTT_GST, 10)->ExpectedTax("1D"), Currency{});
}

TEST_F(GSTTaxCodeAmountsTest, IDataAnswersOfTheGSTPart) {
    const auto salesTax = Load("WET", enTT_SalesTax, 29, {.sale = 129, .collected = 29});
    const IData& asData = *salesTax;
    EXPECT_EQ(asData.GSTTaxAmount("G1").TypeName(), "Integer");
    EXPECT_EQ(platform::Variant::Compare(asData.GSTTaxAmount("G1"), 0.0), 0);
    // For this sales tax code the answer is the tax of 29, not the sale of 129; the GST fixture
    // gives its full 1100 at the same cell.
    EXPECT_EQ(platform::Variant::Compare(asData.GSTIncAmount("G1"), 29.0), 0);
    EXPECT_EQ(asData.Section(), "D0");
    EXPECT_EQ(asData.UniversalCode(), "WET29");
}

TEST_F(GSTTaxCodeAmountsTest, ValueReportsARecordOutsideAListAndKeepsWhatItFound) {
    CGTaxCode code;
    code.GST_SaleValue(100);
    // The box reports the absent list, but the amount found up to then is still returned and not
    // reset to zero.
    EXPECT_DOUBLE_EQ(code.Value("G1"), 100);
    EXPECT_EQ(OnlyBoxText(), testsupport::ErrorBoxText(424, "Object required", "CGTaxCode:Value"));
}
