// The order in which a changed cell recomputes the totals below it, and what each step
// announces.
#include <gtest/gtest.h>

#include "data/cells/CellGroups.h"
#include "data/model/CellFormulas.h"
#include "platform/Error.h"
#include "platform/Regional.h"
#include "tests/data/calc/FakeStatement.h"
#include "tests/support/UiTest.h"

using namespace calctest;

namespace {

// The expected trace: cell names become "Updated <cell>", the extra actions stay as they are.
std::vector<std::string> Trace(std::initializer_list<const char*> steps) {
    std::vector<std::string> trace;
    for (std::string step : steps)
        trace.push_back(step == "Update1H" || step == "LogError" ? step : "Updated " + step);
    return trace;
}

std::string TypeMismatchBox(const std::string& tag) {
    return testsupport::ErrorBoxText(
        platform::kErrTypeMismatch,
        platform::Error::StandardDescription(platform::kErrTypeMismatch), tag);
}

}  // namespace

class RecalculationTest : public testsupport::UiTest {};

TEST_F(RecalculationTest, AChangeRecomputesTheChainDepthFirstAndAnnouncesEachTotalTwice) {
    FakeStatement s;
    s.Enter({{"G2", "1,000"}});

    EXPECT_EQ(s.trace, Trace({"LogError", "9", "9", "8A", "8A", "2A", "2A", "Update1H", "1A", "1A",
                              "G9", "G9", "G8", "G8", "G6", "G6", "G5", "G5", "G2"}));
    // G1 is 0, so the worksheet runs negative: -1000 / 11 is cut toward zero to -90.
    EXPECT_EQ(s.values["G5"], "1,000");
    for (const char* total : {"G6", "G8"}) EXPECT_EQ(s.values[total], "-1,000") << total;
    for (const char* total : {"G9", "1A", "2A", "8A", "9"})
        EXPECT_EQ(s.values[total], "-90") << total;
    // No yield to the window (the change may come from a box's own menu, which a yield could
    // free under its handler), and the pointer as it was.
    EXPECT_EQ(ui().yields, 0);
    EXPECT_EQ(ui().Pointer(), platform::kPointerDefault);
    EXPECT_FALSE(ui().pointerHistory.empty());
    EXPECT_TRUE(ui().boxes.empty());
}

namespace {

// A statement's settings, and what sets it apart from one with every cell used.
struct Setting {
    const char* name;
    enumStyle30 style = enS30_A;
    enumCalcMethod method = enCMCalculationSheet;
    int gstOption = 1;
    int instalmentOption = 1;
    std::set<std::string> usedOnly = {};
    std::vector<std::string> unused = {};
};

const Setting kSettings[] = {
    {"quarterly option 1"},
    {"instalment on income", enS30_A, enCMCalculationSheet, 1, 2},
    {"GST instalment", enS30_A, enCMCalculationSheet, 3},
    {"GST from the codes", enS30_A, enCMDerived, 1, 1, {}, kGSTCalculationSheetCells.Names()},
    {"annual instalment", enS30_N, enCMCalculationSheet, 1, 1, {"T4", "T5", "T6", "5A", "7Z"}},
    {"no 8B", enS30_A, enCMCalculationSheet, 1, 1, {}, {"8B"}},
};

// The varied amounts and estimates start at 0, not filled in, so that a change of the given
// amount moves the instalment too; so does the varied rate.
const std::set<std::string> kStartingAtZero = {"G22", "G23", "F2", "F3", "T3", "T6", "T8", "T9"};

// The tax the codes linked at a cell report at the cell they are asked for.
const std::pair<const char*, const char*> kCodeTaxes[] = {
    {"G1", "G9"}, {"G10", "G20"}, {"G11", "G20"}};

// A cell's new text: another amount, rate or reason code.
std::string Changed(const std::string& cell, const std::string& text) {
    if (kRateCells.Has(cell)) return "5";
    if (kReasonCodeCells.Has(cell)) return "21";
    return std::to_string(static_cast<long>(platform::TextToDouble(text)) + 7700);
}

// Every total the statement uses worked out again from the figures as they stand, until none
// moves: what the recalculation must leave, whatever cells it recomputes. A total the user set
// (`held`) keeps its figure. Form N carries no 9 to compute: its instalment is the net amount.
void WorkOutEveryTotal(FakeStatement& s, const std::string& held) {
    const bool announces = s.allowUpdates;
    s.allowUpdates = false;
    for (bool moved = true; moved;) {
        moved = false;
        for (const auto& total : kTotalCells.Names()) {
            if (total == held || !CellFormulas::HasFormula(total) || !s.IsUsedCell(total)) continue;
            const double amount = CellFormulas::Amount(s, total);
            if (total == "5A" && s.style == enS30_N && held != "9")
                s.values["9"] = platform::CutToWholeDollarText(amount);
            const std::string text = platform::CutToWholeDollarText(amount);
            moved = moved || s.values.at(total) != text;
            s.values.at(total) = text;
        }
    }
    s.allowUpdates = announces;
}

FakeStatement StatementOf(const Setting& setting) {
    FakeStatement s;
    s.style = setting.style;
    s.method = setting.method;
    s.gstOption = setting.gstOption;
    s.instalmentOption = setting.instalmentOption;
    s.annual = setting.style == enS30_N;
    if (!setting.usedOnly.empty()) s.UseOnly(setting.usedOnly);
    s.unused.insert(setting.unused.begin(), setting.unused.end());
    long amount = 1000;
    for (const auto& cell : kAllCells.Names()) {
        amount += 1000;
        if (kReasonCodeCells.Has(cell) || kStartingAtZero.count(cell)) continue;
        s.values[cell] = kRateCells.Has(cell) ? "2.5" : std::to_string(amount);
    }
    for (const auto& [cell, at] : kCodeTaxes) s.taxes[{cell, at}] = 100;
    WorkOutEveryTotal(s, "");
    return s;
}

}  // namespace

// A change of any cell, typed or made by the links (with the tax of the codes linked there),
// leaves every total as the formulas work it out from the figures as they then stand: the
// recalculation reaches every total that reads the cell, directly or through the totals it
// reaches, and nothing else moves.
TEST_F(RecalculationTest, AChangeLeavesEveryTotalAsTheFormulasWorkItOut) {
    for (const auto& setting : kSettings) {
        const FakeStatement start = StatementOf(setting);
        for (const auto& cell : kAllCells.Names()) {
            SCOPED_TRACE(std::string(setting.name) + ": " + cell);
            FakeStatement expected = start;
            const std::string text = Changed(cell, start.values.at(cell));
            expected.values.at(cell) = text;
            for (const auto& [linked, at] : kCodeTaxes)
                if (cell == linked) expected.taxes[{linked, at}] += 7;
            FakeStatement changed = expected;
            changed.values = start.values;
            WorkOutEveryTotal(expected, cell);

            changed.Enter({{cell, text}});
            EXPECT_EQ(changed.values, expected.values);
        }
    }
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(RecalculationTest, AFanOutRecomputesTheCellsBelowOncePerPath) {
    FakeStatement s;
    s.instalmentOption = 2;
    s.values["T1"] = "10,000";
    s.values["T2"] = "2.5";
    s.Enter({{"T4", "21"}});

    EXPECT_EQ(s.trace, Trace({"LogError", "9", "9", "8A", "8A", "5A", "5A", "5B", "T11", "T11",
                              "LogError", "9", "9", "8A", "8A", "5A", "5A", "5B", "T4"}));
    for (const char* total : {"T11", "5A", "8A", "9"}) EXPECT_EQ(s.values[total], "250") << total;
}

TEST_F(RecalculationTest, ATotalSetDirectlyKeepsItsValueUntilAnInputChanges) {
    FakeStatement s;
    s.values["G8"] = "11,000";
    s.Enter({{"1A", "500"}});
    EXPECT_EQ(s.trace, Trace({"LogError", "9", "9", "8A", "8A", "2A", "2A", "Update1H", "1A"}));
    for (const char* cell : {"1A", "2A", "9"}) EXPECT_EQ(s.values[cell], "500") << cell;

    s.Enter({{"G21", "0"}});
    EXPECT_EQ(s.values["1A"], "1,000");
    EXPECT_EQ(s.values["9"], "1,000");
}

TEST_F(RecalculationTest, TheDerivedMethodTakesG1StraightTo1A) {
    FakeStatement s;
    s.method = enCMDerived;
    s.values["G6"] = "55";
    s.taxes[{"G1", "G9"}] = 1234.56;
    s.Enter({{"G1", "12,000"}});
    EXPECT_EQ(s.trace,
              Trace({"LogError", "9", "9", "8A", "8A", "2A", "2A", "Update1H", "1A", "1A", "G1"}));
    EXPECT_EQ(s.values["1A"], "1,234");
    EXPECT_EQ(s.values["G6"], "55");
}

// A total the form does not use is passed over to the cell the recalculation would have
// reached through it.
TEST_F(RecalculationTest, AnUnusedTotalPassesTheRecalculationOn) {
    struct Case {
        const char* cell;
        std::set<std::string> unused;
        std::vector<std::string> trace;
    } cases[] = {
        {"G6", {"G6"}, Trace({"1A", "G6"})},
        {"W5", {"W5"}, Trace({"9", "W5"})},
        {"4", {"4"}, Trace({"9", "4"})},
        {"2A", {"2A"}, Trace({"8A", "2A"})},
        {"2B", {"2B"}, Trace({"8B", "2B"})},
        {"8A", {"8A"}, Trace({"9", "8A"})},
        {"8B", {"8B"}, Trace({"9", "8B"})},
        {"G5", {"G5"}, Trace({"G5"})},
        {"1A", {"1A"}, Trace({"1A"})},
        {"9", {"9"}, Trace({"9"})},
        {"2A", {"2A", "8A"}, Trace({"9", "8A", "2A"})},
    };
    for (const auto& c : cases) {
        FakeStatement s;
        s.allowUpdates = false;
        s.unused = c.unused;
        Recalculation::UpdateCell(s, c.cell);
        EXPECT_EQ(s.trace, c.trace) << c.cell;
    }
}

TEST_F(RecalculationTest, FormQComputesEveryTotalAndStoresZeroInThoseItDoesNotUse) {
    struct Case {
        enumStyle30 style;
        const char* stale;  // what 1A to 9 hold afterwards
    } cases[] = {{enS30_Q, "0"}, {enS30_D, "77"}};
    for (const auto& c : cases) {
        FakeStatement s;
        s.style = c.style;
        s.UseOnly({"G1",  "G2",  "G3",  "G4",  "G5",  "G6",  "G7",  "G8",  "G9",  "G10", "G11",
                   "G12", "G13", "G14", "G15", "G16", "G17", "G18", "G19", "G20", "7Z"});
        s.values["G1"] = "11,000";
        for (const char* total : {"1A", "2A", "8A", "9"}) s.values[total] = "77";
        s.Enter({{"G2", "1,000"}});
        EXPECT_EQ(s.values["G9"], "909");
        for (const char* total : {"1A", "2A", "8A", "9"})
            EXPECT_EQ(s.values[total], c.stale) << c.style << " " << total;
    }
}

TEST_F(RecalculationTest, FormNWritesTheInstalmentTo9AsWell) {
    struct Case {
        const char* t6;
        const char* nine;
        const char* fiveA;
    } cases[] = {{"1,500", "1,500", "1,500"}, {"-300", "0", "0"}, {"1,500.75", "1,500", "1,500"}};
    for (const auto& c : cases) {
        FakeStatement s;
        s.style = enS30_N;
        s.annual = true;
        s.UseOnly({"T4", "T5", "T6", "5A", "7Z"});
        s.Enter({{"T6", c.t6}});
        EXPECT_EQ(s.trace, Trace({"LogError", "9", "9", "8A", "5A", "5A", "5B", "T6"}));
        EXPECT_EQ(s.values["9"], c.nine);
        EXPECT_EQ(s.values["5A"], c.fiveA);
    }
}

TEST_F(RecalculationTest, AFormulaThatFailsKeepsItsTotalAndTheRowGoesOn) {
    FakeStatement s;
    s.instalmentOption = 2;
    s.values["T1"] = "abc";
    s.values["T11"] = "40";
    s.Enter({{"T4", "21"}});
    EXPECT_EQ(OnlyBoxText(), TypeMismatchBox("CData:UpdateCell"));
    EXPECT_EQ(s.values["T11"], "40");
    EXPECT_EQ(s.trace, Trace({"LogError", "9", "9", "8A", "8A", "5A", "5A", "5B", "T4"}));
    EXPECT_EQ(s.values["5A"], "40");
    EXPECT_EQ(ui().Pointer(), platform::kPointerDefault);
}

TEST_F(RecalculationTest, AFailingExtraActionStopsTheRowWithoutAnnouncingTheCell) {
    FakeStatement s;
    s.gstOption = 3;
    s.statementDate = "not a date";
    s.Enter({{"1A", "500"}});
    EXPECT_EQ(OnlyBoxText(), TypeMismatchBox("CData:Values:Update"));
    EXPECT_EQ(s.trace, Trace({"LogError", "9", "9", "8A", "8A", "2A", "2A", "Update1H"}));
    EXPECT_EQ(s.values["2A"], "500");
    EXPECT_EQ(s.persists.Count1H(), 0);
    EXPECT_EQ(ui().Pointer(), platform::kPointerDefault);
}

TEST_F(RecalculationTest, ACellWithoutAFormulaIsAnIllegalCell) {
    FakeStatement s;
    s.style = enS30_Q;
    const auto before = s.values;
    Recalculation::UpdateCell(s, "G7");
    ASSERT_EQ(ui().boxes.size(), 1u);
    const auto& box = ui().boxes.front().request;
    EXPECT_EQ(box.text, "illegal cell - G7");
    EXPECT_EQ(box.title, "Brenmoor Quorvan");
    EXPECT_EQ(box.buttons, platform::MsgButtons::Ok);
    EXPECT_EQ(box.icon, platform::MsgIcon::None);
    EXPECT_EQ(s.trace, Trace({"G7"}));
    EXPECT_EQ(s.values, before);
}
