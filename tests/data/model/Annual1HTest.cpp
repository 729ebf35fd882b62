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
#include "tests/data/model/StoredAmountsTest.h"

using namespace Quorvan93;
using namespace storedtest;

namespace {

// The annual return to 30/06/2026 of the case; its setup holds 4800 for each of the three
// quarters of the year before June, and 31/03/2025, which lies before the year.
const fs::path kReturn = kAnnual / "statement.txt";
constexpr double kYearsAmounts = 3 * 4800;

class Annual1HTest : public StoredAmountsTest {};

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
