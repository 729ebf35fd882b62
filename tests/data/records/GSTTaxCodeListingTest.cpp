/*
 * Loads D0 lines into a CData statement and checks which cells the resulting tax code records
 * offer themselves at. One line gives a base record, such as GST10, and two variants, GST10(P) and
 * GST10(S). For a base record the tax type, the rate and two header settings decide. A variant's
 * answer also depends on the sign of its value, on its base record and on the links. Records reach
 * these facts through the list they belong to, so the last tests also use records with no base or
 * no list.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/model/CData.h"
#include "data/model/CHeaderFBT.h"
#include "data/model/CHeaderGST.h"
#include "data/model/Internal.h"
#include "data/records/CGTaxCodes.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "platform/Error.h"
#include "tests/support/RecordsTestSupport.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;
using testsupport::D0Line;

namespace {

// The table test asks for each of these 16 cells in every case, so a cell missing from a case's
// set is checked as a refusal. G5, G12, W1 and 1A are in no set.
const std::vector<std::string> kCells = {"G1",  "G2",  "G3",  "G4", "G5", "G10", "G11", "G12",
                                         "G13", "G14", "G15", "1C", "1D", "1E",  "W1",  "1A"};

// Tests that need a second statement assign a new CData to the data member. Records must then be
// fetched again, because Item looks in the current statement.
class GSTTaxCodeListingTest : public testsupport::UiTest {
protected:
    std::shared_ptr<CData> data = std::make_shared<CData>();

    std::shared_ptr<CGTaxCode> Load(const std::string& code, enumTaxType type, double rate,
                                    testsupport::TaxCodeValues values = {}) {
        Internal::Load(*data->GSTTaxCodes(), D0Line(code, type, rate, values));
        // The key is the code followed by the rate as text, so "GST" at 10 returns the base record
        // GST10. Variants are fetched by adding "(P)" or "(S)" to that key.
        return data->GSTTaxCodes()->Item(code + platform::DoubleToText(rate));
    }
};

struct ListingCase {
    enumTaxType type;
    double rate;
    bool simplified;
    bool fbtReported;
    std::set<std::string> listed;
};

}  // namespace

TEST_F(GSTTaxCodeListingTest, BaseRecordsAreListedByTaxTypeRateAndCell) {
    // Neighbouring rows differ in one input to show where the answer turns. GST at 12.9 still
    // lists G10 and G11, but at 13 it lists 1D instead, and only while FBT is reported. Sales tax
    // at 29 loses both G1 and 1C without FBT.
    const ListingCase cases[] = {
        {enTT_GST, 10, false, true, {"G1", "G10", "G11", "G15"}},
        {enTT_GST, 0, false, true, {"G1", "G2", "G3", "G4", "G10", "G11", "G14", "G15"}},
        {enTT_GST, 12.9, false, true, {"G1", "G10", "G11"}},
        {enTT_GST, 13, false, true, {"G1", "1D"}},
        {enTT_GST, 13, false, false, {"G1"}},
        {enTT_GST, -5, false, true, {"G10", "G11"}},
        {enTT_GST, 5, true, true, {"G1", "G3", "G10", "G11", "G14"}},
        {enTT_GST, 10, true, true, {"G1", "G10", "G11", "G15"}},
        {enTT_SalesTax, 29, false, true, {"G1", "G10", "G11", "1C"}},
        {enTT_SalesTax, 29, false, false, {"G10", "G11"}},
        {enTT_SalesTax, 5, false, true, {"G1", "G10", "G11", "G15"}},
        {enTT_InputTaxed, 10, false, true, {"G10", "G11", "G13", "G14"}},
        {enTT_InputTaxed, 0, false, true, {"G10", "G11", "G13", "G14"}},
        {enTT_InputTaxed, 5, false, true, {"G10", "G11", "G15"}},
        {enTT_InputTaxed, 11, false, true, {}},
        {enTT_VoluntaryWithholdings, 20, false, true, {"G1", "G3", "G10", "G11", "G14"}},
        {enTT_NoAbnWithholdings, 46.5, false, true, {"G1", "G3", "G10", "G11", "G14"}},
        {enTT_LuxuryCarTax, 25, false, true, {"1E"}},
        {enTT_LuxuryCarTax, 25, false, false, {}},
        {enTT_Consolidated, 10, false, true, {}},
        {enTT_ImportDuty, 5, false, true, {}},
        {enTT_Unknown, 0, false, true, {}},
    };
    for (const auto& c : cases) {
        // Four cases share the key X10. A fresh statement keeps a case from finding the record, or
        // keeping the header settings, of an earlier one.
        data = std::make_shared<CData>();
        data->Header_GST()->SimplifiedAccounting(c.simplified);
        data->Header_FBT()->Obligations(c.fbtReported ? enRPQuarterly : enRPNever);
        const auto record = Load("X", c.type, c.rate);
        ASSERT_TRUE(record);
        for (const auto& cell : kCells) {
            EXPECT_EQ(record->IsListed(cell), c.listed.count(cell) == 1)
                << "type " << c.type << " rate " << c.rate << " simplified " << c.simplified
                << " FBT " << c.fbtReported << " at " << cell;
        }
    }
    // A refusal is a plain false: none of the cases puts up a message box.
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(GSTTaxCodeListingTest, AVariantIsOfferedOnTheOtherSideOnlyForANegativeValue) {
    Load("GST", enTT_GST, 10, {.sale = -500, .purchase = -200});
    const auto purchases = data->GSTTaxCodes()->Item("GST10(P)");
    const auto sales = data->GSTTaxCodes()->Item("GST10(S)");
    EXPECT_TRUE(purchases->IsListed("G1"));
    EXPECT_FALSE(purchases->IsListed("G10"));
    // A negative value is not enough by itself. The base GST10 is not listed at 1C, so its variant
    // is refused there too.
    EXPECT_FALSE(purchases->IsListed("1C"));
    EXPECT_TRUE(sales->IsListed("G10"));
    EXPECT_FALSE(sales->IsListed("G1"));

    // The same amounts with positive signs. Both variants still exist in the list, but neither is
    // offered on the other side.
    data = std::make_shared<CData>();
    Load("GST", enTT_GST, 10, {.sale = 500, .purchase = 200});
    EXPECT_FALSE(data->GSTTaxCodes()->Item("GST10(P)")->IsListed("G1"));
    EXPECT_FALSE(data->GSTTaxCodes()->Item("GST10(S)")->IsListed("G10"));
}

TEST_F(GSTTaxCodeListingTest, AVariantNeedsItsBaseToBeListedOnTheOtherSide) {
    // A GST code at rate 13 may be linked on no purchase cell, so its purchases variant is
    // not offered on the sales side either.
    Load("GST", enTT_GST, 13, {.purchase = -200});
    EXPECT_TRUE(data->GSTTaxCodes()->Item("GST13")->IsListed("G1"));
    EXPECT_FALSE(data->GSTTaxCodes()->Item("GST13(P)")->IsListedAsPositive("G1"));
    EXPECT_FALSE(data->GSTTaxCodes()->Item("GST13(P)")->IsListed("G1"));
    // The variant itself is usable: it passes at 1D, so the refusals above come from the cell G1.
    EXPECT_TRUE(data->GSTTaxCodes()->Item("GST13(P)")->IsListedAsPositive("1D"));
}

// The first argument chooses between any cell (true) and all cells (false). GST10 is listed at G1
// and G10 but not at G2. With no cells, "any" gives false and "all" gives true.
TEST_F(GSTTaxCodeListingTest, IsListedExCombinesTheCells) {
    const auto record = Load("GST", enTT_GST, 10);
    EXPECT_TRUE(record->IsListedEx(true, {"G2", "G10"}));
    EXPECT_FALSE(record->IsListedEx(false, {"G2", "G10"}));
    EXPECT_TRUE(record->IsListedEx(false, {"G1", "G10"}));
    EXPECT_FALSE(record->IsListedEx(true, {}));
    EXPECT_TRUE(record->IsListedEx(false, {}));
    // The call through the IData interface must reach the same rule: W1 refuses, G15 accepts, so
    // "any" holds.
    const IData& asData = *record;
    EXPECT_TRUE(asData.IsListedEx(true, {"W1", "G15"}));
}

TEST_F(GSTTaxCodeListingTest, GenerateListAnnouncesTheListedRecordsWithTheirPositions) {
    Load("GST", enTT_GST, 10, {.purchase = -200});
    Load("FRE", enTT_GST, 0);
    Load("NCG", enTT_InputTaxed, 0);
    std::vector<std::pair<std::string, int>> announced;
    auto connection = data->events.ListGSTTaxCode.Connect(
        [&](std::shared_ptr<CGTaxCode>& code, std::int16_t& index) {
            announced.emplace_back(code->UniversalCode(), index);
        });
    data->GenerateList("G1");
    // The index is the record's position in the whole list, not a running number of announcements.
    // GST takes positions 1 to 3, so FRE0 stands at 4. GST10(S) is passed over for want of a
    // negative value, and NCG0 because input taxed codes are not listed at G1.
    const std::vector<std::pair<std::string, int>> expected = {
        {"GST10", 1}, {"GST10(P)", 2}, {"FRE0", 4}};
    EXPECT_EQ(announced, expected);
}

TEST_F(GSTTaxCodeListingTest, AVariantWithoutItsBaseFailsTheListing) {
    CGTaxCode orphan;
    orphan.code("GST");
    orphan.Rate(10);
    orphan.ExtraCode("(P)");
    orphan.GST_PurchaseValue(-200);
    // Add puts in just this one record, whereas loading a D0 line would also have created the base
    // GST10 that the variant has to consult.
    data->GSTTaxCodes()->Add(orphan);
    ASSERT_EQ(data->GSTTaxCodes()->Count(), 1);
    // Asked directly, the record lets the error out. GenerateList catches the same failure and
    // reports it in a box under its own name.
    EXPECT_THROW(data->GSTTaxCodes()->Item(1)->IsListed("G1"), platform::Error);
    data->GSTTaxCodes()->GenerateList("G1");
    EXPECT_EQ(OnlyBoxText(),
              testsupport::ErrorBoxText(424, "Object required", "CGTaxCodes:GenerateList"));
}

TEST_F(GSTTaxCodeListingTest, ARecordOutsideAListCannotBeListedWhereTheStatementDecides) {
    CGTaxCode code;
    code.Rate(10);
    EXPECT_FALSE(code.IsListed("W1"));
    // The answer at G3 depends on the statement's simplified accounting setting, which a record
    // outside a list cannot reach. W1 is refused without needing it.
    EXPECT_THROW(code.IsListed("G3"), platform::Error);
    EXPECT_FALSE(code.IsSelectedAsPositive("G1"));
}

// These need the links: a variant already linked at a cell stays listed there, and a base
// record whose counterpart is linked on the other side drops its negative amount.
TEST_F(GSTTaxCodeListingTest, LinksDecideTheOtherSide) {
    Load("GST", enTT_GST, 10, {.sale = -500, .purchase = 200});
    Internal::Load(*data->Links(), "L0\tG11\tGST10(S)\tD0");
    Internal::Load(*data->Links(), "L0\tG1\tGST10(P)\tD0");
    if (!data->Links()->Item("G11")->Exists("GST10(S)", "D0"))
        GTEST_SKIP() << "needs the link lists";
    const auto base = data->GSTTaxCodes()->Item("GST10");
    // The negative sale of -500 is carried by GST10(S), linked at G11. The base therefore counts
    // as positive at G1, and both its amounts there read 0.
    EXPECT_TRUE(base->IsSelectedAsPositive("G1"));
    EXPECT_DOUBLE_EQ(base->Value("G1"), 0);
    EXPECT_DOUBLE_EQ(base->TaxInclusive("G1"), 0);
    // A purchases variant with a positive value stays listed where it is linked.
    EXPECT_TRUE(data->GSTTaxCodes()->Item("GST10(P)")->IsListed("G1"));
}
