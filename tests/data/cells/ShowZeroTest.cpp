/*
 * Checks how setting a cell's zero flag spreads to the totals that depend on it. The fixture's Set
 * empties the record and sets one flag; the Refresh handler then appends the name of each
 * announced cell, so an expectation on refreshed covers the latest Set alone. Each total's own
 * flag is worked out again from its inputs on the way down the chain. ShowZeroTotalOf, which names
 * the total and inputs for a cell on a form type, is tested directly as a table. The last test
 * uses a whole statement to see announcements and checks in one sequence.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/cells/CErrors.h"
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/cells/ShowZeroTotals.h"
#include "data/model/CData.h"
#include "data/model/Internal.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;

namespace {

using Names = std::vector<std::string>;

class ShowZeroTest : public testsupport::UiTest {
protected:
    ShowZeroTest() {
        values.Clear();
        connection =
            values.events.Refresh.Connect([this](std::string& cell) { refreshed.push_back(cell); });
    }

    void Set(const std::string& cell, bool flag) {
        refreshed.clear();
        values.Item(cell)->AllowZero(flag);
    }
    bool Flag(const std::string& cell) { return values.Item(cell)->AllowZero(); }

    CValues values;
    Names refreshed;
    // Declared last and so destroyed first, before the vector the handler writes to and the values
    // it is connected to.
    platform::Connection connection;
};

}  // namespace

TEST_F(ShowZeroTest, AFlagAnnouncesItselfAndEveryTotalDownTo9) {
    Set("G1", true);
    // The order is part of the contract: a cell is announced before the total it leads to, so G1
    // comes first and 9 last.
    EXPECT_EQ(refreshed, (Names{"G1", "G6", "G8", "G9", "1A", "2A", "8A", "9"}));
    for (const auto& cell : refreshed) EXPECT_TRUE(Flag(cell)) << cell;
    // Setting the same flag again repeats everything.
    Set("G1", true);
    EXPECT_EQ(refreshed, (Names{"G1", "G6", "G8", "G9", "1A", "2A", "8A", "9"}));
}

TEST_F(ShowZeroTest, ATotalIsRecomputedFromAllItsInputs) {
    Set("G2", true);
    EXPECT_EQ(refreshed, (Names{"G2", "G5", "G6", "G8", "G9", "1A", "2A", "8A", "9"}));
    // With G3 set, clearing G2 cannot clear G5: one set input is enough to keep a total's flag.
    Set("G3", true);
    Set("G2", false);
    EXPECT_FALSE(Flag("G2"));
    for (const auto& cell : {"G5", "G6", "G8", "G9", "1A", "2A", "8A", "9"})
        EXPECT_TRUE(Flag(cell)) << cell;

    // A total's flag set directly does not survive its inputs being set.
    Set("G9", true);
    Set("G21", false);
    // G8 takes the flag it is given although G3, further up its chain, is still set; G9 is then
    // recomputed from G8 and loses the flag set on it directly.
    Set("G8", false);
    EXPECT_FALSE(Flag("G9"));
    EXPECT_FALSE(Flag("1A"));
    EXPECT_EQ(refreshed, (Names{"G8", "G9", "1A", "2A", "8A", "9"}));
    Set("G22", true);
    // G22 reaches 1A by a route that does not pass G9, so 1A turns true again after G9 was
    // cleared.
    EXPECT_TRUE(Flag("1A"));
}

TEST_F(ShowZeroTest, CellsWithoutATotalAnnounceOnlyThemselves) {
    for (const auto& cell : {"9", "W1", "7Z", "G24", "T4", "F4"}) {
        Set(cell, true);
        EXPECT_EQ(refreshed, Names{cell});
    }
    // The reason code T4 still counts in the total of T5 and T6.
    Set("T5", false);
    EXPECT_EQ(refreshed, (Names{"T5", "5A", "8A", "9"}));
    // The loop above left T4 set. T4 leads to no total itself but is read as an input of 5A, so 5A
    // stays true with T5 false.
    EXPECT_TRUE(Flag("5A"));
}

TEST_F(ShowZeroTest, InstalmentCellsOutsideFormBLeadToT11) {
    // A collection without a statement has no form type, so T1 to T3 lead to T11.
    Set("T3", true);
    EXPECT_EQ(refreshed, (Names{"T3", "T11", "5A", "8A", "9"}));
    Set("T1", false);
    // T3 is still set from the step before, and T11 reads T1, T2 and T3 here.
    EXPECT_TRUE(Flag("T11"));
}

TEST(ShowZeroTotals, FormBLeadsIncomeAndRatesElsewhere) {
    struct Case {
        const char* cell;
        enumStyle30 style;
        const char* target;
        Names inputs;
    };
    // The inputs belong to the route and not to the target alone. On form B, 5A is worked out from
    // T1, T2 and T11 when reached from T1, from T11 alone when reached from T11, and from T4, T5
    // and T6 when reached from T6.
    const Case cases[] = {
        {"T1", enS30_A, "T11", {"T1", "T2", "T3"}},
        {"T2", enS30_NoStyle, "T11", {"T1", "T2", "T3"}},
        {"T3", enS30_N, "T11", {"T1", "T2", "T3"}},
        {"T1", enS30_B, "5A", {"T1", "T2", "T11"}},
        {"T2", enS30_B, "5A", {"T1", "T2", "T11"}},
        {"T3", enS30_B, "T11", {"T1", "T3"}},
        {"T11", enS30_B, "5A", {"T11"}},
        {"T6", enS30_B, "5A", {"T4", "T5", "T6"}},
        {"1H", enS30_P, "2B", {"1B", "1D", "1F", "1H"}},
        {"7C", enS30_U, "8A", {"2A", "4", "5A", "6A", "7", "7A", "7C"}},
        {"7D", enS30_U, "8B", {"2B", "5B", "6B", "7D"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        const ShowZeroTotal* total = ShowZeroTotalOf(c.cell, c.style);
        // Must stop the test on null, as the next lines dereference the result.
        ASSERT_TRUE(total);
        EXPECT_EQ(total->target, c.target);
        EXPECT_EQ(total->inputs, c.inputs);
    }
    // A null result ends the chain. The lower-case g1 shows that names are matched exactly.
    for (const auto& cell : {"G24", "W1", "T4", "F4", "7Z", "9", "g1", "DIN"})
        EXPECT_FALSE(ShowZeroTotalOf(cell, enS30_A)) << cell;
}

// The cell checks run after the announcements, innermost total first. They are seen here
// through the size check's findings, so this needs the statement checks.
TEST_F(ShowZeroTest, ChecksRunAsTheNestedSettersReturn) {
    auto data = std::make_shared<CData>();
    auto& cells = *data->Values();
    cells.Clear();
    data->AllowUpdates(false);
    // The limit of 1 is below the 5 put in each cell, so the size check has something to report
    // for the whole chain.
    Internal::MAXVALUE(*data, 1);
    const Names chain = {"G1", "G6", "G8", "G9", "1A", "2A", "8A", "9"};
    for (const auto& cell : chain) {
        Internal::IsUsed(*cells.Item(cell), true);
        cells.Item(cell)->Value("5");
    }
    if (data->Errors()->Count() == 0) GTEST_SKIP() << "the statement checks are not built yet";
    data->Errors()->Clear();

    Names seen;
    auto refresh = data->Values()->events.Refresh.Connect(
        [&](std::string& cell) { seen.push_back("Refresh " + cell); });
    auto added = data->Errors()->events.AddError.Connect(
        [&](std::shared_ptr<CError>& error) { seen.push_back("Check " + error->cell()); });
    cells.Item("G1")->AllowZero(true);
    Names expected;
    for (const auto& cell : chain) expected.push_back("Refresh " + cell);
    // Each setter announces its cell, sets the next total and runs its own check only once that
    // nested call has returned. Eight refreshes from G1 to 9 are therefore followed by eight
    // checks from 9 back to G1.
    for (auto cell = chain.rbegin(); cell != chain.rend(); ++cell)
        expected.push_back("Check " + *cell);
    EXPECT_EQ(seen, expected);
}
