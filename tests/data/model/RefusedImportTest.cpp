// An import the merge refuses changes no figure of the statement: the tax office's amounts an
// import that is merged puts back into their cells (G21, F1, T5 or T7, T2) stay as the user
// typed them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "tests/support/ScopedProgramFolder.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;
namespace fs = std::filesystem;

namespace {

class RefusedImportTest : public testsupport::UiTest {
protected:
    testsupport::TempFolder home_;
    // Last: the program folder is put back before the folder goes.
    testsupport::ScopedProgramFolder programFolder_{home_.path()};
};

TEST_F(RefusedImportTest, ChangesNoFigureTheTaxOfficeGaveAnAmountFor) {
    const struct {
        const char* statement;
        std::vector<std::string> cells;
    } cases[] = {
        // GST option 3 and instalment option 2: G21 and T2.
        {"e2e/bas-u-fuel-option3/input.txt", {"G21", "T2"}},
        // FBT and instalment option 1 on a quarterly form: F1 and T7.
        {"e2e/bas-c-fbt-wine/input.txt", {"F1", "T7"}},
        // Instalment option 1 on form N: T5.
        {"e2e/ias-n-annual-instalment-amount/statement.txt", {"T5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        auto data = std::make_shared<CData>();
        ASSERT_TRUE(data->ReadFile(testsupport::FixturePath(c.statement).string()));
        const fs::path setup = home_.path() / "whole.bas";
        ASSERT_TRUE(data->WriteFileSetups(setup.string()));
        std::stringstream whole;
        whole << std::ifstream(setup, std::ios::binary).rdbuf();
        const fs::path cut = home_.path() / "cut.bas";
        std::ofstream(cut, std::ios::binary) << whole.str().substr(0, whole.str().size() / 2);

        for (const std::string& cell : c.cells) {
            ASSERT_TRUE(data->IsUsedCell(cell)) << cell;
            data->Values()->Item(cell)->Value("5");
        }
        ui().boxes.clear();
        data->ReadFileSetups(cut.string(), true);
        EXPECT_EQ(ui().boxes.size(), 1u);
        for (const std::string& cell : c.cells)
            EXPECT_EQ(data->Values()->Item(cell)->Value(), "5") << cell;
    }
}

}  // namespace
