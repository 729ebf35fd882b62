// A backup's amounts are read as an amount is typed into its box, in its values (V0) as in its
// stored 1H amounts (P0): digits with their groups, a point and a leading minus. A value is then
// cut to whole dollars; one whose text the box would not take (an exponent, a dollar sign,
// brackets, a lone sign, a program's &H form, a blank) is refused with its line, in one box
// naming the file and saying what its cell now holds. Before, a value's text was cut at its
// first point (1.795E+4 became 1), and then read as a spreadsheet writes a figure.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "data/model/CPersists.h"
#include "platform/Regional.h"
#include "tests/support/ModelFiles.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;

namespace {

constexpr const char* kW2Line = "V0\tW2\t0\tFalse";

class BackupAmountTextTest : public testsupport::UiTest {
protected:
    // The backup fixture with its lines replaced as `replace` says, and a stored 1H amount
    // written `storedAmount` before its values; written to a file of the test's.
    std::string Backup(const std::vector<std::pair<std::string, std::string>>& replace,
                       const std::string& storedAmount = "100") {
        std::string text = testsupport::FileText(testsupport::FixturePath("model/backup.bak"));
        for (const auto& [line, by] : replace) {
            const auto at = text.find("\n" + line + "\r\n");
            EXPECT_NE(at, std::string::npos) << line;
            if (at != std::string::npos) text.replace(at + 1, line.size(), by);
        }
        text.insert(text.find("\nV0\t") + 1, "K0\tP0\t30/06/2026\t" + storedAmount + "\t\r\n");
        const auto path = (folder.path() / "restored.bak").string();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        return path;
    }
    // The number of the line of the file at `path` that is `line`.
    static std::int64_t LineNumber(const std::string& path, const std::string& line) {
        const auto lines = testsupport::TextLines(testsupport::FileText(path));
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == line) return static_cast<std::int64_t>(i) + 1;
        ADD_FAILURE() << line;
        return 0;
    }
    std::string Value(const char* cell) const { return data->Values()->Item(cell)->Value(); }

    testsupport::TempFolder folder;
    std::shared_ptr<CData> data = std::make_shared<CData>();
};

const char* const kRefusedWords =
    " holds statement values that their boxes would not take. They have not been read: each of "
    "their cells holds what it would hold had nobody typed into it.\r\n";

std::string RefusedMessage(const std::string& file, const std::vector<std::string>& lines) {
    std::string text = "The file " + file + kRefusedWords;
    for (const auto& line : lines) text += "\r\n" + line;
    return text;
}

}  // namespace

// Each figure's whole dollars worked out by hand: the cents cut toward zero, never rounded.
TEST_F(BackupAmountTextTest, EachValueIsTheWholeDollarsOfTheFigureItsTextWrites) {
    const struct {
        const char* text;
        const char* value;
    } cases[] = {
        {"17950", "17,950"},  {"17,950.99", "17,950"},
        {"1234.5", "1,234"},  {"-1234.5", "-1,234"},
        {"-2.09", "-2"},      {"-0.5", "0"},
        {" 1,234 ", "1,234"}, {"9999999999", "9,999,999,999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("W2 \"") + c.text + "\"");
        data = std::make_shared<CData>();
        ASSERT_TRUE(data->ReadFile(
            Backup({{kW2Line, std::string("V0\tW2\t") + c.text + "\tFalse"}}), true));
        EXPECT_EQ(Value("W2"), c.value);
        EXPECT_EQ(ui().Texts(), std::vector<std::string>{});
        ui().boxes.clear();
    }
}

// W2 has no links here, and nobody typed it: it holds 0, and the box says so.
TEST_F(BackupAmountTextTest, AValueItsBoxWouldNotTakeIsNamedWithItsLineAndWhatItsCellHolds) {
    for (const char* text : {"abc", "500-", "NaN", "inf", "1e308", "1E+15", "1.2.3", "12 34", "-",
                             "&H4611", "1.795E+4", "(3)", "$1,234", "+5", "", "10000000000"}) {
        SCOPED_TRACE(std::string("W2 \"") + text + "\"");
        data = std::make_shared<CData>();
        const std::string line = std::string("V0\tW2\t") + text + "\tTrue";
        const auto path = Backup({{kW2Line, line}});
        ASSERT_TRUE(data->ReadFile(path, true));
        EXPECT_EQ(Value("W2"), "0");
        // The line's show-zero flag is a field of its own, and is read.
        EXPECT_TRUE(data->Values()->Item("W2")->AllowZero());
        EXPECT_EQ(ui().Texts(), std::vector<std::string>{RefusedMessage(
                                    path, {"Line " + std::to_string(LineNumber(path, line)) +
                                           ": V0 W2 " + text + " True (W2 holds 0)"})});
        ui().boxes.clear();
    }
}

// A value (V0) and a stored 1H amount (P0) read one text alike, as a user typing an amount would
// read it: a lone sign, a program's hexadecimal or octal form, an exponent, brackets and a
// dollar sign are no amount. Before, a value took "-" as 0 where the stored amount refused it,
// and both read &H4611 as 17,937.
TEST_F(BackupAmountTextTest, AValueAndAStoredAmountReadOneTextAlike) {
    const struct {
        const char* text = "";
        std::optional<double> figure;
    } cases[] = {
        {"17950", 17950},         {"1.795E+4", std::nullopt}, {"-2500.75", -2500.75},
        {"(3)", std::nullopt},    {"$1,234", std::nullopt},   {"+5", std::nullopt},
        {"1,234", 1234},          {"-", std::nullopt},        {"+", std::nullopt},
        {"&H4611", std::nullopt}, {"&h10", std::nullopt},     {"-&H10", std::nullopt},
        {"&O17", std::nullopt},   {"&o17", std::nullopt},     {"$", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        data = std::make_shared<CData>();
        ui().boxes.clear();
        ASSERT_TRUE(data->ReadFile(
            Backup({{kW2Line, std::string("V0\tW2\t") + c.text + "\tFalse"}}, c.text), true));
        if (c.figure) {
            EXPECT_EQ(platform::TextToDouble(Value("W2")), std::trunc(*c.figure));
            ASSERT_EQ(data->Persists()->Count1H(), 1);
            EXPECT_EQ(data->Persists()->Item1H(1)->Value(),
                      platform::Currency::FromDouble(*c.figure));
            EXPECT_TRUE(ui().boxes.empty());
        } else {
            EXPECT_EQ(Value("W2"), "0");
            EXPECT_EQ(data->Persists()->Count1H(), 0);
            // The value's line and the stored amount's, each in the box of its kind.
            EXPECT_EQ(ui().boxes.size(), 2U);
        }
    }
}

// Every line refused is named in the one box, the others read; a rate is taken as its box
// takes it.
TEST_F(BackupAmountTextTest, SeveralRefusedLinesGoIntoOneBox) {
    const std::string w2 = "V0\tW2\tabc\tFalse";
    const std::string w3 = "V0\tW3\t1e308\tFalse";
    const auto path = Backup({{kW2Line, w2},
                              {"V0\tW3\t0\tFalse", w3},
                              {"V0\tW4\t0\tFalse", "V0\tW4\t250.5\tFalse"},
                              {"V0\tT2\t0\tFalse", "V0\tT2\t7.5\tFalse"}});
    ASSERT_TRUE(data->ReadFile(path, true));
    EXPECT_EQ(Value("W2"), "0");
    EXPECT_EQ(Value("W3"), "0");
    EXPECT_EQ(Value("W4"), "250");
    EXPECT_EQ(Value("T2"), "7.5");
    EXPECT_EQ(Value("W1"), "15,000");
    EXPECT_EQ(ui().Texts(), std::vector<std::string>{RefusedMessage(
                                path, {"Line " + std::to_string(LineNumber(path, w2)) +
                                           ": V0 W2 abc False (W2 holds 0)",
                                       "Line " + std::to_string(LineNumber(path, w3)) +
                                           ": V0 W3 1e308 False (W3 holds 0)"})});
}
