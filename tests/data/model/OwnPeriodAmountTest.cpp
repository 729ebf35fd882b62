// The stored 1H amount of a quarter's own period (its statement date) is the statement's to set:
// a change at an instalment cell sets it, an import clears it, and a figure at 1A that nobody
// set in this statement sets nothing. Where the statement set none, the setup saved keeps the
// line it holds of the period.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "data/model/CPersists.h"
#include "platform/Regional.h"
#include "tests/data/model/StoredAmountsTest.h"

using namespace Quorvan93;
using namespace storedtest;

namespace {

// The quarter's statement date, and a line of it the setup holds, saved by an earlier statement.
constexpr const char* kPeriod = "30/09/2026";
constexpr const char* kSetupsLine = "P0\t30/09/2026\t2000\t";

std::string LineOfPeriod(const std::string& amount) {
    return std::string("P0\t") + kPeriod + "\t" + amount + "\t";
}

// The amounts the statement holds of its period, as numbers in their text.
std::vector<std::string> HeldOfPeriod(const CData& data) {
    std::vector<std::string> held;
    const auto& persists = *data.Persists();
    for (int i = 1; i <= persists.Count1H(); ++i)
        if (platform::FormatShortDate(persists.Item1H(i)->StatementDate()) == kPeriod)
            held.push_back(persists.Item1H(i)->Value().ToText());
    return held;
}

class OwnPeriodAmountTest : public StoredAmountsTest {
protected:
    // The business's setup, holding a line of the quarter's period.
    fs::path PutSetupWithItsLine() {
        const fs::path setup = PutSetup(kOption3);
        Write(setup, Contents(setup) + kSetupsLine + "\r\n");
        return setup;
    }
    // A backup of the quarter read with its setup, which set the header's amount for its period;
    // `amounts` (its lines behind K0, "K0\tP0\t...") in place of the line of its period.
    fs::path BackupOfTheQuarter(const std::string& amounts) {
        const fs::path backup = Home() / "quarter.bak";
        EXPECT_TRUE(Read(kOption3 / "input.txt")->WriteFile(backup.string()));
        Write(backup, Replaced(Contents(backup), "K0\t" + LineOfPeriod("3150") + "\r\n", amounts));
        return backup;
    }
};

}  // namespace

// A data file that brings its own links is read without its setup, so the statement has set no
// amount of its period. A change at any of the instalment cells, G21 to G24, sets it: 1A as it
// then stands (the varied amount G23 where it is filled in, else G21, which the file left at 0)
// is saved for the period, and the annual return read with the setup counts it at 1H.
TEST_F(OwnPeriodAmountTest, AChangeAtAnyInstalmentCellSetsTheAmountOfItsPeriod) {
    const struct Case {
        std::string_view cell;
        const char* typed;
    } cases[] = {{"G21", "3300"}, {"G22", "12000"}, {"G23", "3400"}, {"G24", "23"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        const fs::path setup = PutSetup(kOption3);
        const auto stored = LinesCoded(Contents(setup), "P0");
        const auto data = Read(kLinkedExport);
        ASSERT_EQ(HeldOfPeriod(*data), std::vector<std::string>{});

        data->Values()->Item(std::string(c.cell))->Value(c.typed);
        const std::string own = c.cell == "G21" || c.cell == "G23" ? c.typed : "0";
        EXPECT_EQ(HeldOfPeriod(*data), std::vector<std::string>{own});
        data->WriteFileSetups();

        auto expected = stored;
        expected.push_back(LineOfPeriod(own));
        EXPECT_EQ(Sorted(LinesCoded(Contents(setup), "P0")), Sorted(expected));
        // The annual return to 30/06/2027 adds the quarter's amount to 30/06/2026's 2900, 365
        // days before it; the setup's older amounts lie outside its year.
        const fs::path annual = Home() / "annual.txt";
        Write(annual,
              Replaced(Replaced(Contents(kOption3 / "input.txt"), "Keva 2026\tN", "Keva 2026\tY"),
                       kPeriod, "30/06/2027"));
        EXPECT_EQ(AmountIn(*Read(annual), "1H"), std::to_string(2900 + std::stol(own)));
    }
}

// An import clears the instalment amounts, and with them every amount the statement held of its
// period: where the read put no header amount back (a data file with its own links, a restored
// backup, one of an older version holding two amounts of its period), the statement has set none
// and the setup saved keeps its own line of the period. Where the read put the header's G21, the
// import puts it back, and the statement has set that one.
TEST_F(OwnPeriodAmountTest, AnImportClearsEveryAmountTheStatementHeldOfItsPeriod) {
    const auto linkedExportTyped = [&] {
        auto data = Read(kLinkedExport);
        data->Values()->Item("G21")->Value("3300");
        return data;
    };
    const auto restored = [&] {
        return Restore(BackupOfTheQuarter("K0\t" + LineOfPeriod("3150") + "\r\n"));
    };
    const auto restoredWithTwo = [&] {
        return Restore(BackupOfTheQuarter("K0\t" + LineOfPeriod("3200") + "\r\nK0\t" +
                                          LineOfPeriod("10") + "\r\n"));
    };
    const auto readWithSetup = [&] { return Read(kOption3 / "input.txt"); };
    const struct Case {
        const char* name;
        std::function<std::shared_ptr<CData>()> statement;
        // What the statement holds of its period after the import: the amount it set, if any.
        std::vector<std::string> held;
    } cases[] = {
        {"a data file with its own links, G21 typed", linkedExportTyped, {}},
        {"a restored backup", restored, {}},
        {"a restored backup holding two amounts of its period", restoredWithTwo, {}},
        {"a data file read with its setup", readWithSetup, {"3150"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path setup = PutSetupWithItsLine();
        auto expected = LinesCoded(Contents(setup), "P0");
        const auto data = c.statement();
        ASSERT_NE(HeldOfPeriod(*data), std::vector<std::string>{});

        data->ReadFileSetups(setup.string(), true);
        data->Refresh();
        data->WriteFileSetups(setup.string());

        EXPECT_EQ(HeldOfPeriod(*data), c.held);
        for (const auto& own : c.held)
            std::ranges::replace(expected, std::string(kSetupsLine), LineOfPeriod(own));
        EXPECT_EQ(LinesCoded(Contents(setup), "P0"), expected);
    }
}

// Only a change at an instalment cell sets the amount of the period, never a figure at 1A the
// statement merely shows: a backup that holds no amount of its period (as none did before
// backups carried the stored amounts), though its 1A shows 3150, restored, recalculated and
// saved, leaves the setup's line of the period as it stands.
TEST_F(OwnPeriodAmountTest, AFigureAt1ASetsNoAmountOfItsPeriod) {
    const fs::path setup = PutSetupWithItsLine();
    const auto stored = LinesCoded(Contents(setup), "P0");
    const auto data = Restore(BackupOfTheQuarter(""));
    ASSERT_EQ(Cell(*data, "1A"), "3,150");
    ASSERT_EQ(HeldOfPeriod(*data), std::vector<std::string>{});

    data->Values()->Item("G1")->Value("100000");
    data->WriteFileSetups(setup.string());

    EXPECT_EQ(HeldOfPeriod(*data), std::vector<std::string>{});
    EXPECT_EQ(LinesCoded(Contents(setup), "P0"), stored);
}
