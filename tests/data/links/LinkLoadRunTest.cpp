// Links read from a file hold their cells' show-zero flags back until the file's links are in;
// the flags they then write are those that reading the links one at a time leaves.
#include <gtest/gtest.h>

#include <vector>

#include "data/records/LinkLoadRun.h"
#include "tests/data/links/LinksTest.h"

using namespace Quorvan93;

namespace {

class LinkLoadRunTest : public linktests::LinksTest {
protected:
    // A statement of fake records with every cell but W3 on the form: Z has no amount, A, N
    // (which takes A's back off) and GST have, F fails to give one.
    static std::shared_ptr<CData> Prepared() {
        auto statement = std::make_shared<CData>();
        auto fakes = testsupport::UseFakeRecords(*statement);
        fakes->Add("Z", "D3");
        fakes->Add("A", "D3")->amount = 5;
        fakes->Add("N", "D3")->amount = -5;
        fakes->Add("GST", "D0")->amount = 7;
        fakes->Add("F", "D3")->fails = true;
        for (const auto& cell : CValues::CellNames())
            Internal::IsUsed(*statement->Values()->Item(cell), cell != "W3");
        return statement;
    }

    // The show-zero flag of every cell, one letter a cell.
    static std::string Flags(const CData& statement) {
        std::string flags;
        for (const auto& cell : CValues::CellNames())
            flags += statement.Values()->Item(cell)->AllowZero() ? 'Y' : '.';
        return flags;
    }
};

TEST_F(LinkLoadRunTest, LeavesTheFlagsOfLoadingOneLinkAtATime) {
    // Orders in which a flag is set by a link whose total is 0, kept by a later one with an
    // amount, or set by a total it flows into (G1 on to 1A, T1 on to 5A) before or after its
    // own links; a total that comes back to 0 between links with amounts, a cell off the form,
    // an amount that fails, and flags written half-way ("settle", as before a value line).
    const std::vector<std::vector<std::string>> cases = {
        {"L0\tT1\tZ\tD3", "L0\tT1\tA\tD3"},
        {"L0\tT1\tA\tD3", "L0\tT1\tZ\tD3"},
        {"L0\t5A\tZ\tD3", "L0\t5A\tA\tD3", "L0\tT1\tZ\tD3"},
        {"L0\t1A\tZ\tD3", "L0\tG1\tGST\tD0", "L0\tW2\tZ\tD3"},
        {"L0\tG1\tGST\tD0", "L0\t1A\tZ\tD3", "L0\tG2\tGST\tD0"},
        {"L0\t7D\tZ\tD3", "L0\tG1\tGST\tD0", "L0\t7D\tA\tD3"},
        {"L0\tT1\tA\tD3", "L0\tT1\tN\tD3", "L0\tT1\tA\tD3"},
        {"L0\tW3\tA\tD3", "L0\tW3\tA\tD3"},
        {"L0\tT1\tA\tD3", "L0\tT1\tF\tD3", "L0\tT1\tA\tD3"},
        {"L0\tT1\tF\tD3", "L0\tT1\tA\tD3"},
        {"L0\tT1\tA\tD3", "L0\tT1\tN\tD3", "settle", "L0\tT1\tA\tD3"},
        {"L0\tT1\tA\tD3", "settle", "L0\tT1\tN\tD3", "L0\tT1\tA\tD3"},
    };
    bool anyShown = false;
    for (const auto& lines : cases) {
        const auto oneByOne = Prepared();
        const auto asARun = Prepared();
        for (const auto& line : lines)
            if (line != "settle") Internal::Load(*oneByOne->Links(), line);
        {
            LinkLoadRun run(*asARun->Links());
            for (const auto& line : lines) {
                if (line == "settle")
                    run.Settle();
                else
                    Internal::Load(*asARun->Links(), line);
            }
        }
        EXPECT_EQ(Flags(*asARun), Flags(*oneByOne)) << lines.front();
        anyShown = anyShown || Flags(*asARun).find('Y') != std::string::npos;
    }
    EXPECT_TRUE(anyShown);
}

// Inside a run the flag waits; each link is still announced as it comes.
TEST_F(LinkLoadRunTest, AnnouncesEveryLinkAndWritesTheFlagOnceAtTheEnd) {
    records->Add("Z", "D3");
    UseCell("T1");
    int announced = 0, refreshed = 0;
    auto a = data->events.LinkUpdated.Connect(
        [&](std::string&, std::string&, std::string&) { ++announced; });
    auto r = data->events.Updated.Connect([&](std::string& cell) { refreshed += cell == "T1"; });
    {
        LinkLoadRun run(*data->Links());
        for (int i = 0; i < 3; ++i) Internal::Load(*data->Links(), "L0\tT1\tZ\tD3");
        EXPECT_EQ(announced, 3);
        EXPECT_EQ(refreshed, 0);
        EXPECT_FALSE(Value("T1").AllowZero());
    }
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(Value("T1").AllowZero());
}

}  // namespace
