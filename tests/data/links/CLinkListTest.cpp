/*
 * Drives link lists through the links fixture and checks what a change leaves behind: the links
 * and their order, the cell's value and show-zero flag, the events in the log and the error boxes.
 * Fake records stand behind the codes, and a record has to be added before a link can name it. A
 * log sees only what happens after it is made, so tests build their starting links first and open
 * the log just before the change under test. The second half makes the same changes as one run and
 * one by one on two separate statements, then compares the states they end in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "data/cells/CError.h"
#include "data/cells/CErrors.h"
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/Internal.h"
#include "data/records/CLink.h"
#include "tests/data/links/LinkEventLog.h"
#include "tests/data/links/LinksTest.h"
#include "tests/support/FakeLinkRecords.h"

using namespace Quorvan93;
using linktests::LinkEventLog;

namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own, while the
// data, the fake records and the short helpers for linking and reading a cell come from the base
// class.
class CLinkListTest : public linktests::LinksTest {};

// An entry that is missing gives entries.size(), one past the last place, so a caller has to
// compare the result with the size before trusting an order built on it.
size_t IndexOf(const std::vector<std::string>& entries, const std::string& entry) {
    return static_cast<size_t>(std::find(entries.begin(), entries.end(), entry) - entries.begin());
}

TEST_F(CLinkListTest, TheSetHoldsTheThirtyTwoCellsInOrderWithTheirKinds) {
    auto& links = *data->Links();
    for (size_t i = 0; i < CLinks::CellNames().size(); ++i)
        EXPECT_EQ(links.Item(CLinks::CellNames()[i])->cell(), CLinks::CellNames()[i]);
    EXPECT_EQ(CLinks::CellNames().size(), 32u);
    // Both spellings must give the very same list, not just an equal one: the pointers are
    // compared, so letter case does not count in a cell's name.
    EXPECT_EQ(links.Item("g1"), links.Item("G1"));
    for (const char* other : {"G5", "9", ""}) {
        EXPECT_EQ(links.Item(other), nullptr) << other;
        EXPECT_FALSE(links.Exists(other)) << other;
    }
    EXPECT_TRUE(links.Exists("7z"));

    struct Kind {
        const char* cell;
        bool linkOnly;
        bool setup;
    };
    // The rows cover a setup cell, a cell that is neither kind and a link-only cell; none of them
    // is both.
    for (const auto& k :
         {Kind{"G1", false, true}, Kind{"7D", false, true}, Kind{"1A", false, false},
          Kind{"7Z", true, false}, Kind{"1H", true, false}}) {
        EXPECT_EQ(List(k.cell).IsLinkOnly(), k.linkOnly) << k.cell;
        EXPECT_EQ(List(k.cell).IsSetup(), k.setup) << k.cell;
    }
    // The kind can be changed after the list is made, and making a cell link-only does not turn it
    // into a setup cell.
    Internal::SetLinkOnly(List("1A"), true);
    EXPECT_TRUE(List("1A").IsLinkOnly());
    EXPECT_FALSE(List("1A").IsSetup());
}

TEST_F(CLinkListTest, AddSharesTheRecordAndRemoveTakesTheLinkOut) {
    auto record = records->Add("GST10", "D0");
    records->Add("GST0", "D0");
    Link("G1", "GST10", "D0");
    Link("G1", "GST0", "D0");

    ASSERT_EQ(List("G1").Count(), 2);
    EXPECT_EQ(List("G1").Item(1)->Data(), record);
    EXPECT_EQ(List("G1").Item(1)->cell(), "G1");
    EXPECT_EQ(List("G1").Item(1)->parent(), &List("G1"));
    // Places count from 1, so GST0, linked second, is at 2, and with two links both 0 and 3 lie
    // outside the list. Find needs code and section to match: the same code under D1 gives -1.
    EXPECT_EQ(List("G1").Find("GST0", "D0"), 2);
    EXPECT_EQ(List("G1").Find("GST0", "D1"), -1);
    EXPECT_EQ(List("G1").Item(0), nullptr);
    EXPECT_EQ(List("G1").Item(3), nullptr);

    LinkEventLog log(*data);
    // Taking out a code that was never linked must pass silently, with neither an event nor a box.
    Unlink("G1", "GST99", "D0");
    EXPECT_TRUE(log.entries.empty());
    Unlink("G1", "GST10", "D0");
    EXPECT_EQ(Codes("G1"), "GST0");
    // A link dropped from its list still has its record.
    records->Drop("GST0", "D0");
    // The link is held here before the list is emptied, so its code must still be readable when
    // neither the list nor the records' own list has it any more.
    auto kept = List("G1").Item(1);
    List("G1").Clear();
    EXPECT_EQ(kept->code(), "GST0");
    EXPECT_TRUE(ui().boxes.empty());
}

// A list holds 32,767 links, the last place a 16-bit position reaches, whichever way the last
// one comes; the 32,768th is refused with an overflow and the list keeps what it held.
TEST_F(CLinkListTest, AListTakesIts32767thLinkEveryWayAndRefusesThe32768th) {
    records->Add("400", "D3");
    // A record may be linked more than once: one record makes every link.
    const std::vector<CLinkList::LinkKey> keys(CLinkList::kMaxLinks - 1, {"D3", "400", nullptr});
    // Each way adds exactly one link, so it can be called twice: once for the last free place and
    // once for the place too many.
    struct Way {
        const char* name;
        std::function<void()> link;
    };
    const Way ways[] = {
        {"added", [&] { Link("T1", "400", "D3"); }},
        {"in a run",
         [&] {
             List("T1").AddEach("T1", {{"D3", "400", nullptr}});
         }},
        {"from a file's line", [&] { Internal::Load(*data->Links(), "L0\tT1\t400\tD3"); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // The list is refilled for each way to one short of the limit, 32,766 links. The first
        // call then takes place 32,767 without a box, and the second must leave the count there
        // and raise a single box.
        List("T1").Clear();
        List("T1").AddEach("T1", keys);
        ASSERT_EQ(List("T1").Count(), CLinkList::kMaxLinks - 1);
        ui().boxes.clear();
        way.link();
        EXPECT_EQ(List("T1").Count(), CLinkList::kMaxLinks);
        // The streamed text is evaluated only when the check fails, and then there is a box, so
        // front() is not called on an empty list.
        EXPECT_TRUE(ui().boxes.empty()) << ui().Texts().front();
        // With every link naming the same record, Find gives the first of them.
        EXPECT_EQ(List("T1").Find("400", "D3"), 1);
        way.link();
        EXPECT_EQ(List("T1").Count(), CLinkList::kMaxLinks);
        ASSERT_EQ(ui().boxes.size(), 1u);
        EXPECT_NE(ui().boxes.front().request.text.find("Overflow"), std::string::npos)
            << ui().boxes.front().request.text;
    }
}

TEST_F(CLinkListTest, ACodeWithoutItsRecordIsRefused) {
    records->Add("400", "D3");
    Link("7A", "400", "D3");
    LinkEventLog log(*data);

    // Two codes without a record and one empty code, at a setup cell, a link-only cell and an
    // ordinary one. At 7A the record has to be looked up before the old link is taken out, or the
    // refusal would cost the cell its link 400.
    Link("G1", "GST10", "D0");
    Link("7A", "999", "D3");
    List("T1").Add("T1", "", "D3", 5);

    EXPECT_EQ(List("G1").Count(), 0);
    EXPECT_EQ(List("T1").Count(), 0);
    EXPECT_EQ(Codes("7A"), "400");  // the link it would have replaced stays
    EXPECT_TRUE(log.entries.empty());
    const auto box = testsupport::ErrorBoxText(424, "Object required", "CLinkList:Add");
    EXPECT_EQ(ui().Texts(), std::vector<std::string>(3, box));
}

TEST_F(CLinkListTest, ALinkOnlyCellTakesTheNewLinkInPlaceOfItsOnlyOne) {
    records->Add("400", "D3");
    records->Add("500", "D3");
    Link("7A", "400", "D3");
    LinkEventLog log(*data);

    Link("7A", "500", "D3");

    EXPECT_EQ(Codes("7A"), "500");
    // The link that goes is announced before the one that replaces it, so a listener hears of both
    // codes.
    EXPECT_EQ(log.entries,
              (std::vector<std::string>{"LinkUpdated 7A 400 D3", "LinkUpdated 7A 500 D3"}));
}

TEST_F(CLinkListTest, OneChangeGoesShowZeroRulesAnnouncementThenValue) {
    // The cell given here comes back in brackets in the Selection entry, which is how the test
    // sees that the rule got the record's own cells.
    records->Add("GST10", "D0")->listedAt = {"G2"};
    UseCell("G1");
    LinkEventLog log(*data, true);

    Link("G1", "GST10", "D0");

    const auto& e = log.entries;
    const auto showZero = IndexOf(e, "Updated G1");
    const auto extra = IndexOf(e, "Extra G1 GST10 D0");
    const auto selection = IndexOf(e, "Selection G1 GST10 D0 D0 [G2] ");
    const auto announced = IndexOf(e, "LinkUpdated G1 GST10 D0");
    // This one check covers all four entries. A missing entry has the index e.size(), and the
    // chain below needs each index to be smaller than the next, up to one known to be inside the
    // log.
    ASSERT_LT(announced, e.size());
    EXPECT_LT(showZero, extra);
    EXPECT_LT(extra, selection);
    EXPECT_LT(selection, announced);
    // The value follows the announcement.
    EXPECT_NE(std::find(e.begin() + static_cast<long>(announced), e.end(), "Updated G1"), e.end());
    EXPECT_TRUE(Value("G1").AllowZero());
}

TEST_F(CLinkListTest, ThePurchasesOrSalesVariantMovesTheOtherSideOfTheWorksheet) {
    records->Add("GST10", "D0");
    records->Add("GST10(P)", "D0")->facts.ExtraCode = "(P)";
    // The cells are set to 5 again before each link, so a 0 found afterwards can only come from
    // the link just made. The plain code must leave the 5 standing, while the record with the
    // extra code (P), linked at G1, clears all five.
    auto preset = [&] {
        for (const char* cell : {"G10", "G11", "G13", "G14", "G15"}) Value(cell).Value("5");
    };

    preset();
    Link("G1", "GST10", "D0");
    EXPECT_EQ(Value("G10").Value(), "5");

    preset();
    Link("G1", "GST10(P)", "D0");
    for (const char* cell : {"G10", "G11", "G13", "G14", "G15"})
        EXPECT_EQ(Value(cell).Value(), "0");
}

TEST_F(CLinkListTest, WithoutEventsALinkChangesButNothingIsAnnouncedOrSet) {
    records->Add("400", "D3");
    Value("T1").Value("7");
    data->AllowUpdates(false);
    LinkEventLog log(*data);

    Link("T1", "400", "D3");

    EXPECT_EQ(Codes("T1"), "400");
    // The link does not keep the setting it was made under: the same link answers true while
    // updates are off and false once they are allowed again.
    EXPECT_TRUE(List("T1").Item(1)->NoEvents());
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(Value("T1").Value(), "7");
    data->AllowUpdates(true);
    EXPECT_FALSE(List("T1").Item(1)->NoEvents());
}

TEST_F(CLinkListTest, TheShowZeroFlagFollowsUseLinksAndKind) {
    for (const char* code : {"400", "GST10"}) records->Add(code, code[0] == 'G' ? "D0" : "D3");
    struct Case {
        const char* cell;
        bool used;
        const char* code;
        const char* section;
        bool linkedAfter;
        bool flag;
    };
    const Case cases[] = {
        {"G1", false, "GST10", "D0", true, false},  // not on the form
        {"G1", true, "GST10", "D0", true, true},    // a setup cell with links
        {"G2", true, "GST10", "D0", false, false},  // a setup cell left without links
        {"1A", true, "400", "D3", false, true},     // not a setup cell
        {"7A", true, "400", "D3", true, false},     // link-only
    };
    for (const auto& c : cases) {
        Internal::IsUsed(Value(c.cell), c.used);
        // The flag is first set to the opposite of what is expected, so a row passes only if the
        // change really writes it. For the unused G1 it starts true and must become false. The
        // rows share one statement, so the second G1 row adds to the link left by the first.
        Value(c.cell).AllowZero(!c.flag);
        Link(c.cell, c.code, c.section);
        if (!c.linkedAfter) Unlink(c.cell, c.code, c.section);
        EXPECT_EQ(Value(c.cell).AllowZero(), c.flag) << c.cell;
    }
}

// A refresh announces a list as a whole, once, naming no record, so that no link rule runs for
// it; an empty list announces only the fuel tax credit cell.
TEST_F(CLinkListTest, RefreshAnnouncesEachListOnceAndRunsNoRules) {
    records->Add("GST10", "D0");
    for (const char* code : {"A", "B", "C"}) {
        records->Add(code, "D3");
        List("T1").Add("T1", code, "D3");
    }
    Link("G1", "GST10", "D0");
    LinkEventLog log(*data);

    List("T1").Refresh();
    List("W1").Refresh();
    // T1 gives two entries, its own with no code or section and the one for 7Z; the empty W1 gives
    // the 7Z entry alone.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"LinkUpdated T1  ", "LinkUpdated 7Z  D3",
                                                     "LinkUpdated 7Z  D3"}));

    log.entries.clear();
    data->Links()->Refresh();
    // Each of the 32 lists announces 7Z once, whether or not it has links, and the two lists that
    // have links, T1 and G1, add one entry each: 32 + 2 = 34. An event from a link rule would
    // raise that number.
    EXPECT_EQ(std::count(log.entries.begin(), log.entries.end(), "LinkUpdated 7Z  D3"), 32);
    EXPECT_EQ(std::count(log.entries.begin(), log.entries.end(), "LinkUpdated G1  "), 1);
    EXPECT_EQ(log.entries.size(), 34u) << "no rule events for G1";
    EXPECT_EQ(Codes("T1"), "A,B,C");
}

TEST_F(CLinkListTest, CopyLinksTheSameCodesAgainInTheTarget) {
    for (const char* code : {"400", "500"}) records->Add(code, "D3");
    records->Add("GST10", "D0");
    auto source = std::make_shared<CData>();
    // Both statements use the same fake records. The copy links by code, so the target has to be
    // able to find each code, and the linked record is then the same object on both sides.
    Internal::UseRecords(*source->Links(), records);
    source->Links()->Item("T1")->Add("T1", "400", "D3");
    source->Links()->Item("T1")->Add("T1", "500", "D3");
    source->Links()->Item("G1")->Add("G1", "GST10", "D0");
    // Loaded lines are not reduced to one at a link-only cell.
    Internal::Load(*source->Links(), "L0\t7A\t400\tD3");
    Internal::Load(*source->Links(), "L0\t7A\t500\tD3");
    // A link that only the target has, to show that copying replaces the target's links and does
    // not add to them.
    Link("G2", "GST10", "D0");

    data->Links()->Copy(*source->Links());

    EXPECT_EQ(Codes("T1"), "400,500");
    EXPECT_EQ(Codes("G1"), "GST10");
    EXPECT_EQ(Codes("G2"), "");
    // The source's 7A holds both 400 and 500, but the copy adds them one after the other, and at a
    // link-only cell the later one takes the place of the earlier.
    EXPECT_EQ(Codes("7A"), "500");
    EXPECT_EQ(List("T1").Item(1)->Data(), source->Links()->Item("T1")->Item(1)->Data());
}

TEST_F(CLinkListTest, RemoveAllTakesTheRecordOutOfEveryList) {
    records->Add("GST10", "D0");
    Link("G1", "GST10", "D0");
    Link("G11", "GST10", "D0");
    LinkEventLog log(*data);

    data->Links()->RemoveAll("GST10", "D0");

    EXPECT_EQ(Codes("G1"), "");
    EXPECT_EQ(Codes("G11"), "");
    // Only the link announcements are counted, one for each list that lost a link; other entries
    // in the log do not matter here.
    EXPECT_EQ(std::count_if(log.entries.begin(), log.entries.end(),
                            [](const auto& e) { return e.rfind("LinkUpdated", 0) == 0; }),
              2);
}

TEST_F(CLinkListTest, ExistsExAsksOneCellOrAll) {
    auto record = records->Add("W100", "D1");
    Link("W2", "W100", "D1");
    auto& links = *data->Links();
    // With true, one of the cells holding the record is enough; with false, all of them must. W2
    // alone therefore satisfies the first and not the second until W1 is linked too, and for a
    // single cell the two modes agree.
    EXPECT_TRUE(links.ExistsEx(true, *record, {"W1", "W2"}));
    EXPECT_FALSE(links.ExistsEx(false, *record, {"W1", "W2"}));
    Link("W1", "W100", "D1");
    EXPECT_TRUE(links.ExistsEx(false, *record, {"W1", "W2"}));
    for (bool mode : {true, false}) {
        EXPECT_TRUE(links.ExistsEx(mode, *record, {"W2"}));
        EXPECT_FALSE(links.ExistsEx(mode, *record, {"W3"}));
    }
}

TEST_F(CLinkListTest, SortLeavesACellThatIsNotOnTheFormAsItIs) {
    // The records are added as B, A but linked as A, B. A sort by the records' places would give
    // B,A, so an unchanged A,B shows that nothing was moved.
    for (const char* code : {"B", "A"}) records->Add(code, "D3");
    Link("T1", "A", "D3");
    Link("T1", "B", "D3");
    List("T1").Sort();
    EXPECT_EQ(Codes("T1"), "A,B");
}

TEST_F(CLinkListTest, SortOrdersByTheRecordsPlaceInTheirLists) {
    if (!UseCell("1A")) GTEST_SKIP() << "waits for the form layout (used cells)";
    records->Add("GST10", "D0");
    records->Add("W1", "D1");
    records->Add("P1", "D2");
    for (const char* code : {"B", "A"}) records->Add(code, "D3");
    for (auto [code, section] :
         {std::pair{"GST10", "D0"}, {"W1", "D1"}, {"A", "D3"}, {"P1", "D2"}, {"B", "D3"}})
        Link("1A", code, section);
    // The record is dropped only after the linking, since a code without its record would be
    // refused. Its link must still be sorted, and comes first.
    records->Drop("W1", "D1");

    List("1A").Sort();

    // B stands before A because the records were added in that order; the codes themselves are not
    // compared.
    EXPECT_EQ(Codes("1A"), "W1,B,A,P1,GST10");
}

}  // namespace

namespace {

// A statement of fake accounts on which a run of changes and the same changes one by one are
// compared.
struct RunSide {
    // Declared before records, whose initialiser needs the statement to exist already.
    std::shared_ptr<CData> data = std::make_shared<CData>();
    std::shared_ptr<testsupport::FakeLinkRecords> records = testsupport::UseFakeRecords(*data);

    explicit RunSide(const std::vector<std::pair<std::string, double>>& accounts,
                     const std::vector<std::string>& linked) {
        // The records come first, then the cell is put on the form, and only then are the starting
        // links added, so that value and flag are already worked out when the changes under test
        // begin.
        for (const auto& [code, amount] : accounts) {
            auto record = records->Add(code, "D3");
            record->amount = amount;
            recordOf[code] = record.get();
        }
        Internal::IsUsed(*data->Values()->Item("T1"), true);
        for (const auto& code : linked) List().Add("T1", code, "D3");
    }
    CLinkList& List() { return *data->Links()->Item("T1"); }
    // The record of an account, as a key names it; none for an unknown one.
    const IData* RecordOf(const std::string& code) const {
        const auto found = recordOf.find(code);
        return found == recordOf.end() ? nullptr : found->second;
    }
    // Plain pointers that own nothing; they rely on the fake records staying alive as long as this
    // side does.
    std::map<std::string, const IData*> recordOf;
    // The links, the cell and the findings as the changes left them.
    std::string State() {
        std::string state;
        for (int i = 1; i <= List().Count(); ++i) state += List().Item(i)->code() + ",";
        const auto& value = *data->Values()->Item("T1");
        state += " value " + value.Value() + (value.AllowZero() ? " shows zero" : "");
        std::vector<std::string> findings;
        for (int i = 1; i <= data->Errors()->Count(); ++i)
            findings.push_back(data->Errors()->Item(i)->ErrorMessage());
        // Sorted so that only which findings there are counts in the comparison, not the order in
        // which they were raised.
        std::sort(findings.begin(), findings.end());
        for (const auto& finding : findings) state += " | " + finding;
        return state;
    }
};

// The links a list starts with and the codes then added to it or taken from it, in that order; the
// first field only names the case in a failure.
struct RunCase {
    const char* what;
    bool add;
    std::vector<std::string> linked;
    std::vector<std::string> keys;
};

class LinkRunCases : public linktests::LinksTest, public ::testing::WithParamInterface<RunCase> {};

// All and None over accounts change a list as one run; what they leave is what one Add or
// Remove per key leaves: the links in their order, the value, the show-zero flag (which a
// total of 0 at any step sets) and the findings, and the same boxes. Keys given by their codes
// alone and keys that also name their very records (as the link dialog's do) alike.
TEST_P(LinkRunCases, ARunLeavesWhatItsChangesOneByOneLeave) {
    const auto& c = GetParam();
    const std::vector<std::pair<std::string, double>> accounts = {
        {"400", 100}, {"410", -100}, {"420", 0}, {"430", 50.75}, {"440", 7}};
    RunSide byOne(accounts, c.linked);
    // Boxes raised while the starting links were made do not belong to the comparison. The texts
    // are copied into boxes below before the next side clears them again.
    ui().boxes.clear();
    for (const auto& code : c.keys) {
        if (c.add)
            byOne.List().Add("T1", code, "D3");
        else
            byOne.List().Remove("T1", code, "D3");
    }
    const auto boxes = ui().Texts();

    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "keys naming their records" : "keys by their codes");
        // Each pass starts from a fresh statement, as the run before has already changed its own.
        // Keys must name records of this side, not of the other one. An unknown code such as 999
        // gets no record even in the named pass.
        RunSide asRun(accounts, c.linked);
        std::vector<CLinkList::LinkKey> keys;
        for (const auto& code : c.keys)
            keys.push_back({"D3", code, named ? asRun.RecordOf(code) : nullptr});
        ui().boxes.clear();
        const auto linked =
            c.add ? asRun.List().AddEach("T1", keys) : asRun.List().RemoveEach("T1", keys);

        EXPECT_EQ(asRun.State(), byOne.State()) << c.what;
        EXPECT_EQ(ui().Texts(), boxes) << c.what;
        ASSERT_EQ(linked.size(), keys.size());
        // The result has one flag for each key, in the keys' order, telling whether the record is
        // linked once the whole run is over. It is false for the unknown 999 after adding, and for
        // 430 when it was not linked to begin with.
        for (size_t k = 0; k < keys.size(); ++k)
            EXPECT_EQ(linked[k], byOne.List().Exists(c.keys[k], "D3"))
                << c.what << " " << c.keys[k];
    }
}

// The amounts are picked so that totals reach 0 on the way. Adding 420, 400, 410, 430 gives 0,
// 100, 0 and 50.75: the end is not 0, yet the steps that were must leave their mark on the flag.
// Removing 400, 410, 430 from a list of just these goes from 50.75 to -49.25, 50.75 and 0. The
// other removals vary repeated links, repeated keys and the order of keys against links, where a
// run could pick another link or leave the rest in another order than single removals do.
INSTANTIATE_TEST_SUITE_P(
    AllAndNone, LinkRunCases,
    ::testing::Values(
        RunCase{"all on an empty list", true, {}, {"400", "410", "420", "430", "440"}},
        RunCase{"all passing a total of 0", true, {}, {"420", "400", "410", "430"}},
        RunCase{"all with an unknown record", true, {"440"}, {"400", "999", "430"}},
        RunCase{"none of every link", false, {"400", "410", "430"}, {"400", "410", "430"}},
        RunCase{"none leaving links in their moved order",
                false,
                {"400", "410", "420", "430", "440"},
                {"410", "400"}},
        RunCase{
            "none of a record linked twice", false, {"400", "430", "400", "440"}, {"400", "440"}},
        RunCase{"none of an unlinked record", false, {"400"}, {"430"}},
        RunCase{"none of keys out of their order, the links in another",
                false,
                {"430", "400", "440", "410"},
                {"410", "440", "400", "430"}},
        RunCase{"none naming a record twice", false, {"400", "410", "400"}, {"400", "400", "410"}},
        RunCase{"none of links in the keys' order with others between",
                false,
                {"400", "420", "410", "430", "440"},
                {"400", "410", "440"}}));

}  // namespace
