/*
 * Tests the list of findings through its calls and through the events it raises. A finding is
 * identified by cell, type and section, while its message is mere content that a second Add
 * replaces. Positions count from 1 and are not stable, because Remove fills a gap with the last
 * entry. EventLog turns each event into text at the moment it is raised, so a test can compare the
 * order of events and the state of the finding together. The last two tests concern the checks,
 * which need a statement behind the list.
 */
#include <gtest/gtest.h>

#include "data/cells/CErrors.h"
#include "data/cells/SettingFlags.h"
#include "data/model/Internal.h"
#include "platform/Error.h"
#include "tests/data/checks/FakeStatement.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;
using checktest::Describe;
using checktest::Findings;

namespace {

// Every event of a list as "Add <finding>" or "Remove <finding>", with the finding as it was
// when the event was raised.
struct EventLog {
    std::vector<std::string> lines;
    platform::Connection add, remove;

    // Logging starts here, so tests create the log after their setup to keep the setup's events
    // out. The handlers hold the address of this object, so a connected log must not be copied or
    // moved.
    explicit EventLog(CErrors& errors) {
        add = errors.events.AddError.Connect(
            [this](std::shared_ptr<CError>& e) { lines.push_back("Add " + Describe(*e)); });
        remove = errors.events.RemoveError.Connect(
            [this](std::shared_ptr<CError>& e) { lines.push_back("Remove " + Describe(*e)); });
    }
};

}  // namespace

class CErrorsListTest : public testsupport::UiTest {
protected:
    CErrors errors;
};

TEST_F(CErrorsListTest, ANewListIsEmpty) {
    EXPECT_EQ(errors.Count(), 0);
    // Asking for a position the list does not have gives null and does not throw.
    EXPECT_EQ(errors.Item(1), nullptr);
    EXPECT_EQ(errors.parent(), nullptr);
    for (int flag = 0; IsFlagIndex(flag); ++flag)
        EXPECT_FALSE(Internal::ModifiedFlag(errors, flag));
}

// Nor does the list let the window's events run: it is changed under the user's own handlers.
TEST_F(CErrorsListTest, AddAppendsAndLetsNoEventRun) {
    EventLog log(errors);
    errors.Add("G1", "Value is negative", ET_NEGATIVE, "");
    ASSERT_EQ(errors.Count(), 1);
    EXPECT_EQ(Describe(*errors.Item(1)), "G1|1||Value is negative");
    EXPECT_EQ(log.lines, std::vector<std::string>{"Add G1|1||Value is negative"});
    EXPECT_EQ(ui().yields, 0);
}

TEST_F(CErrorsListTest, AddingAKnownFindingReplacesItsMessageInPlace) {
    errors.Add("A", "one", ET_ABN, "");
    errors.Add("B", "two", ET_ABN, "");
    // Held to prove below that the second Add changes this very object.
    auto listed = errors.Item(1);
    EventLog log(errors);

    errors.Add("A", "changed", ET_ABN, "");
    errors.Add("A", "changed", ET_ABN, "");  // the same message is replaced all the same

    EXPECT_EQ(Findings(errors), (std::vector<std::string>{"A|11||changed", "B|11||two"}));
    EXPECT_EQ(errors.Item(1), listed);  // the entry itself, not a new one
    // A replacement is reported as a removal with the old message followed by an addition with the
    // new one, although the count stays at 2. The removal is raised before the message changes, or
    // it would already read "changed".
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Remove A|11||one", "Add A|11||changed",
                                                   "Remove A|11||changed", "Add A|11||changed"}));
}

TEST_F(CErrorsListTest, IdentityIsSectionCellAndTypeExactly) {
    errors.Add("", "m", ET_SETUP_GST, "H2");
    errors.Add("", "m", ET_SETUP_GST, "H3");
    errors.Add("G1", "m", ET_SETUP_GST, "H2");
    errors.Add("", "m", ET_SETUP_WITHHOLDINGS, "H2");
    // All four share one message and differ in cell, type or section, so none replaces another.
    EXPECT_EQ(errors.Count(), 4);

    errors.Add("G1", "m", ET_NEGATIVE, "");
    // Find ignores the message it is given and returns the position counted from 1, here the fifth
    // entry; -1 means not found.
    EXPECT_EQ(errors.Find("G1", "any other message", ET_NEGATIVE, ""), 5);
    EXPECT_TRUE(errors.Exists("G1", "", ET_NEGATIVE, ""));
    // Neither case nor a trailing blank is evened out, in the cell or in the section.
    EXPECT_EQ(errors.Find("g1", "m", ET_NEGATIVE, ""), -1);
    EXPECT_EQ(errors.Find("G1 ", "m", ET_NEGATIVE, ""), -1);
    EXPECT_EQ(errors.Find("G1", "m", ET_NEGATIVE, " "), -1);
    EXPECT_FALSE(errors.Exists("G1", "m", ET_TRUNCATE, ""));
}

TEST_F(CErrorsListTest, RemoveMovesTheLastEntryIntoTheGap) {
    errors.Add("A", "a", ET_LINK, "");
    errors.Add("B", "b", ET_LINK, "");
    errors.Add("C", "c", ET_LINK, "");
    EventLog log(errors);

    errors.Remove(1);

    // From A, B, C, removing position 1 puts C there and leaves B at 2. A position kept from
    // before a Remove may therefore name another finding or none. The move itself raises no event.
    EXPECT_EQ(Findings(errors), (std::vector<std::string>{"C|2||c", "B|2||b"}));
    EXPECT_EQ(log.lines, std::vector<std::string>{"Remove A|2||a"});
    EXPECT_EQ(ui().yields, 0);

    // The last entry has nothing to take its place, so it just goes.
    errors.Remove(2);
    EXPECT_EQ(Findings(errors), std::vector<std::string>{"C|2||c"});
}

TEST_F(CErrorsListTest, RemoveOutsideTheListDoesNothing) {
    errors.Add("A", "a", ET_LINK, "");
    EventLog log(errors);
    // With one entry, 1 is the only valid position; 0, -1 and 2 lie on either side of it.
    for (int index : {0, -1, 2}) errors.Remove(index);
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(errors.Item(0), nullptr);
    EXPECT_EQ(errors.Item(2), nullptr);
}

TEST_F(CErrorsListTest, TheListIsConsistentWhileHandlersRun) {
    errors.Add("A", "a", ET_LINK, "");
    std::vector<std::int32_t> countsSeen;
    auto onAdd = errors.events.AddError.Connect([&](std::shared_ptr<CError>& e) {
        countsSeen.push_back(errors.Count());
        EXPECT_TRUE(errors.Exists(e->cell(), "", e->ErrorType(), e->Section()));
    });
    auto onRemove = errors.events.RemoveError.Connect([&](std::shared_ptr<CError>& e) {
        countsSeen.push_back(errors.Count());
        EXPECT_TRUE(errors.Exists(e->cell(), "", e->ErrorType(), e->Section()));
    });
    errors.Add("B", "b", ET_LINK, "");
    errors.Remove(2);
    errors.Remove(1);
    // AddError is raised after the entry is in, so adding B shows 2. RemoveError is raised while
    // the entry is still listed, so the two removals show 2 and then 1. In both cases a handler
    // can look its finding up.
    EXPECT_EQ(countsSeen, (std::vector<std::int32_t>{2, 2, 1}));
}

TEST_F(CErrorsListTest, AHandlerMayEmptyTheListWhileAnEntryLeaves) {
    errors.Add("A", "a", ET_LINK, "");
    errors.Add("B", "b", ET_LINK, "");
    bool inside = false;
    auto c = errors.events.RemoveError.Connect([&](std::shared_ptr<CError>&) {
        // The nested Remove raises the same event again, and without this guard the handler would
        // call itself once more.
        if (inside) return;
        inside = true;
        errors.Remove(2);
        inside = false;
    });
    // While A is leaving, the handler removes B at position 2. When the event returns only A is
    // left, so Remove cannot go on with a last position it took before raising the event.
    errors.Remove(1);
    EXPECT_EQ(errors.Count(), 0);
}

TEST_F(CErrorsListTest, ClearRemovesEveryEntryWithAnEvent) {
    {
        EventLog log(errors);
        errors.Clear();
        EXPECT_TRUE(log.lines.empty());
    }
    errors.Add("A", "a", ET_LINK, "");
    errors.Add("B", "b", ET_LINK, "");
    errors.Add("C", "c", ET_LINK, "");
    auto kept = errors.Item(1);
    Internal::ModifiedFlag(errors, FlagIndex(SettingFlag::GSTSimplified), true);
    EventLog log(errors);

    errors.Clear();

    EXPECT_EQ(errors.Count(), 0);
    // The order is that of removing position 1 until nothing is left: A goes, C moves into its
    // place and goes next, then B.
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"Remove A|2||a", "Remove C|2||c", "Remove B|2||b"}));
    EXPECT_EQ(kept->cell(), "A");  // a holder keeps its finding after it left the list
    // Clear drops the findings only; the modified flags live on beside them.
    EXPECT_TRUE(Internal::ModifiedFlag(errors, FlagIndex(SettingFlag::GSTSimplified)));
}

TEST_F(CErrorsListTest, NoEventLeavesAListBeingDestroyed) {
    int events = 0;
    // Declared outside the block so that the connections outlive the list and are still in place
    // when it is destroyed.
    platform::Connection add, remove;
    {
        CErrors list;
        list.Add("A", "a", ET_LINK, "");
        list.Add("B", "b", ET_LINK, "");
        // Connected after both entries were added, so whatever is counted could only come from the
        // destructor.
        add = list.events.AddError.Connect([&](std::shared_ptr<CError>&) { ++events; });
        remove = list.events.RemoveError.Connect([&](std::shared_ptr<CError>&) { ++events; });
    }
    EXPECT_EQ(events, 0);
}

TEST_F(CErrorsListTest, ModifiedFlagsOutsideTheirRangeFail) {
    const int last = FlagIndex(SettingFlag::FTCClaimed);
    Internal::ModifiedFlag(errors, last, true);
    EXPECT_TRUE(Internal::ModifiedFlag(errors, last));
    // The positions just below and just above the valid range. Writing and reading both fail;
    // neither is quietly ignored.
    for (int index : {-1, last + 1}) {
        try {
            Internal::ModifiedFlag(errors, index, true);
            ADD_FAILURE() << index;
        } catch (const platform::Error& error) {
            EXPECT_EQ(error.Number(), platform::kErrSubscript);
        }
        EXPECT_THROW(static_cast<void>(Internal::ModifiedFlag(errors, index)), platform::Error);
    }
}

TEST_F(CErrorsListTest, ChecksWithoutAStatementFail) {
    // The fixture's list stands alone with a null parent, so there is no statement to take the
    // cell from.
    EXPECT_THROW(Internal::CheckField(errors, "MINS"), platform::Error);
    EXPECT_THROW(errors.LogError(), platform::Error);
}

// A check that finds nothing to report removes its finding however the list came to hold it:
// added after the check last looked, or given the check's type afterwards through its entry.
TEST_F(CErrorsListTest, ACheckRemovesItsFindingHoweverItCameToBeListed) {
    checktest::CheckedList list;
    // G1 holds 5, so the check for negative values has nothing to report and its only possible
    // effect is to remove a finding.
    list.statement->Use({{"G1", "5"}});
    list.errors.Add("G1", "x", ET_TRUNCATE, "");
    checktest::Check(list.errors, ET_NEGATIVE, "G1");
    list.errors.Add("G1", "x", ET_NEGATIVE, "");
    checktest::Check(list.errors, ET_NEGATIVE, "G1");
    // Only the finding of the checked type went; the one with type 0 for the same cell stays.
    EXPECT_EQ(Findings(list.errors), std::vector<std::string>{"G1|0||x"});
    checktest::Check(list.errors, ET_NEGATIVE, "G1");
    // The type changes through the entry, with no Add on the list. A check that relied on having
    // found nothing the time before would miss this finding.
    list.errors.Item(1)->ErrorType(ET_NEGATIVE);
    checktest::Check(list.errors, ET_NEGATIVE, "G1");
    EXPECT_EQ(list.errors.Count(), 0);
}
