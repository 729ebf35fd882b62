// A stored 1H amount that is no figure a statement can hold (no number, or one past the
// statement's limit) is refused with its line, in one box naming its file; 1H counts the others.
// Before, two amounts of 1e308 made 1H 0 with three boxes naming no file, and a text that is no
// number showed the parser's box, naming neither file nor line.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "data/model/CPersists.h"
#include "platform/Date.h"
#include "platform/Regional.h"
#include "tests/support/ModelFiles.h"
#include "tests/support/ScopedProgramFolder.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;
namespace fs = std::filesystem;

namespace {

// The annual return (form P, lodged by internet: the limit is $9,999,999,999) of a business on
// GST option 3, whose setup holds four stored amounts, three of them in its year.
const fs::path kAnnual = testsupport::FixturePath("e2e/annual-p-gst-instalments");
constexpr const char* kSetupName = "14260718459001.bas";
constexpr const char* kYearEnd = "30/06/2026";
constexpr long kDaysInSum = 366;
// The dates of the amounts added, both in the return's year.
const std::vector<std::string> kAddedDates = {"31/12/2025", "31/03/2026"};

// A P0 line's fields: the code, the date, the amount.
std::vector<std::string> FieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    return fields;
}

// What the year's sound amounts add up to at 1H, in whole dollars.
double YearSum(const std::vector<std::pair<std::string, double>>& amounts) {
    const long end = platform::ParseDate(kYearEnd)->Serial();
    double sum = 0;
    for (const auto& [date, amount] : amounts) {
        const long days = end - platform::ParseDate(date)->Serial();
        if (days >= 0 && days <= kDaysInSum) sum += amount;
    }
    return std::trunc(sum);
}

// What the box says of 1H: a setup's amounts are what 1H adds up; a restored annual return's 1H
// stands as its backup gives it.
constexpr const char* kNotCounted = ", and 1H does not count them:";
constexpr const char* kGivenStands = "; 1H stands as the backup gives it:";

std::string RefusedMessage(const fs::path& file, const std::vector<std::string>& lines,
                           const std::string& more = "", const char* oneH = kNotCounted) {
    std::string text = "The file " + file.string() +
                       " holds stored 1H amounts that are no figure a statement can hold (a "
                       "date and an amount of at most $9,999,999,999). They have not been read" +
                       oneH + "\r\n";
    for (const auto& line : lines) text += "\r\n" + line;
    if (!more.empty()) text += "\r\n" + more;
    return text;
}

double Number(const std::string& text) { return platform::TryTextToDouble(text).value_or(-1); }

class UnsoundStoredAmountsTest : public testsupport::UiTest {
protected:
    UnsoundStoredAmountsTest() { fs::create_directories(Setup().parent_path()); }
    fs::path Setup() const { return home_.path() / "Setup" / kSetupName; }

    testsupport::TempFolder home_;
    testsupport::ScopedProgramFolder programFolder_{home_.path()};
};

}  // namespace

TEST_F(UnsoundStoredAmountsTest, OnlySoundAmountsCountAt1HAndTheOthersAreNamedInOneBox) {
    const struct {
        const char* amount;
        bool sound;
    } cases[] = {
        {"1e308", false},  {"NaN", false},    {"inf", false},          {"", false},
        {"   ", false},    {"500-", false},   {"10000000000", false},  {"9999999999", true},
        {"2500.75", true}, {"-1e308", false}, {"-10000000000", false}, {"-2500.75", true},
    };
    const std::string setup = testsupport::FileText(kAnnual / "home" / "Setup" / kSetupName);
    const auto setupLines = testsupport::TextLines(setup);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("amount \"") + c.amount + "\"");
        ui().boxes.clear();
        std::string text = setup;
        for (const auto& date : kAddedDates) text += "P0\t" + date + "\t" + c.amount + "\t\r\n";
        std::ofstream(Setup(), std::ios::binary | std::ios::trunc) << text;

        // The sound lines as the test reads them: the setup's own, and those added where sound.
        std::vector<std::pair<std::string, double>> sound;
        std::vector<std::string> refused;
        for (const auto& line : setupLines)
            if (line.starts_with("P0\t"))
                sound.emplace_back(FieldsOf(line)[1], Number(FieldsOf(line)[2]));
        for (size_t i = 0; i < kAddedDates.size(); ++i) {
            if (c.sound) {
                sound.emplace_back(kAddedDates[i], std::stod(c.amount));
                continue;
            }
            const std::string amount = platform::Trim(c.amount);
            refused.push_back("Line " + std::to_string(setupLines.size() + i + 1) + ": P0 " +
                              kAddedDates[i] + (amount.empty() ? "" : " " + amount));
        }

        auto data = std::make_shared<CData>();
        ASSERT_TRUE(data->ReadFile((kAnnual / "statement.txt").string()));
        const double expected1H = YearSum(sound);
        EXPECT_EQ(Number(data->Values()->Item("1H")->Value()), expected1H);
        // 9 = 2A - 2B, 2B = 1B + 1D + 1F + 1H.
        auto cell = [&](const char* name) { return Number(data->Values()->Item(name)->Value()); };
        EXPECT_EQ(cell("9"), cell("2A") - (cell("1B") + cell("1D") + cell("1F") + expected1H));
        if (c.sound)
            EXPECT_EQ(ui().Texts(), std::vector<std::string>{});
        else
            EXPECT_EQ(ui().Texts(), std::vector<std::string>{RefusedMessage(Setup(), refused)});
    }
}

// A backup's stored amounts are read by the same rule: a restored statement holds the sound ones.
TEST_F(UnsoundStoredAmountsTest, ABackupsUnsoundAmountIsNamedWithItsLine) {
    fs::copy_file(kAnnual / "home" / "Setup" / kSetupName, Setup());
    auto data = std::make_shared<CData>();
    ASSERT_TRUE(data->ReadFile((kAnnual / "statement.txt").string()));
    const fs::path backup = home_.path() / "annual.bak";
    ASSERT_TRUE(data->WriteFile(backup.string()));
    // The unsound amount goes among the backup's own, behind the record code of its kept lines.
    const auto lines = testsupport::TextLines(testsupport::FileText(backup));
    std::string text;
    size_t unsoundLine = 0;
    for (const auto& line : lines) {
        if (line.empty()) continue;
        if (unsoundLine == 0 && line.starts_with("K0\tP0\t")) {
            text += "K0\tP0\t30/09/2025\t1e308\t\r\n";
            unsoundLine = static_cast<size_t>(&line - lines.data()) + 1;
        }
        text += line + "\r\n";
    }
    ASSERT_NE(unsoundLine, 0u);
    std::ofstream(backup, std::ios::binary | std::ios::trunc) << text;
    ui().boxes.clear();

    auto restored = std::make_shared<CData>();
    restored->Clear();
    ASSERT_TRUE(restored->ReadFile(backup.string(), true));
    EXPECT_EQ(ui().Texts(),
              std::vector<std::string>{RefusedMessage(
                  backup, {"Line " + std::to_string(unsoundLine) + ": P0 30/09/2025 1e308"}, "",
                  kGivenStands)});
    EXPECT_EQ(restored->Persists()->Count1H(), data->Persists()->Count1H());
    EXPECT_EQ(restored->Persists()->Sum1H(kYearEnd), data->Persists()->Sum1H(kYearEnd));
}

// A file of many unsound lines is named by its first ten, and the message says how many more.
TEST_F(UnsoundStoredAmountsTest, ManyUnsoundLinesAreNamedByTheFirstTen) {
    const std::string setup = testsupport::FileText(kAnnual / "home" / "Setup" / kSetupName);
    const size_t setupLines = testsupport::TextLines(setup).size();
    const struct {
        int unsound;
        const char* more;
    } cases[] = {{10, ""}, {11, "... and 1 more line."}, {12, "... and 2 more lines."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unsound);
        ui().boxes.clear();
        std::string text = setup;
        std::vector<std::string> named;
        for (int i = 1; i <= c.unsound; ++i) {
            text += "P0\t31/12/2025\tx" + std::to_string(i) + "\t\r\n";
            if (i <= 10)
                named.push_back("Line " + std::to_string(setupLines + i) + ": P0 31/12/2025 x" +
                                std::to_string(i));
        }
        std::ofstream(Setup(), std::ios::binary | std::ios::trunc) << text;
        auto data = std::make_shared<CData>();
        ASSERT_TRUE(data->ReadFile((kAnnual / "statement.txt").string()));
        EXPECT_EQ(ui().Texts(), std::vector<std::string>{RefusedMessage(Setup(), named, c.more)});
    }
}
