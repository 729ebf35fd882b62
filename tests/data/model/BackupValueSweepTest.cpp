// Every value (V0) line of a backup the program wrote, damaged in each way a hand or another
// program damages one, is read by the rule of the box it fills; a cell the damaged backup does
// not give is worked out as it would stand had nobody typed into it. The backups are written
// from data files nobody typed into, so every cell can be worked out: the intact backup,
// restored, is the oracle, cell for cell, with its stored 1H amounts. Before, a blank value read
// as 0 with no word, a refused value left 0 in a cell its links or the header make (9 on form
// N, 1H on the annual return, W2, G1, G10, G21), and a rate's comma was a group sign.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "data/cells/CError.h"
#include "data/cells/CErrors.h"
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/cells/CellGroups.h"
#include "data/cells/CellText.h"
#include "data/model/CData.h"
#include "data/model/CPersists.h"
#include "platform/Date.h"
#include "platform/Regional.h"
#include "tests/data/e2e/E2ECases.h"
#include "tests/support/ModelFiles.h"
#include "tests/support/ScopedProgramFolder.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;
namespace fs = std::filesystem;

namespace {

// What a statement holds that a restore must give back: each cell's figure (a rate's or reason
// code's text; an amount's text may or may not group its digits), what it shows and whether it
// shows its zero, the findings of its check, and the stored 1H amounts.
std::vector<std::string> Held(const CData& data) {
    std::vector<std::string> held;
    for (const auto& cell : CellSet::Every().Names()) {
        const auto value = data.Values()->Item(cell);
        std::string figure = value->Value();
        if (kAmountCells.Has(cell))
            if (const auto number = platform::TryTextToDouble(figure))
                figure = platform::DoubleToText(*number);
        held.push_back(cell + " = \"" + figure + "\" shown \"" + value->FormatedValue() + "\"" +
                       (value->AllowZero() ? " zero shown" : ""));
    }
    // In the order of their cells: an import checks the cells in the order it changes them.
    std::vector<std::string> findings;
    for (std::int32_t i = 1; i <= data.Errors()->Count(); ++i) {
        const auto finding = data.Errors()->Item(i);
        findings.push_back("finding at " + finding->cell() + ": " + finding->ErrorMessage());
    }
    std::ranges::sort(findings);
    held.insert(held.end(), findings.begin(), findings.end());
    for (std::int32_t i = 1; i <= data.Persists()->Count1H(); ++i) {
        const auto amount = data.Persists()->Item1H(i);
        held.push_back("P0 " + platform::FormatShortDate(amount->StatementDate()) + " " +
                       amount->Value().ToText());
    }
    return held;
}

// What `held` holds otherwise than `oracle`, an item a line.
std::vector<std::string> Differences(const std::vector<std::string>& held,
                                     const std::vector<std::string>& oracle) {
    std::vector<std::string> differences;
    for (size_t i = 0; i < std::max(held.size(), oracle.size()); ++i) {
        const std::string got = i < held.size() ? held[i] : "(none)";
        const std::string want = i < oracle.size() ? oracle[i] : "(none)";
        if (got != want) differences.push_back(got + " for " + want);
    }
    return differences;
}

struct Damage {
    const char* name;
    // The damaged text of a value; none where this damage does not apply to it.
    std::optional<std::string> (*text)(const std::string& cell, const std::string& value);
    // Whether the box names the damaged line.
    bool named;
};

std::string Digits(const std::string& value) {
    std::string digits;
    for (const char c : value)
        if (c >= '0' && c <= '9') digits += c;
    return digits.empty() ? "0" : digits;
}

const Damage kDamages[] = {
    {"blank",
     [](const std::string& cell, const std::string&) -> std::optional<std::string> {
         // A blank reason code is the code nobody chose, as intact as any.
         if (kReasonCodeCells.Has(cell)) return std::nullopt;
         return std::string();
     },
     true},
    {"a letter inside",
     [](const std::string&, const std::string& value) -> std::optional<std::string> {
         return value.substr(0, 1) + "O" + value.substr(1);
     },
     true},
    {"an exponent",
     [](const std::string&, const std::string& value) -> std::optional<std::string> {
         return Digits(value) + "E+0";
     },
     true},
    {"&H",
     [](const std::string&, const std::string& value) -> std::optional<std::string> {
         return "&H" + Digits(value);
     },
     true},
    {"a comma in a rate",
     [](const std::string& cell, const std::string& value) -> std::optional<std::string> {
         const auto point = value.find('.');
         if (!kRateCells.Has(cell) || point == std::string::npos) return std::nullopt;
         std::string comma = value;
         comma[point] = ',';
         return comma;
     },
     false},
    {"the line removed", nullptr, false},
};

// An end-to-end case, backed up as read or after the user typed figures into it. A figure typed
// where the header puts the tax office's (G21) or beside it (G23) is one no rule makes again but
// what the statement stored of its own period; any other typed figure (a varied amount) only the
// user gives, and its line is left intact.
struct SweepCase {
    const char* fixture;
    std::vector<std::pair<std::string, std::string>> typed = {};
    // What the test's name adds to the fixture's for the figures typed.
    const char* typedName = "";

    bool OnlyTheUserGives(const std::string& cell) const {
        return !kGSTInstalmentAmounts.Cells().Has(cell) &&
               std::ranges::any_of(typed, [&](const auto& figure) { return figure.first == cell; });
    }
};

class BackupValueSweepTest : public testsupport::UiTest,
                             public ::testing::WithParamInterface<SweepCase> {
protected:
    void SetUp() override {
        const auto c = e2e::LoadCase(GetParam().fixture);
        ASSERT_FALSE(c.options.file.empty());
        e2e::CopyHome(c, home.path());
        CData data;
        ASSERT_TRUE(data.ReadFile(c.options.file, false));
        for (const auto& [cell, text] : GetParam().typed) {
            data.Values()->Item(cell)->AllowZero(true);
            data.Values()->Item(cell)->Value(text);
        }
        backup = (folder.path() / "intact.bak").string();
        ASSERT_TRUE(data.WriteFile(backup));
        ui().boxes.clear();
        CData intact;
        ASSERT_TRUE(intact.ReadFile(backup, true));
        ASSERT_EQ(ui().Texts(), std::vector<std::string>{});
        oracle = Held(intact);
        lines = testsupport::TextLines(testsupport::FileText(backup));
    }

    // The intact backup with its `index`th line (0-based) put as `line` (none: removed), or
    // every value line damaged by `damage` where `index` is none.
    std::string Damaged(std::optional<size_t> index, const std::optional<std::string>& line) {
        std::string text;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (index && i == *index) {
                if (line) text += *line + "\r\n";
            } else {
                text += lines[i] + "\r\n";
            }
        }
        const auto path = (folder.path() / "damaged.bak").string();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        return path;
    }

    testsupport::TempFolder folder;
    testsupport::TempFolder home;
    testsupport::ScopedProgramFolder programFolder{home.path()};
    std::string backup;
    std::vector<std::string> lines;
    std::vector<std::string> oracle;
};

// The fields of a value line: its cell, its text and its show-zero flag.
struct ValueLine {
    std::string cell;
    std::string text;
    std::string rest;
};

std::optional<ValueLine> ValueLineOf(const std::string& line) {
    if (!line.starts_with("V0\t")) return std::nullopt;
    const auto cellEnd = line.find('\t', 3);
    if (cellEnd == std::string::npos) return std::nullopt;
    const auto textEnd = line.find('\t', cellEnd + 1);
    return ValueLine{line.substr(3, cellEnd - 3), line.substr(cellEnd + 1, textEnd - cellEnd - 1),
                     textEnd == std::string::npos ? "" : line.substr(textEnd)};
}

TEST_P(BackupValueSweepTest, EveryDamagedValueIsWorkedOutAsTheIntactBackupHoldsIt) {
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto value = ValueLineOf(lines[i]);
        if (!value || GetParam().OnlyTheUserGives(value->cell)) continue;
        for (const auto& damage : kDamages) {
            std::optional<std::string> line;
            if (damage.text) {
                const auto text = damage.text(value->cell, value->text);
                if (!text) continue;
                line = "V0\t" + value->cell + "\t" + *text + value->rest;
            }
            SCOPED_TRACE(value->cell + " \"" + value->text + "\": " + damage.name);
            ui().boxes.clear();
            CData restored;
            const bool read = restored.ReadFile(Damaged(i, line), true);
            // A backup that lost a line is the file verdict's to refuse whole; what it opens
            // is the intact statement all the same.
            if (!line && !read) continue;
            ASSERT_TRUE(read);
            EXPECT_EQ(Differences(Held(restored), oracle), std::vector<std::string>{});
            if (damage.named) {
                ASSERT_EQ(ui().boxes.size(), 1U);
                EXPECT_NE(ui().Texts()[0].find("Line " + std::to_string(i + 1) + ": V0 " +
                                               value->cell + " "),
                          std::string::npos);
            } else {
                EXPECT_EQ(ui().Texts(), std::vector<std::string>{});
            }
        }
    }
}

// The intact backup with every value refused but those only the user gives, each cell named as
// the statement spells it or (`lower`) in lower case.
std::string EveryValueRefused(const std::vector<std::string>& lines, bool lower,
                              const SweepCase& sweep, const fs::path& path) {
    std::string text;
    for (const auto& line : lines) {
        auto value = ValueLineOf(line);
        if (value && !sweep.OnlyTheUserGives(value->cell)) {
            for (auto& c : value->cell) c = static_cast<char>(lower ? std::tolower(c) : c);
            text += "V0\t" + value->cell + "\tabc" + value->rest + "\r\n";
        } else {
            text += line + "\r\n";
        }
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return path.string();
}

// What of `held` are the cells' figures, without the stored amounts.
std::vector<std::string> CellsOf(std::vector<std::string> held) {
    std::erase_if(held, [](const std::string& item) { return item.starts_with("P0 "); });
    return held;
}

// Every value refused at once, each cell named as the statement spells it or in lower case:
// every row of totals is worked out again, not the first alone, and a cell's name in another
// case is read by its own cell's rule.
TEST_P(BackupValueSweepTest, EveryValueRefusedAtOnceIsWorkedOutAsTheIntactBackupHoldsIt) {
    for (const bool lower : {false, true}) {
        SCOPED_TRACE(lower ? "lower case" : "the statement's case");
        const auto path =
            EveryValueRefused(lines, lower, GetParam(), folder.path() / "refused.bak");
        ui().boxes.clear();
        CData restored;
        ASSERT_TRUE(restored.ReadFile(path, true));
        EXPECT_EQ(Differences(Held(restored), oracle), std::vector<std::string>{});
        EXPECT_EQ(ui().boxes.size(), 1U);
    }
}

// The same backup imported (File > Import Setup & Links) into the restored statement: its cells
// are worked out as the restore works them out, and the message, shown once the import has
// recalculated the statement, says of each line it names the figure its cell holds when the
// import ends. An import takes no stored amounts from a backup, which carries them as kept lines,
// so an instalment amount typed there is not made again: the cells are compared where nobody
// typed.
TEST_P(BackupValueSweepTest, EveryValueRefusedAtOnceIsImportedAsTheIntactBackupHoldsIt) {
    const auto path = EveryValueRefused(lines, false, GetParam(), folder.path() / "refused.bak");
    CData restored;
    ASSERT_TRUE(restored.ReadFile(backup, true));
    ui().boxes.clear();
    restored.ReadFileSetups(path, true);
    if (std::ranges::none_of(GetParam().typed, [](const auto& figure) {
            return kGSTInstalmentAmounts.Cells().Has(figure.first);
        })) {
        EXPECT_EQ(Differences(CellsOf(Held(restored)), CellsOf(oracle)),
                  std::vector<std::string>{});
    }
    const auto texts = ui().Texts();
    ASSERT_EQ(texts.size(), 1U);
    const std::regex note(R"(\((\w+) holds ([^)]*)\))");
    size_t named = 0;
    for (auto it = std::sregex_iterator(texts[0].begin(), texts[0].end(), note);
         it != std::sregex_iterator(); ++it, ++named) {
        const std::string cell = (*it)[1];
        EXPECT_EQ((*it)[2], HeldText(cell, restored.Values()->Item(cell)->Value())) << cell;
    }
    EXPECT_GT(named, 0U);
}

INSTANTIATE_TEST_SUITE_P(
    FormTypes, BackupValueSweepTest,
    ::testing::Values(SweepCase{"bas-a-quarterly"}, SweepCase{"ias-j-withholding-instalments-fbt"},
                      SweepCase{"ias-n-annual-instalment-amount"},
                      SweepCase{"annual-p-gst-instalments"}, SweepCase{"ias-i-monthly-withholding"},
                      SweepCase{"inst-option2-annual-rate"}, SweepCase{"bas-d-gst-option3"},
                      SweepCase{"bas-u-fuel-option3"},
                      SweepCase{"ias-j-withholding-instalments-fbt",
                                {{"T3", "4.1"}, {"F3", "900"}},
                                "-varied-without-reasons"},
                      SweepCase{"bas-d-gst-option3", {{"G21", "3,300"}}, "-G21-typed"},
                      SweepCase{"bas-d-gst-option3", {{"G23", "2,750"}}, "-G23-varied"},
                      SweepCase{"bas-d-gst-option3", {{"G23", "0"}}, "-G23-varied-to-0"}),
    [](const auto& info) {
        std::string name = std::string(info.param.fixture) + info.param.typedName;
        for (auto& c : name)
            if (c == '-') c = '_';
        return name;
    });

}  // namespace
