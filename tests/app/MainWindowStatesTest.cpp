// The main window with and without a statement: commands, captions, page tabs and the view.
#include <QAction>
#include <QToolButton>

#include "controls/BASTab.h"
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "platform/Error.h"
#include "tests/app/MainWindowTest.h"

namespace apptest {
namespace {

using Quorvan::frmMain;

// Commands that need a statement. One test expects each of them disabled without data and another
// expects each enabled with it, so a name added here is checked in both states.
constexpr const char* kDataMenuItems[] = {
    "mnuSave",         "mnuCheck",           "mnuSetup",       "mnuOpenSetup",
    "mnuSaveSetup",    "mnuBASForm",         "mnuJournal",     "mnuAuditReportS",
    "mnuAuditReportD", "mnuExceptionReport", "mnuSetupDetails"};
constexpr const char* kAlwaysMenuItems[] = {"mnuOpen", "mnuExit", "mnuHelp", "mnuAbout"};

// Counts over the window's three tab slots. A Qt widget reports itself visible only while its
// window is shown, so the count means something only for a shown window.
int VisibleTabs(const frmMain& window) {
    int visible = 0;
    for (int i = 0; i < 3; ++i) visible += window.Tab(i)->isVisible() ? 1 : 0;
    return visible;
}

using MainWindowStatesTest = MainWindowTest;

TEST_F(MainWindowStatesTest, WithoutDataOnlyHelpAndExitAndTheAlwaysCommandsAreOffered) {
    auto window = Window();
    EXPECT_EQ(window->windowTitle(), "Brenmoor Quorvan");
    EXPECT_TRUE(window->Button("cmdHelpOverview")->isVisible());
    EXPECT_TRUE(window->Button("cmdExit")->isVisible());
    for (const char* name : {"cmdCheck", "cmdPrint", "cmdJournal"})
        EXPECT_FALSE(window->Button(name)->isVisible()) << name;
    for (const char* name : kDataMenuItems)
        EXPECT_FALSE(window->MenuItem(name)->isEnabled()) << name;
    for (const char* name : kAlwaysMenuItems)
        EXPECT_TRUE(window->MenuItem(name)->isEnabled()) << name;
    EXPECT_EQ(VisibleTabs(*window), 0);
    EXPECT_EQ(window->View(), nullptr);
    EXPECT_FALSE(window->ShowsData());
    // Opening the window alone brings no welcome; the next test counts one once a statement is
    // attached.
    EXPECT_EQ(welcomes, 0);
}

TEST_F(MainWindowStatesTest, AttachingAStatementHostsItsViewAndOffersEveryCommand) {
    auto window = Window();
    window->SetData(Read(ExampleFile()));
    ASSERT_NE(view, nullptr);
    // The window asks for its view by a program id that depends on the statement: this one gives
    // the 93A view, the annual report further down the 93Q view.
    EXPECT_EQ(progIds, std::vector<std::string>{"Panora93.BASView93A"});
    EXPECT_EQ(view->viewer, window.get());
    EXPECT_EQ(view->data, window->Data());
    EXPECT_EQ(view->objectName(), "aView");
    EXPECT_EQ(view->parentWidget(), window->Sheet());
    EXPECT_EQ(window->windowTitle(), "Fake statement");
    for (const char* name : {"cmdCheck", "cmdPrint", "cmdJournal"}) {
        EXPECT_TRUE(window->Button(name)->isVisible()) << name;
        EXPECT_TRUE(window->Button(name)->isEnabled()) << name;
    }
    for (const char* name : kDataMenuItems)
        EXPECT_TRUE(window->MenuItem(name)->isEnabled()) << name;
    // In Qt button and menu texts "&&" shows one ampersand and "&x" makes x the shortcut letter,
    // so the user reads "Save Setup & Exit".
    EXPECT_EQ(window->Button("cmdExit")->text(), "Save Setup && E&xit");
    EXPECT_EQ(window->MenuItem("mnuExit")->text(), "Save Setup && E&xit");
    EXPECT_EQ(window->CurrentPage(), 0);
    // The position is in pixels, so 210 times 15 gives the 3150 twips that the layout test also
    // uses for this button.
    EXPECT_EQ(window->Button("cmdJournal")->x() * 15, 3150);
    EXPECT_EQ(welcomes, 1);
    EXPECT_EQ(errorLogs, 1);
    EXPECT_TRUE(window->ShowsData());
}

TEST_F(MainWindowStatesTest, OneTabIsShownPerViewPage) {
    for (int count : {1, 2, 3}) {
        // Set before the statement is attached, since a FakeView takes its page count when it is
        // constructed.
        pages = count;
        auto window = Window();
        window->SetData(Read(ExampleFile()));
        EXPECT_EQ(VisibleTabs(*window), count) << count << " pages";
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(window->Tab(i)->Caption(), "Page &" + std::to_string(i + 1));
        EXPECT_TRUE(window->Tab(0)->IsActive());
    }
}

TEST_F(MainWindowStatesTest, ATabClickShowsItsPageAndTheOthersGoInactive) {
    pages = 3;
    auto window = Window();
    window->SetData(Read(ExampleFile()));
    // The signal is emitted directly, so this tests how the window answers a click and not how the
    // tab detects one.
    Q_EMIT window->Tab(2)->Click();
    EXPECT_EQ(window->CurrentPage(), 2);
    // Just the last entry is compared, whatever pages were viewed before the click.
    EXPECT_EQ(view->viewed.back(), 2);
    EXPECT_TRUE(window->Tab(2)->IsActive());
    EXPECT_FALSE(window->Tab(0)->IsActive());
    EXPECT_FALSE(window->Tab(1)->IsActive());
}

TEST_F(MainWindowStatesTest, TheTransactionCommandsAreOffForAnAnnualInformationReport) {
    auto window = Window();
    window->SetData(Read(testsupport::FixturePath("e2e/annual-q-last-saved-setup/statement.txt")));
    EXPECT_EQ(progIds.back(), "Panora93.BASView93Q");
    EXPECT_TRUE(window->Button("cmdJournal")->isVisible());
    // The button stays in its place but is disabled, unlike the state without data, where it is
    // hidden.
    EXPECT_FALSE(window->Button("cmdJournal")->isEnabled());
    EXPECT_FALSE(window->MenuItem("mnuJournal")->isEnabled());
}

TEST_F(MainWindowStatesTest, AStatementFromABackupExitsWithoutSavingTheSetup) {
    auto window = Window();
    window->SetData(
        Read(testsupport::FixturePath("e2e/backup-ias-j-varied-instalments/statement.bak")));
    // Makes sure the file was really read as a backup, because the exit texts below depend on that
    // and would otherwise fail for an unclear reason.
    ASSERT_TRUE(window->Data()->IsBackup());
    EXPECT_EQ(window->Button("cmdExit")->text(), "E&xit");
    EXPECT_EQ(window->MenuItem("mnuExit")->text(), "E&xit");
}

TEST_F(MainWindowStatesTest, WhenTheStatementGoesItsViewAndTabsGoWithIt) {
    auto window = Window();
    window->SetData(Read(ExampleFile()));
    window->SetData(nullptr);
    // The view is looked up by its object name under the sheet rather than through the fixture's
    // pointer, which may no longer point to a live widget.
    EXPECT_EQ(window->Sheet()->findChild<QWidget*>("aView"), nullptr);
    EXPECT_EQ(window->View(), nullptr);
    EXPECT_EQ(VisibleTabs(*window), 0);
    EXPECT_EQ(window->windowTitle(), "Brenmoor Quorvan");
    // A click on a tab left from the statement does nothing.
    Q_EMIT window->Tab(1)->Click();
    EXPECT_EQ(window->CurrentPage(), 0);
    EXPECT_FALSE(window->Button("cmdPrint")->isVisible());
}

// Having a statement is not enough for ShowsData: with no view made for it, the window keeps its
// plain title and shows no tabs, as if nothing had been opened.
TEST_F(MainWindowStatesTest, WithoutAViewForTheFormTypeTheWindowStaysWithoutOne) {
    viewMade = ViewMade::None;
    Quorvan::frmMain window(parts);
    // Without this every tab would report itself invisible, and the count of 0 below would prove
    // nothing.
    window.show();
    window.SetData(Read(ExampleFile()));
    EXPECT_EQ(window.View(), nullptr);
    EXPECT_FALSE(window.ShowsData());
    EXPECT_EQ(VisibleTabs(window), 0);
    EXPECT_EQ(window.windowTitle(), "Brenmoor Quorvan");
}

TEST_F(MainWindowStatesTest, SelectCellShowsTheCellsPageBeforeSelectingIt) {
    auto window = Window();
    window->SetData(Read(ExampleFile()));
    // Cells not listed fall on page 0, the page already shown, so T1 is put on page 1 to make the
    // change of page observable.
    view->cellPages["T1"] = 1;
    window->SelectCell("T1");
    EXPECT_EQ(window->CurrentPage(), 1);
    EXPECT_TRUE(window->Tab(1)->IsActive());
    EXPECT_EQ(view->viewed.back(), 1);
    EXPECT_EQ(view->selected, std::vector<std::string>{"T1"});
}

// Each text is stored in the cell first and the dialog is then asked for, so what arrives is the
// statement's amount: "12,345" has to come through as 12345, and 1234.5 has to keep its fraction.
TEST_F(MainWindowStatesTest, TheLinkDialogOpensWithTheCellsAmount) {
    Quorvan::frmMain window(parts);
    window.SetData(Read(ExampleFile()));
    // The cell's amount, not a reading of its grouped text (which would stop at the comma).
    for (const auto& [typed, amount] : {std::pair{"1234.5", 1234.5}, {"12,345", 12345.0}}) {
        window.Data()->Values()->Item("G1")->Value(typed);
        window.TriggerSetup("G1");
        EXPECT_EQ(linkCell, "G1");
        EXPECT_EQ(linkAmount, platform::Currency::FromDouble(amount)) << typed;
    }
}

// The topic is remembered by the window and both ways to help read it: the direct call and the
// menu item each open 118, hence two equal entries. No statement is needed for this.
TEST_F(MainWindowStatesTest, HelpOpensAtTheTopicTheFocusedFieldSet) {
    auto window = Window();
    window->HelpContextID(118);
    window->TriggerHelp();
    window->MenuItem("mnuQuorvanHelp")->trigger();
    EXPECT_EQ(ui().helpTopics, (std::vector<int>{118, 118}));
}

}  // namespace
}  // namespace apptest

namespace apptest {
namespace {

// A window without parts plugged in opens nothing: no preview is kept, and a command that needs
// a file dialog fails as a dialog would.
TEST_F(MainWindowStatesTest, PartsNotWiredInOpenNothing) {
    // The first three parts give quiet answers that a caller can carry on from; FileDialog has no
    // dialog to hand back, so it throws, and code that calls it has to be ready for
    // platform::Error.
    Quorvan::MainWindowParts& none = Quorvan::MainWindowParts::Unwired();
    EXPECT_FALSE(none.PreviewHasReport());
    EXPECT_FALSE(none.BackupData());
    EXPECT_EQ(none.SelectFile(), "");
    EXPECT_THROW(none.FileDialog(), platform::Error);
}

}  // namespace
}  // namespace apptest
