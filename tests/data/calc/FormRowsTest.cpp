// The rows beside the sums and the two sides of 9, written here from the paper form's labels, and
// asked of the cell groups and of the places that follow them: the show-zero flags and the
// recalculation a change starts. A row that loses a cell in any of them fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/cells/CellGroups.h"
#include "data/cells/ShowZeroTotals.h"
#include "tests/data/calc/FakeStatement.h"
#include "tests/support/UiTest.h"

using namespace calctest;

namespace {

using Names = std::vector<std::string>;

// Which form types a row holds on: form B leads the instalment income and rates elsewhere.
enum class Forms { Every, AllButB, OnlyB };

struct FormRow {
    const char* total = nullptr;
    // The cells the form works the total out from, and, where the form counts more of them for
    // the total's shown zero, those.
    Names cells;
    Names zeroShownFrom;
    Forms forms = Forms::Every;
};

const FormRow kFormRows[] = {
    // G9 and G20 are the GST in G8 and G19; 1A and 1B carry it, 1A under GST option 3 the
    // instalment G21, or G23 where it is varied (with the estimate G22).
    {"G9", {"G8"}, {}},
    {"1A", {"G9", "G21", "G22", "G23"}, {}},
    {"G20", {"G19"}, {}},
    {"1B", {"G20"}, {}},
    // 4 is the amount withheld at W5.
    {"4", {"W5"}, {}},
    // T11 is the income T1 at the rate T2, or the varied rate T3.
    {"T11", {"T1", "T2", "T3"}, {}, Forms::AllButB},
    // 5A is the PAYG instalment: T5, or the varied T6 (with its reason code T4) on the annual
    // forms; T7, or the varied T9 (with the estimate T8) on the quarterly forms; T11 on option 2.
    {"5A", {"T5", "T6"}, {"T4", "T5", "T6"}},
    {"5A", {"T7", "T8", "T9"}, {}},
    {"5A", {"T11"}, {}},
    // On form B the income and rate lead straight to 5A, and the varied rate to T11.
    {"5A", {"T1", "T2"}, {"T1", "T2", "T11"}, Forms::OnlyB},
    {"T11", {"T3"}, {"T1", "T3"}, Forms::OnlyB},
    // 6A is the FBT instalment F1, or the varied F3 (with the estimate F2).
    {"6A", {"F1", "F2", "F3"}, {}},
};

// Each row's group in the code: the cells of every row of that total outside form B.
struct RowGroup {
    const char* total = nullptr;
    CellSet cells;
};
const RowGroup kRowGroups[] = {
    {"G9", kInputsOfG9}, {"1A", kInputsOf1A},   {"G20", kInputsOfG20}, {"1B", kInputsOf1B},
    {"4", kInputsOf4},   {"T11", kInputsOfT11}, {"5A", kInputsOf5A},   {"6A", kInputsOf6A},
};

constexpr enumStyle30 kFormTypes[] = {enS30_A, enS30_B, enS30_C, enS30_D, enS30_F, enS30_G,
                                      enS30_I, enS30_J, enS30_N, enS30_P, enS30_Q, enS30_U,
                                      enS30_V, enS30_W, enS30_X, enS30_Y, enS30_Z};

bool HoldsOn(Forms forms, enumStyle30 style) {
    if (forms == Forms::Every) return true;
    return (style == enS30_B) == (forms == Forms::OnlyB);
}

// The cells of the statement in the form's order, of those named.
Names InFormOrder(Names cells) {
    Names ordered;
    for (const auto& name : kAllCells.Names())
        if (std::find(cells.begin(), cells.end(), name) != cells.end()) ordered.push_back(name);
    return ordered;
}

}  // namespace

TEST(FormRows, EachGroupHoldsTheCellsTheFormBuildsItsTotalFrom) {
    for (const auto& group : kRowGroups) {
        Names cells;
        for (const auto& row : kFormRows)
            if (row.total == std::string(group.total) && row.forms != Forms::OnlyB)
                cells.insert(cells.end(), row.cells.begin(), row.cells.end());
        EXPECT_EQ(group.cells.Names(), InFormOrder(cells)) << group.total;
    }
}

// A zero shown at one of the cells shows at the total, on every form type the row holds on.
TEST(FormRows, AZeroShownAtACellOfARowLeadsToItsTotal) {
    for (const auto style : kFormTypes) {
        for (const auto& row : kFormRows) {
            if (!HoldsOn(row.forms, style)) continue;
            const Names inputs = row.zeroShownFrom.empty() ? row.cells : row.zeroShownFrom;
            for (const auto& cell : row.cells) {
                SCOPED_TRACE(std::string(row.total) + " of " + cell + " on form " +
                             std::to_string(style));
                const ShowZeroTotal* total = ShowZeroTotalOf(cell, style);
                ASSERT_TRUE(total);
                EXPECT_EQ(total->target, row.total);
                EXPECT_EQ(total->inputs, inputs);
            }
        }
    }
}

class FormRowsTest : public testsupport::UiTest {};

// A change of one of the cells recomputes the total (the recalculation is the same on every form
// type; form B's rows lead only the shown zeros elsewhere).
TEST_F(FormRowsTest, AChangeOfACellOfARowRecomputesItsTotal) {
    for (const auto& row : kFormRows) {
        if (row.forms == Forms::OnlyB) continue;
        for (const auto& cell : row.cells) {
            FakeStatement s;
            s.allowUpdates = false;
            Recalculation::OnValueUpdate(s, cell);
            const auto updated = s.Updated();
            EXPECT_NE(std::find(updated.begin(), updated.end(), row.total), updated.end())
                << row.total << " after " << cell;
        }
    }
    EXPECT_TRUE(ui().boxes.empty());
}

// The labels on each side of 9, as the form puts them: the amounts owed add up at 8A, those
// credited at 8B, each with the labels that make them (the worksheet's sales make 1A, its
// purchases 1B; 7Z's accounts carry the fuel tax credit at 7D).
TEST(FormRows, EveryLabelStandsOnItsSideOf9) {
    const Names owed = {"G1", "G2", "G3", "G4", "G5", "G6", "G7", "G8", "G9", "W2", "W3",
                        "W4", "1A", "1C", "1E", "2A", "4",  "5A", "6A", "7",  "7A", "7C"};
    const Names credited = {"G10", "G11", "G12", "G13", "G14", "G15", "G16", "G17", "G18", "G19",
                            "G20", "1B",  "1D",  "1F",  "1H",  "2B",  "5B",  "6B",  "7D",  "7Z"};
    EXPECT_EQ(kOwedSideCells.Names(), InFormOrder(owed));
    EXPECT_EQ(kCreditedSideCells.Names(), InFormOrder(credited));
}
