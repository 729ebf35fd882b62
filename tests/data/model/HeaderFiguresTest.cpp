// A data file's instalment amounts and the commissioner's rate are read as their boxes take
// them: the rate "3,75" is 3.75 % as a typed one is (before, 375 %, and T11 worked at it), and
// an instalment amount no box takes (&H4611, which the general reading made 17,937) is refused
// with its line named, as a backup's value is.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "data/model/CHeaderInstalments.h"
#include "tests/data/e2e/E2ECases.h"
#include "tests/support/ModelFiles.h"
#include "tests/support/ScopedProgramFolder.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;

namespace {

class HeaderFiguresTest : public testsupport::UiTest {
protected:
    // The case's data file with `from` in its H4 line put as `to`, beside a copy of its setup.
    std::string DataFile(const std::string& name, const std::string& from, const std::string& to) {
        const auto c = e2e::LoadCase(name);
        if (!std::filesystem::exists(home.path() / "Setup")) e2e::CopyHome(c, home.path());
        std::string text = testsupport::FileText(c.options.file);
        const auto at = text.find("\nH4\t");
        const auto field = text.find(from, at);
        EXPECT_LT(field, text.find('\n', at + 1));
        text.replace(field, from.size(), to);
        const auto path = (home.path() / "statement.txt").string();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        return path;
    }

    testsupport::TempFolder home;
    testsupport::ScopedProgramFolder programFolder{home.path()};
};

TEST_F(HeaderFiguresTest, ARatesCommaIsItsDecimalSign) {
    CData data;
    ASSERT_TRUE(data.ReadFile(DataFile("inst-option2-annual-rate", "3.75", "3,75"), false));
    EXPECT_EQ(data.Header_Instalments()->CommissionersRate(), 3.75);
    EXPECT_EQ(data.Values()->Item("T2")->Value(), "3.75");
    EXPECT_EQ(data.Values()->Item("T11")->FormatedValue(), "2,532");
    EXPECT_EQ(ui().Texts(), std::vector<std::string>{});
}

TEST_F(HeaderFiguresTest, AnInstalmentAmountNoBoxTakesIsRefusedWithItsLine) {
    for (const char* text : {"&H4611", "3.25E+3", "abc"}) {
        SCOPED_TRACE(text);
        ui().boxes.clear();
        const auto path =
            DataFile("inst-option1-quarterly-amount", "\t3250", "\t" + std::string(text));
        CData data;
        ASSERT_TRUE(data.ReadFile(path, false));
        EXPECT_EQ(data.Header_Instalments()->PAYGInstalmentAmount().ToDouble(), 0);
        EXPECT_EQ(data.Values()->Item("T7")->Value(), "0");
        const auto texts = ui().Texts();
        ASSERT_EQ(texts.size(), 1U);
        EXPECT_NE(texts[0].find("H4 QUARTERLY CASH 1 0 " + std::string(text)), std::string::npos)
            << texts[0];
    }
}

}  // namespace
