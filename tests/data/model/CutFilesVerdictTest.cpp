// One verdict for a file whichever way it comes in: every line-end cut, every single line
// removed and every line run into the one before, of a backup, an annual backup, a data file
// and a setup, given at the start, restored (File > Restore Data), imported (File > Import
// Setup & Links) and read as the business's setup at the start, is taken or refused as what the
// spoiled file keeps says it must be, in the words each refusal has. A backup that lacks any of
// its header lines or values is refused at every door; one taken shows the intact backup's
// figures, cell for cell.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/cells/CellIds.h"
#include "data/model/CData.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "tests/support/ModelFiles.h"
#include "tests/support/ScopedProgramFolder.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;
namespace fs = std::filesystem;

namespace {

// A file's lines, each with its line end.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at + 1));
        at = end + 1;
    }
    return lines;
}

bool IsOf(const std::string& line, const char* code) { return line.starts_with(code); }

int LinkCount(CData& statement) {
    int count = 0;
    for (const auto& cell : CLinks::CellNames()) count += statement.Links()->Item(cell)->Count();
    return count;
}

// Every cell's figure as the statement shows it.
std::string Figures(CData& statement) {
    std::string figures;
    for (const auto name : kCellNames)
        figures += std::string(name) + "=" +
                   statement.Values()->Item(std::string(name))->FormatedValue() + "\n";
    return figures;
}

// One way a file is spoiled: its lines, and where two were run into one, which (0-based).
struct Spoiled {
    std::string what;
    std::vector<std::string> lines;
    std::optional<std::size_t> joined = std::nullopt;
};

std::string WithoutLineEnd(const std::string& line) {
    std::string text = line;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

// Every line-end cut, every single line removed, every line run into the one before.
std::vector<Spoiled> SpoiledOf(const std::vector<std::string>& lines) {
    std::vector<Spoiled> spoiled;
    for (std::size_t count = 1; count < lines.size(); ++count)
        spoiled.push_back({"cut after line " + std::to_string(count),
                           {lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(count)}});
    for (std::size_t gone = 0; gone < lines.size(); ++gone) {
        Spoiled removed{"line " + std::to_string(gone + 1) + " removed", lines};
        removed.lines.erase(removed.lines.begin() + static_cast<std::ptrdiff_t>(gone));
        spoiled.push_back(std::move(removed));
    }
    for (std::size_t next = 1; next < lines.size(); ++next) {
        Spoiled run{"line " + std::to_string(next + 1) + " run into the one before", lines,
                    next - 1};
        run.lines[next - 1] = WithoutLineEnd(lines[next - 1]) + lines[next];
        run.lines.erase(run.lines.begin() + static_cast<std::ptrdiff_t>(next));
        spoiled.push_back(std::move(run));
    }
    return spoiled;
}

// What a spoiled file keeps of the lines that decide its verdict.
struct Kept {
    bool product = false;
    bool company = false;
    bool everySectionHeader = false;
    bool documentHeader = false;
    bool links = false;
    bool keptLines = false;
    bool storedAmounts = false;
    std::size_t values = 0;
    std::size_t linkLines = 0;
    // Two lines run into one, as the file holds it, and its number.
    std::optional<std::string> joined = std::nullopt;
    std::size_t joinedNumber = 0;
};

Kept KeptOf(const Spoiled& file) {
    Kept kept;
    const auto& lines = file.lines;
    kept.product = !lines.empty() && IsOf(lines[0], "H0\t");
    bool sections[4] = {};
    for (const std::string& line : lines) {
        kept.company = kept.company || IsOf(line, "H1\t");
        for (int i = 0; i < 4; ++i)
            sections[i] = sections[i] || IsOf(line, (std::string("H") + "2347"[i] + "\t").c_str());
        kept.documentHeader = kept.documentHeader || IsOf(line, "H5\t");
        kept.keptLines = kept.keptLines || IsOf(line, "K0\t");
        kept.storedAmounts = kept.storedAmounts || IsOf(line, "K0\tP0\t");
        if (IsOf(line, "L0\t")) ++kept.linkLines;
        if (IsOf(line, "V0\t")) ++kept.values;
    }
    kept.everySectionHeader = sections[0] && sections[1] && sections[2] && sections[3];
    kept.links = kept.linkLines > 0;
    if (file.joined) {
        kept.joined = WithoutLineEnd(lines[*file.joined]);
        kept.joinedNumber = *file.joined + 1;
    }
    return kept;
}

// The verdict of one way in: taken, or refused in one box of these words (any words where the
// test does not say which). `orRefusedAs`: where the verdict rests on the form the file's own
// header lines give, refused in these words is as right as taken.
struct Verdict {
    bool taken = false;
    std::string words = {};
    std::string orRefusedAs = {};
};

class CutFilesVerdictTest : public testsupport::UiTest {
protected:
    CutFilesVerdictTest() {
        fs::create_directories(Home() / "Setup");
        fs::copy_file(ExampleSetup(), Home() / "Setup" / ExampleSetup().filename());
        fs::copy_file(AnnualSetup(), Home() / "Setup" / AnnualSetup().filename());
    }

    static fs::path ExampleData() {
        return fs::path(QUORVAN_EXAMPLES_DIR) / "wattlebrook-joinery.txt";
    }
    static fs::path ExampleSetup() {
        return fs::path(QUORVAN_EXAMPLES_DIR) / "Setup" / "53004085260001.bas";
    }
    static fs::path AnnualData() {
        return testsupport::FixturePath("e2e/annual-p-gst-instalments/statement.txt");
    }
    static fs::path AnnualSetup() {
        return testsupport::FixturePath(
            "e2e/annual-p-gst-instalments/home/Setup/14260718459001.bas");
    }
    fs::path Home() const { return home_.path(); }

    // The backup of the statement of a data file, as File > Backup Data writes it.
    std::string BackupOf(const fs::path& data, const std::string& name) {
        auto statement = std::make_shared<CData>();
        EXPECT_TRUE(statement->ReadFile(data.string()));
        const fs::path backup = Home() / name;
        EXPECT_TRUE(statement->WriteFile(backup.string()));
        return testsupport::FileText(backup);
    }

    static std::string Damaged(const fs::path& file, const std::string& why) {
        return "The file " + file.string() + " is damaged and has not been read.\r\n\r\n" + why;
    }
    static std::string NotASetup(const fs::path& file) {
        return "The file " + file.string() +
               " is not a Brenmoor Quorvan setup file and has not been imported.";
    }
    static std::string LackingHeaders(const fs::path& file, const std::string& kind) {
        return Damaged(file, "It lacks some of the header lines every " + kind + " has.");
    }
    // The line as the message shows it: its fields apart by a blank, cut where it runs long.
    static std::string LineNotRead(const fs::path& file, const Kept& kept) {
        std::string shown;
        std::size_t characters = 0;
        for (const char c : *kept.joined) {
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && ++characters > 60) {
                shown += "...";
                break;
            }
            shown += c == '\t' ? ' ' : c;
        }
        if (!shown.ends_with("..."))
            while (!shown.empty() && shown.back() == ' ') shown.pop_back();
        return Damaged(file, "This line could not be read as it stands:\r\nLine " +
                                 std::to_string(kept.joinedNumber) + ": " + shown);
    }

    // A backup cut before its values, told by what it holds of what a backup writes before them.
    static std::string CutBeforeValues(const fs::path& file, const Kept& kept) {
        const std::string found = kept.links && kept.keptLines ? "the links and setup lines"
                                  : kept.links                 ? "the links"
                                                               : "the setup lines";
        return "The file " + file.string() +
               " has not been read: it reads as a backup cut short before its statement "
               "values.\r\n\r\nIt holds a document header and " +
               found + " a backup writes before its values, but no statement values.";
    }

    // What every door makes of what only a backup holds: nothing where the file holds none of
    // it; else a whole backup taken, or one that lacks a line of it refused.
    std::optional<Verdict> BackupVerdict(const Kept& kept, std::size_t allValues,
                                         const fs::path& file) {
        if (!kept.documentHeader) {
            if (kept.values == 0 && !kept.storedAmounts) return std::nullopt;
            return Verdict{false, Damaged(file,
                                          "It holds a backup's statement values or stored 1H "
                                          "amounts, but not the document header every backup "
                                          "has.")};
        }
        if (!kept.company || !kept.everySectionHeader)
            return Verdict{false, LackingHeaders(file, "backup")};
        if (kept.values == 0)
            return Verdict{false, kept.links || kept.keptLines
                                      ? CutBeforeValues(file, kept)
                                      : Damaged(file, "It holds no statement values.")};
        if (kept.values < allValues)
            return Verdict{false, Damaged(file, "It lacks some of its statement values.")};
        return Verdict{true, ""};
    }

    Verdict AtStart(const Kept& kept, std::size_t allValues, const fs::path& file) {
        if (!kept.product) return Verdict{false, ""};
        if (const auto backup = BackupVerdict(kept, allValues, file)) return *backup;
        // A data file without the company line has no date; with it, whether it reports a
        // period is for its form and the section headers it keeps to say.
        if (!kept.company) return Verdict{false, ""};
        return Verdict{true, "",
                       "The BAS file has no active reporting period.\r\n\r\nThe file " +
                           file.string() + " has not been read."};
    }

    Verdict AtRestore(const Kept& kept, std::size_t allValues, const fs::path& file) {
        if (!kept.product) return Verdict{false, ""};
        if (const auto backup = BackupVerdict(kept, allValues, file)) return *backup;
        return Verdict{false, ""};
    }

    // Come in as a setup, into a statement that links something or not.
    Verdict AsSetup(const Kept& kept, std::size_t allValues, const fs::path& file,
                    bool statementLinks) {
        if (!kept.product) return Verdict{false, NotASetup(file)};
        if (const auto backup = BackupVerdict(kept, allValues, file); backup && !backup->taken)
            return *backup;
        const bool setup = !kept.documentHeader && !kept.company;
        if (setup && kept.joined) return Verdict{false, LineNotRead(file, kept)};
        if (!kept.links && (kept.company || statementLinks)) return Verdict{false, NotASetup(file)};
        return Verdict{true, ""};
    }

    void Check(const Verdict& verdict, bool taken, const std::vector<std::string>& refusals,
               const char* door) {
        if (!taken && !verdict.orRefusedAs.empty()) {
            EXPECT_EQ(refusals, std::vector<std::string>{verdict.orRefusedAs}) << door;
            return;
        }
        EXPECT_EQ(taken, verdict.taken) << door;
        if (verdict.taken) return;
        ASSERT_EQ(refusals.size(), 1u) << door;
        if (!verdict.words.empty()) {
            EXPECT_EQ(refusals[0], verdict.words) << door;
        }
    }

    // The boxes that refuse the file: a door that goes on after refusing it (the setup read at
    // the start) may show others of its own, and a bad line's box names the file too.
    std::vector<std::string> Naming(const fs::path& file) {
        std::vector<std::string> naming;
        for (const auto& text : ui().Texts())
            if (text.find(file.string()) != std::string::npos && !text.starts_with("Error : "))
                naming.push_back(text);
        return naming;
    }

    // The links a file taken brings: a link line run into by the line after it reaches no list.
    static int LinksBrought(const Kept& kept) {
        const bool linkSpoiled = kept.joined && kept.joined->starts_with("L0\t");
        return static_cast<int>(kept.linkLines) - (linkSpoiled ? 1 : 0);
    }

    // Every spoiling of `whole`, through each way in, against the verdict its lines give.
    // `statementFile`: the data file whose statement the spoiled files are imported into, and
    // whose business's setup (`setupName` in the setup folder) each is read as at the start.
    void Sweep(const std::string& whole, const fs::path& statementFile,
               const std::string& setupName, const std::string& name) {
        const auto lines = LinesOf(whole);
        const std::size_t allValues = KeptOf({"whole", lines}).values;
        const fs::path file = Home() / name;
        const fs::path businessSetup = Home() / "Setup" / setupName;
        const std::string setupBefore = testsupport::FileText(businessSetup);
        // The figures of the whole file restored, where it is a backup.
        std::string figures;
        if (allValues > 0) {
            { std::ofstream(file, std::ios::binary) << whole; }
            auto restored = std::make_shared<CData>();
            ASSERT_TRUE(restored->ReadFile(file.string(), true));
            figures = Figures(*restored);
        }
        // A refused import leaves the statement as it was (which is checked): it is read again
        // only after an import took a file.
        std::shared_ptr<CData> statement;
        for (const Spoiled& spoiled : SpoiledOf(lines)) {
            SCOPED_TRACE(name + " " + spoiled.what);
            std::string text;
            for (const auto& line : spoiled.lines) text += line;
            { std::ofstream(file, std::ios::binary) << text; }
            const Kept kept = KeptOf(spoiled);

            ui().boxes.clear();
            auto started = std::make_shared<CData>();
            const bool startTaken = started->ReadFile(file.string());
            Check(AtStart(kept, allValues, file), startTaken, Naming(file), "start");
            if (startTaken && kept.documentHeader) {
                EXPECT_EQ(Figures(*started), figures);
            }

            ui().boxes.clear();
            auto restored = std::make_shared<CData>();
            restored->Clear();
            const bool restoreTaken = restored->ReadFile(file.string(), true);
            Check(AtRestore(kept, allValues, file), restoreTaken, Naming(file), "restore");
            if (restoreTaken) {
                EXPECT_EQ(Figures(*restored), figures);
            }

            if (!statement) {
                statement = std::make_shared<CData>();
                ASSERT_TRUE(statement->ReadFile(statementFile.string()));
            }
            const int before = LinkCount(*statement);
            ui().boxes.clear();
            statement->ReadFileSetups(file.string(), true);
            const Verdict imported = AsSetup(kept, allValues, file, true);
            Check(imported, Naming(file).empty(), Naming(file), "import");
            if (imported.taken) {
                EXPECT_EQ(LinkCount(*statement), LinksBrought(kept)) << "import";
                statement.reset();
            } else {
                EXPECT_EQ(LinkCount(*statement), before) << "import";
            }

            // Read as the business's setup, into a statement that links nothing yet.
            { std::ofstream(businessSetup, std::ios::binary) << text; }
            ui().boxes.clear();
            auto merged = std::make_shared<CData>();
            ASSERT_TRUE(merged->ReadFile(statementFile.string()));
            const Verdict setupRead = AsSetup(kept, allValues, businessSetup, false);
            Check(setupRead, Naming(businessSetup).empty(), Naming(businessSetup), "setup read");
            EXPECT_EQ(LinkCount(*merged), setupRead.taken ? LinksBrought(kept) : 0) << "setup read";
            { std::ofstream(businessSetup, std::ios::binary) << setupBefore; }
        }
    }

    // The words that refuse a setup for its `number`th line, `line`.
    static std::string LineNotReadAt(const fs::path& file, const std::string& line,
                                     std::size_t number) {
        Kept kept;
        kept.joined = line;
        kept.joinedNumber = number;
        return LineNotRead(file, kept);
    }

private:
    testsupport::TempFolder home_;
    testsupport::ScopedProgramFolder programFolder_{home_.path()};
};

TEST_F(CutFilesVerdictTest, EverySpoilingOfTheExamplesBackupHasOneVerdictThroughEveryWayIn) {
    Sweep(BackupOf(ExampleData(), "example.bak"), ExampleData(), ExampleSetup().filename(),
          "cut.bak");
}

TEST_F(CutFilesVerdictTest, EverySpoilingOfAnAnnualBackupHasOneVerdictThroughEveryWayIn) {
    Sweep(BackupOf(AnnualData(), "annual.bak"), AnnualData(), AnnualSetup().filename(), "cut.bak");
}

TEST_F(CutFilesVerdictTest, EverySpoilingOfTheExamplesDataFileHasOneVerdictThroughEveryWayIn) {
    Sweep(testsupport::FileText(ExampleData()), ExampleData(), ExampleSetup().filename(),
          "cut.txt");
}

// A setup is never a statement to start on or restore; come in as a setup, it is taken as it
// stands, refused whole where a line of it ran into another, and refused where it links nothing
// into a statement that links something.
TEST_F(CutFilesVerdictTest, EverySpoilingOfTheExamplesSetupHasOneVerdictThroughEveryWayIn) {
    Sweep(testsupport::FileText(ExampleSetup()), ExampleData(), ExampleSetup().filename(),
          "cut.bas");
}

TEST_F(CutFilesVerdictTest, EverySpoilingOfAnAnnualSetupHasOneVerdictThroughEveryWayIn) {
    Sweep(testsupport::FileText(AnnualSetup()), AnnualData(), AnnualSetup().filename(), "cut.bas");
}

// A setup with one byte changed, a line end moved one character on into the line after it, has
// lost what that line began with: imported, or read as the business's setup at the start, it is
// refused whole, naming the line that no longer reads (the one that took the character, or the
// one that lost it), and the statement keeps its links; the save leaves the file as it is.
TEST_F(CutFilesVerdictTest, ASetupWithALineEndMovedIsRefusedWholeAndKept) {
    const auto lines = LinesOf(testsupport::FileText(ExampleSetup()));
    const fs::path businessSetup = Home() / "Setup" / ExampleSetup().filename();
    const std::string setupBefore = testsupport::FileText(businessSetup);
    auto statement = std::make_shared<CData>();
    ASSERT_TRUE(statement->ReadFile(ExampleData().string()));
    const int links = LinkCount(*statement);
    for (std::size_t moved = 0; moved + 1 < lines.size(); ++moved) {
        SCOPED_TRACE("line end of line " + std::to_string(moved + 1) + " moved one on");
        std::vector<std::string> spoiled = lines;
        spoiled[moved] = WithoutLineEnd(lines[moved]) + lines[moved + 1].substr(0, 1) + "\r\n";
        spoiled[moved + 1] = lines[moved + 1].substr(1);
        std::string text;
        for (const auto& line : spoiled) text += line;
        for (const fs::path& file : {Home() / "moved.bas", businessSetup}) {
            const std::vector<std::string> either = {
                LineNotReadAt(file, WithoutLineEnd(spoiled[moved]), moved + 1),
                LineNotReadAt(file, WithoutLineEnd(spoiled[moved + 1]), moved + 2)};
            { std::ofstream(file, std::ios::binary) << text; }
            ui().boxes.clear();
            if (file == businessSetup) {
                auto started = std::make_shared<CData>();
                ASSERT_TRUE(started->ReadFile(ExampleData().string()));
                EXPECT_EQ(LinkCount(*started), 0);
                started->WriteFileSetups();
                EXPECT_EQ(testsupport::FileText(businessSetup), text);
            } else {
                statement->ReadFileSetups(file.string(), true);
                EXPECT_EQ(LinkCount(*statement), links);
            }
            const auto refusals = Naming(file);
            ASSERT_EQ(refusals.size(), 1u) << file;
            EXPECT_TRUE(refusals[0] == either[0] || refusals[0] == either[1]) << refusals[0];
        }
        { std::ofstream(businessSetup, std::ios::binary) << setupBefore; }
    }
}

}  // namespace
