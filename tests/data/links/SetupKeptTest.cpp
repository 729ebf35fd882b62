// A data file that lacks lines (an export cut short, or one that leaves out a record for a
// period) leaves the business's saved setup as the user made it: the setup written back keeps
// the links and the setup lines of the records the data file does not hold, and the headers it
// does not hold, as they were read.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "data/model/CPersists.h"
#include "data/records/LinkedRecordCodes.h"
#include "tests/data/links/SetupTest.h"
#include "tests/support/ModelFiles.h"

using namespace Quorvan93;

namespace {

const std::filesystem::path kExamples = QUORVAN_EXAMPLES_DIR;
const std::filesystem::path kExample = kExamples / "wattlebrook-joinery.txt";
const std::filesystem::path kExampleSetup = kExamples / "Setup" / "53004085260001.bas";
const std::string kBusinessSetup = "53004085260001.bas";

std::vector<std::string> LinesCoded(const std::string& text, const std::string& code) {
    auto lines = testsupport::TextLines(text);
    std::erase_if(lines, [&](const std::string& line) { return !line.starts_with(code + "\t"); });
    return lines;
}

// The first `count` lines of a text, line ends included.
std::string FirstLines(const std::string& text, size_t count) {
    size_t end = 0;
    for (size_t i = 0; i < count; ++i) end = text.find('\n', end) + 1;
    return text.substr(0, end);
}

struct Cut {
    const char* name;
    std::string text;
};

// The three cuts of the example export, each at a line end: its headers only, its first 12 of
// 23 lines, all but its last 6 lines (the accounts).
std::vector<Cut> CutsOf(const std::string& full) {
    return {{"headers only", full.substr(0, 250)},
            {"first 12 lines", FirstLines(full, 12)},
            {"all but the last 6 lines", FirstLines(full, 17)}};
}

class SetupKeptTest : public linktests::SetupTest {
protected:
    SetupKeptTest() { PutBackTheSetup(Contents(kExampleSetup)); }

    void PutBackTheSetup(const std::string& text) {
        std::filesystem::remove_all(SetupFolder());
        Write(SetupFolder() / kBusinessSetup, text);
    }
    std::string SavedSetup() const { return Contents(SetupFolder() / kBusinessSetup); }

    // A fresh statement read from the file, with the business's setup merged.
    std::shared_ptr<CData> Read(const std::filesystem::path& file) {
        auto statement = std::make_shared<CData>();
        EXPECT_TRUE(statement->ReadFile(file.string())) << file;
        return statement;
    }
    std::shared_ptr<CData> ReadText(const std::string& text) {
        const auto file = Home() / "Export.txt";
        Write(file, text);
        return Read(file);
    }
};

// Each cut of the example export, saved, leaves the business's setup as the full export saves it.
TEST_F(SetupKeptTest, ACutExportSavedLeavesTheBusinessSetupAsItWas) {
    const std::string full = Contents(kExample);
    const std::string setup = Contents(kExampleSetup);
    const auto fullyRead = Read(kExample);
    const std::string links = AllLinks(*fullyRead);
    ASSERT_EQ(std::ranges::count(links, ',') + std::ranges::count(links, '\n'), 22) << links;
    ASSERT_TRUE(fullyRead->WriteFileSetups());
    const std::string savedFromFull = SavedSetup();
    ASSERT_EQ(LinesCoded(savedFromFull, "L0").size(), 22U);

    for (const auto& cut : CutsOf(full)) {
        SCOPED_TRACE(cut.name);
        ASSERT_EQ(cut.text.back(), '\n');
        PutBackTheSetup(setup);
        const auto cutRead = ReadText(cut.text);
        ASSERT_TRUE(cutRead->WriteFileSetups());
        const std::string saved = SavedSetup();
        EXPECT_EQ(Contents(SetupFolder() / "Default.bas"), saved);
        EXPECT_EQ(LinesCoded(saved, "L0").size(), 22U);
        for (const char* header : {"H2", "H3", "H4", "H7"})
            EXPECT_EQ(LinesCoded(saved, header), LinesCoded(setup, header)) << header;

        // The next full export finds every record known and every link in place.
        ui().boxes.clear();
        const auto again = Read(kExample);
        EXPECT_EQ(AllLinks(*again), links);
        EXPECT_TRUE(ui().boxes.empty()) << ui().Texts().front();
        ASSERT_TRUE(again->WriteFileSetups());
        EXPECT_EQ(SavedSetup(), savedFromFull);
    }
}

// A backup of a statement read from a cut export carries what the statement keeps of the
// setup: restored from it, with Save Setup & Links over the business's setup, the next full
// export finds every link. The backup of the restored statement is the backup it came from.
TEST_F(SetupKeptTest, ACutExportBackedUpAndRestoredSavesTheBusinessSetupWhole) {
    const std::string full = Contents(kExample);
    const std::string setup = Contents(kExampleSetup);
    const std::string links = AllLinks(*Read(kExample));
    const auto backup = Home() / "Cut.bak";
    const auto again = Home() / "Again.bak";

    for (const auto& cut : CutsOf(full)) {
        SCOPED_TRACE(cut.name);
        PutBackTheSetup(setup);
        std::filesystem::remove(backup);
        std::filesystem::remove(again);
        ASSERT_TRUE(ReadText(cut.text)->WriteFile(backup.string()));
        // Without the setup at hand: the backup alone brings back what was kept.
        std::filesystem::remove_all(SetupFolder());

        auto restored = std::make_shared<CData>();
        restored->Clear();
        ASSERT_TRUE(restored->ReadFile(backup.string(), true));
        ASSERT_TRUE(restored->WriteFile(again.string()));
        EXPECT_EQ(Contents(again), Contents(backup));
        ASSERT_TRUE(restored->WriteFileSetups((SetupFolder() / kBusinessSetup).string()));

        const std::string saved = SavedSetup();
        EXPECT_EQ(LinesCoded(saved, "L0").size(), 22U);
        for (const char* header : {"H2", "H3", "H4", "H7"})
            EXPECT_EQ(LinesCoded(saved, header), LinesCoded(setup, header)) << header;
        ui().boxes.clear();
        EXPECT_EQ(AllLinks(*Read(kExample)), links);
        EXPECT_TRUE(ui().boxes.empty()) << ui().Texts().front();
    }
    // A statement that keeps nothing writes its backup as ever: no line a reader of backups
    // before this would not know.
    ASSERT_TRUE(Read(kExample)->WriteFile(again.string()));
    EXPECT_TRUE(LinesCoded(Contents(again), "K0").empty());
}

// A setup record the data file lacks is kept whatever list it belongs to: for each record code a
// link reaches, the setup written back holds its line, a backup carries it, and a statement
// restored from that backup writes it back again. A TAB before a record code counts for nothing
// in the setup, and so in the backup that carries its line.
TEST_F(SetupKeptTest, ARecordTheDataFileLacksIsKeptForEveryRecordCode) {
    const std::vector<std::string> lacking = {"D0\tZZZ\t\tGOODS & SERVICES TAX\t\t\t10\t\t\t\t\t",
                                              "D1\tZZW\t\tNO ABN/TFN\t\t\t47\t\t",
                                              "D2\tBonus\t\t\t",
                                              "D3\t9-9999\t\t\t",
                                              "D6\t9-8888\t\t\t",
                                              "\tD3\t9-7777\t\t\t"};
    for (const std::string_view code : kLinkedRecordCodes)
        EXPECT_TRUE(std::ranges::any_of(
            lacking,
            [&](const std::string& line) { return line.starts_with(std::string(code) + "\t"); }))
            << "no line of " << code;
    std::string setup = Contents(kExampleSetup);
    for (const auto& line : lacking) setup += line + "\r\n";
    PutBackTheSetup(setup);
    const auto backup = Home() / "Kept.bak";
    ASSERT_TRUE(Read(kExample)->WriteFile(backup.string()));
    ASSERT_TRUE(Read(kExample)->WriteFileSetups());
    const std::string saved = SavedSetup();

    std::filesystem::remove_all(SetupFolder());
    auto restored = std::make_shared<CData>();
    restored->Clear();
    ASSERT_TRUE(restored->ReadFile(backup.string(), true));
    ASSERT_TRUE(restored->WriteFileSetups((SetupFolder() / kBusinessSetup).string()));

    for (const auto& line : lacking) {
        EXPECT_EQ(std::ranges::count(testsupport::TextLines(saved), line), 1) << line;
        EXPECT_EQ(std::ranges::count(testsupport::TextLines(Contents(backup)), "K0\t" + line), 1)
            << line;
        EXPECT_EQ(std::ranges::count(testsupport::TextLines(SavedSetup()), line), 1) << line;
    }
}

// The links the merge does not carry on, to an account at 1D (known to the data file or not)
// and of a record code that names no list, are not kept either: they link nothing, and neither
// the setup written back nor a backup holds them.
TEST_F(SetupKeptTest, ALinkTheMergeDropsIsNotKept) {
    const std::string dropped[] = {"L0\t1D\t1-1100\tD3", "L0\t1D\t9-9999\tD3", "L0\tG1\tGST10\tD9",
                                   "L0\tG1\tGST10\tD5"};
    std::string setup = Contents(kExampleSetup);
    for (const auto& line : dropped) setup += line + "\r\n";
    PutBackTheSetup(setup);

    const auto statement = Read(kExample);
    EXPECT_EQ(statement->Links()->Item("1D")->Count(), 0);
    ASSERT_TRUE(statement->WriteFileSetups());
    const auto backup = Home() / "Dropped.bak";
    ASSERT_TRUE(statement->WriteFile(backup.string()));

    for (const auto& line : dropped) {
        EXPECT_EQ(SavedSetup().find(line), std::string::npos) << line;
        EXPECT_EQ(Contents(backup).find(line), std::string::npos) << line;
    }
}

// A link to a record the data file lacks adds nothing to the statement, and the user, who
// never sees it, cannot change it: what the user changes of the cell's links is saved beside it.
TEST_F(SetupKeptTest, AKeptLinkOutlastsTheUsersChangesToItsCell) {
    const auto cut = ReadText(FirstLines(Contents(kExample), 12));
    EXPECT_EQ(cut->Links()->Item("G15")->Count(), 0);
    EXPECT_EQ(cut->Values()->Item("G15")->Value(), "0");
    cut->Links()->Item("G11")->Remove("G11", "GST10", "D0");

    ASSERT_TRUE(cut->WriteFileSetups());

    auto g11 = LinesCoded(SavedSetup(), "L0");
    std::erase_if(g11, [](const std::string& line) { return !line.starts_with("L0\tG11\t"); });
    // The cell's own links, then the kept one.
    ASSERT_EQ(g11.size(), 3U);
    EXPECT_EQ(g11.back(), "L0\tG11\tPRV10\tD0");
    std::ranges::sort(g11);
    EXPECT_EQ(g11, (std::vector<std::string>{"L0\tG11\tFRE0\tD0", "L0\tG11\tINP0\tD0",
                                             "L0\tG11\tPRV10\tD0"}));
    EXPECT_EQ(std::ranges::count(LinesCoded(SavedSetup(), "D0"),
                                 LinesCoded(Contents(kExampleSetup), "D0").back()),
              1);
}

// The data file's own headers are what is saved; only one it lacks keeps the setup's.
TEST_F(SetupKeptTest, AHeaderTheDataFileHoldsIsSavedAsTheDataFileHasIt) {
    std::string setup = Contents(kExampleSetup);
    const std::string h4 = "H4\tQUARTERLY\tCASH\t2\t4.5\t0";
    ASSERT_NE(setup.find(h4), std::string::npos);
    setup.replace(setup.find(h4), h4.size(), "H4\tMONTHLY\tACCRUAL\t1\t0\t2500");
    PutBackTheSetup(setup);

    ASSERT_TRUE(Read(kExample)->WriteFileSetups());

    EXPECT_EQ(LinesCoded(SavedSetup(), "H4"), std::vector<std::string>{h4});
}

// Importing a setup puts its own kept lines in place of those of the setup merged before.
TEST_F(SetupKeptTest, AnImportedSetupReplacesWhatWasKept) {
    const auto cut = ReadText(Contents(kExample).substr(0, 250));
    const auto other = Home() / "Other.bas";
    Write(other,
          "H0\tKEVA QUORVAN V5.0.0\tKESTRIN\tKestrin 2025.4\tN\r\n"
          "H4\tMONTHLY\tACCRUAL\t1\t0\t2500\r\n"
          "L0\tW1\tBonus\tD2\r\n");
    cut->ReadFileSetups(other.string(), true);

    ASSERT_TRUE(cut->WriteFileSetups());

    EXPECT_EQ(LinesCoded(SavedSetup(), "L0"), std::vector<std::string>{"L0\tW1\tBonus\tD2"});
    EXPECT_TRUE(LinesCoded(SavedSetup(), "D2").empty());
    EXPECT_EQ(LinesCoded(SavedSetup(), "H4"),
              std::vector<std::string>{"H4\tMONTHLY\tACCRUAL\t1\t0\t2500"});
}

// A stored amount that cannot be read counts as 0 and is the file's own all the same, as is a
// line whose date cannot be read: the setup written back keeps both as they were.
TEST_F(SetupKeptTest, AStoredAmountThatCannotBeReadIsKeptAsItWas) {
    const auto file = Home() / "Stored.bas";
    Write(file,
          "H0\tKEVA QUORVAN V5.0.0\tKESTRIN\t\tN\r\n"
          "P0\t30/09/2025\tfive\t\r\n"
          "P0\tsoon\t100\t\r\n"
          "P0\t31/12/2025\t400\t\r\n");
    data->ReadFileSetups(file.string(), true);
    EXPECT_EQ(ui().Texts(),
              std::vector<std::string>{
                  "The file " + file.string() +
                  " holds stored 1H amounts that are no figure a statement can hold (a date and an "
                  "amount of at most $999,999,999). They have not been read, and 1H does not "
                  "count them:\r\n\r\nLine 2: P0 30/09/2025 five\r\nLine 3: P0 soon 100"});

    ASSERT_TRUE(data->WriteFileSetups(file.string()));

    EXPECT_EQ(data->Persists()->Sum1H("31/12/2025").ToText(), "400");
    EXPECT_EQ(LinesCoded(Contents(file), "P0"),
              (std::vector<std::string>{"P0\t30/09/2025\tfive\t", "P0\tsoon\t100\t",
                                        "P0\t31/12/2025\t400\t"}));
}

}  // namespace
