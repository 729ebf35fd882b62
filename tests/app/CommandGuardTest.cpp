// Every command of the main window starts at one guard, which has the view finish the figure
// being typed: each button, menu item, page tab, cell Setup button, the error list's Display,
// the exit and the window's close asks the view first, and does nothing at all when the view
// answers that the user stays in the field.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <string>
#include <vector>

#include "app/errorlist/frmErrors.h"
#include "app/links/frmCode.h"
#include "controls/BASTab.h"
#include "tests/app/WiredMainWindowTest.h"

namespace apptest {
namespace {

class CommandGuard : public MainWindowWiringTest {
protected:
    void SetUp() override {
        wiring.makeView = [this](QWidget* parent) {
            view = new testsupport::FakeView(parent, 2, {11400, 16000});
            return view;
        };
        window->SetData(Read(ExampleFile()));
        ASSERT_NE(view, nullptr);
    }

    // What a command that ran would have left: a box, help, a file dialog, a window opened or
    // closed, a page turned or a cell shown.
    void ExpectNothingDone(const std::string& command, std::size_t pagesViewed) {
        EXPECT_TRUE(ui().boxes.empty()) << command;
        EXPECT_TRUE(ui().helpTopics.empty()) << command;
        EXPECT_TRUE(dialogs->requests.empty()) << command;
        EXPECT_EQ(wiring.Preview(), nullptr) << command;
        EXPECT_FALSE(wiring.Errors()->isVisible()) << command;
        EXPECT_EQ(window->findChild<Quorvan::frmCode*>(), nullptr) << command;
        EXPECT_EQ(modalsClosed, 0) << command;
        EXPECT_TRUE(window->isVisible()) << command;
        EXPECT_EQ(view->viewed.size(), pagesViewed) << command;
        EXPECT_TRUE(view->selected.empty()) << command;
        EXPECT_TRUE(view->printouts.empty()) << command;
    }

    testsupport::FakeView* view = nullptr;
    // The modal windows (About, the link dialog) that commands opened regardless.
    int modalsClosed = 0;
};

TEST_F(CommandGuard, EveryCommandAsksTheViewFirstAndStopsWhenTheUserStaysInTheField) {
    // A modal window a command opened regardless would stop the test: it is closed again.
    QTimer closer;
    closer.callOnTimeout([this] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ++modalsClosed;
            modal->close();
        }
    });
    closer.start(50);

    std::vector<std::pair<std::string, std::function<void()>>> commands;
    for (const char* item :
         {"mnuSave", "mnuOpen", "mnuCheck", "mnuOpenSetup", "mnuSaveSetup", "mnuExit", "mnuBASForm",
          "mnuJournal", "mnuAuditReportS", "mnuAuditReportD", "mnuExceptionReport",
          "mnuSetupDetails", "mnuQuorvanOverview", "mnuStepsToComplete", "mnuAbout"})
        commands.emplace_back(item, [this, item] { window->MenuItem(item)->trigger(); });
    for (const char* button : {"cmdHelpOverview", "cmdCheck", "cmdPrint", "cmdJournal", "cmdExit"})
        commands.emplace_back(button, [this, button] { window->Button(button)->click(); });
    commands.emplace_back("page tab", [this] {
        QTest::mouseClick(window->Tab(1), Qt::LeftButton, {}, window->Tab(1)->rect().center());
    });
    commands.emplace_back("Setup button", [this] { window->TriggerSetup("G1"); });
    commands.emplace_back("error list's Display", [this] {
        std::string cell = "G1";
        wiring.SelectCell(cell);
    });
    commands.emplace_back("window's close", [this] { window->close(); });

    view->commandsGoOn = false;
    for (const auto& [name, command] : commands) {
        const int asked = view->typingFinished;
        const std::size_t pagesViewed = view->viewed.size();
        command();
        EXPECT_EQ(view->typingFinished, asked + 1) << name;
        ExpectNothingDone(name, pagesViewed);
    }

    view->commandsGoOn = true;
    window->Button("cmdCheck")->click();
    EXPECT_TRUE(wiring.Errors()->isVisible());
}

// A tab makes itself active as it is clicked: where the command stops, the tab of the page
// shown is still the one active, and the clicked one is active once its page shows.
TEST_F(CommandGuard, ATabClickThatStopsLeavesTheTabOfThePageShownActive) {
    const auto clickTab1 = [this] {
        QTest::mouseClick(window->Tab(1), Qt::LeftButton, {}, window->Tab(1)->rect().center());
    };
    view->commandsGoOn = false;
    clickTab1();
    EXPECT_EQ(window->CurrentPage(), 0);
    EXPECT_TRUE(window->Tab(0)->IsActive());
    EXPECT_FALSE(window->Tab(1)->IsActive());

    view->commandsGoOn = true;
    clickTab1();
    EXPECT_EQ(window->CurrentPage(), 1);
    EXPECT_FALSE(window->Tab(0)->IsActive());
    EXPECT_TRUE(window->Tab(1)->IsActive());
}

}  // namespace
}  // namespace apptest
