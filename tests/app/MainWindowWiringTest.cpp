// The program's wiring on the real main window: the commands reach the error list, the print
// preview and the file commands, the window settings reach the notices and the link dialog,
// and a link made through a cell's button on the statement changes the cell on screen.
#include "data/cells/CErrors.h"
#include "data/model/CCompany.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QTimer>

#include "app/errorlist/frmErrors.h"
#include "app/links/CodeGridModel.h"
#include "app/links/CodeGridRows.h"
#include "app/links/frmCode.h"
#include "app/preview/frmPreview.h"
#include "controls/BASField93.h"
#include "controls/Tag.h"
#include "tests/app/WindowTestStatement.h"
#include "tests/app/WiredMainWindowTest.h"
#include "tests/app/links/LinkDialogControls.h"
#include "views/contracts/IView.h"

namespace apptest {
namespace {

using platform::MsgAnswer;

// The shown Setup button of the cell on the view (an element of the section's button array).
QAbstractButton* ShownSetupButton(Quorvan::frmMain& window, const std::string& cell) {
    for (auto* button : window.View()->Object()->findChildren<QAbstractButton*>())
        if (button->objectName().startsWith("cmdSetups(") && Widgora93::Tag(*button) == cell &&
            button->isVisible())
            return button;
    return nullptr;
}

// The text the shown field of the cell shows.
std::string ShownText(Quorvan::frmMain& window, const std::string& cell) {
    for (auto* field : window.View()->Object()->findChildren<Widgora93::BASField93*>())
        if (field->Cell() == cell && field->isVisible())
            return field->findChild<QLineEdit*>()->text().toStdString();
    return "(no field)";
}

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

TEST_F(MainWindowWiringTest, TheErrorListEmptiesWhenTheStatementGoes) {
    WindowTestStatement statement("reports/wholesale-many-unlinked.txt");
    ASSERT_NE(statement.data(), nullptr);
    window->SetData(statement.data());
    ASSERT_GT(wiring.Errors()->Rows().Count(), 0);
    window->SetData(nullptr);
    EXPECT_EQ(wiring.Errors()->Rows().Count(), 0);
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

// The dialog is made when a cell's button first opens it, and takes its stored size then.
TEST_F(MainWindowWiringTest, TheLinkDialogTakesItsStoredSize) {
    EXPECT_EQ(window->findChild<Quorvan::frmCode*>(), nullptr);
    window->SetData(Read(ExampleFile()));
    auto* setup = ShownSetupButton(*window, "G3");
    ASSERT_NE(setup, nullptr);

    QSize opened;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<Quorvan::frmCode*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        opened = dialog->size();
        linkdialogtest::Click(*dialog, "cmdCancel");
    });
    setup->click();

    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(opened, QSize(screen.width() / 2, screen.height() / 4));
}

// The preview is made when a printout is first asked for, and takes its stored size then.
TEST_F(MainWindowWiringTest, ThePreviewIsMadeWhenFirstNeededWithItsStoredSize) {
    EXPECT_EQ(window->findChild<Quorvan::frmPreview*>(), nullptr);
    QSettings store(QSettings::IniFormat, QSettings::UserScope, "Brenmoor", "Brenmoor Quorvan");
    store.setValue("Preview Window/Width", "0.5");
    store.setValue("Preview Window/Height", "0.75");
    store.sync();
    window->SetData(Read(ExampleFile()));

    window->MenuItem("mnuAuditReportS")->trigger();

    ASSERT_NE(wiring.Preview(), nullptr);
    EXPECT_TRUE(wiring.Preview()->isVisible());
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(wiring.Preview()->size(), QSize(screen.width() / 2, screen.height() * 3 / 4));
}

// The whole path on screen: the cell's Setup button on the statement opens the link dialog,
// a press there unlinks the GST-free code, OK keeps it, and the worksheet's G3 shows the change.
TEST_F(MainWindowWiringTest, ALinkMadeThroughTheCellsButtonChangesTheCellOnScreen) {
    window->SetData(Read(ExampleFile()));
    ASSERT_TRUE(window->ShowsData());
    auto* setup = ShownSetupButton(*window, "G3");
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(ShownText(*window, "G3"), "8,800");

    bool pressed = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<Quorvan::frmCode*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        const auto& grid = dialog->Grid();
        for (int row = 1; row < grid.Rows(); ++row) {
            if (grid.TextMatrix(row, Quorvan::kColUniversalCode) != "FRE0") continue;
            EXPECT_EQ(grid.TextMatrix(row, Quorvan::kColMark), "X");
            linkdialogtest::ClickRow(*dialog, row);
            pressed = true;
            break;
        }
        linkdialogtest::Click(*dialog, "cmdOk");
    });
    setup->click();

    ASSERT_TRUE(pressed);
    EXPECT_FALSE(window->Data()->Links()->Item("G3")->Exists("FRE0", "D0"));
    // Nothing is left at G3, and a cell with nothing in it is left blank on the form.
    EXPECT_EQ(ShownText(*window, "G3"), "");
}

}  // namespace
}  // namespace apptest
