/*
 * Checks the collection of 65 cells as a whole: finding a cell, clearing, silencing, copying, and
 * writing and reading its tab-separated records. The collection's Update and Refresh events go
 * into one list, so a test sees what was announced and in what order. A test sets the cells up,
 * empties the list where the setup has filled it, acts, then compares.
 */
#include "data/cells/CValues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/cells/CValue.h"
#include "data/model/Internal.h"
#include "platform/LineFile.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;

namespace {

// Members are destroyed in reverse order, so the connections go before the list their handlers
// write to and before the collection that raises the events.
class CValuesTest : public testsupport::UiTest {
protected:
    // The collection is left as constructed, without a Clear, because one test reads the creation
    // values.
    CValuesTest() {
        connections.push_back(values.events.Update.Connect(
            [this](std::string& cell) { events.push_back("Update " + cell); }));
        connections.push_back(values.events.Refresh.Connect(
            [this](std::string& cell) { events.push_back("Refresh " + cell); }));
    }

    std::vector<std::string> ReadLines(const std::filesystem::path& path) {
        platform::LineReader reader;
        EXPECT_TRUE(reader.Open(path));
        std::vector<std::string> lines;
        while (auto line = reader.ReadLine()) lines.push_back(*line);
        return lines;
    }

    CValues values;
    std::vector<std::string> events;
    std::vector<platform::Connection> connections;
};

}  // namespace

TEST_F(CValuesTest, ItemByNameOrPosition) {
    EXPECT_EQ(Internal::Count(values), 65);
    EXPECT_EQ(values.Item("G1"), values.Item(1));
    // The collection ignores letter case in a name, whereas CellIdOf takes the exact spelling and
    // refuses g1.
    EXPECT_EQ(values.Item("g1"), values.Item(1));
    EXPECT_EQ(values.Item(39)->cell(), "T11");
    EXPECT_EQ(values.Item(65)->cell(), "9");
    // A text is always a name, a number always a position.
    EXPECT_EQ(values.Item("9"), values.Item(65));
    EXPECT_EQ(values.Item(9)->cell(), "G9");
    EXPECT_EQ(values.Item("4"), values.Item(53));
    EXPECT_EQ(values.Item(4)->cell(), "G4");
    for (const auto& missing : {"T10", "1G", "G99", ""}) EXPECT_FALSE(values.Item(missing));
    // Positions run from 1 to 65; one step outside either end gives an empty result, as an unknown
    // name does, and no error box.
    EXPECT_FALSE(values.Item(0));
    EXPECT_FALSE(values.Item(66));
    EXPECT_TRUE(ui().boxes.empty());
    for (int i = 1; i <= 65; ++i)
        EXPECT_EQ(values.Item(i)->cell(), CValues::CellNames()[static_cast<size_t>(i - 1)]);
}

TEST_F(CValuesTest, CreationValuesThenClear) {
    EXPECT_EQ(values.Item("T4")->Value(), " ");
    EXPECT_EQ(values.Item("G1")->Value(), "");
    Internal::IsUsed(*values.Item("G1"), true);
    values.Item("G1")->Value("5");
    values.Item("G1")->AllowZero(true);
    values.NoEvents(true);
    values.ReadValues(true);
    events.clear();
    values.Clear();
    // NoEvents does not hold back Refresh, so the empty list also shows that Clear turns AllowZero
    // off without announcing it.
    EXPECT_TRUE(events.empty());
    for (const auto& name : {"T4", "F4", "G24"}) EXPECT_EQ(values.Item(name)->Value(), " ");
    EXPECT_EQ(values.Item("G1")->Value(), "0");
    EXPECT_EQ(values.Item("9")->Value(), "0");
    EXPECT_FALSE(values.Item("G1")->AllowZero());
    // The used flags, the switch and the read flag stay.
    EXPECT_TRUE(Internal::IsUsed(*values.Item("G1")));
    EXPECT_TRUE(values.Item("G1")->NoEvents());
    EXPECT_TRUE(values.ReadValues());
}

TEST_F(CValuesTest, NoEventsSilencesValuesOnly) {
    values.NoEvents(true);
    for (int i = 1; i <= 65; ++i) EXPECT_TRUE(values.Item(i)->NoEvents());
    // The new value is silenced, while the other two calls announce themselves crosswise:
    // AllowZero raises Refresh, and the cell's own Refresh raises Update.
    values.Item("W1")->Value("7");
    values.Item("W1")->AllowZero(true);
    values.Item("W1")->Refresh();
    EXPECT_EQ(events, (std::vector<std::string>{"Refresh W1", "Update W1"}));
    events.clear();
    Internal::RefreshAll(values);
    ASSERT_EQ(events.size(), 65u);
    for (size_t i = 0; i < 65; ++i) EXPECT_EQ(events[i], "Refresh " + CValues::CellNames()[i]);
    values.NoEvents(false);
    EXPECT_FALSE(values.Item("9")->NoEvents());
}

TEST_F(CValuesTest, CopyIsRawAndSilent) {
    CValues source;
    source.Clear();
    source.Item("G18")->Value("100");
    Internal::Load(*source.Item("G7"),
                   "V0\tG7\t50\tTrue");  // both amounts: only a raw copy keeps them
    source.Item("T2")->Value("7.5");
    Internal::IsUsed(*source.Item("T2"), true);
    // Copy carries the text, the zero flag and the used flag, but the cells keep the receiving
    // collection as their parent.
    values.Copy(source);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(ui().boxes.empty());
    EXPECT_EQ(values.Item("G7")->Value(), "50");
    EXPECT_TRUE(values.Item("G7")->AllowZero());
    EXPECT_EQ(values.Item("G18")->Value(), "100");
    EXPECT_EQ(values.Item("T2")->Value(), "7.5");
    EXPECT_TRUE(Internal::IsUsed(*values.Item("T2")));
    EXPECT_EQ(values.Item("T4")->Value(), " ");
    EXPECT_EQ(values.Item("G7")->parent(), &values);
}

TEST_F(CValuesTest, OutputWritesEveryCellInOrderAndLoadReadsThemBack) {
    values.Clear();
    // The texts differ by kind so that reading one by the wrong rule would show: as amounts, 7.125
    // would come back as 7 and 05 as 5.
    values.Item("G1")->Value("1,234");
    values.Item("G1")->AllowZero(true);
    values.Item("T1")->Value("100");
    values.Item("T2")->Value("0");
    values.Item("T3")->Value("7.125");
    values.Item("T4")->Value("05");
    values.Item("T7")->Value("2,500");
    values.Item("9")->Value("-40");
    testsupport::TempFolder folder;
    const auto path = folder.path() / "cells.bak";
    platform::LineWriter writer;
    ASSERT_TRUE(writer.Open(path));
    Internal::Output(values, writer);
    ASSERT_TRUE(writer.Commit());

    const auto lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 65u);
    EXPECT_EQ(lines[0], "V0\tG1\t1234\tTrue");  // an amount in its one file text
    EXPECT_EQ(lines[1], "V0\tG2\t0\tFalse");
    // The blank between the tabs is the reason code itself; trimming the fields would turn it into
    // an empty text.
    EXPECT_EQ(lines[23], "V0\tG24\t \tFalse");
    EXPECT_EQ(lines[31], "V0\tT3\t7.125\tFalse");
    EXPECT_EQ(lines[64], "V0\t9\t-40\tTrue");  // shown through G1

    CValues restored;
    restored.Clear();
    for (const auto& line : lines) Internal::Load(restored, line);
    EXPECT_TRUE(ui().boxes.empty());
    EXPECT_TRUE(restored.ReadValues());
    for (int i = 1; i <= 65; ++i) {
        SCOPED_TRACE(values.Item(i)->cell());
        EXPECT_EQ(restored.Item(i)->Value(), values.Item(i)->Value());
        EXPECT_EQ(restored.Item(i)->AllowZero(), values.Item(i)->AllowZero());
    }
}

TEST_F(CValuesTest, LoadingARecordKeepsTheCellsOwnName) {
    values.Clear();
    events.clear();
    // The small g finds the cell but does not rename it. Reading cuts off the cents: 1234.56 is
    // held as 1,234, though typing 1234.99 into G1 holds 1,234.99.
    Internal::Load(values, "V0\tg1\t1234.56\tTrue");
    const auto g1 = values.Item("G1");
    EXPECT_EQ(g1->cell(), "G1");
    EXPECT_EQ(g1->Value(), "1,234");
    EXPECT_TRUE(g1->AllowZero());
    EXPECT_TRUE(values.ReadValues());
    // The value through its setter, then the flag through its own, with the totals after it.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "Update G1");
    EXPECT_EQ(events[1], "Refresh G1");
    // A later lookup of the name still finds the cell, and rates keep their decimals even
    // when the record spells the name in small letters.
    Internal::Load(values, "V0\tt2\t7.5\tFalse");
    EXPECT_EQ(values.Item("T2")->Value(), "7.5");
    EXPECT_EQ(values.Item("T2")->cell(), "T2");
}

TEST_F(CValuesTest, LoadOfAnUnknownCellShowsTheErrorBoxAndChangesNothing) {
    values.Clear();
    events.clear();
    Internal::Load(values, "V0\tG99\t5\tTrue");
    // Load deals with the failure itself and shows the box, so the caller gets no exception and
    // can go on to the next record.
    EXPECT_EQ(OnlyBoxText(),
              testsupport::ErrorBoxText(91, "Object variable or With block variable not set",
                                        "CValues:Load"));
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(values.ReadValues());
}

TEST_F(CValuesTest, LoadWithoutAFlagLeavesItOffAndKeepsRatesAndCodesAsWritten) {
    values.Clear();
    values.Item("G3")->AllowZero(true);
    // Cut toward zero, not rounded: -1234.9 gives -1,234. The record ends after its value, which
    // counts as a False flag and overrides the True set above.
    Internal::Load(values, "V0\tG3\t-1234.9");
    EXPECT_EQ(values.Item("G3")->Value(), "-1,234");
    EXPECT_FALSE(values.Item("G3")->AllowZero());
    Internal::Load(values, "V0\tT3\t12.345\tFalse");
    EXPECT_EQ(values.Item("T3")->Value(), "12.345");
    Internal::Load(values, "V0\tF4\t05\tFalse");
    EXPECT_EQ(values.Item("F4")->Value(), "05");
    Internal::Load(values, "V0\tG5\t\tFalse");
    EXPECT_EQ(values.Item("G5")->Value(), "0");
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(CValuesTest, T7IsRestoredAsStoredWhateverT1AndT2Hold) {
    struct Case {
        const char* t1;
        const char* t2;
        const char* t7;
        bool allowZero;
    };
    // T1 and T2 are mixed, both zero, then both set, yet the T7 record reads back as the same
    // 2,500: loading does not work it out from them.
    const Case cases[] = {
        {"1,000", "0", "2,500", true},
        {"0", "0", "2,500", true},
        {"1,000", "5.5", "2,500", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("T1 ") + c.t1 + ", T2 " + c.t2);
        // Puts T7 back to 0 and its flag off; otherwise the 2,500 of one case would satisfy the
        // next even if its record were ignored.
        values.Clear();
        Internal::Load(values, std::string("V0\tT1\t") + c.t1 + "\tFalse");
        Internal::Load(values, std::string("V0\tT2\t") + c.t2 + "\tFalse");
        Internal::Load(values, "V0\tT7\t2500\tTrue");
        EXPECT_EQ(values.Item("T7")->Value(), c.t7);
        EXPECT_EQ(values.Item("T7")->AllowZero(), c.allowZero);
    }
    EXPECT_TRUE(ui().boxes.empty());
}
