// A setup whose stored 1H amounts are not this business's (the last setup saved, another
// business's by its name), imported or taken at the read for a business whose own setup is not
// there, brings none of them, and says so once, naming the file and why: a business whose own
// setup was lost learns there which backup brings which of its amounts back. Names are compared
// as the user sees them, in any case. A save that then replaces a file holding amounts or links
// the new setup lacks keeps the file as it stood, and says so once, whichever way led there and
// whatever other setup files hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "data/model/CPersists.h"
#include "data/model/SetupWrites.h"
#include "platform/Date.h"
#include "tests/support/ModelFiles.h"
#include "tests/support/ScopedProgramFolder.h"
#include "tests/support/StoredAmountBoxes.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;
namespace fs = std::filesystem;

namespace {

// The florist (ABN 28 322 761 077, no branch) on GST option 3, at 30/09/2026.
const fs::path kFlorist = testsupport::FixturePath("e2e/bas-d-gst-option3");
constexpr const char* kSetupName = "28322761077.bas";
// Amounts the imported file holds, of dates the florist's setup holds none of.
const std::string kImportedAmounts = "P0\t31/03/2025\t1111\t\r\nP0\t30/09/2025\t2222\t\r\n";

// The florist's year of instalments before the quarter to June 2026, by date, as the last setup
// saved holds them; the quarter to June brings 3,310 (the year then makes 12,510).
struct Stored {
    std::string date;
    int amount;
};
const std::vector<Stored> kYear = {
    {"30/09/2025", 2900}, {"31/12/2025", 3000}, {"31/03/2026", 3300}};
const std::string kQuarter = "30/06/2026";
// The links of the florist's setup.
constexpr std::size_t kLinks = 4;
constexpr int kQuarterAmount = 3310;

std::string Lines(const std::vector<Stored>& amounts) {
    std::string text;
    for (const auto& [date, amount] : amounts)
        text += "P0\t" + date + "\t" + std::to_string(amount) + "\t\r\n";
    return text;
}

// The dates of `amounts` that `kept` holds none of.
std::vector<std::string> DatesWithout(const std::vector<Stored>& amounts,
                                      const std::vector<Stored>& kept) {
    std::vector<std::string> dates;
    for (const auto& each : amounts)
        if (std::ranges::none_of(kept, [&](const Stored& k) { return k.date == each.date; }))
            dates.push_back(each.date);
    return dates;
}

// The boxes that speak of stored amounts.
std::vector<std::string> OfStoredAmounts(const std::vector<std::string>& boxes) {
    std::vector<std::string> told;
    for (const auto& box : boxes)
        if (box.find("stored 1H amounts") != std::string::npos) told.push_back(box);
    return told;
}

const std::string kLastSavedQuestion =
    "A data file with a new ABN/TFN has been opened. Do you wish to use the last saved setup ?";
const std::string kNoAbnMessage =
    "The data file has no ABN/TFN.\r\n\r\nTo save a unique setup for this data file enter an "
    "ABN/TFN at A2\r\nand in the Brenmoor Company Information window.";

const std::string kLastSaved = "it is the last setup saved, which may be another business's";
const std::string kAnotherBusiness = "by its name it is another business's setup";

// The florist's export for the quarter ending `date`, with `amount` at its GST instalment; with
// the links of its setup, when it brings its own; and its ABN as given.
std::string Export(const std::string& date, int amount, bool ownLinks,
                   const std::string& abn = "28 322 761 077") {
    std::string text;
    for (const auto& line : testsupport::TextLines(testsupport::FileText(kFlorist / "input.txt"))) {
        if (line.empty()) continue;
        std::vector<std::string> fields;
        std::string field;
        for (std::istringstream in(line); std::getline(in, field, '\t');) fields.push_back(field);
        if (fields[0] == "H1") {
            fields[2] = abn;
            fields[4] = date;
        }
        if (fields[0] == "H2") fields[8] = std::to_string(amount);
        for (std::size_t i = 0; i < fields.size(); ++i) text += (i ? "\t" : "") + fields[i];
        text += "\r\n";
    }
    if (ownLinks)
        for (const auto& line : testsupport::TextLines(
                 testsupport::FileText(kFlorist / "home" / "Setup" / kSetupName)))
            if (line.starts_with("L0\t")) text += line + "\r\n";
    return text;
}

// The stored amounts of a setup file, as date and amount texts.
std::set<std::string> StoredIn(const fs::path& setup) {
    std::set<std::string> stored;
    for (const auto& line : testsupport::TextLines(testsupport::FileText(setup))) {
        if (!line.starts_with("P0\t")) continue;
        const auto date = line.find('\t') + 1;
        const auto amount = line.find('\t', date) + 1;
        stored.insert(line.substr(date, amount - 1 - date) + " " +
                      line.substr(amount, line.find('\t', amount) - amount));
    }
    return stored;
}

// A setup's lines without its stored amounts.
std::string WithoutAmounts(const std::string& setup) {
    std::string text;
    for (const auto& line : testsupport::TextLines(setup))
        if (!line.empty() && !line.starts_with("P0\t")) text += line + "\r\n";
    return text;
}

// The amounts a statement holds, as date and amount texts.
std::set<std::string> Held(const CData& data) {
    std::set<std::string> held;
    const auto& persists = *data.Persists();
    for (int i = 1; i <= persists.Count1H(); ++i)
        held.insert(platform::FormatShortDate(persists.Item1H(i)->StatementDate()) + " " +
                    persists.Item1H(i)->Value().ToText());
    return held;
}

class AmountsLeftOutTest : public testsupport::UiTest {
protected:
    AmountsLeftOutTest() {
        fs::create_directories(SetupFolder());
        fs::copy_file(kFlorist / "home" / "Setup" / kSetupName, SetupFolder() / kSetupName);
    }
    fs::path SetupFolder() const { return home_.path() / "Setup"; }
    fs::path Written(const std::string& name, const std::string& text) const {
        const fs::path file = home_.path() / name;
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        return file;
    }

    testsupport::TempFolder home_;
    testsupport::ScopedProgramFolder programFolder_{home_.path()};
};

}  // namespace

TEST_F(AmountsLeftOutTest, AnImportLeavingAmountsOutSaysWhichFileAndWhy) {
    const struct {
        const char* name;
        bool amounts;     // the file holds stored amounts
        std::string why;  // empty: the amounts are this business's, and taken
    } cases[] = {
        {"Default.bas", true, kLastSaved},
        {"default.bas", true, kLastSaved},
        {"DEFAULT.BAS", true, kLastSaved},
        {"21533645048001.bas", true, kAnotherBusiness},
        {"21533645048001.BAS", true, kAnotherBusiness},
        {"NoAbn.bas", true, kAnotherBusiness},
        {"noabn.bas", true, kAnotherBusiness},
        // The business's own name in another case is its own setup.
        {"28322761077.BAS", true, ""},
        // Any other name is the one the user chose for this business.
        {"Chosen.bas", true, ""},
        // Nothing is left out of a file that holds no amount.
        {"default.bas", false, ""},
    };
    // The business's setup without its own stored amounts.
    const std::string setup = WithoutAmounts(testsupport::FileText(SetupFolder() / kSetupName));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.amounts ? " with amounts" : " without amounts"));
        auto data = std::make_shared<CData>();
        ASSERT_TRUE(data->ReadFile((kFlorist / "input.txt").string()));
        const auto before = Held(*data);
        const fs::path imported = home_.path() / "imports" / c.name;
        fs::create_directories(imported.parent_path());
        std::ofstream(imported, std::ios::binary | std::ios::trunc)
            << setup + (c.amounts ? kImportedAmounts : "");
        ui().boxes.clear();

        data->ReadFileSetups(imported.string(), true);

        auto expected = before;
        if (c.why.empty() && c.amounts) expected.insert({"31/03/2025 1111", "30/09/2025 2222"});
        EXPECT_EQ(Held(*data), expected);
        if (c.why.empty())
            EXPECT_EQ(ui().Texts(), std::vector<std::string>{});
        else
            EXPECT_EQ(ui().Texts(),
                      std::vector<std::string>{testsupport::LeftOutBox(imported, c.why)});
        fs::remove(imported);
    }
}

// The last saved setup taken at the read, in place of the business's own (the user answered Yes
// to "use the last saved setup", or the data file has no ABN and there is no "NoAbn.bas"), brings
// none of its amounts, and says so once, after the question, naming the file.
TEST_F(AmountsLeftOutTest, TheLastSavedSetupTakenAtTheReadSaysSoOnce) {
    const fs::path defaultSetup = SetupFolder() / "Default.bas";
    fs::rename(SetupFolder() / kSetupName, defaultSetup);
    const std::string lastSaved = testsupport::FileText(defaultSetup);
    const struct {
        const char* what;
        std::string abn;
        platform::MsgAnswer answer;
        bool amounts;  // "Default.bas" holds stored amounts
        std::vector<std::string> boxes;
    } cases[] = {
        {"Yes",
         "28 322 761 077",
         platform::MsgAnswer::Yes,
         true,
         {kLastSavedQuestion, testsupport::LeftOutBox(defaultSetup, kLastSaved)}},
        {"No", "28 322 761 077", platform::MsgAnswer::No, true, {kLastSavedQuestion}},
        {"Yes, nothing to leave out",
         "28 322 761 077",
         platform::MsgAnswer::Yes,
         false,
         {kLastSavedQuestion}},
        {"no ABN",
         "",
         platform::MsgAnswer::Yes,
         true,
         {kNoAbnMessage, testsupport::LeftOutBox(defaultSetup, kLastSaved)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(defaultSetup, std::ios::binary | std::ios::trunc)
            << (c.amounts ? lastSaved + kImportedAmounts : WithoutAmounts(lastSaved));
        ui().boxes.clear();
        ui().Script({c.answer});
        auto data = std::make_shared<CData>();
        ASSERT_TRUE(data->ReadFile(
            Written("export.txt", Export("30/09/2026", 3150, false, c.abn)).string()));
        EXPECT_EQ(ui().Texts(), c.boxes);
        // The statement holds its own period's amount alone.
        EXPECT_EQ(Held(*data), std::set<std::string>{"30/09/2026 3150"});
    }
}

// What the box advises is what happens. The business's setup lost, the next quarter read with
// the last saved setup and saved: each backup, restored and saved, brings back the amounts it
// holds. One of a statement read with the setup holds the setup's amounts and its own; one of a
// statement whose data file brought its own links holds only the amount typed for its period.
TEST_F(AmountsLeftOutTest, EachBackupBringsBackTheAmountsItHolds) {
    const fs::path setup = SetupFolder() / kSetupName;
    // The year's amounts before the quarter to June.
    Written("Setup/" + std::string(kSetupName),
            WithoutAmounts(testsupport::FileText(setup)) +
                "P0\t30/09/2025\t1100\t\r\nP0\t31/12/2025\t1200\t\r\nP0\t31/03/2026\t1300\t\r\n");
    auto read = [&](const std::string& date, int amount, bool ownLinks) {
        auto data = std::make_shared<CData>();
        EXPECT_TRUE(data->ReadFile(Written("export.txt", Export(date, amount, ownLinks)).string()));
        return data;
    };
    // The quarter to June read with the setup, and backed up; then read again bringing its own
    // links, its instalment typed, and backed up.
    const fs::path withSetup = home_.path() / "with-setup.bak";
    ASSERT_TRUE(read("30/06/2026", 2900, false)->WriteFile(withSetup.string()));
    const fs::path withOwnLinks = home_.path() / "own-links.bak";
    {
        auto data = read("30/06/2026", 2900, true);
        auto& g21 = *data->Values()->Item("G21");
        g21.AllowZero(true);
        g21.Value("2750");
        ASSERT_TRUE(data->WriteFile(withOwnLinks.string()));
    }
    // The setup saved as the last one, then lost.
    fs::copy_file(setup, SetupFolder() / "Default.bas");
    fs::remove(setup);

    ui().boxes.clear();
    auto next = read("30/09/2026", 3150, false);
    EXPECT_EQ(ui().Texts(),
              (std::vector<std::string>{
                  kLastSavedQuestion,
                  testsupport::LeftOutBox(SetupFolder() / "Default.bas", kLastSaved)}));
    ASSERT_TRUE(next->WriteFileSetups().AllWritten());
    std::set<std::string> expected = {"30/09/2026 3150"};
    EXPECT_EQ(StoredIn(setup), expected);

    auto restoreAndSave = [&](const fs::path& backup) {
        auto data = std::make_shared<CData>();
        data->Clear();
        ASSERT_TRUE(data->ReadFile(backup.string(), true));
        ASSERT_TRUE(data->WriteFileSetups(setup.string()).AllWritten());
    };
    restoreAndSave(withOwnLinks);
    expected.insert("30/06/2026 2750");
    EXPECT_EQ(StoredIn(setup), expected);
    // Its own period's amount takes the place of the one typed.
    restoreAndSave(withSetup);
    expected = {"30/09/2025 1100", "31/12/2025 1200", "31/03/2026 1300", "30/06/2026 2900",
                "30/09/2026 3150"};
    EXPECT_EQ(StoredIn(setup), expected);
}

// The business's setup lost, "Default.bas" holding its links and the year's amounts: No to "use
// the last saved setup", the quarter worked and saved on leaving. Both files then hold the
// quarter's amount alone and no link; "Default.bas" is kept as it stood, and the save says so,
// naming it, its copy, its links and the dates; a second save has nothing more to tell.
TEST_F(AmountsLeftOutTest, NoToTheLastSavedSetupThenASaveSaysWhichAmountsItDropped) {
    const fs::path setup = SetupFolder() / kSetupName;
    const fs::path defaultSetup = SetupFolder() / "Default.bas";
    Written("Setup/Default.bas", WithoutAmounts(testsupport::FileText(setup)) + Lines(kYear));
    const std::string lastSaved = testsupport::FileText(defaultSetup);
    fs::remove(setup);

    ui().Script({platform::MsgAnswer::No});
    auto data = std::make_shared<CData>();
    ASSERT_TRUE(
        data->ReadFile(Written("export.txt", Export(kQuarter, kQuarterAmount, false)).string()));
    EXPECT_EQ(ui().Texts(), std::vector<std::string>{kLastSavedQuestion});

    ui().boxes.clear();
    ASSERT_TRUE(data->WriteFileSetups().AllWritten());
    const Stored quarter{kQuarter, kQuarterAmount};
    EXPECT_EQ(ui().Texts(), std::vector<std::string>{testsupport::KeptBox(
                                defaultSetup, kLinks, DatesWithout(kYear, {quarter}))});
    EXPECT_EQ(testsupport::FileText(SetupFolder() / "Default kept.bas"), lastSaved);
    const std::set<std::string> saved = {kQuarter + " " + std::to_string(kQuarterAmount)};
    EXPECT_EQ(StoredIn(setup), saved);
    EXPECT_EQ(StoredIn(defaultSetup), saved);

    ui().boxes.clear();
    ASSERT_TRUE(data->WriteFileSetups(setup.string()).AllWritten());
    EXPECT_EQ(ui().Texts(), std::vector<std::string>{});
}

// Every way to a save that drops "Default.bas"'s amounts keeps it and tells of it once, in the
// save's box, after the box of the read or import that left them out, if any; its links count
// where the statement did not take them from it. Another setup of the folder holding the same
// amounts (the business whose last save "Default.bas" was, its own setup beside it) changes
// nothing: what the file held and will not hold is what it loses.
TEST_F(AmountsLeftOutTest, EachWayToASaveThatDropsAmountsSaysSoOnce) {
    const fs::path setup = SetupFolder() / kSetupName;
    const fs::path defaultSetup = SetupFolder() / "Default.bas";
    const std::string setupLines = WithoutAmounts(testsupport::FileText(setup));
    // A backup of the quarter to December read with the setup as it stood then, holding the first
    // quarter's amount: restored, it brings those two back and no more.
    const std::vector<Stored> backedUp = {kYear[0], kYear[1]};
    const fs::path backup = home_.path() / "december.bak";
    {
        Written("Setup/" + std::string(kSetupName), setupLines + Lines({kYear[0]}));
        auto data = std::make_shared<CData>();
        ASSERT_TRUE(data->ReadFile(
            Written("export.txt", Export(kYear[1].date, kYear[1].amount, false)).string()));
        ASSERT_TRUE(data->WriteFile(backup.string()));
    }
    const fs::path otherSetup = SetupFolder() / "21533645048001.bas";
    const auto yearDates = DatesWithout(kYear, {{kQuarter, kQuarterAmount}});
    const auto amountsKept = testsupport::KeptBox(defaultSetup, 0, yearDates);
    const auto allKept = testsupport::KeptBox(defaultSetup, kLinks, yearDates);
    const auto leftOut = testsupport::LeftOutBox(defaultSetup, kLastSaved);
    enum class Way : std::uint8_t { Read, ReadAndImport, Restore };
    const struct {
        const char* what;
        Way way;
        std::string abn;
        platform::MsgAnswer answer;
        bool otherBusinesss;  // "Default.bas" is the last save of a business whose setup is there
        std::vector<std::string> told;
    } cases[] = {
        {"Yes",
         Way::Read,
         "28 322 761 077",
         platform::MsgAnswer::Yes,
         false,
         {leftOut, amountsKept}},
        {"No", Way::Read, "28 322 761 077", platform::MsgAnswer::No, false, {allKept}},
        {"No, then Default.bas imported",
         Way::ReadAndImport,
         "28 322 761 077",
         platform::MsgAnswer::No,
         false,
         {leftOut, amountsKept}},
        {"a backup restored and its setup saved",
         Way::Restore,
         "28 322 761 077",
         platform::MsgAnswer::No,
         false,
         {testsupport::KeptBox(defaultSetup, 0, DatesWithout(kYear, backedUp))}},
        {"a data file without an ABN",
         Way::Read,
         "",
         platform::MsgAnswer::Yes,
         false,
         {leftOut, amountsKept}},
        {"No, another business's setup holding the same",
         Way::Read,
         "28 322 761 077",
         platform::MsgAnswer::No,
         true,
         {allKept}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& entry : fs::directory_iterator(SetupFolder())) fs::remove(entry.path());
        Written("Setup/Default.bas", setupLines + Lines(kYear));
        if (c.otherBusinesss) fs::copy_file(defaultSetup, otherSetup);
        ui().boxes.clear();
        ui().Script({c.answer});
        auto data = std::make_shared<CData>();
        if (c.way == Way::Restore) {
            data->Clear();
            ASSERT_TRUE(data->ReadFile(backup.string(), true));
        } else {
            ASSERT_TRUE(data->ReadFile(
                Written("export.txt", Export(kQuarter, kQuarterAmount, false, c.abn)).string()));
        }
        if (c.way == Way::ReadAndImport) data->ReadFileSetups(defaultSetup.string(), true);
        // Save Setup & Links for the restored statement, which leaving does not save.
        ASSERT_TRUE(
            data->WriteFileSetups(c.way == Way::Restore ? setup.string() : "").AllWritten());
        EXPECT_EQ(OfStoredAmounts(ui().Texts()), c.told);
    }
}
