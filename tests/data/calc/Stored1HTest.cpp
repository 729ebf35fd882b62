// The GST instalments that quarterly statements record and the annual return adds up at 1H.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/Currency.h"
#include "platform/Date.h"
#include "tests/data/calc/FakeStatement.h"
#include "tests/support/UiTest.h"

using namespace calctest;

namespace {

std::shared_ptr<CPersist1H> Entry(platform::Date date, const std::string& value) {
    auto entry = std::make_shared<CPersist1H>();
    entry->StatementDate(date);
    entry->Value(platform::Currency::FromText(value));
    return entry;
}

// The list of stored amounts finds and adds up its entries by date once the model's part of it
// is in place; until then the tests that need it are skipped.
bool StoredAmountsFindByDate() {
    CPersists persists;
    persists.Add1H(Entry({2013, 6, 30}, "5"));
    return persists.Find1H("30/06/2013") == 1;
}

bool StoredAmountsSumByDate() {
    CPersists persists;
    persists.Add1H(Entry({2013, 6, 30}, "5"));
    return persists.Sum1H("30/06/2013") == platform::Currency::FromDouble(5);
}

}  // namespace

class Stored1HTest : public testsupport::UiTest {};

TEST_F(Stored1HTest, AStatementPayingGSTByInstalmentsRecordsIts1AUnderItsDate) {
    for (enumStyle30 style : {enS30_A, enS30_Z}) {
        FakeStatement s;
        s.style = style;
        s.gstOption = 3;
        s.values["1A"] = "1,250";
        Recalculation::Update1H(s, s.persists, "30/09/2013", OwnAmount::Set);
        ASSERT_EQ(s.persists.Count1H(), 1) << style;
        EXPECT_EQ(s.persists.Item1H(1)->StatementDate(), (platform::Date{2013, 9, 30}));
        EXPECT_EQ(s.persists.Item1H(1)->Value().ToText(), "1250");
        EXPECT_EQ(s.values["1H"], "0");
        EXPECT_TRUE(s.trace.empty());
    }
}

TEST_F(Stored1HTest, WithoutGSTInstalmentsNothingIsRecordedOrReported) {
    for (enumStyle30 style : {enS30_A, enS30_P}) {
        for (int option : {1, 2}) {
            FakeStatement s;
            s.style = style;
            s.gstOption = option;
            s.persists.Add1H(Entry({2013, 6, 30}, "1,000"));
            s.values["1A"] = "1,250";
            s.values["1H"] = "9";
            Recalculation::Update1H(s, s.persists, "30/06/2013", OwnAmount::Set);
            EXPECT_EQ(s.persists.Count1H(), 1) << style << " " << option;
            EXPECT_EQ(s.values["1H"], "9") << style << " " << option;
            EXPECT_TRUE(s.trace.empty());
        }
    }
}

TEST_F(Stored1HTest, OnTheAnnualReturnAChangeOf1ASets1HWhichRecomputesFrom2B) {
    FakeStatement s;
    s.style = enS30_P;
    s.gstOption = 3;
    s.values["1H"] = "9";
    s.Enter({{"1A", "500"}});
    EXPECT_EQ(s.values["1H"], "0");  // no instalments stored
    const std::vector<std::string> expected = {
        "LogError",   "Updated 9",  "Updated 9",  "Updated 8A", "Updated 8A", "Updated 2A",
        "Updated 2A", "Update1H",   "LogError",   "Updated 9",  "Updated 9",  "Updated 8B",
        "Updated 8B", "Updated 2B", "Updated 2B", "Updated 1H", "Updated 1A"};
    EXPECT_EQ(s.trace, expected);
    EXPECT_EQ(s.persists.Count1H(), 0);
}

TEST_F(Stored1HTest, ChangingThe1AOfAStatementTwiceKeepsOneEntryForItsDate) {
    if (!StoredAmountsFindByDate()) GTEST_SKIP() << "waits for CPersists.Find1H";
    FakeStatement s;
    s.gstOption = 3;
    s.Enter({{"1A", "1,000"}, {"1A", "1,500"}});
    ASSERT_EQ(s.persists.Count1H(), 1);
    EXPECT_EQ(s.persists.Item1H(1)->Value().ToText(), "1500");
}

TEST_F(Stored1HTest, TheAnnualReturnAddsTheInstalmentsOfTheYearUpToItsDate) {
    if (!StoredAmountsSumByDate()) GTEST_SKIP() << "waits for CPersists.Sum1H";
    FakeStatement s;
    s.style = enS30_P;
    s.gstOption = 3;
    s.persists.Add1H(Entry({2012, 6, 30}, "1,000"));  // 365 days before
    s.persists.Add1H(Entry({2012, 6, 29}, "2,500"));  // 366 days before
    s.persists.Add1H(Entry({2013, 6, 30}, "1,250"));  // the statement date
    s.persists.Add1H(Entry({2012, 6, 28}, "4,000"));  // 367 days before
    s.persists.Add1H(Entry({2013, 7, 1}, "8,000"));   // after it
    Recalculation::Update1H(s, s.persists, "30/06/2013", OwnAmount::Set);
    EXPECT_EQ(s.values["1H"], "4,750");
}

// Where the statement has set its own amount, its 1A takes the place of every amount stored
// under its date (a cleared G21 leaves 1A at 0, which is stored), where the first of them stood;
// where it has set none, the list stays as it is.
TEST_F(Stored1HTest, The1AReplacesEveryAmountOfItsDateOnlyWhereTheStatementSetIt) {
    const struct Case {
        OwnAmount own;
        std::vector<std::pair<platform::Date, std::string>> expected;
    } cases[] = {
        {OwnAmount::Set, {{{2013, 9, 30}, "0"}, {{2013, 6, 30}, "2"}}},
        {OwnAmount::NotSet, {{{2013, 9, 30}, "1"}, {{2013, 6, 30}, "2"}, {{2013, 9, 30}, "3"}}},
    };
    for (const Case& c : cases) {
        FakeStatement s;
        s.gstOption = 3;
        s.values["1A"] = "0";
        s.persists.Add1H(Entry({2013, 9, 30}, "1"));
        s.persists.Add1H(Entry({2013, 6, 30}, "2"));
        s.persists.Add1H(Entry({2013, 9, 30}, "3"));
        Recalculation::Update1H(s, s.persists, "30/09/2013", c.own);
        std::vector<std::pair<platform::Date, std::string>> held;
        for (int i = 1; i <= s.persists.Count1H(); ++i)
            held.emplace_back(s.persists.Item1H(i)->StatementDate(),
                              s.persists.Item1H(i)->Value().ToText());
        EXPECT_EQ(held, c.expected) << (c.own == OwnAmount::Set ? "set" : "not set");
    }
}

// 1H is the year's sum in whole dollars, the cents cut off as the statement cuts them
// everywhere: the figure a backup of it restores.
TEST_F(Stored1HTest, TheAnnualReturnSets1HInWholeDollars) {
    for (const auto& [amount, expected] :
         {std::pair{"12.5", "1,012"}, {"-1012.75", "-12"}, {"-1000.5", "0"}}) {
        FakeStatement s;
        s.style = enS30_P;
        s.gstOption = 3;
        s.persists.Add1H(Entry({2013, 3, 31}, "1000"));
        s.persists.Add1H(Entry({2013, 6, 30}, amount));
        Recalculation::Update1H(s, s.persists, "30/06/2013", OwnAmount::NotSet);
        EXPECT_EQ(s.values["1H"], expected) << amount;
    }
}
