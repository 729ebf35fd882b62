// 1H of the annual GST return: the year's sum of the stored amounts up to its date, in whole
// dollars, read with the business's setup, imported again and restored from a backup.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "platform/Regional.h"
#include "tests/data/model/StoredAmountsTest.h"
#include "tests/support/ModelFiles.h"

using namespace Quorvan93;
using namespace storedtest;

namespace {

// The annual return to 30/06/2026 of the case; its setup holds 4800 for each of the three
// quarters of the year before June, and 31/03/2025, which lies before the year.
const fs::path kReturn = kAnnual / "statement.txt";
constexpr double kYearsAmounts = 3 * 4800;

class Annual1HTest : public StoredAmountsTest {
protected:
    static double Amount(const CData& data, const std::string& cell) {
        return platform::TextToDouble(Cell(data, cell));
    }
};

}  // namespace

// The cents are cut off the year's sum, not off each amount: two amounts whose cents add up to
// more than a dollar count that dollar, read with the setup and restored from a backup alike.
TEST_F(Annual1HTest, TheCentsAreCutOffTheYearsSumNotOffEachAmount) {
    const fs::path setup = PutSetup(kAnnual);
    Write(setup, Contents(setup) + "P0\t31/12/2025\t12.5\t\r\nP0\t31/03/2026\t0.75\t\r\n");
    const std::string expected =
        std::to_string(std::lround(std::trunc(kYearsAmounts + 12.5 + 0.75)));

    const auto data = Read(kReturn);
    EXPECT_EQ(AmountIn(*data, "1H"), expected);
    const auto restored = Restored(*data);
    restored->Values()->Item("G1")->Value("446001");
    EXPECT_EQ(AmountIn(*restored, "1H"), expected);
}

// The annual return stores no amount of its own: the amount of the June quarter, stored under
// the return's own date, counts at 1H like any other of the year, read with the setup or
// imported again, and the setup saved of it keeps that line as it stands.
TEST_F(Annual1HTest, TheAmountStoredUnderTheReturnsOwnDateCounts) {
    const fs::path setup = PutSetup(kAnnual);
    Write(setup, Contents(setup) + "P0\t30/06/2026\t4700\t\r\n");
    const auto stored = LinesCoded(Contents(setup), "P0");
    const std::string expected = std::to_string(std::lround(kYearsAmounts + 4700));

    const auto data = Read(kReturn);
    EXPECT_EQ(AmountIn(*data, "1H"), expected);
    data->ReadFileSetups(setup.string(), true);
    data->Refresh();
    EXPECT_EQ(AmountIn(*data, "1H"), expected);
    data->WriteFileSetups();
    EXPECT_EQ(LinesCoded(Contents(setup), "P0"), stored);
}

// A backup of an earlier version holds no stored amounts. Restored, its 1H is the one it gives,
// the sum of the amounts its statement was read with, which the restored statement does not
// hold: no edit works it out again from the amounts it holds (none), and the statement backed up
// and restored again still holds it, until an import brings stored amounts.
TEST_F(Annual1HTest, ABackupWithoutStoredAmountsKeepsIts1HThroughEdits) {
    PutSetup(kAnnual);
    const auto data = Read(kReturn);
    ASSERT_EQ(Amount(*data, "1H"), kYearsAmounts);
    const fs::path backup = Home() / "earlier.bak";
    ASSERT_TRUE(data->WriteFile(backup.string()));
    std::string text;
    for (const auto& line : testsupport::TextLines(Contents(backup)))
        if (!line.starts_with("K0\tP0\t")) text += line + "\r\n";
    ASSERT_NE(text, Contents(backup));
    Write(backup, text);

    auto restored = Restore(backup);
    EXPECT_EQ(Amount(*restored, "1H"), kYearsAmounts);
    // 1A moves by 1,000, and 1H's update follows it.
    restored->Values()->Item("G1")->Value("457000");
    EXPECT_EQ(Amount(*restored, "1A"), Amount(*data, "1A") + 1000);
    EXPECT_EQ(Amount(*restored, "1H"), kYearsAmounts);

    restored = Restored(*restored, "again.bak");
    EXPECT_EQ(Amount(*restored, "1H"), kYearsAmounts);
    restored->Values()->Item("G1")->Value("468000");
    EXPECT_EQ(Amount(*restored, "1H"), kYearsAmounts);

    // An import brings the setup's amounts, which 1H then adds up.
    const fs::path setup = PutSetup(kAnnual);
    Write(setup, Contents(setup) + "P0\t31/12/2025\t100\t\r\n");
    restored->ReadFileSetups(setup.string(), true);
    EXPECT_EQ(Amount(*restored, "1H"), kYearsAmounts + 100);
}

// A stored amount line the backup lost or damaged counts nowhere, and the sum of those read would
// be short of the 1H the backup gives: that 1H stands, through edits too, and the box that names
// a refused line says so rather than that 1H does not count it.
TEST_F(Annual1HTest, ABackupsGiven1HStandsWhereAStoredAmountLineIsLostOrRefused) {
    PutSetup(kAnnual);
    const auto data = Read(kReturn);
    ASSERT_EQ(Amount(*data, "1H"), kYearsAmounts);
    const fs::path backup = Home() / "damaged.bak";
    ASSERT_TRUE(data->WriteFile(backup.string()));
    const std::string intact = Contents(backup);
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "lost");
        std::string text;
        bool damaged = false;
        for (const auto& line : testsupport::TextLines(intact)) {
            if (!damaged && line.starts_with("K0\tP0\t31/12/2025\t")) {
                damaged = true;
                if (refused) text += "K0\tP0\t31/12/2025\tabc\t\r\n";
                continue;
            }
            text += line + "\r\n";
        }
        ASSERT_TRUE(damaged);
        Write(backup, text);
        ui().boxes.clear();
        const auto restored = Restore(backup);
        EXPECT_EQ(Amount(*restored, "1H"), kYearsAmounts);
        if (refused) {
            const std::string box = OnlyBoxText();
            EXPECT_NE(box.find("1H stands as the backup gives it"), std::string::npos) << box;
            EXPECT_EQ(box.find("does not count"), std::string::npos) << box;
        } else {
            EXPECT_TRUE(ui().boxes.empty());
        }
        restored->Values()->Item("G1")->Value("457000");
        EXPECT_EQ(Amount(*restored, "1H"), kYearsAmounts);
    }
}
