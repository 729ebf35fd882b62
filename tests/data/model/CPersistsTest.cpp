#include "data/model/CPersists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/model/Internal.h"
#include "platform/Currency.h"
#include "platform/Date.h"
#include "platform/Regional.h"
#include "tests/support/ModelFiles.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;
using testsupport::WrittenText;

namespace {

std::shared_ptr<CPersist1H> Entry(const std::string& date, const std::string& value) {
    auto entry = std::make_shared<CPersist1H>();
    entry->StatementDate(*platform::ParseDate(date));
    entry->Value(platform::Currency::FromText(value));
    return entry;
}

}  // namespace

class CPersistsTest : public testsupport::UiTest {};

TEST_F(CPersistsTest, SumCoversTheDateAndThe366DaysBefore) {
    CPersists list;
    list.Add1H(Entry("30/06/2026", "100"));    // on the date
    list.Add1H(Entry("29/06/2025", "20"));     // 366 days before
    list.Add1H(Entry("28/06/2025", "3000"));   // 367 days before
    list.Add1H(Entry("01/07/2026", "40000"));  // a day after
    list.Add1H(Entry("31/03/2026", "5.5"));
    EXPECT_EQ(list.Sum1H("30/06/2026").ToText(), "125.5");
}

// Amounts with cents add up to the cent: as doubles, 1000.10 + 2000.20 + 4000.40 is
// 7000.700000000001.
TEST_F(CPersistsTest, TheSumOfAmountsWithCentsIsExact) {
    CPersists list;
    list.Add1H(Entry("30/09/2025", "1000.10"));
    list.Add1H(Entry("31/12/2025", "2000.20"));
    list.Add1H(Entry("31/03/2026", "4000.40"));
    list.Add1H(Entry("30/06/2026", "-0.0001"));
    EXPECT_EQ(list.Sum1H("30/06/2026").Raw(), 70006999);
    list.RemoveDate({2026, 6, 30});
    EXPECT_EQ(list.Sum1H("30/06/2026"), platform::Currency::FromRaw(70007000));
}

TEST_F(CPersistsTest, TextThatIsNotADateGivesTheNeutralAnswer) {
    CPersists list;
    EXPECT_EQ(list.Find1H("anything"), -1);
    list.Add1H(Entry("30/06/2026", "100"));
    list.Add1H(Entry("31/03/2026", "5"));
    EXPECT_EQ(list.Find1H("June"), -1);
    EXPECT_EQ(list.Sum1H("June"), platform::Currency());
    EXPECT_EQ(list.Find1H(""), -1);
    EXPECT_EQ(list.Find1H("31/3/2026"), 2);
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(CPersistsTest, RemoveMovesTheLastEntryIntoTheGap) {
    CPersists list;
    list.Add1H(Entry("31/03/2026", "1"));
    list.Add1H(Entry("30/06/2026", "2"));
    list.Add1H(Entry("30/09/2026", "3"));
    list.Remove1H(0);
    list.Remove1H(4);
    EXPECT_EQ(list.Count1H(), 3);
    list.Remove1H(2);
    ASSERT_EQ(list.Count1H(), 2);
    EXPECT_EQ(list.Item1H(1)->Value().ToText(), "1");
    EXPECT_EQ(list.Item1H(2)->Value().ToText(), "3");
    EXPECT_EQ(list.Item1H(0), nullptr);
    EXPECT_EQ(list.Item1H(3), nullptr);
    // Finding by date follows the moves, and a date that comes twice is found at its first
    // place until that one is gone.
    EXPECT_EQ(list.Find1H("30/06/2026"), -1);
    EXPECT_EQ(list.Find1H("30/09/2026"), 2);
    list.Add1H(Entry("31/03/2026", "4"));
    EXPECT_EQ(list.Find1H("31/03/2026"), 1);
    list.Remove1H(1);
    EXPECT_EQ(list.Find1H("31/03/2026"), 1);
    EXPECT_EQ(list.Item1H(1)->Value().ToText(), "4");
    EXPECT_EQ(list.Find1H("30/09/2026"), 2);
}

TEST_F(CPersistsTest, EntriesAreCopiesOfWhatIsGiven) {
    auto given = Entry("30/06/2026", "100");
    CPersists source;
    source.Add1H(given);
    given->Value(platform::Currency::FromDouble(999));
    CPersists copy;
    copy.Add1H(Entry("31/12/2025", "7"));
    copy.Copy(source);
    copy.Item1H(1)->Value(platform::Currency::FromDouble(555));
    ASSERT_EQ(copy.Count1H(), 1);
    EXPECT_EQ(source.Item1H(1)->Value().ToText(), "100");
}

TEST_F(CPersistsTest, WritesOneLinePerEntryEndingInATab) {
    CPersists list;
    list.Add1H(Entry("30/06/2026", "1234.50"));
    list.Add1H(Entry("5/1/2026", "0"));
    list.Add1H(Entry("31/3/2026", "-2500.0075"));
    EXPECT_EQ(WrittenText([&](auto& file) { Internal::Output(list, file); }),
              "P0\t30/06/2026\t1234.5\t\r\nP0\t05/01/2026\t0\t\r\n"
              "P0\t31/03/2026\t-2500.0075\t\r\n");
}

// A line adds its amount where it gives a date and a number within the limit; any other adds
// nothing and shows nothing: the reader of its file names it (StoredAmountsRead).
TEST_F(CPersistsTest, LoadAddsTheLinesOfADateAndAnAmountWithinTheLimit) {
    CPersists list;
    constexpr double kLimit = 999999999;
    EXPECT_TRUE(Internal::Load(list, "P0\t30/06/2026\t1234.50\t", kLimit));
    EXPECT_TRUE(Internal::Load(list, "P0\t31/03/2026\t-999999999\t", kLimit));
    for (const char* refused : {"P0\t31/03/2026\t\t", "P0\tnot a date\t500\t",
                                "P0\t30/09/2026\tfive\t", "P0\t30/09/2026\t1000000000\t"})
        EXPECT_FALSE(Internal::Load(list, refused, kLimit)) << refused;
    ASSERT_EQ(list.Count1H(), 2);
    EXPECT_EQ(list.Item1H(1)->StatementDate(), (platform::Date{2026, 6, 30}));
    EXPECT_EQ(list.Item1H(1)->Value().ToText(), "1234.5");
    EXPECT_EQ(list.Item1H(2)->Value().ToText(), "-999999999");
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(CPersistsTest, HoldsMoreEntriesThanA16BitCount) {
    CPersists list;
    const auto entry = Entry("30/06/2026", "1");
    for (int i = 0; i < 40000; ++i) list.Add1H(entry);
    EXPECT_EQ(list.Count1H(), 40000);
    EXPECT_NE(list.Item1H(40000), nullptr);
    EXPECT_EQ(list.Sum1H("30/06/2026").ToText(), "40000");
}

namespace {

// The list's entries as "date amount", in order.
std::vector<std::string> Entries(const CPersists& list) {
    std::vector<std::string> entries;
    for (std::int32_t i = 1; i <= list.Count1H(); ++i)
        entries.push_back(platform::FormatShortDate(list.Item1H(i)->StatementDate()) + " " +
                          list.Item1H(i)->Value().ToText());
    return entries;
}

}  // namespace

// The amounts read take the place of every amount of each of their dates, where the first of
// them stood, an exact copy taken once; a date read for the first time follows at the end; the
// period left out neither loses nor gains an amount.
TEST_F(CPersistsTest, AmountsTakenReplaceEveryAmountOfTheirDatesWhereTheFirstStood) {
    CPersists list;
    for (const auto& [date, value] : {std::pair{"31/03/2026", "1"},
                                      {"30/06/2026", "2"},
                                      {"31/03/2026", "3"},
                                      {"30/09/2026", "4"},
                                      {"31/03/2026", "5"},
                                      {"30/09/2026", "6"}})
        list.Add1H(Entry(date, value));
    CPersists read;
    for (const auto& [date, value] : {std::pair{"31/12/2026", "9"},
                                      {"31/03/2026", "7"},
                                      {"31/03/2026", "7"},
                                      {"30/09/2026", "0"},
                                      {"31/03/2026", "8"}})
        read.Add1H(Entry(date, value));

    Internal::TakeDatesOf(list, read, platform::Date{2026, 9, 30});

    EXPECT_EQ(Entries(list),
              (std::vector<std::string>{"31/03/2026 7", "31/03/2026 8", "30/06/2026 2",
                                        "30/09/2026 4", "30/09/2026 6", "31/12/2026 9"}));
    // Found by date where they now stand.
    EXPECT_EQ(list.Find1H("31/03/2026"), 1);
    EXPECT_EQ(list.Find1H("30/09/2026"), 4);
    EXPECT_EQ(list.Find1H("31/12/2026"), 6);
    list.PutInPlaceOfItsDate(*Entry("30/09/2026", "10"));
    EXPECT_EQ(Entries(list),
              (std::vector<std::string>{"31/03/2026 7", "31/03/2026 8", "30/06/2026 2",
                                        "30/09/2026 10", "31/12/2026 9"}));
    EXPECT_EQ(list.Find1H("31/12/2026"), 5);
}

// An import forgets the statement's own amount by its date: every amount of that date goes,
// wherever it stands, and every other stays.
TEST_F(CPersistsTest, RemoveDateTakesOutEveryAmountOfTheDate) {
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"30/09/2026", "1"}, {"30/06/2026", "2"}, {"30/09/2026", "3"},
        {"31/12/2026", "4"}, {"30/09/2026", "5"}, {"30/09/2026", "6"}};
    CPersists list;
    std::vector<std::string> others;
    for (const auto& [date, value] : entries) {
        list.Add1H(Entry(date, value));
        if (date != "30/09/2026") others.push_back(date + " " + value);
    }

    list.RemoveDate({2026, 9, 30});

    auto left = Entries(list);
    std::ranges::sort(left);
    std::ranges::sort(others);
    EXPECT_EQ(left, others);
    EXPECT_EQ(list.Find1H("30/09/2026"), -1);
    EXPECT_EQ(list.Item1H(list.Find1H("31/12/2026"))->Value().ToText(), "4");
}
