/*
 * Checks which events the link rules raise when a record is linked to a cell or taken off it, in
 * which order and with which cells offered. Fake records supply the facts the rules ask for, and a
 * LinkEventLog turns the events into texts. The first test runs VerifyLinks alone over a table of
 * cases; the later ones cover handlers that link or drop the work list, the pairing of two codes
 * at G1, and a run that fails.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/data/links/LinkEventLog.h"
#include "tests/data/links/LinksTest.h"

using namespace Quorvan93;
using linktests::LinkEventLog;

namespace {

class LinkRulesTest : public linktests::LinksTest {
protected:
    // Links the code (or not) without announcing it, then runs the rules for the change alone.
    std::vector<std::string> RunRules(std::string cell, std::string code, std::string section,
                                      bool present) {
        // With present false nothing is linked, so the rules find the code absent from the cell
        // and take the deselection path.
        if (present) {
            data->AllowUpdates(false);
            Link(cell, code, section);
            data->AllowUpdates(true);
        }
        return Rules(cell, code, section);
    }
    // The events of one run of the rules for the links as they are.
    std::vector<std::string> Rules(std::string cell, std::string code, std::string section) {
        // The log lives for this one call, so events raised while the links were being set up stay
        // out of the result. The strings are this method's own copies, since handlers receive them
        // by non-const reference.
        LinkEventLog log(*data);
        ui().yields = 0;
        data->Links()->VerifyLinks(cell, code, section);
        return log.entries;
    }
};

// One row of the table: a cell, the facts of the record "C", whether "C" is linked there, and the
// exact events expected in order.
struct RuleCase {
    const char* cell;
    const char* section;
    int taxType;
    double rate;
    // The cells the fake record is listed at. They narrow what a selection offers: at G1, {G2,G4}
    // gives [G2,G4] with no default, while {G2,G3,G4} gives [G2,G3,G4] with G3 as default.
    std::set<std::string> listedAt;
    bool present;
    std::vector<std::string> events;
};

TEST_F(LinkRulesTest, EventsByCellRecordAndPresence) {
    const std::set<std::string> purchases = {"G13", "G14", "G15"};
    // A deselection is not narrowed by listedAt: G1 with an empty set still names [G2,G3,G4]. Type
    // and rate matter too. With type 2 and all of purchases listed, rate 0 at G11 offers [G13,G14]
    // with default G14, but rate 12.5 at G10 offers [G15] and no default. Taking a code off G15 at
    // rate 10 gives just DeselectionExtra; at rate 5 a Deselection of [G10,G11] follows. The D1
    // and D2 rows raise no Extra events, and for W1 in D1 the Switch comes before the Selection.
    const RuleCase cases[] = {
        {"G1", "D0", 0, 10, {"G2", "G4"}, true, {"Extra G1 C D0", "Selection G1 C D0 D0 [G2,G4] "}},
        {"G1",
         "D0",
         0,
         10,
         {"G2", "G3", "G4"},
         true,
         {"Extra G1 C D0", "Selection G1 C D0 D0 [G2,G3,G4] G3"}},
        {"G1",
         "D0",
         0,
         10,
         {},
         false,
         {"DeselectionExtra G1 C D0", "Deselection G1 C D0 D0 [G2,G3,G4]"}},
        {"G3",
         "D0",
         0,
         10,
         {"G2", "G3"},
         true,
         {"Extra G3 C D0", "Selection G3 C D0 D0 [] ", "Switch G3 C D0 D0 [G2,G3]"}},
        {"G4",
         "D0",
         0,
         10,
         {"G1"},
         false,
         {"DeselectionExtra G4 C D0", "Deselection G4 C D0 D0 [G1]"}},
        {"G11",
         "D0",
         2,
         0,
         purchases,
         true,
         {"Extra G11 C D0", "Selection G11 C D0 D0 [G13,G14] G14", "Switch G11 C D0 D0 [G10]"}},
        {"G10",
         "D0",
         2,
         12.5,
         purchases,
         true,
         {"Extra G10 C D0", "Selection G10 C D0 D0 [G15] ", "Switch G10 C D0 D0 [G11]"}},
        {"G10",
         "D0",
         0,
         10,
         purchases,
         true,
         {"Extra G10 C D0", "Selection G10 C D0 D0 [G13,G14] G14", "Switch G10 C D0 D0 [G11]"}},
        {"G10",
         "D0",
         1,
         10,
         {"G13", "G15"},
         true,
         {"Extra G10 C D0", "Selection G10 C D0 D0 [G13,G15] ", "Switch G10 C D0 D0 [G11]"}},
        {"G11",
         "D0",
         0,
         10,
         {},
         false,
         {"DeselectionExtra G11 C D0", "Deselection G11 C D0 D0 [G13,G14,G15]"}},
        {"G14",
         "D0",
         0,
         10,
         {"G10", "G13"},
         true,
         {"Extra G14 C D0", "Selection G14 C D0 D0 [G10] ", "Switch G14 C D0 D0 [G13]"}},
        {"G15", "D0", 0, 10, {}, false, {"DeselectionExtra G15 C D0"}},
        {"G15",
         "D0",
         0,
         5,
         {},
         false,
         {"DeselectionExtra G15 C D0", "Deselection G15 C D0 D0 [G10,G11]"}},
        {"G7", "D0", 0, 10, {}, true, {"Extra G7 C D0"}},
        {"G18", "D0", 0, 10, {}, false, {"DeselectionExtra G18 C D0"}},
        {"W1", "D1", 0, 0, {}, true, {"Switch W1 C D1 D1 [W3,W4]", "Selection W1 C D1 D1 [W2] "}},
        {"W2", "D1", 0, 0, {}, false, {"Deselection W2 C D1 D1 [W1]"}},
        {"W3", "D1", 0, 0, {}, true, {"Switch W3 C D1 D1 [W1,W2,W3,W4]"}},
        {"W3", "D1", 0, 0, {}, false, {}},
        {"W2", "D2", 0, 0, {}, true, {"Switch W2 C D2 D2 [W1]"}},
        {"W1", "D2", 0, 0, {}, false, {}},
        {"T1", "D3", 0, 0, {}, true, {}},
    };
    for (const auto& c : cases) {
        // A new statement for each case, so a link made by one row cannot change what the rules
        // find in the next. The fake records belong to a statement and are set up again with it.
        data = std::make_shared<CData>();
        records = testsupport::UseFakeRecords(*data);
        auto record = records->Add("C", c.section);
        record->listedAt = c.listedAt;
        record->facts.TaxType = c.taxType;
        record->facts.Rate = c.rate;
        const auto events = RunRules(c.cell, "C", c.section, c.present);
        EXPECT_EQ(events, c.events) << c.cell << " " << c.section << " " << c.present;
        // The rules never run the event loop: they may be run under a box's own handler.
        EXPECT_EQ(ui().yields, 0) << c.cell << " " << c.section << " " << c.present;
    }
    // A run that fails reports itself in a box, so an empty list shows that no case ended that
    // way.
    EXPECT_TRUE(ui().boxes.empty());
}

// The handler links G3 while the rules for G1 are still running. "LinkUpdated G3" therefore comes
// before "LinkUpdated G1", and no "Extra G3" appears because the inner link starts no rules of its
// own.
TEST_F(LinkRulesTest, AChangeFromAHandlerIsAnnouncedAtOnceWithoutRules) {
    records->Add("C", "D0")->listedAt = {"G3"};
    LinkEventLog log(*data);
    auto linkAtG3 = data->events.LinkSelection.Connect(
        [&](std::string&, std::string& code, std::string& section, std::string&, CData::CellWork&,
            std::string&) { Link("G3", code, section); });

    Link("G1", "C", "D0");

    EXPECT_EQ(log.entries,
              (std::vector<std::string>{"Extra G1 C D0", "Selection G1 C D0 D0 [G3] G3",
                                        "LinkUpdated G3 C D0", "LinkUpdated G1 C D0"}));
    EXPECT_EQ(Codes("G3"), "C");
}

// The work list reaches handlers by reference; one that lets it go must not leave the rules
// without a list for their next step.
TEST_F(LinkRulesTest, AHandlerThatDropsTheWorkListLeavesTheRulesAFreshOne) {
    records->Add("C", "D0")->listedAt = {"G2", "G3"};
    auto drop = data->events.LinkSelection.Connect([](std::string&, std::string&, std::string&,
                                                      std::string&, CData::CellWork& work,
                                                      std::string&) { work = nullptr; });
    // Stays -1 if LinkSwitch is not raised or arrives with a null list, so the 2 expected below
    // (G2 and G3) proves both that the event came and that its list was filled anew after the
    // drop.
    int offered = -1;
    auto count = data->events.LinkSwitch.Connect(
        [&](std::string&, std::string&, std::string&, std::string&, CData::CellWork& work) {
            offered = work ? work->Count() : -1;
        });

    Link("G3", "C", "D0");

    EXPECT_EQ(offered, 2);
    EXPECT_EQ(Codes("G3"), "C");
}

TEST_F(LinkRulesTest, WETAndWEGAreKeptTogetherAtG1) {
    auto wet = records->Add("WET29", "D0");
    wet->facts.IsWET = true;
    records->Add("GST10", "D0");
    records->Add("WEG12.9", "D0")->facts.IsWEG = true;
    // Runs the rules for WET29 at G1 on the links as they stand and keeps just the Related events,
    // since the Extra and Selection lines are not the point here.
    auto related = [&] {
        std::vector<std::string> found;
        for (const auto& e : Rules("G1", "WET29", "D0"))
            if (e.find("Related") != std::string::npos) found.push_back(e);
        return found;
    };

    Link("G1", "WET29", "D0");
    // WET29 is linked and WEG12.9 is not, so the rules name WEG12.9 as the partner to add. GST10
    // carries neither flag and is passed over.
    EXPECT_EQ(related(), std::vector<std::string>{"SelectionRelated G1 WET29 WEG12.9 D0"});

    Link("G1", "WEG12.9", "D0");
    // With both linked there is nothing left to suggest.
    EXPECT_TRUE(related().empty());

    Unlink("G1", "WET29", "D0");
    // Now WEG12.9 is left alone at G1, so the same call proposes taking it off as well.
    EXPECT_EQ(related(), std::vector<std::string>{"DeselectionRelated G1 WET29 WEG12.9 D0"});
}

TEST_F(LinkRulesTest, AFailingRunIsReportedAndTheNextRunsAgain) {
    // No record has the code GONE. The rules still raise both deselection events before they fail,
    // so listeners have heard of the change by the time the error box appears.
    std::string cell = "G1", code = "GONE", section = "D0";
    LinkEventLog log(*data);

    data->Links()->VerifyLinks(cell, code, section);

    EXPECT_EQ(log.entries, (std::vector<std::string>{"DeselectionExtra G1 GONE D0",
                                                     "Deselection G1 GONE D0 D0 [G2,G3,G4]"}));
    EXPECT_EQ(OnlyBoxText(),
              testsupport::ErrorBoxText(424, "Object required", "CLinks:VerifyLinks"));
    // A failed run must also leave the mouse pointer at its default shape.
    EXPECT_EQ(ui().Pointer(), platform::kPointerDefault);

    records->Add("C", "D0");
    // A run that left the rules marked as busy would make this one return no events.
    EXPECT_EQ(RunRules("G7", "C", "D0", true), std::vector<std::string>{"Extra G7 C D0"});
}

}  // namespace
