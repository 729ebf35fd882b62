// Files that are broken or hostile: the statement stays one that can be shown, a flood of bad
// lines does not bury the user in boxes, and a rate that is not a number does not stop the
// recalculation.
#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/cells/CError.h"
#include "data/cells/CErrors.h"
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "data/records/CAccounts.h"
#include "data/records/CPayrolls.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;
using testsupport::ErrorBoxText;

namespace {

class BadInputTest : public testsupport::UiTest {
protected:
    static std::string FixtureText(const std::string& name) {
        std::ifstream in(testsupport::FixturePath("model/" + name), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string WriteFile(const std::string& name, const std::string& text) {
        const auto path = folder.path() / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    // Every cell answers its value and the text it shows.
    static void ExpectEveryCellShows(const CData& statement, const char* state) {
        for (const std::string& name : CValues::CellNames()) {
            const auto cell = statement.Values()->Item(name);
            ASSERT_TRUE(cell) << name;
            EXPECT_NO_THROW(cell->Value()) << state << " " << name;
            EXPECT_NO_THROW(cell->FormatedValue()) << state << " " << name;
        }
    }
    std::vector<std::string> FindingsAt(const std::string& cell) const {
        std::vector<std::string> messages;
        for (std::int32_t i = 1; i <= data->Errors()->Count(); ++i)
            if (data->Errors()->Item(i)->cell() == cell)
                messages.push_back(data->Errors()->Item(i)->ErrorMessage());
        return messages;
    }

    testsupport::TempFolder folder;
    std::shared_ptr<CData> data = std::make_shared<CData>();
};

TEST_F(BadInputTest, AStatementThatWasNeverReadShowsEveryCell) {
    ExpectEveryCellShows(*data, "new");
    EXPECT_EQ(data->Values()->Item("9")->FormatedValue(), "");

    const std::string files[] = {(folder.path() / "missing.txt").string(),
                                 WriteFile("empty.txt", ""), folder.path().string(),
                                 WriteFile("unrecognised.txt", "H0\tKEVA QUORVAN V4.0.0\r\n")};
    for (const std::string& file : files) {
        auto failed = std::make_shared<CData>();
        EXPECT_FALSE(failed->ReadFile(file)) << file;
        ExpectEveryCellShows(*failed, file.c_str());
    }
}

TEST_F(BadInputTest, AListPastItsLimitShowsItsFirstBoxesAndSumsUpTheRest) {
    const std::string base = FixtureText("quarterly-bas.txt");
    std::int32_t accountsInBase = 0;
    for (size_t at = base.find("\nD3\t"); at != std::string::npos; at = base.find("\nD3\t", at + 1))
        ++accountsInBase;
    const std::int32_t added = CAccounts::kMaxCount + 10;
    std::string text = base;
    for (std::int32_t i = 0; i < added; ++i)
        text += "D3\t9-" + std::to_string(100000 + i) + "\tAccount\t1\r\n";
    // Reading goes on after the list is full.
    text += "D2\tBonus\tWAGES\t6-2000\t700\r\n";

    const std::string file = WriteFile("accounts.txt", text);
    EXPECT_TRUE(data->ReadFile(file));

    const std::int32_t refused = accountsInBase + added - CAccounts::kMaxCount;
    // The box of a refused account names the file, its line and the account found there.
    const auto baseLines = static_cast<std::int32_t>(std::ranges::count(base, '\n'));
    const auto overflow = [&](std::int32_t nth) {
        const std::int32_t index = CAccounts::kMaxCount - accountsInBase + nth;
        return ErrorBoxText(6, "Overflow", "CAccounts:Load") + "\r\n\r\nThe file " + file +
               ", line " + std::to_string(baseLines + index + 1) + ": D3 9-" +
               std::to_string(100000 + index) + " Account 1";
    };
    const std::string more = std::to_string(refused - 2);
    EXPECT_EQ(ui().Texts(),
              (std::vector<std::string>{
                  overflow(0), overflow(1),
                  more +
                      " more lines could not be read. The errors of the first 2 lines that could "
                      "not be read were shown; these came up again:\r\n\r\nOverflow "
                      "(CAccounts:Load): " +
                      more + " more lines of the file " + file}));
    EXPECT_EQ(ui().boxes.back().pointerWhileShown, platform::kPointerDefault);
    EXPECT_EQ(data->Accounts()->Count(), CAccounts::kMaxCount);
    EXPECT_TRUE(data->Payrolls()->Exists("Bonus"));
}

// A rate its box would not take is refused with its line, and its cell is worked out from the
// header's rate (0 here), which Check finds missing. Before, "abc" stood in the cell as it was,
// printed "abc %", with no word.
TEST_F(BadInputTest, ARateItsBoxWouldNotTakeIsRefusedAndWorkedOutFromTheHeader) {
    // Instalment option 2: T1, T2 and T11 are on the form.
    std::string text = FixtureText("backup.bak");
    const std::string option1 = "H4\tQUARTERLY\tCASH\t1\t";
    ASSERT_NE(text.find(option1), std::string::npos);
    text.replace(text.find(option1), option1.size(), "H4\tQUARTERLY\tCASH\t2\t");
    text += "V0\tT1\t5000\tTrue\r\nV0\tT2\tabc\tFalse\r\n";

    ASSERT_TRUE(data->ReadFile(WriteFile("rate.bak", text), true));
    ASSERT_TRUE(data->IsUsedCell("T2"));
    EXPECT_EQ(data->Values()->Item("T2")->Value(), "0");
    EXPECT_EQ(FindingsAt("T2"), (std::vector<std::string>{"Commissioner's rate is missing.",
                                                          "Instalment Rate is missing"}));
    ASSERT_EQ(ui().boxes.size(), 1U);
    EXPECT_NE(ui().Texts()[0].find(": V0 T2 abc False (T2 holds 0)"), std::string::npos);
    ui().boxes.clear();

    data->Values()->Item("T1")->Value("8000");
    EXPECT_EQ(data->Values()->Item("T11")->Value(), "0");
    data->Values()->Item("T2")->Value("2");
    EXPECT_EQ(data->Values()->Item("T11")->Value(), "160");
    EXPECT_TRUE(ui().boxes.empty()) << ui().Texts().front();
    EXPECT_TRUE(FindingsAt("T2").empty());
}

}  // namespace
