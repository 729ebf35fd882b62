// The program's wiring on the real main window: the commands reach the error list, the print
// preview and the file commands, and the window settings reach the notices.
#include "data/cells/CErrors.h"
#include "data/model/CCompany.h"

#include <QSettings>
#include <QStandardPaths>

#include "app/MainWindowWiring.h"
#include "app/errorlist/frmErrors.h"
#include "app/preview/frmPreview.h"
#include "tests/app/MainWindowTest.h"
#include "tests/app/WindowTestStatement.h"
#include "tests/support/ScriptedFileDialogs.h"

namespace apptest {
namespace {

using platform::MsgAnswer;

void MoveSettingsStore(const std::filesystem::path& folder) {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QString::fromStdString(folder.string()));
}

class MainWindowWiringTest : public MainWindowTest {
protected:
    MainWindowWiringTest() {
        MoveSettingsStore(Scratch() / "settings");
        // The notices are ticked off in the store, so none stops the test modally; their
        // staying away shows the stored settings reached them.
        QSettings store(QSettings::IniFormat, QSettings::UserScope, "Brenmoor", "Brenmoor Quorvan");
        for (const char* box : {"Welcome Window", "Disclaimer Window", "Startup Disclaimer Window"})
            store.setValue(QString(box) + "/Do not show again", "1");
        store.sync();
        window = std::make_unique<Quorvan::frmMain>(wiring.Hooks(dialogs));
        window->show();
    }
    ~MainWindowWiringTest() override {
        window.reset();
        MoveSettingsStore(
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString());
    }

    Quorvan::MainWindowWiring wiring;
    std::shared_ptr<testsupport::ScriptedFileDialogs> dialogs =
        std::make_shared<testsupport::ScriptedFileDialogs>();
    std::unique_ptr<Quorvan::frmMain> window;
};

TEST_F(MainWindowWiringTest, CheckShowsTheFindingsAndPrintFormOpensThePreview) {
    WindowTestStatement statement("reports/wholesale-many-unlinked.txt");
    ASSERT_NE(statement.data(), nullptr);
    window->SetData(statement.data());
    ASSERT_TRUE(window->ShowsData());
    const int findings = statement.data()->Errors()->Count();
    ASSERT_GT(findings, 0);

    window->Button("cmdCheck")->click();
    EXPECT_TRUE(wiring.Errors()->isVisible());
    EXPECT_EQ(wiring.Errors()->Rows().Count(), findings);

    ui().Script({MsgAnswer::No});  // not the error list again before printing
    window->MenuItem("mnuBASForm")->trigger();
    EXPECT_EQ(ui().boxes.size(), 1u);  // the offer of the error list, no notice
    EXPECT_TRUE(wiring.Preview()->isVisible());
    EXPECT_EQ(wiring.Preview()->CurrentReport(), Quorvan::frmPreview::kBASForm);
    EXPECT_GT(wiring.Preview()->PageCount(), 0);
}

TEST_F(MainWindowWiringTest, BackupThenRestoreThroughTheMenu) {
    window->SetData(Read(ExampleFile()));
    const auto before = window->Data();
    const auto backup = Scratch() / "wattlebrook.bak";
    dialogs->Answer(backup.string());
    window->MenuItem("mnuSave")->trigger();
    ASSERT_TRUE(std::filesystem::exists(backup));

    before->Company()->CompanyName("Changed after the backup");
    ui().Script({MsgAnswer::No});  // no backup before the restore
    dialogs->Answer(backup.string());
    window->MenuItem("mnuOpen")->trigger();

    ASSERT_NE(window->Data(), before);
    EXPECT_TRUE(window->Data()->IsBackup());
    EXPECT_EQ(window->Data()->Company()->CompanyName(), "Wattlebrook Joinery Pty Ltd");
    // The restored statement's findings, not the old one's, are the error list's.
    EXPECT_EQ(wiring.Errors()->Rows().Count(), window->Data()->Errors()->Count());
}

}  // namespace
}  // namespace apptest
