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
    const struct {
        const char* name;
        std::string why;
    } cases[] = {
        {"backup-without-h5-line.bak", withoutHeader},
        {"backup-h5-line-end-changed.bak", withoutHeader},
        {"backup-cut-before-values.bak", "It holds no statement values."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui().boxes.clear();
        const fs::path backup = testsupport::FixturePath(std::string("damaged/") + c.name);
        auto outcome = Quorvan::Main("\"" + backup.string() + "\"", parts, lock);
        ASSERT_NE(outcome.window, nullptr);
        EXPECT_EQ(outcome.window->Data(), nullptr);
        EXPECT_EQ(OnlyBoxText(), "The file " + backup.string() +
                                     " is damaged and has not been read.\r\n\r\n" + c.why);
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
