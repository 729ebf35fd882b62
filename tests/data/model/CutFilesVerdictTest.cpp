// One verdict for a file whichever way it comes in: every line-end cut of a backup and of a
// setup, given at the start, restored (File > Restore Data) and imported (File > Import Setup &
// Links), is taken or refused as what the cut keeps says it must be, in the words each refusal
// has: a backup that lacks any of its values is refused by the import as by a restore, and an
// import that links nothing is refused as taking every link away.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

// What a cut keeps of the lines that decide its verdict.
struct Kept {
    bool company = false;
    bool documentHeader = false;
    bool links = false;
    bool keptLines = false;
    std::size_t values = 0;
    std::size_t linkLines = 0;
};

Kept KeptOf(const std::vector<std::string>& lines, std::size_t count) {
    Kept kept;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& line = lines[i];
        kept.company = kept.company || IsOf(line, "H1\t");
        kept.documentHeader = kept.documentHeader || IsOf(line, "H5\t");
        kept.keptLines = kept.keptLines || IsOf(line, "K0\t");
        if (IsOf(line, "L0\t")) ++kept.linkLines;
        if (IsOf(line, "V0\t")) ++kept.values;
    }
    kept.links = kept.linkLines > 0;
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
        const fs::path annualSetup =
            testsupport::FixturePath("e2e/annual-p-gst-instalments/home/Setup/14260718459001.bas");
        fs::copy_file(annualSetup, Home() / "Setup" / annualSetup.filename());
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
    fs::path Home() const { return home_.path(); }

    // The backup of the statement of a data file, as File > Backup Data writes it.
    std::string BackupOf(const fs::path& data, const std::string& name) {
        auto statement = std::make_shared<CData>();
        EXPECT_TRUE(statement->ReadFile(data.string()));
        const fs::path backup = Home() / name;
        EXPECT_TRUE(statement->WriteFile(backup.string()));
        return testsupport::FileText(backup);
    }

    std::string Damaged(const fs::path& file, const std::string& why) {
        return "The file " + file.string() + " is damaged and has not been read.\r\n\r\n" + why;
    }
    std::string NotASetup(const fs::path& file) {
        return "The file " + file.string() +
               " is not a Brenmoor Quorvan setup file and has not been imported.";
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

    // What a restore and an import make of a backup that holds a document header: every value
    // taken, none or some refused.
    std::optional<Verdict> BackupValuesVerdict(const Kept& kept, std::size_t allValues,
                                               const fs::path& file) {
        if (!kept.documentHeader) return std::nullopt;
        if (kept.values == allValues) return Verdict{true, ""};
        if (kept.values == 0)
            return Verdict{false, kept.links || kept.keptLines
                                      ? CutBeforeValues(file, kept)
                                      : Damaged(file, "It holds no statement values.")};
        return Verdict{false, Damaged(file, "It lacks some of its statement values.")};
    }

    Verdict AtStart(const Kept& kept, std::size_t allValues, const fs::path& file) {
        // A backup cut before its values that holds what a backup writes before them is refused;
        // one cut among its records before its links reads as a data file with a document header.
        if (kept.documentHeader && kept.values == 0)
            return (kept.links || kept.keptLines) ? Verdict{false, CutBeforeValues(file, kept)}
                                                  : Verdict{true, ""};
        if (const auto values = BackupValuesVerdict(kept, allValues, file)) return *values;
        // Before its document header a backup is the header lines of a data file: without the
        // company line it has no date; with it, whether it reports a period is for its form and
        // the section headers it keeps to say.
        if (!kept.company) return Verdict{false, ""};
        return Verdict{true, "",
                       "The BAS file has no active reporting period.\r\n\r\nThe file " +
                           file.string() + " has not been read."};
    }

    Verdict AtRestore(const Kept& kept, std::size_t allValues, const fs::path& file) {
        if (const auto values = BackupValuesVerdict(kept, allValues, file)) return *values;
        return Verdict{false, ""};
    }

    Verdict AtImport(const Kept& kept, std::size_t allValues, const fs::path& file) {
        if (const auto values = BackupValuesVerdict(kept, allValues, file);
            values && !values->taken)
            return *values;
        if (!kept.links) return Verdict{false, NotASetup(file)};
        return Verdict{true, ""};
    }

    void Check(const Verdict& verdict, bool taken, const char* door) {
        if (!taken && !verdict.orRefusedAs.empty()) {
            EXPECT_EQ(ui().Texts(), std::vector<std::string>{verdict.orRefusedAs}) << door;
            return;
        }
        EXPECT_EQ(taken, verdict.taken) << door;
        if (verdict.taken) return;
        ASSERT_EQ(ui().boxes.size(), 1u) << door;
        if (!verdict.words.empty()) {
            EXPECT_EQ(ui().Texts()[0], verdict.words) << door;
        }
    }

    // Every line-end cut of `whole`, through each way in, against the verdict its lines give.
    // `importedInto`: the data file whose statement the cuts are imported into.
    void Sweep(const std::string& whole, const fs::path& importedInto, const std::string& name) {
        const auto lines = LinesOf(whole);
        const std::size_t allValues = KeptOf(lines, lines.size()).values;
        const fs::path file = Home() / name;
        std::string cut;
        // A refused import leaves the statement as it was (which is checked): it is read again
        // only after an import took a file.
        std::shared_ptr<CData> statement;
        for (std::size_t count = 1; count <= lines.size(); ++count) {
            cut += lines[count - 1];
            SCOPED_TRACE(name + " cut after line " + std::to_string(count) + ": " +
                         lines[count - 1]);
            { std::ofstream(file, std::ios::binary) << cut; }
            const Kept kept = KeptOf(lines, count);

            ui().boxes.clear();
            Check(AtStart(kept, allValues, file),
                  std::make_shared<CData>()->ReadFile(file.string()), "start");

            ui().boxes.clear();
            auto restored = std::make_shared<CData>();
            restored->Clear();
            Check(AtRestore(kept, allValues, file), restored->ReadFile(file.string(), true),
                  "restore");

            if (!statement) {
                statement = std::make_shared<CData>();
                ASSERT_TRUE(statement->ReadFile(importedInto.string()));
            }
            const int before = LinkCount(*statement);
            ui().boxes.clear();
            statement->ReadFileSetups(file.string(), true);
            const int after = LinkCount(*statement);
            const Verdict imported = AtImport(kept, allValues, file);
            // Taken, the statement holds the links the file holds; refused, its own.
            Check(imported, after == static_cast<int>(kept.linkLines) && ui().boxes.empty(),
                  "import");
            if (imported.taken)
                statement.reset();
            else
                EXPECT_EQ(after, before);
        }
    }

private:
    testsupport::TempFolder home_;
    testsupport::ScopedProgramFolder programFolder_{home_.path()};
};

TEST_F(CutFilesVerdictTest, EveryCutOfTheExamplesBackupHasOneVerdictThroughEveryWayIn) {
    Sweep(BackupOf(ExampleData(), "example.bak"), ExampleData(), "cut.bak");
}

TEST_F(CutFilesVerdictTest, EveryCutOfAnAnnualBackupHasOneVerdictThroughEveryWayIn) {
    Sweep(BackupOf(AnnualData(), "annual.bak"), AnnualData(), "cut.bak");
}

// A setup is never a statement to start on or restore; imported, it is taken wherever its cut
// keeps a link, and refused where it links nothing.
TEST_F(CutFilesVerdictTest, EveryCutOfTheExamplesSetupHasOneVerdictThroughEveryWayIn) {
    Sweep(testsupport::FileText(ExampleSetup()), ExampleData(), "cut.bas");
}

}  // namespace
