// The order in which a changed cell recomputes the totals below it, and what each step
// announces.
#include <gtest/gtest.h>

#include "platform/Error.h"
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
    // One yield to the window per recomputed total, and the pointer as it was.
    EXPECT_EQ(ui().yields, 8);
    EXPECT_EQ(ui().Pointer(), platform::kPointerDefault);
    EXPECT_FALSE(ui().pointerHistory.empty());
    EXPECT_TRUE(ui().boxes.empty());
}

// With updates off nothing is stored, so the dispatch of one cell shows exactly its row of the
// dependency table: each total it hands to the formulas, its extra action, then the cell.
TEST_F(RecalculationTest, EveryCellRecomputesItsRowOfTheDependencyTable) {
    struct Case {
        const char* cell;
        std::vector<std::string> trace;
        enumCalcMethod method = enCMCalculationSheet;
        std::set<std::string> unused = {};
    } cases[] = {
        {"G1", Trace({"G6", "G1"})},
        {"G1", Trace({"1A", "G1"}), enCMDerived},
        {"G2", Trace({"G5", "G2"})},
        {"G3", Trace({"G5", "G3"})},
        {"G4", Trace({"G5", "G4"})},
        {"G5", Trace({"G6", "G5"})},
        {"G6", Trace({"G8", "G6"})},
        {"G7", Trace({"G8", "G7"})},
        {"G8", Trace({"G9", "G8"})},
        {"G9", Trace({"1A", "G9"})},
        {"G10", Trace({"G12", "G10"})},
        {"G10", Trace({"1B", "G10"}), enCMDerived},
        {"G11", Trace({"G12", "G11"})},
        {"G11", Trace({"1B", "G11"}), enCMDerived},
        {"G12", Trace({"G17", "G12"})},
        {"G13", Trace({"G16", "G13"})},
        {"G14", Trace({"G16", "G14"})},
        {"G15", Trace({"G16", "G15"})},
        {"G16", Trace({"G17", "G16"})},
        {"G17", Trace({"G19", "G17"})},
        {"G18", Trace({"G19", "G18"})},
        {"G19", Trace({"G20", "G19"})},
        {"G20", Trace({"1B", "G20"})},
        {"G21", Trace({"1A", "G21"})},
        {"G22", Trace({"1A", "G22"})},
        {"G23", Trace({"1A", "G23"})},
        {"G24", Trace({"1A", "G24"})},
        {"W1", Trace({"W5", "W1"})},
        {"W2", Trace({"W5", "W2"})},
        {"W3", Trace({"W5", "W3"})},
        {"W4", Trace({"W5", "W4"})},
        {"W5", Trace({"4", "W5"})},
        {"T1", Trace({"T11", "T1"})},
        {"T2", Trace({"T11", "T2"})},
        {"T3", Trace({"T11", "T3"})},
        {"T4", Trace({"T11", "5A", "5B", "T4"})},
        {"T5", Trace({"5A", "5B", "T5"})},
        {"T6", Trace({"5A", "5B", "T6"})},
        {"T7", Trace({"5A", "5B", "T7"})},
        {"T8", Trace({"5A", "5B", "T8"})},
        {"T9", Trace({"5A", "5B", "T9"})},
        {"T11", Trace({"5A", "5B", "T11"})},
        {"F1", Trace({"6A", "6B", "F1"})},
        {"F2", Trace({"6A", "6B", "F2"})},
        {"F3", Trace({"6A", "6B", "F3"})},
        {"F4", Trace({"6A", "6B", "F4"})},
        {"1A", Trace({"2A", "Update1H", "1A"})},
        {"1B", Trace({"2B", "1B"})},
        {"1C", Trace({"2A", "1C"})},
        {"1D", Trace({"2B", "1D"})},
        {"1E", Trace({"2A", "1E"})},
        {"1F", Trace({"2B", "1F"})},
        {"1H", Trace({"2B", "1H"})},
        {"2A", Trace({"8A", "2A"})},
        {"2B", Trace({"8B", "2B"})},
        {"2B", Trace({"9", "2B"}), enCMCalculationSheet, {"8B"}},
        {"4", Trace({"8A", "4"})},
        {"5A", Trace({"8A", "5A"})},
        {"5B", Trace({"8B", "5B"})},
        {"6A", Trace({"8A", "6A"})},
        {"6B", Trace({"8B", "6B"})},
        {"7", Trace({"8A", "7"})},
        {"7A", Trace({"8A", "7A"})},
        {"7C", Trace({"8A", "7C"})},
        {"7D", Trace({"8B", "7D"})},
        {"7Z", Trace({"7Z"})},
        {"8A", Trace({"9", "8A"})},
        {"8B", Trace({"9", "8B"})},
        {"9", Trace({"LogError", "9"})},
    };
    for (const auto& c : cases) {
        FakeStatement s;
        s.allowUpdates = false;
        s.method = c.method;
        s.unused = c.unused;
        const auto before = s.values;
        Recalculation::OnValueUpdate(s, c.cell);
        EXPECT_EQ(s.trace, c.trace) << c.cell;
        EXPECT_EQ(s.values, before) << c.cell;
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
    } cases[] = {{"1,500", "1500", "1,500"}, {"-300", "0", "0"}, {"1,500.75", "1500", "1,500"}};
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
