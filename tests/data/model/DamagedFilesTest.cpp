// Damaged and wrong files: each is refused with one message that names it, and nothing of the
// statement or of the business's setup on disk is lost to it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/CHeaderDocument.h"
#include "data/model/CPersists.h"
#include "data/model/KeptSetupLines.h"
#include "data/records/CAccounts.h"
#include "data/records/CGTaxCodes.h"
#include "data/records/CLink.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "data/records/WorkCounter.h"
#include "platform/Date.h"
#include "platform/LineReader.h"
#include "tests/support/BytesRead.h"
#include "tests/support/ScopedProgramFolder.h"
#include "tests/support/StoredAmountBoxes.h"
#include "tests/support/UiTest.h"
#include "tests/support/WithoutAccessOverride.h"
#include "tests/tools/statement_dump/StatementDump.h"

using namespace Quorvan93;
namespace fs = std::filesystem;

namespace {

const std::string kBusinessSetup = "53004085260001.bas";

std::string Contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string Damaged(const std::string& name) {
    return testsupport::FixturePath("damaged/" + name).string();
}

std::string Example() {
    return (fs::path(testsupport::FixturePath("")).parent_path().parent_path().parent_path() /
            "examples/wattlebrook-joinery.txt")
        .string();
}

// The message for a backup cut short before its values, naming what the file holds of what a
// backup writes before them.
std::string CutBeforeValuesMessage(const std::string& file) {
    const std::string text = Contents(file);
    const bool links = text.find("\nL0\t") != std::string::npos;
    const bool setupLines = text.find("\nK0\t") != std::string::npos;
    const std::string found = links && setupLines ? "the links and setup lines"
                              : links             ? "the links"
                                                  : "the setup lines";
    return "The file " + file +
           " has not been read: it reads as a backup cut short before its statement "
           "values.\r\n\r\nIt holds a document header and " +
           found + " a backup writes before its values, but no statement values.";
}

std::string DamagedMessage(const std::string& file, const std::string& why) {
    return "The file " + file + " is damaged and has not been read.\r\n\r\n" + why;
}

const char* const kCutShort = "Its last line stops without a line end: the file was cut short.";

// The links of every cell, one cell a line.
std::string AllLinks(CData& statement) {
    std::string all;
    for (const auto& cell : CLinks::CellNames()) {
        auto& list = *statement.Links()->Item(cell);
        for (int i = 1; i <= list.Count(); ++i) all += cell + " " + list.Item(i)->code() + "\n";
    }
    return all;
}

// The example business in a program folder of its own, its setup in place.
class DamagedFilesTest : public testsupport::UiTest {
protected:
    DamagedFilesTest() {
        fs::create_directories(home_.path() / "Setup");
        fs::copy_file(Example().substr(0, Example().rfind('/')) + "/Setup/" + kBusinessSetup,
                      Setup());
    }

    fs::path Setup() const { return home_.path() / "Setup" / kBusinessSetup; }
    fs::path Home() const { return home_.path(); }

    std::shared_ptr<CData> data = std::make_shared<CData>();

private:
    testsupport::TempFolder home_;
    testsupport::ScopedProgramFolder programFolder_{home_.path()};
};

}  // namespace

TEST_F(DamagedFilesTest, EveryFileShippedEndsItsLastLine) {
    std::vector<fs::path> files = {Example()};
    for (const auto& entry : fs::recursive_directory_iterator(testsupport::FixturePath("")))
        if (entry.is_regular_file() &&
            (entry.path().extension() == ".txt" || entry.path().extension() == ".bas" ||
             entry.path().extension() == ".bak"))
            files.push_back(entry.path());
    for (const auto& file : files) {
        const std::string text = Contents(file);
        if (text.empty() || file.parent_path().filename() == "damaged" ||
            file.filename() == "expected.txt")
            continue;
        EXPECT_EQ(text.back(), '\n') << file;
    }
}

TEST_F(DamagedFilesTest, AFileCutShortIsRefusedAndTheSetupIsUntouched) {
    const std::string setup = Contents(Setup());
    for (const char* name : {"cut-in-d0.txt", "cut-in-h1.txt"}) {
        ui().boxes.clear();
        auto statement = std::make_shared<CData>();
        EXPECT_FALSE(statement->ReadFile(Damaged(name))) << name;
        EXPECT_EQ(ui().Texts(), std::vector<std::string>{DamagedMessage(Damaged(name), kCutShort)});
        EXPECT_EQ(Contents(Setup()), setup);
    }
}

// A backup cut at a line end before its values holds its document header and what a backup
// writes before them (its links, the lines it keeps, or either): it is refused whichever way it
// is opened, in one box naming it, and nothing of it reaches a statement or the setup. Started
// on as a data file, it would show its links over no values, and its setup would be saved from
// it. (A data file may bring a document header of its own, without a backup's links.)
TEST_F(DamagedFilesTest, ABackupCutAtALineEndBeforeItsValuesIsRefusedWhicheverWayItIsOpened) {
    const std::string cut = Damaged("backup-cut-before-values.bak");
    // The cut backup less its lines of a record code.
    auto without = [&](const std::string& code, const std::string& name) {
        std::string text;
        std::istringstream lines(Contents(cut));
        for (std::string line; std::getline(lines, line);)
            if (!line.starts_with(code + "\t")) text += line + "\n";
        const fs::path file = Home() / name;
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    };
    const std::string setup = Contents(Setup());
    for (const std::string& file :
         {cut, Damaged("backup-cut-in-links.bak"), without("K0", "links-alone.bak"),
          without("L0", "kept-lines-alone.bak")}) {
        for (const bool restored : {false, true}) {
            SCOPED_TRACE(file + (restored ? " restored" : " started on"));
            ui().boxes.clear();
            auto statement = std::make_shared<CData>();
            if (restored) statement->Clear();
            EXPECT_FALSE(statement->ReadFile(file, restored));
            EXPECT_EQ(ui().Texts(), std::vector<std::string>{CutBeforeValuesMessage(file)});
            EXPECT_EQ(statement->Company()->CompanyName(), "");
            EXPECT_EQ(statement->Persists()->Count1H(), 0);
            EXPECT_EQ(Contents(Setup()), setup);
        }
    }
}

// A backup holds a value line for each cell: one cut at a line end anywhere among them is
// refused, naming the file, before anything of the statement changes. So is every file the
// read refuses, read into a statement that already held one (a file that stops short, one of
// another format version, one without a statement date or an active period, one read as a
// backup that is none): the statement stays as it was, its records, links, values and
// findings.
TEST_F(DamagedFilesTest, ARefusedFileLeavesTheStatementAsItWas) {
    const std::string whole =
        Contents(testsupport::FixturePath("e2e/backup-ias-j-varied-instalments/statement.bak"));
    const std::size_t firstValue = whole.find("\nV0\t") + 1;
    const std::size_t lastValue = whole.rfind("\nV0\t") + 1;
    const std::size_t middleValue = whole.find("\nV0\tW1\t") + 1;
    ASSERT_LT(firstValue, middleValue);
    ASSERT_LT(middleValue, lastValue);
    // The backup up to `end`, a line end.
    auto cutAt = [&](std::size_t end, const std::string& name) {
        const fs::path file = Home() / name;
        std::ofstream(file, std::ios::binary) << whole.substr(0, end);
        return file.string();
    };
    auto lineEnd = [&](std::size_t at) { return whole.find('\n', at) + 1; };
    const std::string kCutAmongValues = "It lacks some of its statement values.";
    const auto model = [](const char* name) {
        return testsupport::FixturePath(std::string("model/") + name).string();
    };
    const struct {
        std::string file;
        bool backupOnly;
        std::string message;
    } cases[] = {
        {cutAt(lineEnd(firstValue), "first-value.bak"), true,
         DamagedMessage(Home() / "first-value.bak", kCutAmongValues)},
        {cutAt(lineEnd(middleValue), "middle-value.bak"), true,
         DamagedMessage(Home() / "middle-value.bak", kCutAmongValues)},
        {cutAt(lastValue, "all-but-the-last-value.bak"), false,
         DamagedMessage(Home() / "all-but-the-last-value.bak", kCutAmongValues)},
        {Damaged("backup-cut-in-links.bak"), true,
         CutBeforeValuesMessage(Damaged("backup-cut-in-links.bak"))},
        {Damaged("cut-in-d0.txt"), false, DamagedMessage(Damaged("cut-in-d0.txt"), kCutShort)},
        {model("wrong-version.txt"), false,
         "The file " + model("wrong-version.txt") +
             " is of a format unrecognised by Brenmoor Quorvan.\r\n\r\nBrenmoor Quorvan "
             "requires Quorvan version 9 formatted files."},
        {Damaged("bad-date.txt"), false,
         "The file " + Damaged("bad-date.txt") +
             " has no statement date that can be read, and has not been read."},
        {model("no-active-period.txt"), false,
         "The BAS file has no active reporting period.\r\n\r\nThe file " +
             model("no-active-period.txt") + " has not been read."},
        {model("backup-without-h5.bak"), true,
         DamagedMessage(model("backup-without-h5.bak"),
                        "It holds a backup's statement values or stored 1H amounts, but not the "
                        "document header every backup has.")},
        {model("quarterly-bas.txt"), true,
         "The file " + model("quarterly-bas.txt") + " is not a proper Brenmoor Quorvan data file."},
    };
    ASSERT_TRUE(data->ReadFile(Example()));
    auto held = [&] {
        std::ostringstream out;
        statementdump::PrintStatement(*data, out);
        return out.str() + data->Company()->CompanyName() + " " +
               std::to_string(data->Accounts()->Count()) + " " +
               std::to_string(data->GSTTaxCodes()->Count()) + " " +
               std::to_string(data->IsBackup()) + "\n" + AllLinks(*data);
    };
    const std::string before = held();
    ASSERT_NE(AllLinks(*data), "");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ui().boxes.clear();
        EXPECT_FALSE(data->ReadFile(c.file, c.backupOnly));
        EXPECT_EQ(ui().Texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(held(), before);
    }
}

// A backup holds a value for each cell: what stands after its values takes nothing from it. A
// line end added by an editor, a stored 1H amount, a kept setup line or a line of a code the
// reader passes by, after the values, leave the backup whole, and it is restored with them.
TEST_F(DamagedFilesTest, LinesAfterABackupsValuesLeaveItWhole) {
    const std::string whole =
        Contents(testsupport::FixturePath("e2e/backup-ias-j-varied-instalments/statement.bak"));
    for (const char* after : {"", "\r\n", "\r\n\r\n", "P0\t31/03/2026\t2500\t\r\n",
                              "K0\tD3\t9-9999\t\t\t\r\n", "ZZ\tan unknown record\r\n"}) {
        SCOPED_TRACE(after);
        ui().boxes.clear();
        const fs::path file = Home() / "whole.bak";
        std::ofstream(file, std::ios::binary) << whole + after;
        auto restored = std::make_shared<CData>();
        restored->Clear();
        EXPECT_TRUE(restored->ReadFile(file.string(), true));
        EXPECT_EQ(ui().Texts(), std::vector<std::string>{});
        EXPECT_EQ(restored->Values()->Item("9")->Value(), "24,140");
    }
}

// A backup given as the data file (a file manager's Open With, the command line) is the backup
// its document header says it is: read with its values, as a restore reads it, never as a
// statement of zeros that the next backup would be saved over the good one with.
TEST_F(DamagedFilesTest, ABackupReadAsADataFileIsReadAsTheBackupItIs) {
    const std::string backup =
        testsupport::FixturePath("e2e/backup-ias-j-varied-instalments/statement.bak").string();
    auto dump = [](CData& statement) {
        std::ostringstream out;
        statementdump::PrintStatement(statement, out);
        return out.str() + AllLinks(statement) + statement.Header_Document()->DocumentID();
    };
    auto restored = std::make_shared<CData>();
    restored->Clear();
    ASSERT_TRUE(restored->ReadFile(backup, true));
    ASSERT_TRUE(data->ReadFile(backup));
    EXPECT_EQ(ui().Texts(), std::vector<std::string>{});
    EXPECT_TRUE(data->IsBackup());
    EXPECT_EQ(data->Values()->Item("9")->Value(), "24,140");
    EXPECT_EQ(dump(*data), dump(*restored));
    // Its own backup holds the values it was read with.
    const fs::path again = Home() / "again.bak";
    ASSERT_TRUE(data->WriteFile(again.string()));
    auto reread = std::make_shared<CData>();
    ASSERT_TRUE(reread->ReadFile(again.string(), true));
    EXPECT_EQ(dump(*reread), dump(*restored));
}

TEST_F(DamagedFilesTest, AFileThatIsNotTextOfThisProgramIsToldSoAtItsFirstLine) {
    for (const char* name : {"utf16.txt", "nul-in-h0.txt"}) {
        ui().boxes.clear();
        EXPECT_FALSE(data->ReadFile(Damaged(name))) << name;
        EXPECT_EQ(ui().Texts(),
                  std::vector<std::string>{"The file " + Damaged(name) +
                                           " is not a proper Brenmoor Quorvan data file."});
    }
}

// A data file or setup that an editor saved with a UTF-8 byte order mark is read as the same
// file without it.
TEST_F(DamagedFilesTest, AByteOrderMarkIsSteppedPast) {
    auto dump = [](CData& statement) {
        std::ostringstream out;
        statementdump::PrintStatement(statement, out);
        return out.str() + statement.Company()->CompanyName() + "\n" + AllLinks(statement);
    };
    ASSERT_TRUE(data->ReadFile(Example()));
    const std::string plain = dump(*data);
    ASSERT_NE(AllLinks(*data), "");
    auto marked = std::make_shared<CData>();
    EXPECT_TRUE(marked->ReadFile(testsupport::FixturePath("model/utf8-bom.txt").string()));
    EXPECT_EQ(ui().Texts(), std::vector<std::string>{});
    EXPECT_EQ(dump(*marked), plain);

    fs::permissions(Setup(), fs::perms::owner_write, fs::perm_options::add);
    const std::string setup = Contents(Setup());
    std::ofstream(Setup(), std::ios::binary) << "\xEF\xBB\xBF" + setup;
    auto markedSetup = std::make_shared<CData>();
    EXPECT_TRUE(markedSetup->ReadFile(Example()));
    EXPECT_EQ(ui().Texts(), std::vector<std::string>{});
    EXPECT_EQ(dump(*markedSetup), plain);
}

// A large file without line ends stops at the first line's cap: one message, after reading no
// more of the file than the reader's blocks around the first line's cap (no look through the
// whole file first), with memory bounded by the cap (the reader's own test measures that).
TEST_F(DamagedFilesTest, AFileWithoutLineEndsIsRefusedAtItsFirstLine) {
    const fs::path file = Home() / "f.bin";
    std::ofstream(file).close();
    fs::resize_file(file, 64u << 20);
    const long long before = testsupport::BytesRead();
    EXPECT_FALSE(data->ReadFile(file.string()));
    const long long read = testsupport::BytesRead() - before;
    ASSERT_GE(before, 0);
    EXPECT_LE(read, 4 * static_cast<long long>(platform::LineReader::kMaxLineBytes) + 4096)
        << "bytes read of a file of " << (64 << 20);
    EXPECT_EQ(
        ui().Texts(),
        std::vector<std::string>{DamagedMessage(
            file.string(), "It holds a line longer than any record of a Brenmoor Quorvan file.")});
}

TEST_F(DamagedFilesTest, AnImportThatIsNotASetupLeavesTheStatementAndItsSetupAsTheyWere) {
    ASSERT_TRUE(data->ReadFile(Example()));
    ASSERT_TRUE(data->WriteFileSetups());
    const std::string setup = Contents(Setup());
    const std::string links = AllLinks(*data);
    const std::string g2 = data->Values()->Item("G2")->Value();
    ASSERT_NE(links, "");

    const std::string cut = (Home() / "cut.bas").string();
    { std::ofstream(cut, std::ios::binary) << setup.substr(0, setup.size() / 2); }
    // The data file itself, chosen by mistake: it names the company and links nothing.
    for (const std::string& name : {Damaged("random.bas"), cut, Example()}) {
        ui().boxes.clear();
        data->ReadFileSetups(name, true);
        data->Refresh();
        EXPECT_EQ(ui().boxes.size(), 1u) << name;
        EXPECT_EQ(AllLinks(*data), links) << name;
        EXPECT_EQ(data->Values()->Item("G2")->Value(), g2) << name;
    }
    ASSERT_TRUE(data->WriteFileSetups());
    EXPECT_EQ(Contents(Setup()), setup);
}

// Whether a file names the company matters only where it links nothing, wherever its links
// stand: a setup naming the company with its links far from its end is merged, and the same
// file without its links is refused.
TEST_F(DamagedFilesTest, ASetupNamingTheCompanyIsMergedWhereverItsLinksStand) {
    ASSERT_TRUE(data->ReadFile(Example()));
    ASSERT_TRUE(data->WriteFileSetups());
    const std::string links = AllLinks(*data);
    ASSERT_NE(links, "");
    std::istringstream setup(Contents(Setup()));
    std::string first, line, linkLines, otherLines;
    std::getline(setup, first);
    while (std::getline(setup, line))
        (line.rfind("L0\t", 0) == 0 ? linkLines : otherLines) += line + "\n";
    std::string tail;
    for (int i = 0; i < 100; ++i) tail += "D3\t9-" + std::to_string(1000 + i) + "\t\t\t\n";
    // The company line of the data file itself.
    std::istringstream example(Contents(Example()));
    std::string company;
    while (std::getline(example, company) && company.rfind("H1\t", 0) != 0) {
    }
    const std::string naming = first + "\n" + company + "\n";
    const std::string linkedEarly = (Home() / "linked-early.bas").string();
    const std::string unlinked = (Home() / "unlinked.bas").string();
    { std::ofstream(linkedEarly, std::ios::binary) << naming + linkLines + otherLines + tail; }
    { std::ofstream(unlinked, std::ios::binary) << naming + otherLines + tail; }

    data->Links()->Clear();
    ui().boxes.clear();
    data->ReadFileSetups(linkedEarly, true);
    EXPECT_EQ(AllLinks(*data), links);
    EXPECT_EQ(ui().Texts(), std::vector<std::string>{});

    data->ReadFileSetups(unlinked, true);
    EXPECT_EQ(ui().boxes.size(), 1u);
    EXPECT_EQ(AllLinks(*data), links);
}

// The business's own setup refused at reading: the statement holds none of its links, so the
// save made on leaving keeps that file (the last setup saved is written as ever). Cut short,
// it is not written over even by a save the user points at it, which says so: the stored 1H
// amounts it may hold past what could be read would be lost.
TEST_F(DamagedFilesTest, ASetupRefusedAtReadingIsNotSavedOverOnItsOwn) {
    fs::permissions(Setup(), fs::perms::owner_write, fs::perm_options::add);
    const std::string whole = Contents(Setup());
    { std::ofstream(Setup(), std::ios::binary) << whole.substr(0, whole.size() / 2); }
    const std::string cut = Contents(Setup());
    ASSERT_TRUE(data->ReadFile(Example()));
    ASSERT_EQ(ui().boxes.size(), 1u);
    EXPECT_EQ(AllLinks(*data), "");

    // Left alone is no failure, but the answer does not call it written.
    const auto writes = data->WriteFileSetups();
    EXPECT_TRUE(writes);
    ASSERT_EQ(writes.files.size(), 2u);
    EXPECT_EQ(writes.files[0].file.filename(), Setup().filename());
    EXPECT_EQ(writes.files[0].result, SetupFileResult::LeftAsRefused);
    EXPECT_EQ(writes.files[1].file.filename(), "Default.bas");
    EXPECT_EQ(writes.files[1].result, SetupFileResult::Written);
    EXPECT_EQ(Contents(Setup()), cut);
    EXPECT_TRUE(fs::exists(Home() / "Setup" / "Default.bas"));

    ui().boxes.clear();
    EXPECT_FALSE(data->WriteFileSetups(Setup().string()));
    EXPECT_EQ(Contents(Setup()), cut);
    EXPECT_EQ(ui().boxes.size(), 1u);
}

// Any line of a setup may be kept whole and carried in a backup behind a record code: a line too
// long for a backup to carry so is refused where the setup is read, as a line longer than any
// record is, so that whatever the program writes of a setup it reads back.
TEST_F(DamagedFilesTest, WhatTheProgramWritesOfALongSetupLineItReadsBack) {
    fs::permissions(Setup(), fs::perms::owner_write, fs::perm_options::add);
    const std::string setup = Contents(Setup());
    const std::size_t links = setup.find("L0\t");
    ASSERT_NE(links, std::string::npos);
    const std::size_t longest = KeptSetupLines::kLongestSetupLine;
    ASSERT_EQ(longest, platform::LineReader::kMaxLineBytes - 3);
    for (const std::size_t length : {longest, longest + 1, platform::LineReader::kMaxLineBytes}) {
        SCOPED_TRACE(length);
        // The setup line of an account the data file lacks, which the statement keeps.
        const std::string line = "D3\t9-9999\t" + std::string(length - 12, 'x') + "\t\t";
        ASSERT_EQ(line.size(), length);
        std::ofstream(Setup(), std::ios::binary)
            << setup.substr(0, links) + line + "\r\n" + setup.substr(links);
        ui().boxes.clear();
        auto statement = std::make_shared<CData>();
        ASSERT_TRUE(statement->ReadFile(Example()));
        const bool kept = length <= longest;
        EXPECT_EQ(ui().Texts(),
                  kept
                      ? std::vector<std::string>{}
                      : std::vector<std::string>{DamagedMessage(
                            Setup(),
                            "It holds a line longer than any record of a Brenmoor Quorvan file.")});
        const fs::path backup = Home() / ("long-" + std::to_string(length) + ".bak");
        ASSERT_TRUE(statement->WriteFile(backup.string()));
        ui().boxes.clear();
        auto restored = std::make_shared<CData>();
        restored->Clear();
        EXPECT_TRUE(restored->ReadFile(backup.string(), true));
        // The setup written of the restored statement holds the line kept, and reads back.
        const fs::path written = Home() / ("long-" + std::to_string(length) + ".bas");
        ASSERT_TRUE(restored->WriteFileSetups(written.string()));
        EXPECT_EQ(Contents(written).find(line) != std::string::npos, kept);
        // (A restored statement of no links keeps "Default.bas" where it held some.)
        ui().boxes.clear();
        restored->ReadFileSetups(written.string(), true);
        EXPECT_EQ(ui().Texts(), std::vector<std::string>{});
    }
}

// The amounts of a setup take the place of those stored under their dates: the merge looks each
// date up in an index, so the dates it reads grow with the list, the first import and the same
// one again alike.
TEST_F(DamagedFilesTest, ManyStoredAmountsMergeInWorkThatGrowsWithTheList) {
    ASSERT_TRUE(data->ReadFile(Example()));
    auto merge = [&](int count) {
        std::string lines = Contents(Setup());
        platform::Date date{1900, 1, 1};
        for (int i = 0; i < count; ++i)
            lines += "P0\t" + platform::FormatShortDate(date.AddDays(i % (count / 2))) + "\t" +
                     std::to_string(i) + "\t\r\n";
        const fs::path file = Home() / ("amounts-" + std::to_string(count) + ".bas");
        std::ofstream(file, std::ios::binary) << lines;
        data->Persists()->Clear();
        const std::uint64_t before = records::storedAmountDates.Steps();
        data->ReadFileSetups(file.string(), true);
        data->ReadFileSetups(file.string(), true);
        const std::uint64_t read = records::storedAmountDates.Steps() - before;
        // Every date came twice, with two amounts: both are held, once.
        EXPECT_EQ(data->Persists()->Count1H(), count);
        EXPECT_EQ(data->Persists()->Sum1H(platform::FormatShortDate(date)).ToDouble(), count / 2);
        return read;
    };
    // Four times the lines: a look through the list for each line would read sixteen times as
    // many dates.
    const std::uint64_t small = merge(1000);
    const std::uint64_t large = merge(4000);
    EXPECT_LE(large, 5 * small) << small << " dates read for 1,000 lines, " << large
                                << " for 4,000";
}

// However many of its lines are bad, a damaged file gives at most three boxes, and a single bad
// line one: the first two bad lines show theirs, the rest are summed up in one message, or the
// file is refused with one message of its own.
TEST_F(DamagedFilesTest, NoDamagedFileShowsMoreThanThreeBoxes) {
    ASSERT_TRUE(data->ReadFile(Example()));
    const fs::path backup = Home() / "bad-values.bak";
    ASSERT_TRUE(data->WriteFile(backup.string()));
    // Every cell's value in the backup made unreadable.
    std::string lines = Contents(backup);
    int badValues = 0;
    for (auto at = lines.find("\nV0\t"); at != std::string::npos; at = lines.find("\nV0\t", at)) {
        at = lines.find('\t', at + 4) + 1;
        lines.insert(at, "x");
        ++badValues;
    }
    fs::permissions(backup, fs::perms::owner_write, fs::perm_options::add);
    std::ofstream(backup, std::ios::binary) << lines;
    ASSERT_GT(badValues, 3);

    struct Case {
        std::string file;
        bool backupOnly;
        std::size_t boxes;
    };
    const Case cases[] = {
        {Damaged("bad-number-in-d0.txt"), false, 1},
        {Damaged("bad-date.txt"), false, 1},  // the refusal, naming the file and the cause
        {testsupport::FixturePath("model/bad-lines.txt").string(), false, 3},
        {backup.string(), true, 1},  // the amounts refused, named in one box
    };
    for (const auto& c : cases) {
        ui().boxes.clear();
        std::make_shared<CData>()->ReadFile(c.file, c.backupOnly);
        EXPECT_EQ(ui().boxes.size(), c.boxes) << c.file;
        if (ui().boxes.size() != c.boxes)
            for (const auto& text : ui().Texts()) ADD_FAILURE() << text;
    }
}

// A data file or backup whose statement date does not read is refused in one box naming the
// file and the cause, without the company line's own box before it.
TEST_F(DamagedFilesTest, AMissingStatementDateIsSaidOnceInPlainWords) {
    const std::string whole =
        Contents(testsupport::FixturePath("e2e/backup-ias-j-varied-instalments/statement.bak"));
    const std::string date = "\t31/12/2025\t";
    ASSERT_NE(whole.find(date), std::string::npos);
    const fs::path backup = Home() / "bad-date.bak";
    std::ofstream(backup, std::ios::binary)
        << std::string(whole).replace(whole.find(date), date.size(), "\t31/13/2025\t");
    for (const auto& [name, backupOnly] :
         {std::pair{Damaged("bad-date.txt"), false}, std::pair{backup.string(), true}}) {
        ui().boxes.clear();
        EXPECT_FALSE(std::make_shared<CData>()->ReadFile(name, backupOnly));
        EXPECT_EQ(ui().Texts(),
                  std::vector<std::string>{"The file " + name +
                                           " has no statement date that can be read, and has not "
                                           "been read."});
    }
}

// A Setup folder that is not a folder: the box names it and says what is wrong with it.
TEST_F(DamagedFilesTest, ASetupFolderThatIsNoFolderIsNamed) {
    const fs::path folder = Home() / "Setup";
    struct Case {
        const char* what;
        void (*make)(const fs::path&);
        std::string why;
    };
    const Case cases[] = {
        {"a file", [](const fs::path& at) { std::ofstream(at) << "not a folder"; },
         "is a file, not a folder"},
        {"a link that leads nowhere", [](const fs::path& at) { fs::create_symlink("gone", at); },
         "is a link to gone, which is not a folder"},
    };
    for (const auto& c : cases) {
        fs::remove_all(folder);
        c.make(folder);
        ui().boxes.clear();
        EXPECT_FALSE(std::make_shared<CData>()->ReadFile(Example())) << c.what;
        ASSERT_EQ(ui().boxes.size(), 1u) << c.what;
        EXPECT_NE(ui().Texts()[0].find("the folder " + folder.string() + " " + c.why),
                  std::string::npos)
            << ui().Texts()[0];
    }
}

// A folder where the setup file should be is named; one failure shows one box even though two
// setups are written.
TEST_F(DamagedFilesTest, AFolderInTheWayOfTheSetupIsNamedOnce) {
    ASSERT_TRUE(data->ReadFile(Example()));
    const std::string setup = Contents(Setup());
    const fs::path chosen = Home() / "Mine.bas";
    fs::create_directories(chosen);
    ui().boxes.clear();
    const auto writes = data->WriteFileSetups(chosen.string());
    EXPECT_FALSE(writes);
    ASSERT_EQ(writes.files.size(), 2u);
    EXPECT_EQ(writes.files[0].result, SetupFileResult::Failed);
    EXPECT_EQ(writes.files[1].result, SetupFileResult::Written);
    ASSERT_EQ(ui().boxes.size(), 1u);
    EXPECT_NE(ui().Texts()[0].find("a folder is in the way of the file " + chosen.string()),
              std::string::npos)
        << ui().Texts()[0];
    EXPECT_EQ(Contents(Setup()), setup);
}

// A setup the user may not read is said to be so, naming it, not taken for a missing file.
TEST_F(DamagedFilesTest, ASetupThatMayNotBeReadIsSaidToBe) {
    fs::permissions(Setup(), fs::perms::none);
    testsupport::WithoutAccessOverride asAUser;
    if (std::ifstream(Setup()).is_open()) GTEST_SKIP() << "this user reads past the permissions";
    EXPECT_TRUE(data->ReadFile(Example()));
    EXPECT_EQ(ui().Texts(),
              std::vector<std::string>{testsupport::ErrorBoxText(
                  70, "Permission denied: " + Setup().string(), "CData:ReadFileSetups")});
}

// The business's setup there but not to be read: the read names it and why (never the question
// of a new business, which is for a setup that is missing), and a save leaves it alone keeping
// that reason.
TEST_F(DamagedFilesTest, ASetupThatCannotBeReadIsNamedWithWhyAndKeptFromTheSave) {
    const auto name = Setup().string();
    const struct Case {
        const char* what;
        void (*place)(const fs::path& setup);
        std::string box;
        std::string refusal;
    } cases[] = {
        {"a loop of links",
         [](const fs::path& setup) { fs::create_symlink(setup.filename(), setup); },
         testsupport::ErrorBoxText(76,
                                   "Path not found: " + name +
                                       " is a symbolic link that leads round in a loop, never "
                                       "to a file.",
                                   "CData:ReadFileSetups"),
         "is a symbolic link that leads round in a loop, never to a file"},
        {"a folder", [](const fs::path& setup) { fs::create_directory(setup); },
         testsupport::ErrorBoxText(75,
                                   "Path/File access error: " + name + " is a folder, not a file.",
                                   "CData:ReadFileSetups"),
         "is a folder, not a file"},
        {"a file of mode 000",
         [](const fs::path& setup) {
             std::ofstream(setup) << "H0\r\n";
             fs::permissions(setup, fs::perms::none);
         },
         testsupport::ErrorBoxText(70, "Permission denied: " + name, "CData:ReadFileSetups"),
         "may not be read"},
    };
    // "Default.bas", the business's last save, holds its 22 links, which the statement lacks:
    // it is kept as it stood, and the save says so.
    const fs::path lastSaved = Home() / "Setup" / "Default.bas";
    const fs::path keptCopy = Home() / "Setup" / "Default kept.bas";
    const std::string links = Contents(Setup());
    for (const Case& c : cases) {
        fs::remove(keptCopy);
        fs::remove(lastSaved);
        std::ofstream(lastSaved, std::ios::binary) << links;
        fs::remove(Setup());
        c.place(Setup());
        testsupport::WithoutAccessOverride asAUser;
        ui().boxes.clear();
        auto statement = std::make_shared<CData>();
        ASSERT_TRUE(statement->ReadFile(Example())) << c.what;
        EXPECT_EQ(ui().Texts(), std::vector<std::string>{c.box}) << c.what;
        ui().boxes.clear();
        const auto writes = statement->WriteFileSetups();
        ASSERT_EQ(writes.files.size(), 2u) << c.what;
        EXPECT_EQ(writes.files[0].result, SetupFileResult::LeftAsRefused) << c.what;
        EXPECT_EQ(writes.files[0].refusal, c.refusal) << c.what;
        EXPECT_EQ(writes.files[1].result, SetupFileResult::Written) << c.what;
        EXPECT_EQ(ui().Texts(), std::vector<std::string>{testsupport::KeptBox(lastSaved, 22, {})})
            << c.what;
        EXPECT_EQ(Contents(keptCopy), links) << c.what;
        fs::remove_all(Setup());
    }
}

// A name that is a chain of links without end is named with its loop, reading or writing.
TEST_F(DamagedFilesTest, ALinkLoopIsNamedAsOne) {
    ASSERT_TRUE(data->ReadFile(Example()));
    const fs::path loop = Home() / "Loop.bak";
    fs::create_symlink("Loop.bak", loop);
    const std::string named = "Path not found: " + loop.string() +
                              " is a symbolic link that leads round in a loop, never to a file.";
    ui().boxes.clear();
    EXPECT_FALSE(std::make_shared<CData>()->ReadFile(loop.string()));
    EXPECT_EQ(ui().Texts(),
              std::vector<std::string>{testsupport::ErrorBoxText(76, named, "CData:ReadFile")});
    ui().boxes.clear();
    EXPECT_FALSE(data->WriteFile(loop.string()));
    EXPECT_EQ(ui().Texts(),
              std::vector<std::string>{testsupport::ErrorBoxText(76, named, "CData:WriteFile")});

    // The business's own setup as a loop: saving it names the file and the loop.
    fs::remove(Setup());
    fs::create_symlink(kBusinessSetup, Setup());
    ui().boxes.clear();
    EXPECT_FALSE(data->WriteFileSetups());
    ASSERT_FALSE(ui().boxes.empty());
    EXPECT_NE(ui().Texts()[0].find(Setup().string() + " is a symbolic link that leads round in a "
                                                      "loop"),
              std::string::npos)
        << ui().Texts()[0];
}
