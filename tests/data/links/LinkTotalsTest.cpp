#include <gtest/gtest.h>

#include <set>

#include "data/model/Internal.h"
#include "tests/data/links/LinksTest.h"

using namespace Quorvan93;

namespace {

class LinkTotalsTest : public linktests::LinksTest {
protected:
    std::shared_ptr<testsupport::FakeRecord> Linked(const std::string& cell,
                                                    const std::string& code,
                                                    const std::string& section = "D0") {
        auto record = records->Add(code, section);
        Internal::Load(*data->Links(), "L0\t" + cell + "\t" + code + "\t" + section);
        return record;
    }
};

TEST_F(LinkTotalsTest, AListWithoutLinksAnswersZero) {
    auto& list = List("G1");
    UseCell("G1");
    std::string cell;
    for (double total : {list.IncAmount(), list.GSTIncAmount(), list.GSTTaxAmount(),
                         list.ExAmount(), list.TotalAmount(), list.TotalTax("1A"),
                         list.ExpectedTax(cell), list.AccountAmount("400")})
        EXPECT_EQ(total, 0);
    EXPECT_EQ(list.Rounding("400"), 0.0f);
}

TEST_F(LinkTotalsTest, ACellOffTheFormHasNoAmountsButStillItsTaxAndAccountShares) {
    for (const char* code : {"A", "B"}) {
        auto record = Linked("G1", code);
        record->amount = 100;
        record->tax = 10;
        record->account = "400";
        record->accountAmount = 50;
    }
    auto& list = List("G1");
    for (double total : {list.IncAmount(), list.GSTIncAmount(), list.GSTTaxAmount(),
                         list.ExAmount(), list.TotalAmount()})
        EXPECT_EQ(total, 0);
    EXPECT_EQ(list.TotalTax("1A"), 20);
    EXPECT_EQ(list.ExpectedTax(), 20);
    EXPECT_EQ(list.AccountAmount("400"), 100);
    EXPECT_EQ(list.AccountAmount("500"), 0);
}

TEST_F(LinkTotalsTest, AUsedCellAddsTheAmountsOfEveryLink) {
    if (!UseCell("G1")) GTEST_SKIP() << "waits for the form layout (used cells)";
    for (double amount : {100.25, 20.5}) {
        auto record = Linked("G1", "C" + std::to_string(amount));
        record->amount = amount;
        record->tax = amount / 10;
    }
    auto& list = List("G1");
    EXPECT_EQ(list.TotalAmount(), 120.75);
    EXPECT_EQ(list.IncAmount(), 120.75);
    EXPECT_EQ(list.ExAmount(), 120.75);
    EXPECT_DOUBLE_EQ(list.GSTTaxAmount(), 12.075);
    EXPECT_DOUBLE_EQ(list.GSTIncAmount(), 132.825);
}

TEST_F(LinkTotalsTest, AmountsAddExactlyToTheCent) {
    for (double tax : {0.1, 0.2}) Linked("G1", "T" + std::to_string(tax))->tax = tax;
    EXPECT_EQ(List("G1").TotalTax("G1"), 0.3);
}

TEST_F(LinkTotalsTest, AnEmptyCellForTheExpectedTaxIsTheListsOwn) {
    auto record = Linked("G11", "C");
    record->tax = 7;
    std::string cell;
    EXPECT_EQ(List("G11").ExpectedTax(cell), 7);
    EXPECT_EQ(cell, "G11");
    EXPECT_EQ(record->expectedTaxAskedAt, "G11");
    cell = "G20";
    List("G11").ExpectedTax(cell);
    EXPECT_EQ(record->expectedTaxAskedAt, "G20");
}

TEST_F(LinkTotalsTest, AFailingRecordEndsTheTotalWithWhatWasAdded) {
    Linked("G1", "A")->tax = 10;
    Linked("G1", "B")->fails = true;
    Linked("G1", "C")->tax = 5;
    EXPECT_EQ(List("G1").TotalTax("G1"), 10);
    EXPECT_EQ(OnlyBoxText(), testsupport::ErrorBoxText(6, "Overflow", "CLinkList:TotalTax"));
}

TEST_F(LinkTotalsTest, AccountSharesOfWithholdingAndFuelTaxCreditCells) {
    auto wages = Linked("W2", "P1", "D2");
    wages->account = "400";
    wages->accountAmount = 250;
    EXPECT_EQ(List("W2").AccountAmount("400"), -250);

    // 7Z carries the credits of the fuel accounts linked at 7D (100 and 50) to its account,
    // once, however many links to that account or others a file gives it.
    for (const char* code : {"500", "501"}) Linked("7Z", code, "D3")->account = "400";
    Linked("7Z", "502", "D3")->account = "401";
    auto diesel = records->Add("600", "D6");
    diesel->netActivity = 100;
    auto petrol = records->Add("601", "D6");
    petrol->netActivity = 50;
    records->Add("602", "D6")->netActivity = 1000;
    EXPECT_EQ(List("7Z").AccountAmount("400"), 0);
    Internal::Load(*data->Links(), "L0\t7D\t600\tD6");
    Internal::Load(*data->Links(), "L0\t7D\t601\tD6");
    EXPECT_EQ(List("7Z").AccountAmount("400"), 100 + 50);
    EXPECT_EQ(List("7Z").AccountAmount("401"), 0);
}

// The value of a cell that only links goes to the account of its first link alone; a cell
// whose links make its value carries every link's share.
TEST_F(LinkTotalsTest, AValueEnteredIsAllocatedOnceToTheFirstLinksAccount) {
    for (const char* cell : {"5A", "G1"}) {
        SCOPED_TRACE(cell);
        for (const auto& [code, account] : {std::pair{"A", "400"}, {"B", "401"}, {"C", "400"}}) {
            auto record = Linked(cell, cell + std::string(code));
            record->account = account;
            record->accountAmount = 70;
        }
        const bool linkOnly = std::string(cell) == "5A";
        EXPECT_EQ(List(cell).AccountAmount("400"), linkOnly ? 70 : 70 + 70);
        EXPECT_EQ(List(cell).AccountAmount("401"), linkOnly ? 0 : 70);
    }
}

TEST_F(LinkTotalsTest, RoundingIsKeptForTheCellsThatRoundOnly) {
    for (const char* cell : {"G1", "5A", "1D"}) {
        auto record = Linked(cell, std::string("R") + cell);
        record->account = "400";
        record->rounding = 0.25;
    }
    Linked("G1", "S")->rounding = 0.5;  // linked to no account
    EXPECT_EQ(List("G1").Rounding("400"), 0.25f);
    EXPECT_EQ(List("1D").Rounding("400"), 0.25f);
    EXPECT_EQ(List("5A").Rounding("400"), 0.0f);
    EXPECT_EQ(data->Links()->Rounding("400"), 0.25);
}

// The statement's rounding of an account adds the roundings of the worksheet's sales G1 and
// purchases G10 and G11, of the wine equalisation and luxury car taxes payable (1C, 1E) and of
// the amounts withheld (W2 to W4); no other cell's, not even 1D's, whose list rounds.
TEST_F(LinkTotalsTest, TheStatementsRoundingAddsTheCellsThatRound) {
    const std::set<std::string> rounded = {"G1", "G10", "G11", "1C", "1E", "W2", "W3", "W4"};
    for (const auto& cell : CLinks::CellNames()) {
        data = std::make_shared<CData>();
        records = testsupport::UseFakeRecords(*data);
        auto record = Linked(cell, "R");
        record->account = "400";
        record->rounding = 0.25;
        EXPECT_EQ(data->Links()->Rounding("400"), rounded.count(cell) ? 0.25 : 0) << cell;
    }
}

// What links carry to an account over the statement counts with the side of 9 the cell stands
// on: the amounts owed add, those credited are taken away. The worksheet's terms that G6 and
// G17 take away (G2 to G4 from the sales G1, G13 to G15 from the purchases) count the other way,
// and so do the amounts withheld, whose lists count them as credits of their accounts.
TEST_F(LinkTotalsTest, AnAccountsAmountCountsEachCellOnItsSideOf9) {
    const std::pair<const char*, int> signs[] = {
        // Owed: the GST on sales (1A), the wine and luxury car taxes, the amounts withheld (4),
        // the instalments and 7, 7A, 7C.
        {"G1", 1},
        {"G2", -1},
        {"G3", -1},
        {"G4", -1},
        {"1C", 1},
        {"1E", 1},
        {"W2", -1},
        {"W3", -1},
        {"W4", -1},
        {"5A", 1},
        {"6A", 1},
        {"7", 1},
        {"7A", 1},
        {"7C", 1},
        // Credited: the GST on purchases (1B), the refunds and credits of 2B, 5B and 6B.
        {"G10", -1},
        {"G11", -1},
        {"G13", 1},
        {"G14", 1},
        {"G15", 1},
        {"1D", -1},
        {"1F", -1},
        {"1H", -1},
        {"5B", -1},
        {"6B", -1}};
    double amount = 1;
    double expected = 0;
    for (const auto& [cell, sign] : signs) {
        auto record = Linked(cell, std::string("S") + cell);
        record->account = "400";
        record->accountAmount = amount;
        expected += sign * amount;
        amount *= 2;
    }
    Value("9").Value("0");
    EXPECT_EQ(data->Links()->AccountAmount("400"), expected);
    // A refund turns the whole amount.
    Value("9").Value("-1");
    EXPECT_EQ(data->Links()->AccountAmount("400"), -expected);
}

TEST_F(LinkTotalsTest, TheStatementsAccountAmountTakesPurchasesFromSales) {
    for (auto [cell, share] : {std::pair{"G1", 100.0}, {"G11", 30.0}, {"T1", 1000.0}}) {
        auto record = Linked(cell, std::string("A") + cell);
        record->account = "400";
        record->accountAmount = share;
    }
    Value("9").Value("0");
    EXPECT_EQ(data->Links()->AccountAmount("400"), 70);
    Value("9").Value("-5");
    EXPECT_EQ(data->Links()->AccountAmount("400"), -70);
}

}  // namespace
