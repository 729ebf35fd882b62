#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/model/CData.h"
#include "data/model/Internal.h"
#include "data/records/CAccount.h"
#include "data/records/CAccounts.h"
#include "data/records/LookupRuns.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;

namespace {

TEST(LookupRunsTest, ThePositionAfterARunIsTriedWhileItIsInTheList) {
    const std::vector<std::string> codes = {"A", "B", "C", "D", "E"};
    auto codeAt = [&](std::int16_t position) -> std::string_view { return codes[position - 1]; };
    // Every position may hold any code: the runs alone decide.
    auto mayHold = [](std::int16_t) { return true; };
    const auto count = static_cast<std::int32_t>(codes.size());
    records::LookupRuns runs;
    EXPECT_EQ(runs.Continue("A", count, mayHold, codeAt), -1);
    runs.Start(1);
    runs.Start(3);
    EXPECT_EQ(runs.Continue("B", count, mayHold, codeAt), 2);
    EXPECT_EQ(runs.Continue("D", count, mayHold, codeAt), 4);
    EXPECT_EQ(runs.Continue("C", count, mayHold, codeAt), 3);
    EXPECT_EQ(runs.Continue("A", count, mayHold, codeAt), -1);
    // A run at the last position has nothing after it.
    EXPECT_EQ(runs.Continue("E", count, mayHold, codeAt), 5);
    EXPECT_EQ(runs.Continue("E", count, mayHold, codeAt), -1);
    runs.Clear();
    EXPECT_EQ(runs.Continue("D", count, mayHold, codeAt), -1);
    // A position that may not hold the code is passed over without its code being asked.
    runs.Clear();
    runs.Start(1);
    auto askedAt = [&](std::int16_t position) -> std::string_view {
        EXPECT_NE(position, 2);
        return codes[position - 1];
    };
    EXPECT_EQ(runs.Continue(
                  "B", count, [](std::int16_t position) { return position != 2; }, askedAt),
              -1);
    // Eight runs are kept; the run started longest ago gives way to a new one.
    for (const int later : {7, 8}) {
        runs.Clear();
        runs.Start(1);
        for (int i = 0; i < later; ++i) runs.Start(3);
        EXPECT_EQ(runs.Continue("B", count, mayHold, codeAt), later == 7 ? 2 : -1);
        EXPECT_EQ(runs.Continue("D", count, mayHold, codeAt), 4);
    }
}

class RecordListRunsTest : public testsupport::UiTest {
protected:
    std::shared_ptr<CData> data = std::make_shared<CData>();
    CAccounts& accounts() { return *data->Accounts(); }
    void Load(const std::vector<std::string>& numbers) {
        for (const auto& number : numbers)
            Internal::Load(accounts(), "D3\t" + number + "\tName\t0");
    }
};

// Lookups in two interleaved runs answer what the index answers; where a code is held twice
// the first position answers, whatever the run says, and runs do not outlive a change.
TEST_F(RecordListRunsTest, ALookupAlongARunAnswersAsTheIndex) {
    Load({"1", "2", "3", "4", "5", "6"});
    for (const auto& [code, position] : std::vector<std::pair<std::string, int>>{
             {"1", 1}, {"4", 4}, {"2", 2}, {"5", 5}, {"3", 3}, {"6", 6}, {"7", -1}, {"4", 4}})
        EXPECT_EQ(accounts().Find(code), position) << code;

    Load({"1"});
    EXPECT_EQ(accounts().Find("6"), 6);
    EXPECT_EQ(accounts().Find("1"), 1);

    data = std::make_shared<CData>();
    Load({"1", "2", "3", "4"});
    EXPECT_EQ(accounts().Find("2"), 2);
    accounts().Item(3)->AccountNumber("2");
    EXPECT_EQ(accounts().Find("1"), 1);
    EXPECT_EQ(accounts().Find("2"), 2);
    accounts().Item(2)->AccountNumber("9");
    EXPECT_EQ(accounts().Find("1"), 1);
    EXPECT_EQ(accounts().Find("2"), 3);
    Internal::Sort(accounts());
    EXPECT_EQ(accounts().Find("1"), 1);
    EXPECT_EQ(accounts().Find("2"), 2);
    EXPECT_EQ(accounts().Find("4"), 3);
    EXPECT_EQ(accounts().Find("9"), 4);
}

}  // namespace
