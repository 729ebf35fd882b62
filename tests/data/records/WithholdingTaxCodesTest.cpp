/*
 * Checks withholding codes from the D1 line they are loaded from to the figures, listings and
 * accounts they give at the cells W1 to W4. The CData of the fixture is the shared state: its
 * product decides which codes are kept on loading and which cells list them, and its header holds
 * the accounting method. Tests that need an empty collection or another product put a new CData in
 * its place, then set the product before loading. Further tests follow a code through writing,
 * sorting and the event that announces it.
 */
#include <gtest/gtest.h>

#include "data/model/CData.h"
#include "data/model/CHeaderWithholdings.h"
#include "data/model/CProduct.h"
#include "data/model/Internal.h"
#include "data/records/CWTaxCodes.h"
#include "tests/support/RecordsTestSupport.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;
using platform::Currency;
using testsupport::Fields;

namespace {

class WithholdingTaxCodesTest : public testsupport::UiTest {
protected:
    std::shared_ptr<CData> data = std::make_shared<CData>();
    // Looks through data at each call, so it follows when a test puts a new CData there. A
    // reference kept across that change would still mean the old collection.
    CWTaxCodes& codes() { return *data->WithholdingTaxCodes(); }

    // Runs once for each test, so a CData created later inside a test does not have this product
    // until the test sets it again.
    WithholdingTaxCodesTest() { data->Product()->ProductID(enPCorvet); }

    // P 1000, W 50 (the line holds -50).
    std::shared_ptr<CWTaxCode> Voluntary(const std::string& code = "VW", double rate = 20) {
        Internal::Load(codes(), "D1\t" + code + "\tVoluntary\tVOLUNTARY WITHHOLDINGS\t240\t250\t" +
                                    platform::DoubleToText(rate) + "\t1000\t-50");
        // The key is the code followed by the rate as text, so VW at 20 is found as VW20. Both
        // uses of the rate go through DoubleToText and therefore agree.
        return codes().Item(code + platform::DoubleToText(rate));
    }
    std::shared_ptr<CWTaxCode> NoAbn() {
        Internal::Load(codes(), "D1\tNA\tNo ABN\tNO ABN/TFN\t240\t260\t46.5\t800\t-372");
        // Exists is asked first because Item puts up an error box on a miss, and a code dropped on
        // loading is an expected result here.
        return codes().Exists("NA46.5") ? codes().Item("NA46.5") : nullptr;
    }
};

}  // namespace

TEST_F(WithholdingTaxCodesTest, AVoluntaryCodeGivesItsPurchasesAtW1AndItsTaxAtW2ToW4) {
    const auto code = Voluntary();
    ASSERT_TRUE(code);
    EXPECT_DOUBLE_EQ(code->Withholdings_TaxPaid(), 50);
    EXPECT_DOUBLE_EQ(code->Value("W1"), 1000);
    EXPECT_DOUBLE_EQ(code->Value("W2"), 50);
    EXPECT_DOUBLE_EQ(code->Value("W3"), 50);
    EXPECT_DOUBLE_EQ(code->Value("G1"), 0);
    EXPECT_TRUE(code->IsListed("W1"));
    EXPECT_TRUE(code->IsListed("W2"));
    EXPECT_FALSE(code->IsListed("W3"));
    // Listing follows the product at the time of the call, so the record already loaded gains W3
    // without being read again. Value does not wait for that: it gave 50 at W3 while the cell was
    // still unlisted.
    data->Product()->ProductID(enPMarbellow);
    EXPECT_TRUE(code->IsListed("W3"));
    EXPECT_TRUE(code->IsListed("W4"));
    EXPECT_EQ(code->Section(), "D1");
    EXPECT_EQ(code->TaxTypeString(), "VOLUNTARY WITHHOLDINGS");
}

TEST_F(WithholdingTaxCodesTest, ANoAbnCodeServesW3AndW4OutsideTheEntryLevelEdition) {
    const auto code = NoAbn();
    ASSERT_TRUE(code);
    EXPECT_DOUBLE_EQ(code->Value("W1"), 0);
    EXPECT_DOUBLE_EQ(code->Value("W4"), 372);
    EXPECT_FALSE(code->IsListed("W1"));
    EXPECT_FALSE(code->IsListed("W2"));
    EXPECT_TRUE(code->IsListed("W3"));
    EXPECT_TRUE(code->IsListed("W4"));

    // The product takes effect while the line is loaded, so it is set on an empty CData first.
    // Under enPMarbellow the same line adds nothing and the count stays 0.
    data = std::make_shared<CData>();
    data->Product()->ProductID(enPMarbellow);
    EXPECT_EQ(NoAbn(), nullptr);
    EXPECT_EQ(codes().Count(), 0);
}

TEST_F(WithholdingTaxCodesTest, CodesOfOtherTypesAreDropped) {
    Internal::Load(codes(),
                   "D5\tGST\tGoods\tGOODS & SERVICES TAX\t210\t130\t10\t1100\t550\t100\t50");
    EXPECT_EQ(codes().Count(), 0);
    // A single record takes the line that the collection drops, but gives 0 at the W cells.
    // Neither path puts up a box.
    CWTaxCode gst;
    Internal::Load(gst, "D5\tGST\tGoods\tGOODS & SERVICES TAX\t210\t130\t10\t1100\t550\t100\t50");
    for (const char* cell : {"W1", "W2", "W3", "W4"}) EXPECT_DOUBLE_EQ(gst.Value(cell), 0);
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(WithholdingTaxCodesTest, TheTaxPaidIsStoredWithItsSignReversed) {
    CWTaxCode code;
    code.code("VW");
    code.Rate(5);
    code.TaxType(enTT_VoluntaryWithholdings);
    code.Withholdings_PurchaseValue(100);
    code.Withholdings_TaxPaid(5);
    codes().Add(code);
    const auto lines = testsupport::WrittenLines(
        [&](platform::LineWriter& file) { Internal::Output(codes(), file, false); });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(Fields(lines[0]).size(), 9u);
    // The tax is the ninth and last field. The setter took 5, the line holds -5, and reading it
    // back turns the sign again.
    EXPECT_EQ(Fields(lines[0])[8], "-5");

    auto restored = std::make_shared<CData>();
    Internal::Load(*restored->WithholdingTaxCodes(), lines[0]);
    const auto read = restored->WithholdingTaxCodes()->Item("VW5");
    ASSERT_TRUE(read);
    EXPECT_DOUBLE_EQ(read->Withholdings_TaxPaid(), 5);
    // The two inclusive figures differ: TaxInclusive takes the tax off the purchases, 100 - 5 =
    // 95, while IncAmount at W1 adds it, 100 + 5 = 105. AccountAmount gives the tax with the sign
    // it has in the line, -5.
    EXPECT_DOUBLE_EQ(read->TaxInclusive(), 95);
    EXPECT_EQ(read->IncAmount("W1"), Currency::FromDouble(105));
    EXPECT_EQ(read->ExAmount("W1"), Currency::FromDouble(100));
    EXPECT_EQ(read->TaxAmount("W1"), Currency::FromDouble(5));
    EXPECT_EQ(read->AccountAmount("W2"), Currency::FromDouble(-5));
    EXPECT_EQ(read->GSTTaxAmount("W2").TypeName(), "Integer");
    EXPECT_EQ(read->GSTIncAmount("W2"), platform::Variant(Currency::FromDouble(100)));
}

TEST_F(WithholdingTaxCodesTest, TheSetupLineKeepsTheIdentity) {
    CWTaxCode code;
    code.code("VW");
    code.Rate(5);
    code.TaxType(enTT_VoluntaryWithholdings);
    code.Description("Voluntary");
    codes().Add(code);
    const auto lines = testsupport::WrittenLines(
        [&](platform::LineWriter& file) { Internal::Output(codes(), file, true); });
    // The description set above is left empty; section, code, type and rate are what remains.
    // Three empty fields follow the rate, making ten fields against the nine of the full form.
    EXPECT_EQ(lines, (std::vector<std::string>{"D1\tVW\t\tVOLUNTARY WITHHOLDINGS\t\t\t5\t\t\t"}));
}

TEST_F(WithholdingTaxCodesTest, TheLinkedAccountIsThePaidAccountAtW2ToW4) {
    const auto code = NoAbn();
    EXPECT_EQ(code->LinkedAccount("W1"), "");
    // Of the two accounts in the line, 240 and 260, the second answers. It does so at W2 even
    // though a no-ABN code is not listed there.
    EXPECT_EQ(code->LinkedAccount("W2"), "260");
    EXPECT_TRUE(code->IsLinkedAccount("W4", "260"));
    EXPECT_FALSE(code->IsLinkedAccount("W1", "260"));
}

TEST_F(WithholdingTaxCodesTest, AddKeepsTheFirstOfTwoEqualCodes) {
    Voluntary("VW", 20);
    CWTaxCode second;
    second.code("VW");
    second.Rate(20);
    second.TaxType(enTT_VoluntaryWithholdings);
    second.Withholdings_PurchaseValue(1);
    // The second VW20 is passed over, so the purchases stay 1000 and do not become 1. The rate is
    // part of the identity, which is why the same code at 30 is added below.
    codes().Add(second);
    EXPECT_EQ(codes().Count(), 1);
    EXPECT_DOUBLE_EQ(codes().Item(1)->Withholdings_PurchaseValue(), 1000);
    second.Rate(30);
    codes().Add(second);
    EXPECT_EQ(codes().Count(), 2);
}

TEST_F(WithholdingTaxCodesTest, ItemReportsEveryMissButExistsDoesNot) {
    EXPECT_FALSE(codes().Exists("VW20"));
    EXPECT_TRUE(ui().boxes.empty());
    EXPECT_EQ(codes().Item("VW20"), nullptr);
    EXPECT_EQ(OnlyBoxText(),
              testsupport::ErrorBoxText(9, "Subscript out of range", "CWTaxCodes:Item"));
    Voluntary();
    // Positions start at 1, so 0 is a miss even with a code present, and it adds a second box to
    // the one already shown.
    EXPECT_EQ(codes().Item(0), nullptr);
    EXPECT_EQ(ui().boxes.size(), 2u);
}

TEST_F(WithholdingTaxCodesTest, TheExpectedTaxByKindAndAccountingMethod) {
    struct Case {
        enumTaxType type;
        enumAccountingMethod method;
        double inclusive;
        double expected;
    };
    // At a rate of 25 the tax is a fifth of the inclusive amount, given with its sign reversed.
    // Voluntary codes round it to whole dollars, halves to even: 232.5 holds 46.5, hence -46, and
    // 237.5 holds 47.5, hence -48. No-ABN codes on a cash basis keep the cents. Accrued, the
    // amount is cut to whole dollars before the fifth is taken and rounded: 237.5 becomes 237,
    // whose 47.4 gives -47.
    const Case cases[] = {
        {enTT_VoluntaryWithholdings, enAMCash, 232.5, -46},
        {enTT_VoluntaryWithholdings, enAMCash, 237.5, -48},
        {enTT_VoluntaryWithholdings, enAMCash, 232.99, -47},
        {enTT_NoAbnWithholdings, enAMCash, 232.5, -46.5},
        {enTT_NoAbnWithholdings, enAMCash, 237.5, -47.5},
        {enTT_NoAbnWithholdings, enAMCash, 232.99, -46.6},
        {enTT_NoAbnWithholdings, enAMAccrual, 232.5, -46},
        {enTT_NoAbnWithholdings, enAMAccrual, 237.5, -47},
        // Below zero the halves go to the even dollar as well, and the whole dollars of an
        // accrued amount are cut toward zero: -237.5 has -237, whose tax is -47.4.
        {enTT_VoluntaryWithholdings, enAMCash, -232.5, 46},
        {enTT_VoluntaryWithholdings, enAMCash, -237.5, 48},
        {enTT_NoAbnWithholdings, enAMAccrual, -237.5, 47},
        // Past the range of a 32-bit whole number: 12,500,000,002.5 holds 2,500,000,000.5 of
        // tax, which goes to the even 2,500,000,000; accrued, 12,500,000,003.75 has the whole
        // dollars 12,500,000,003, whose tax is a fifth of them, 2,500,000,000.6.
        {enTT_VoluntaryWithholdings, enAMCash, 12500000002.5, -2500000000},
        {enTT_NoAbnWithholdings, enAMAccrual, 12500000003.75, -2500000001},
    };
    for (const auto& c : cases) {
        // Every case uses the code X at 25, and Add keeps the first of two equal codes, so each
        // case needs a collection of its own.
        data = std::make_shared<CData>();
        data->Product()->ProductID(enPCorvet);
        data->Header_Withholdings()->AccountingMethod(c.method);
        CWTaxCode code;
        code.code("X");
        code.Rate(25);
        code.TaxType(c.type);
        code.Withholdings_PurchaseValue(c.inclusive);
        codes().Add(code);
        ASSERT_EQ(codes().Count(), 1);
        EXPECT_EQ(codes().Item(1)->ExpectedTax("W2"), Currency::FromDouble(c.expected))
            << c.type << " " << c.method << " " << c.inclusive;
    }
}

TEST_F(WithholdingTaxCodesTest, SortOrdersOnlyRunsOfVoluntaryCodes) {
    auto codesOf = [&] {
        std::vector<std::string> result;
        for (int i = 1; i <= codes().Count(); ++i)
            result.push_back(codes().Item(i)->UniversalCode());
        return result;
    };
    Voluntary("B", 10);
    Voluntary("A", 5);
    Internal::Sort(codes());
    EXPECT_EQ(codesOf(), (std::vector<std::string>{"A5", "B10"}));

    data = std::make_shared<CData>();
    data->Product()->ProductID(enPCorvet);
    Voluntary("B", 10);
    NoAbn();
    Voluntary("A", 5);
    Internal::Sort(codes());
    // The no-ABN code parts the two voluntary codes into runs of one, so nothing moves and B10
    // stays ahead of A5.
    EXPECT_EQ(codesOf(), (std::vector<std::string>{"B10", "NA46.5", "A5"}));

    data = std::make_shared<CData>();
    // Codes that differ only in case are separate entries. Capitals sort first, and Find tells the
    // two apart, giving the second position for vw5.
    Voluntary("vw", 5);
    Voluntary("VW", 5);
    Internal::Sort(codes());
    EXPECT_EQ(codesOf(), (std::vector<std::string>{"VW5", "vw5"}));
    EXPECT_EQ(codes().Find("vw5"), 2);
}

TEST_F(WithholdingTaxCodesTest, GenerateListAnnouncesTheCodesOfTheCell) {
    Voluntary();
    NoAbn();
    std::vector<std::string> announced;
    auto connection = data->events.ListWithholdingsTaxCode.Connect(
        [&](std::shared_ptr<CWTaxCode>& code, std::int16_t&) {
            announced.push_back(code->UniversalCode());
        });
    data->GenerateList("W2");
    data->GenerateList("W4");
    // Each cell announces only the codes listed there under enPCorvet: the voluntary one at W2,
    // the no-ABN one at W4.
    EXPECT_EQ(announced, (std::vector<std::string>{"VW20", "NA46.5"}));
}
