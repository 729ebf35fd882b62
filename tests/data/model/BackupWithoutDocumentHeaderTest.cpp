// A backup that has lost its document header (H5) is a damaged backup, not a data file: read as
// one, its statement would show zeros at G21, 1A and 9 and its setup would be saved from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "tests/support/ModelFiles.h"
#include "tests/support/ScopedProgramFolder.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;
namespace fs = std::filesystem;

namespace {

const fs::path kFlorist = testsupport::FixturePath("e2e/bas-d-gst-option3");
constexpr const char* kSetupName = "28322761077.bas";

// Backups of the florist's statement, each damaged by hand.
std::vector<fs::path> DamagedBackups() {
    std::vector<fs::path> backups;
    for (const char* name : {// its H5 line taken out, its values and stored amounts kept
                             "backup-without-h5-line.bak",
                             // the line end before H5 changed to a letter: the line reads as "xH5"
                             "backup-h5-line-end-changed.bak",
                             // its H5 line and its values taken out, its stored 1H amounts kept
                             "backup-amounts-without-h5-line.bak"})
        backups.push_back(testsupport::FixturePath(std::string("damaged/") + name));
    return backups;
}

std::string DamagedBackupMessage(const fs::path& file) {
    return "The file " + file.string() +
           " is damaged and has not been read.\r\n\r\nIt holds a backup's statement values or "
           "stored 1H amounts, but not the document header every backup has.";
}

class BackupWithoutDocumentHeaderTest : public testsupport::UiTest {
protected:
    BackupWithoutDocumentHeaderTest() {
        fs::create_directories(Setup().parent_path());
        fs::copy_file(kFlorist / "home" / "Setup" / kSetupName, Setup());
    }
    fs::path Setup() const { return home_.path() / "Setup" / kSetupName; }

    testsupport::TempFolder home_;
    testsupport::ScopedProgramFolder programFolder_{home_.path()};
};

}  // namespace

// Started on (the command line reads it as the data file) or restored (File > Restore Data), each
// is refused in one box that names it, and nothing of it reaches a statement or the business's
// setup.
TEST_F(BackupWithoutDocumentHeaderTest, IsRefusedInOneBoxWhicheverWayItIsOpened) {
    const std::string setup = testsupport::FileText(Setup());
    for (const auto& backup : DamagedBackups()) {
        for (const bool restored : {false, true}) {
            SCOPED_TRACE(backup.filename().string() + (restored ? " restored" : " started on"));
            ui().boxes.clear();
            auto data = std::make_shared<CData>();
            if (restored) data->Clear();
            EXPECT_FALSE(data->ReadFile(backup.string(), restored));
            EXPECT_EQ(ui().Texts(), std::vector<std::string>{DamagedBackupMessage(backup)});
            EXPECT_EQ(data->Company()->CompanyName(), "");
            EXPECT_EQ(testsupport::FileText(Setup()), setup);
            EXPECT_FALSE(fs::exists(Setup().parent_path() / "Default.bas"));
        }
    }
}

// The whole backup it was damaged from is read, and restored, with its values.
TEST_F(BackupWithoutDocumentHeaderTest, TheBackupItWasDamagedFromIsRead) {
    std::string whole = testsupport::FileText(DamagedBackups().at(1));
    whole[whole.find("xH5\t")] = '\n';
    const fs::path backup = home_.path() / "florist.bak";
    std::ofstream(backup, std::ios::binary) << whole;
    for (const bool restored : {false, true}) {
        auto data = std::make_shared<CData>();
        ASSERT_TRUE(data->ReadFile(backup.string(), restored));
        EXPECT_TRUE(data->IsBackup());
        EXPECT_EQ(data->Values()->Item("G21")->Value(), "3,150");
    }
    EXPECT_EQ(ui().Texts(), std::vector<std::string>{});
}
