// "Default.bas", the last setup saved, of whichever business: what a save gives it of stored 1H
// amounts comes from the business's setup only where that one was written; else it keeps its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/model/CData.h"
#include "data/model/SetupWrites.h"
#include "tests/data/model/StoredAmountsTest.h"

using namespace Quorvan93;
using namespace storedtest;

namespace {

// The quarter's own line, as the read sets it from the header's instalment amount.
constexpr const char* kQuartersLine = "P0\t30/09/2026\t3150\t";
// Lines "Default.bas" holds beside the business's: another amount of a date the business's setup
// holds, and one of a date it lacks.
constexpr const char* kLastSavedsLines = "P0\t31/03/2026\t4600\t\r\nP0\t31/01/2027\t4700\t\r\n";

class LastSavedSetupTest : public StoredAmountsTest {
protected:
    fs::path LastSaved() const { return SetupFolder() / "Default.bas"; }
    fs::path BusinesssSetup() const { return SetupFolder() / "28322761077.bas"; }
};

}  // namespace

// The business's setup left alone at reading (something at its name that is no file to read):
// the save writes "Default.bas" over its own lines, with the quarter's amount, which it lacked,
// added.
TEST_F(LastSavedSetupTest, TheLastSavedSetupKeepsItsAmountsWhereTheBusinesssSetupWasLeftAlone) {
    const std::string lastSavedText = Contents(PutSetup(kOption3)) + kLastSavedsLines;
    const struct Case {
        const char* what;
        void (*place)(const fs::path& setup);
    } cases[] = {
        {"a folder", [](const fs::path& setup) { fs::create_directory(setup); }},
        {"a loop of links",
         [](const fs::path& setup) { fs::create_symlink(setup.filename(), setup); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(BusinesssSetup());
        c.place(BusinesssSetup());
        Write(LastSaved(), lastSavedText);
        auto expected = LinesCoded(lastSavedText, "P0");
        expected.push_back(kQuartersLine);
        const auto data = Read(kOption3 / "input.txt");

        const auto writes = data->WriteFileSetups();

        ASSERT_EQ(writes.files.size(), 2u);
        EXPECT_EQ(writes.files[0].result, SetupFileResult::LeftAsRefused);
        EXPECT_EQ(writes.files[1].result, SetupFileResult::Written);
        EXPECT_EQ(LinesCoded(Contents(LastSaved()), "P0"), expected);
    }
}

// With the business's setup left alone, "Default.bas" keeps its own amounts; cut short, it is not
// saved over, and the one box says so of "Default.bas", not of the business's setup.
TEST_F(LastSavedSetupTest, TheBoxForALastSavedSetupLeftAloneNamesIt) {
    fs::create_directories(BusinesssSetup());
    const std::string cut = "H0\tKEVA QUORVAN V5.0.0\tKEVA\tKeva 2026\tN\r\nP0\t30/06/2026\t2900\t";
    Write(LastSaved(), cut);
    const auto data = Read(kOption3 / "input.txt");
    ui().boxes.clear();

    const auto writes = data->WriteFileSetups();

    ASSERT_EQ(writes.files.size(), 2u);
    EXPECT_EQ(writes.files[1].result, SetupFileResult::Failed);
    EXPECT_EQ(Contents(LastSaved()), cut);
    EXPECT_EQ(ui().Texts(),
              std::vector<std::string>{"The setup file " + LastSaved().string() +
                                       " has not been saved: not all the stored 1H amounts it "
                                       "holds could be read, and saved over they would be "
                                       "lost.\r\n\r\nIts last line stops without a line end: the "
                                       "file was cut short."});
}
