// Links read from a file hold their cells' show-zero flags, and the announcements of the links
// that run no rule, back until the file's links are in; what they then leave is what reading
// the links one at a time leaves.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/records/LinkLoadRun.h"
#include "platform/Service.h"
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

    // The codes of a list's links: "A,Z".
    static std::string CodesOf(const CData& statement, const std::string& cell) {
        const auto& list = *statement.Links()->Item(cell);
        std::string codes;
        for (int i = 1; i <= list.Count(); ++i) codes += (i > 1 ? "," : "") + list.Item(i)->code();
        return codes;
    }

    // The codes of every list's links: "T1:A,Z 5A:A".
    static std::string AllCodes(const CData& statement) {
        std::string codes;
        for (const auto& cell : CLinks::CellNames())
            if (statement.Links()->Item(cell)->Count() > 0)
                codes += " " + cell + ":" + CodesOf(statement, cell);
        return codes;
    }

    // What the listeners of link announcements were told last of each cell (as spelled) and
    // what they found there: the record named and the cell's links.
    struct Heard {
        explicit Heard(CData& statement)
            : connection(statement.events.LinkUpdated.Connect(
                  [this, &statement](std::string& cell, std::string& code, std::string& section) {
                      last[cell] = code + " " + section + " " + CodesOf(statement, cell);
                  })) {}
        std::map<std::string, std::string> last;
        platform::Connection connection;
    };

    // The show-zero flag of every cell, one letter a cell.
    static std::string Flags(const CData& statement) {
        std::string flags;
        for (const auto& cell : CValues::CellNames())
            flags += statement.Values()->Item(cell)->AllowZero() ? 'Y' : '.';
        return flags;
    }
};

TEST_F(LinkLoadRunTest, LeavesWhatLoadingOneLinkAtATimeLeaves) {
    // Orders in which a flag is set by a link whose total is 0, kept by a later one with an
    // amount, or set by a total it flows into (G1 on to 1A, T1 on to 5A) before or after its
    // own links; a total that comes back to 0 between links with amounts, a cell off the form,
    // an amount that fails, flags written half-way ("settle", as before a value line), tax codes
    // (whose rules run as each comes) among accounts, and a cell spelled in small letters.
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
        {"L0\tG1\tA\tD3", "L0\tG1\tGST\tD0", "L0\tG1\tZ\tD3"},
        {"L0\tt1\tA\tD3", "L0\tT1\tZ\tD3", "L0\tt1\tN\tD3"},
    };
    bool anyShown = false;
    for (const auto& lines : cases) {
        const auto oneByOne = Prepared();
        const auto asARun = Prepared();
        Heard heardOneByOne(*oneByOne), heardAsARun(*asARun);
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
        EXPECT_EQ(AllCodes(*asARun), AllCodes(*oneByOne)) << lines.front();
        EXPECT_EQ(heardAsARun.last, heardOneByOne.last) << lines.front();
        anyShown = anyShown || Flags(*asARun).find('Y') != std::string::npos;
    }
    EXPECT_TRUE(anyShown);
}

// Inside a run the flag and the announcements of accounts wait; each list is announced once,
// with its last link, after its flag is written. A tax code is announced as it comes: its
// rules ask about it then.
TEST_F(LinkLoadRunTest, AnnouncesEachListOnceAfterWritingItsFlag) {
    records->Add("Z", "D3");
    records->Add("Y", "D3");
    records->Add("GST", "D0");
    UseCell("T1");
    std::vector<std::string> announced;
    bool flagWhenAnnounced = false;
    auto a = data->events.LinkUpdated.Connect(
        [&](std::string& cell, std::string& code, std::string& section) {
            announced.push_back(cell + " " + code + " " + section);
            if (cell == "T1") flagWhenAnnounced = Value("T1").AllowZero();
        });
    int refreshed = 0;
    auto r = data->events.Updated.Connect([&](std::string& cell) { refreshed += cell == "T1"; });
    {
        LinkLoadRun run(*data->Links());
        for (const char* code : {"Z", "Z", "Y"})
            Internal::Load(*data->Links(), std::string("L0\tT1\t") + code + "\tD3");
        Internal::Load(*data->Links(), "L0\tG1\tGST\tD0");
        EXPECT_EQ(announced, std::vector<std::string>{"G1 GST D0"});
        EXPECT_EQ(refreshed, 0);
        EXPECT_FALSE(Value("T1").AllowZero());
    }
    EXPECT_EQ(announced, (std::vector<std::string>{"G1 GST D0", "T1 Y D3"}));
    EXPECT_EQ(refreshed, 1);
    EXPECT_TRUE(flagWhenAnnounced);
}

// The held flag and announcement name links by their places: a change of the places inside
// the run (the link dialog's Cancel putting links back) settles them first.
TEST_F(LinkLoadRunTest, PuttingLinksBackSettlesWhatWasLoadedFirst) {
    records->Add("Z", "D3");
    records->Add("Y", "D3");
    UseCell("T1");
    std::vector<std::string> announced;
    auto a =
        data->events.LinkUpdated.Connect([&](std::string& cell, std::string& code, std::string&) {
            announced.push_back(cell + " " + code + " " + Codes("T1"));
        });
    LinkLoadRun run(*data->Links());
    for (const char* code : {"Y", "Z"})
        Internal::Load(*data->Links(), std::string("L0\tT1\t") + code + "\tD3");
    List("T1").PutBack({});
    EXPECT_EQ(announced, std::vector<std::string>{"T1 Z Y,Z"});
    EXPECT_TRUE(Value("T1").AllowZero());
}

// A listener that loads a link when it hears of one has that link settled too.
TEST_F(LinkLoadRunTest, SettlesLinksLoadedByAListener) {
    records->Add("Z", "D3");
    UseCell("T1");
    UseCell("W2");
    auto loadMore =
        data->events.LinkUpdated.Connect([&](std::string& cell, std::string&, std::string&) {
            if (cell == "T1") Internal::Load(*data->Links(), "L0\tW2\tZ\tD3");
        });
    std::vector<std::string> announced;
    auto a = data->events.LinkUpdated.Connect(
        [&](std::string& cell, std::string&, std::string&) { announced.push_back(cell); });
    {
        LinkLoadRun run(*data->Links());
        Internal::Load(*data->Links(), "L0\tT1\tZ\tD3");
    }
    EXPECT_EQ(announced, (std::vector<std::string>{"T1", "W2"}));
    EXPECT_TRUE(Value("W2").AllowZero());
}

// The rules of tax-code links run under the user's own handlers (a link dialog's click, a
// file opened from the menu): they let no window event run, loading a file's links or not.
TEST_F(LinkLoadRunTest, TaxCodeLinksLetNoEventRun) {
    constexpr int kCodes = 60;
    for (int i = 0; i < kCodes; ++i) records->Add("GST" + std::to_string(i), "D0");
    for (const char* cell : {"G1", "G10", "G11"}) UseCell(cell);
    const auto load = [&](const char* cell, int code) {
        Internal::Load(*data->Links(),
                       std::string("L0\t") + cell + "\tGST" + std::to_string(code) + "\tD0");
    };
    ui().yields = 0;
    for (int i = 0; i < kCodes; ++i) load("G1", i);
    {
        LinkLoadRun run(*data->Links());
        for (int i = 0; i < kCodes; ++i) load("G10", i);
    }
    EXPECT_EQ(List("G10").Count(), kCodes);
    Unlink("G1", "GST0", "D0");
    EXPECT_EQ(ui().yields, 0);
}

}  // namespace
