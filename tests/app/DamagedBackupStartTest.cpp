// A damaged backup given as the data file (one that has lost its document header, one cut short
// before its values): the program starts without a statement, and leaving saves no setup from
// it.
#include <filesystem>
#include <string>

#include "app/InstanceLock.h"
#include "app/modMain.h"
#include "tests/app/MainWindowTest.h"
#include "tests/support/ModelFiles.h"

namespace apptest {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSetupName = "28322761077.bas";

class DamagedBackupStartTest : public MainWindowTest {
protected:
    Quorvan::InstanceLock lock{QString::fromStdString((Scratch() / "Quorvan.lock").string())};
};

TEST_F(DamagedBackupStartTest, StartsWithoutAStatementAndLeavesTheSetupAsItWas) {
    const fs::path setup = Home() / "Setup" / kSetupName;
    fs::copy_file(testsupport::FixturePath("e2e/bas-d-gst-option3/home/Setup") / kSetupName, setup);
    const std::string before = testsupport::FileText(setup);
    const std::string withoutHeader =
        "It holds a backup's statement values or stored 1H amounts, but not the document header "
        "every backup has.";
    const std::string damaged = " is damaged and has not been read.\r\n\r\n";
    const struct {
        const char* name;
        std::string said;
    } cases[] = {
        {"backup-without-h5-line.bak", damaged + withoutHeader},
        {"backup-h5-line-end-changed.bak", damaged + withoutHeader},
        // It holds the links and setup lines a backup writes before its values.
        {"backup-cut-before-values.bak",
         " has not been read: it reads as a backup cut short before its statement "
         "values.\r\n\r\nIt holds a document header and the links and setup lines a backup "
         "writes before its values, but no statement values."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui().boxes.clear();
        const fs::path backup = testsupport::FixturePath(std::string("damaged/") + c.name);
        auto outcome = Quorvan::Main("\"" + backup.string() + "\"", parts, lock);
        ASSERT_NE(outcome.window, nullptr);
        EXPECT_EQ(outcome.window->Data(), nullptr);
        EXPECT_EQ(OnlyBoxText(), "The file " + backup.string() + c.said);
        ui().boxes.clear();
        EXPECT_FALSE(outcome.window->QueryUnload(Quorvan::frmMain::UnloadMode::FormControlMenu));
        EXPECT_TRUE(ui().boxes.empty());
        outcome.window->Unload();
        EXPECT_EQ(testsupport::FileText(setup), before);
        EXPECT_FALSE(fs::exists(Home() / "Setup" / "Default.bas"));
    }
}

}  // namespace
}  // namespace apptest
