// A backup value that is not read leaves its cell as it would stand had nobody typed into it
// (W2, linked, worked out from its links); the totals built from it are worked out again from
// what was read, so that the statement agrees with itself on screen, on paper and in the next
// backup. Before, W2 refused held 0 where its records make 17,950, and 9 refused stood at 0
// under 8A 24,140.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/cells/CellGroups.h"
#include "data/model/CData.h"
#include "platform/Regional.h"
#include "tests/support/ModelFiles.h"
#include "tests/support/ScopedProgramFolder.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;
namespace fs = std::filesystem;

namespace {

const fs::path kBackup =
    testsupport::FixturePath("e2e/backup-ias-j-varied-instalments/statement.bak");

// The text of the fixture's value line of `cell`, as it stands in the file.
std::string StoredText(const std::string& cell) {
    for (const auto& line : testsupport::TextLines(testsupport::FileText(kBackup)))
        if (line.starts_with("V0\t" + cell + "\t")) {
            const auto from = line.find('\t', 3) + 1;
            return line.substr(from, line.find('\t', from) - from);
        }
    ADD_FAILURE() << cell;
    return "";
}

double Figure(const std::string& text) { return platform::TryTextToDouble(text).value_or(-1); }

class RefusedValueTotalsTest : public testsupport::UiTest {
protected:
    // The fixture with the value of `cell` written `text`, in a file of the test's.
    std::string BackupWith(const std::vector<std::pair<std::string, std::string>>& values) {
        std::string text = testsupport::FileText(kBackup);
        for (const auto& [cell, written] : values) {
            const std::string line = "\nV0\t" + cell + "\t" + StoredText(cell) + "\t";
            const auto at = text.find(line);
            EXPECT_NE(at, std::string::npos) << cell;
            if (at != std::string::npos)
                text.replace(at, line.size(), "\nV0\t" + cell + "\t" + written + "\t");
        }
        const auto path = (folder.path() / "restored.bak").string();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        return path;
    }

    testsupport::TempFolder folder;
    // An import looks for the setup folder in the program folder.
    testsupport::ScopedProgramFolder programFolder{folder.path()};
};

double Cell(const CData& data, const std::string& cell) {
    return Figure(data.Values()->Item(cell)->Value());
}

double Sum(const CData& data, const CellSet& terms) {
    double sum = 0;
    for (const auto& cell : terms.Names()) sum += Cell(data, cell);
    return sum;
}

// Every total of form J equals its terms as the statement holds them.
void ExpectTotalsAgree(const CData& data) {
    EXPECT_EQ(Cell(data, "W5"), Sum(data, kTermsOf4AndW5));
    EXPECT_EQ(Cell(data, "4"), Sum(data, kTermsOf4AndW5));
    EXPECT_EQ(Cell(data, "8A"), Sum(data, kTermsOf8A));
    EXPECT_EQ(Cell(data, "8B"), Sum(data, kTermsOf8B));
    EXPECT_EQ(Cell(data, "9"), Cell(data, "8A") - Cell(data, "8B"));
}

}  // namespace

TEST_F(RefusedValueTotalsTest, TheTotalsOfARefusedValueAreWorkedOutAgainFromWhatWasRead) {
    const double w2 = Figure(StoredText("W2"));
    const double net = Figure(StoredText("9"));
    ASSERT_GT(w2, 0);
    const struct {
        std::vector<std::pair<std::string, std::string>> values;
        // The figure 9 comes to: the backup's, W2 being worked out from its links.
        double nine;
    } cases[] = {
        {{{"W2", "abc"}}, net},
        {{{"W2", "1e308"}}, net},
        {{{"W2", "1000000000000000"}}, net},
        {{{"W2", ""}}, net},
        {{{"9", "24,14O"}}, net},
        {{{"9", ""}}, net},
        {{{"W2", "abc"}, {"9", "24,14O"}}, net},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values.front().second + " at " + c.values.front().first);
        ui().boxes.clear();
        CData data;
        ASSERT_TRUE(data.ReadFile(BackupWith(c.values), true));
        ASSERT_EQ(ui().boxes.size(), 1U);
        EXPECT_EQ(Cell(data, "W2"), w2);
        ExpectTotalsAgree(data);
        EXPECT_EQ(Cell(data, "9"), c.nine);

        // The next backup holds the same figures, and reads back without a word.
        const auto next = (folder.path() / "next.bak").string();
        ASSERT_TRUE(data.WriteFile(next));
        ui().boxes.clear();
        CData again;
        ASSERT_TRUE(again.ReadFile(next, true));
        EXPECT_TRUE(ui().boxes.empty());
        ExpectTotalsAgree(again);
        for (const auto& cell : CellSet::Every().Names())
            EXPECT_EQ(again.Values()->Item(cell)->Value(), data.Values()->Item(cell)->Value())
                << cell;
    }
}

// File > Import Setup & Links on a restored statement reads the chosen file's values too: one
// not read is named in the box that names the imported file, and the totals agree with what
// was read (W2, linked, is worked out from its links as the import works out every linked
// cell).
TEST_F(RefusedValueTotalsTest, AValueNotReadOnAnImportIsNamedInABoxNamingTheFile) {
    CData data;
    ASSERT_TRUE(data.ReadFile(kBackup.string(), true));
    ASSERT_TRUE(ui().boxes.empty());
    const auto imported = BackupWith({{"W2", "abc"}});
    std::int64_t number = 0;
    const auto lines = testsupport::TextLines(testsupport::FileText(imported));
    while (number < static_cast<std::int64_t>(lines.size()) &&
           !lines[static_cast<size_t>(number)].starts_with("V0\tW2\t"))
        ++number;
    const std::string refused =
        "The file " + imported +
        " holds statement values that their boxes would not take. They have not been read: each "
        "of their cells holds what it would hold had nobody typed into it.\r\n\r\nLine " +
        std::to_string(number + 1) + ": V0 W2 abc False (W2 holds ";

    data.ReadFileSetups(imported, true);

    ASSERT_EQ(ui().Texts().size(), 1U);
    EXPECT_TRUE(ui().Texts()[0].starts_with(refused)) << ui().Texts()[0];
    ExpectTotalsAgree(data);
}
