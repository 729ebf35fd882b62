/*
 * Exercises the lists of D3 account and D6 fuel records held by a CData: loading lines, lookup by
 * number, sorting, listing at cells, amounts, rounding and writing. Records mostly enter through
 * Internal::Load as tab-separated text and are then reached by 1-based position or by number.
 * Several tests alternate lookups with renumbering, sorting and clearing, because an answer found
 * earlier must not outlive such a change. Errors surface as message boxes collected by ui(), so a
 * test that expects silence checks that there are none.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "data/model/Internal.h"
#include "data/records/CAccounts.h"
#include "data/records/CFTCCodes.h"
#include "data/records/CLinks.h"
#include "data/records/CPayroll.h"
#include "data/records/CWTaxCode.h"
#include "platform/Error.h"
#include "platform/Regional.h"
#include "tests/support/RecordsTestSupport.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;
using platform::Currency;

namespace {

class AccountsTest : public testsupport::UiTest {
protected:
    std::shared_ptr<CData> data = std::make_shared<CData>();
    // Goes through data at each call, so it follows a test that replaces data with a fresh CData;
    // a reference kept from before the replacement would not.
    CAccounts& accounts() { return *data->Accounts(); }

    std::shared_ptr<CAccount> Load(const std::string& number, double net = 0,
                                   const std::string& name = "Name") {
        // The line holds the section, number, name and net activity, so Load("10", 4) reads "D3",
        // "10", "Name" and "4" with tabs between. Loading appends, even to a sorted list, which is
        // why the new record is the one at Count().
        Internal::Load(accounts(),
                       "D3\t" + number + "\t" + name + "\t" + platform::DoubleToText(net));
        return accounts().Item(accounts().Count());
    }
};

// Steps of ten leave gaps for numbers that must be missed, such as 1005. Up to i = 899 the numbers
// have four digits, so their text order is also their numeric order.
std::string Number(int i) { return std::to_string(1000 + 10 * i); }

}  // namespace

TEST_F(AccountsTest, FindsEveryAccountWhetherOrNotTheListIsSorted) {
    // Starts at 0 so that lookups in an empty list are covered too.
    for (int size = 0; size <= 60; ++size) {
        data = std::make_shared<CData>();
        std::vector<int> order(size);
        for (int i = 0; i < size; ++i) order[i] = i;
        // Seeding with the size gives a repeatable shuffle for each size, so a failure can be run
        // again.
        std::shuffle(order.begin(), order.end(), std::mt19937(size));
        for (int i : order) Load(Number(i));
        // The unsorted pass has to come first, since sorting changes the list for good.
        for (bool sorted : {false, true}) {
            if (sorted) Internal::Sort(accounts());
            for (int i = 0; i < size; ++i) {
                const auto position = accounts().Find(Number(i));
                // Stops the test on a miss, because the next line would go through the null record
                // that Item gives for a bad position.
                ASSERT_GE(position, 1) << size << " " << Number(i);
                EXPECT_EQ(accounts().Item(position)->AccountNumber(), Number(i));
                if (sorted) {
                    // Only after sorting is the position known: number i stands at i + 1, counting
                    // from one. Before that, the shuffle decides it, and the test can compare just
                    // the number found.
                    EXPECT_EQ(position, i + 1);
                }
            }
            // The three misses fall below the smallest number, above the largest and, from two
            // accounts on, between two neighbours, so a search that stops at the nearest number
            // would be caught.
            EXPECT_EQ(accounts().Find("0999"), -1);
            EXPECT_EQ(accounts().Find("9999"), -1);
            EXPECT_EQ(accounts().Find("1005"), -1);
            EXPECT_FALSE(accounts().Exists("1005"));
        }
    }
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(AccountsTest, AnAccountRenumberedInTheListIsFoundUnderItsNewNumber) {
    Load("4-1000");
    Load("1-2000");
    // The new number is set on the record itself and not through the list, so the list must learn
    // of it for the next Find to be right.
    accounts().Item("4-1000")->AccountNumber("4-3000");
    EXPECT_EQ(accounts().Find("4-3000"), 1);
    EXPECT_EQ(accounts().Find("4-1000"), -1);
}

// Enough accounts for the index to grow several times; each number is read twice.
TEST_F(AccountsTest, ALargeListFindsTheFirstPositionOfANumberUntilItIsRenumbered) {
    constexpr int kCount = 3000;
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < kCount; ++i) Load(Number(i));
    // Number i stands at i + 1 and again at 3000 + i + 1, and the lower position must win.
    for (int i = 0; i < kCount; i += 7) ASSERT_EQ(accounts().Find(Number(i)), i + 1);
    // Position 5 holds Number(4), which is 1040. Once that record is renumbered, the first 1040
    // left is the one from the second round, at 3005.
    accounts().Item(5)->AccountNumber("renumbered");
    EXPECT_EQ(accounts().Find(Number(4)), kCount + 5);
    EXPECT_EQ(accounts().Find("renumbered"), 5);
    EXPECT_EQ(accounts().Find(Number(kCount)), -1);
}

// A net activity keeps the digits of its 15-digit text, whatever the line holds.
TEST_F(AccountsTest, ANetActivityIsKeptAsItsTextReadsBack) {
    for (const std::string text : {"12.5", "-1234.5678", "-0", "0.30000000000000004",
                                   "123456789012.34567", "1E-7", "1,234.5", "(12.5)", "1E+20"}) {
        Internal::Load(accounts(), "D3\t4-1000\tName\t" + text);
        // The expected value takes the same way through text: 0.30000000000000004 has 17 digits,
        // is written with 15 as 0.3, and reads back as 0.3.
        const double expected =
            platform::TextToDouble(platform::DoubleToText(platform::TextToDouble(text)));
        const double net = accounts().Item(accounts().Count())->NetActivity();
        EXPECT_EQ(net, expected) << text;
        // Zero and minus zero compare equal, so the line above would let a lost sign pass for
        // "-0".
        EXPECT_EQ(std::signbit(net), std::signbit(expected)) << text;
    }
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(AccountsTest, FindFollowsRenumberingAndSortingBetweenTwoLookups) {
    Load("4-2000");
    Load("1-1000");
    Load("4-2000");
    EXPECT_EQ(accounts().Find("4-2000"), 1);
    // Position 1 gives up the number, so the answer passes to the duplicate at 3. The lookup is
    // then repeated to show that the answer holds when nothing has changed in between.
    accounts().Item(1)->AccountNumber("9-0000");
    EXPECT_EQ(accounts().Find("4-2000"), 3);
    EXPECT_EQ(accounts().Find("4-2000"), 3);
    Internal::Sort(accounts());
    // The order is now 1-1000, 4-2000, 9-0000.
    EXPECT_EQ(accounts().Find("4-2000"), 2);
    EXPECT_EQ(accounts().Find("9-0000"), 3);
    // Lands at position 4, behind larger numbers, so the list is no longer in order. A lookup that
    // still relied on the sort could miss this record.
    Load("0-5000");
    EXPECT_EQ(accounts().Find("9-0000"), 3);
    EXPECT_EQ(accounts().Find("0-5000"), 4);
    accounts().Clear();
    EXPECT_EQ(accounts().Find("9-0000"), -1);
}

// Answers by position (the setup merge's) hold while the revision stands.
TEST_F(AccountsTest, TheRevisionMovesWhenRecordsMayHaveMovedOrBeenRenumbered) {
    Load("4-2000");
    auto revision = accounts().Revision();
    // Appending a record and changing an amount or name leave the existing positions and numbers
    // as they were, so the revision must stand still.
    Load("1-1000");
    accounts().Item(1)->NetActivity(5);
    accounts().Item(1)->AccountName("Other");
    EXPECT_EQ(accounts().Revision(), revision);
    // These run in sequence on one list: the renumbering puts 9-0000 ahead of 1-1000, which gives
    // the sort something to move. The revision is read afresh before each step, so each must
    // change it by itself.
    const std::vector<std::function<void()>> moves = {
        [&] { accounts().Item(1)->AccountNumber("9-0000"); }, [&] { Internal::Sort(accounts()); },
        [&] { accounts().Clear(); }};
    for (const auto& move : moves) {
        revision = accounts().Revision();
        move();
        EXPECT_NE(accounts().Revision(), revision);
    }
}

TEST_F(AccountsTest, SortOrdersByNumberAndKeepsDuplicates) {
    Load("4-1000", 1);
    Load("1-2000", 2);
    Load("4-1000", 3);
    Load("10", 4);
    // Numbers whose first eight characters agree.
    Load("4-1000-1A", 5);
    // "4-1000-1" is exactly eight characters long, so these three are told apart only by what
    // follows: the shortest comes first, then '0' before 'A'.
    Load("4-1000-10", 6);
    Load("4-1000-1", 7);
    EXPECT_EQ(accounts().Count(), 7);
    Internal::Sort(accounts());
    std::vector<std::string> numbers;
    std::vector<double> amounts;
    for (int i = 1; i <= accounts().Count(); ++i) {
        numbers.push_back(accounts().Item(i)->AccountNumber());
        amounts.push_back(accounts().Item(i)->NetActivity());
    }
    // Numbers are ordered as text, not by value: "1-2000" precedes "10" because '-' sorts before
    // '0'.
    EXPECT_EQ(numbers, (std::vector<std::string>{"1-2000", "10", "4-1000", "4-1000", "4-1000-1",
                                                 "4-1000-10", "4-1000-1A"}));
    // The amounts tell the two 4-1000 records apart: 1 before 3 is the order in which they were
    // loaded.
    EXPECT_EQ(amounts, (std::vector<double>{2, 4, 1, 3, 7, 6, 5}));
    EXPECT_EQ(accounts().Find("4-1000"), 3);
}

// A large list is sorted a byte at a time: numbers that differ only past their first eight
// characters, numbers held twice and numbers of every length still come in exact order, each
// number's records in the order they were read.
TEST_F(AccountsTest, ALargeListSortsAsSmallOneByNumberThenByReadingOrder) {
    // Eight stems with 30 endings make at most 240 numbers, so 500 records are sure to hold
    // duplicates. Different stems can also meet, as "4-1000-" with 12 and "4-1000-1" with 2 do.
    // The \xe9 stem puts a byte above 127 in front, which must sort after the digits.
    const std::vector<std::string> stems = {"4-1000-1", "4-1000-",   "4-1",       "10",
                                            "",         "9-9999-99", "4-1000-1A", "\xe9-1"};
    std::mt19937 random(7);
    std::vector<std::pair<std::string, int>> read;
    for (int i = 0; i < 500; ++i) {
        const std::string number = stems[random() % stems.size()] + std::to_string(random() % 30);
        read.emplace_back(number, i);
        // The running index is stored as the net activity, so each record carries its place in the
        // reading order.
        Load(number, i);
    }
    Internal::Sort(accounts());
    // A stable sort by number alone serves as the model: equal numbers keep their reading order,
    // and the list has to match it record by record.
    std::stable_sort(read.begin(), read.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    ASSERT_EQ(accounts().Count(), static_cast<std::int32_t>(read.size()));
    for (int i = 1; i <= accounts().Count(); ++i) {
        const auto& expected = read[static_cast<size_t>(i - 1)];
        EXPECT_EQ(accounts().Item(i)->AccountNumber(), expected.first) << i;
        EXPECT_EQ(accounts().Item(i)->NetActivity(), expected.second) << i;
    }
}

TEST_F(AccountsTest, ItemReportsEveryMiss) {
    EXPECT_EQ(accounts().Find("1"), -1);
    // A miss in Find is an ordinary answer, while the same miss through Item gives null and also
    // shows a box, whether asked by position or by number.
    EXPECT_TRUE(ui().boxes.empty());
    EXPECT_EQ(accounts().Item(1), nullptr);
    EXPECT_EQ(accounts().Item("1"), nullptr);
    EXPECT_EQ(ui().boxes.size(), 2u);
    EXPECT_EQ(ui().boxes[1].request.text,
              testsupport::ErrorBoxText(9, "Subscript out of range", "CAccounts:Item"));
    Load("1");
    EXPECT_EQ(accounts().Item("1"), accounts().Item(1));
    EXPECT_EQ(data->FTCCodes()->Item(1), nullptr);
    EXPECT_EQ(ui().boxes.back().request.text,
              testsupport::ErrorBoxText(9, "Subscript out of range", "CFTCCodes:Item"));
}

TEST_F(AccountsTest, TheCellsAtWhichAnAccountIsListed) {
    struct Case {
        const char* number;
        std::vector<std::string> listed;
    };
    // These cells, and 1A, list an account whatever its number is, even an empty one; the table
    // below names just the cells that depend on the number.
    const std::vector<std::string> linkOnly = {"1F", "1H", "5A", "5B", "6A", "6B", "7", "7A", "7C"};
    const std::vector<std::string> cells = {"T1", "7Z", "1A", "1F", "1H", "5A", "5B", "6A",
                                            "6B", "7",  "7A", "7C", "7D", "G1", "W1"};
    // The first digit decides: 4 and 8 are listed at T1, 1 and 2 at 7Z, and 3 at neither.
    const Case cases[] = {
        {"4-1000", {"T1"}}, {"8-1000", {"T1"}}, {"1-1000", {"7Z"}},
        {"2-1000", {"7Z"}}, {"3-1000", {}},     {"", {}},
    };
    for (const auto& c : cases) {
        const auto account = Load(c.number);
        for (const auto& cell : cells) {
            const bool expected = cell == "1A" ||
                                  std::count(linkOnly.begin(), linkOnly.end(), cell) == 1 ||
                                  std::count(c.listed.begin(), c.listed.end(), cell) == 1;
            EXPECT_EQ(account->IsListed(cell), expected) << c.number << " at " << cell;
        }
    }
    const auto income = Load("4-1000");
    // This account is listed at T1 but not at G1. With true the one listed cell is enough, and
    // with false the one unlisted cell is enough to refuse.
    EXPECT_TRUE(income->IsListedEx(true, {"G1", "T1"}));
    EXPECT_FALSE(income->IsListedEx(false, {"T1", "G1"}));

    Internal::Load(*data->FTCCodes(), "D6\t4-1000\tFuel\t10");
    const auto fuel = data->FTCCodes()->Item(1);
    for (const auto& cell : cells) EXPECT_EQ(fuel->IsListed(cell), cell == "7D") << cell;
    EXPECT_EQ(fuel->Section(), "D6");
}

TEST_F(AccountsTest, GenerateListAnnouncesTheAccountsOfTheCell) {
    Load("1-1000");
    Load("4-1000");
    Load("8-1000");
    Internal::Load(*data->FTCCodes(), "D6\t6-1000\tFuel\t10");
    std::vector<std::pair<std::string, int>> accountsAnnounced;
    int fuelAnnounced = 0;
    auto a = data->events.ListAccount.Connect(
        [&](std::shared_ptr<CAccount>& account, std::int16_t& index) {
            accountsAnnounced.emplace_back(account->AccountNumber(), index);
        });
    auto f = data->events.ListFTCCode.Connect(
        [&](std::shared_ptr<CFTCCode>&, std::int16_t&) { ++fuelAnnounced; });
    data->GenerateList("T1");
    // The announced index is the position in the whole list and not a count of the matches: 4-1000
    // comes as 2 although it is the first one announced.
    EXPECT_EQ(accountsAnnounced,
              (std::vector<std::pair<std::string, int>>{{"4-1000", 2}, {"8-1000", 3}}));
    EXPECT_EQ(fuelAnnounced, 0);
    data->GenerateList("7D");
    EXPECT_EQ(fuelAnnounced, 1);
}

TEST_F(AccountsTest, AmountsAndRoundingThroughIData) {
    const auto account = Load("4-1000", 100.46);
    const IData& asData = *account;
    EXPECT_EQ(asData.UniversalCode(), "4-1000");
    EXPECT_EQ(asData.Section(), "D3");
    EXPECT_EQ(asData.Amount("T1"), Currency::FromDouble(100.46));
    EXPECT_EQ(asData.IncAmount("T1"), Currency::FromDouble(100.46));
    EXPECT_EQ(asData.ExAmount("T1"), Currency::FromDouble(100.46));
    EXPECT_EQ(asData.TaxAmount("T1"), Currency{});
    EXPECT_EQ(asData.ExpectedTax("T1"), Currency{});
    EXPECT_EQ(asData.LinkedAccount("G1"), "4-1000");
    // The zero comes back as an Integer variant, not as a Currency, and the type is pinned along
    // with the amounts.
    EXPECT_EQ(asData.GSTTaxAmount("T1").TypeName(), "Integer");
    EXPECT_EQ(asData.GSTIncAmount("T1"), platform::Variant(Currency::FromDouble(100.46)));
    // Outside the link-only cells the account stands for its net activity.
    EXPECT_EQ(asData.AccountAmount("T1"), Currency::FromDouble(100.46));
    // Linked at a cell whose links make its value, it carries that value to every account.
    EXPECT_FALSE(asData.IsLinkedAccount("T1", "other"));
    Internal::Load(*data->Links(), "L0\tT1\t4-1000\tD3");
    // The link names 4-1000, yet the answer is true for "other" as well: once T1 has a link, the
    // account asked about no longer matters.
    EXPECT_TRUE(asData.IsLinkedAccount("T1", "other"));
    // At a link-only cell it stands for the value the user entered there.
    data->Values()->Item("7")->Value("1,250");
    // The entered text "1,250" is read with its thousands separator, and the result replaces the
    // net activity of 100.46.
    EXPECT_EQ(asData.AccountAmount("7"), Currency::FromDouble(1250));
}

TEST(RecordRoundingTest, TheCentsThatRoundingToDollarsDrops) {
    struct Case {
        double amount, rounding;
    };
    // Decided on the amount as written: 1.005 is 1.00499999999999989... in binary, and
    // 2.4999999999999996 is written 2.5.
    const Case cases[] = {{100.46, 0.46},  {100.4, 0.4},    {-7.25, -0.25},
                          {12.5, -0.5},    {12.4, 0.4},     {-12.5, 0.5},
                          {10.6, -0.4},    {0, 0},          {1.005, 0.01},
                          {-0.125, -0.13}, {-1.005, -0.01}, {2.4999999999999996, -0.5}};
    for (const auto& c : cases) {
        const Currency expected = Currency::FromDouble(c.rounding);
        // The records here belong to no list, so rounding must work without a parent.
        CAccount account;
        account.NetActivity(c.amount);
        EXPECT_EQ(account.Rounding("T1"), expected) << c.amount;
        CWTaxCode code;
        code.Withholdings_TaxPaid(c.amount);
        EXPECT_EQ(code.Rounding("W2"), expected) << c.amount;
        // A payroll category rounds its amount without the sign it takes at W1.
        CPayroll payroll;
        payroll.PayrollType(enPT_Deductions);
        payroll.Amount(c.amount);
        EXPECT_EQ(payroll.Rounding("W1"), expected) << c.amount;
    }
}

TEST_F(AccountsTest, LinesInTheFullAndTheSetupForm) {
    Load("4-1000", 1234.5, "Sales");
    Internal::Load(*data->FTCCodes(), "D6\t6-1000\tFuel\t-10.25");
    const auto full = testsupport::WrittenLines([&](platform::LineWriter& file) {
        Internal::Output(accounts(), file, false);
        Internal::Output(*data->FTCCodes(), file, false);
    });
    EXPECT_EQ(full,
              (std::vector<std::string>{"D3\t4-1000\tSales\t1234.5", "D6\t6-1000\tFuel\t-10.25"}));
    const auto setup = testsupport::WrittenLines([&](platform::LineWriter& file) {
        Internal::Output(accounts(), file, true);
        Internal::Output(*data->FTCCodes(), file, true);
    });
    // The setup form keeps the section and number, blanks the name and amount, and ends with one
    // tab more than the full form. Reading it back must accept that extra empty field.
    EXPECT_EQ(setup, (std::vector<std::string>{"D3\t4-1000\t\t\t", "D6\t6-1000\t\t\t"}));
    auto restored = std::make_shared<CData>();
    Internal::Load(*restored->Accounts(), setup[0]);
    EXPECT_EQ(restored->Accounts()->Item(1)->AccountName(), "");
    EXPECT_EQ(restored->Accounts()->Item(1)->NetActivity(), 0);
}

TEST_F(AccountsTest, CopyHasValuesAndSum) {
    EXPECT_FALSE(accounts().HasValues());
    // A record whose amount is zero does not count as a value.
    Load("1", 0);
    EXPECT_FALSE(accounts().HasValues());
    Load("2", 10.5);
    Load("2", -3);
    EXPECT_TRUE(accounts().HasValues());
    EXPECT_DOUBLE_EQ(accounts().Sum(), 7.5);
    auto copy = std::make_shared<CData>();
    copy->Accounts()->Copy(accounts());
    EXPECT_EQ(copy->Accounts()->Count(), 3);
    // Copied records must point to the list they are now in, not to the one they came from.
    EXPECT_EQ(copy->Accounts()->Item(3)->parent(), copy->Accounts().get());
    EXPECT_DOUBLE_EQ(copy->Accounts()->Sum(), 7.5);
}

TEST_F(AccountsTest, AListHoldsAtMost32767Records) {
    CAccount account;
    // 32767 is the largest 16-bit signed number. One record more makes Add throw, while Load
    // catches the overflow, reports it in a box and leaves the count unchanged.
    for (int i = 0; i < 32767; ++i) accounts().Add(account);
    EXPECT_EQ(accounts().Count(), 32767);
    EXPECT_THROW(accounts().Add(account), platform::Error);
    Internal::Load(accounts(), "D3\t1\tOne\t1");
    EXPECT_EQ(accounts().Count(), 32767);
    EXPECT_EQ(OnlyBoxText(), testsupport::ErrorBoxText(6, "Overflow", "CAccounts:Load"));
}
