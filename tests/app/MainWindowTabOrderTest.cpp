// Tab around the main window over a statement: Help, the page's controls, Check, Print,
// Transaction, Exit, and back to Help; Shift+Tab the other way round. Walked offscreen with Qt
// key events and on an X11 server with the server's own keys.
#include <QTest>
#include <QToolButton>
#include <string>
#include <vector>

#include "tests/app/WiredMainWindowTest.h"
#include "tests/app/X11Keys.h"
#include "tests/support/X11.h"
#include "views/contracts/IView.h"

namespace apptest {
namespace {

class MainWindowTabOrder : public MainWindowWiringTest {
protected:
    void SetUp() override {
        window->SetData(Read(ExampleFile()));
        ASSERT_TRUE(window->ShowsData());
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    virtual bool Press(const QString& key) { return SendKeysOffscreen({key}); }

    // Where the focus is: a control of the window by its name, "view" for any control on the
    // statement.
    std::string Stop() const {
        QWidget* focused = QApplication::focusWidget();
        if (!focused) return "(none)";
        if (window->View()->Object()->isAncestorOf(focused)) return "view";
        return focused->objectName().toStdString();
    }

    // The stops that the key reaches from Help until it comes back to Help, a run of the view's
    // controls counted as one stop.
    std::vector<std::string> Walk(const QString& key) {
        window->Button("cmdHelpOverview")->setFocus(Qt::OtherFocusReason);
        std::vector<std::string> stops{Stop()};
        for (int presses = 0; presses < 500; ++presses) {
            QWidget* before = QApplication::focusWidget();
            if (!Press(key) ||
                !QTest::qWaitFor([&] { return QApplication::focusWidget() != before; }, 2000)) {
                stops.push_back("(stuck)");
                return stops;
            }
            const std::string stop = Stop();
            if (stop == "cmdHelpOverview") break;
            if (stop != stops.back()) stops.push_back(stop);
        }
        return stops;
    }

    void WalkBothWays() {
        using Stops = std::vector<std::string>;
        EXPECT_EQ(Walk("Tab"), (Stops{"cmdHelpOverview", "view", "cmdCheck", "cmdPrint",
                                      "cmdJournal", "cmdExit"}));
        EXPECT_EQ(Walk("shift+Tab"), (Stops{"cmdHelpOverview", "cmdExit", "cmdJournal", "cmdPrint",
                                            "cmdCheck", "view"}));
    }
};

TEST_F(MainWindowTabOrder, HelpThenTheViewThenCheckPrintTransactionExit) { WalkBothWays(); }

class MainWindowTabOrderOnX11 : public MainWindowTabOrder {
protected:
    void SetUp() override {
        QUORVAN_NEEDS_X11();
        if (!XdotoolInstalled()) GTEST_SKIP() << "xdotool is not installed";
        MainWindowTabOrder::SetUp();
    }

    bool Press(const QString& key) override { return SendKeysOnX11({key}); }
};

TEST_F(MainWindowTabOrderOnX11, HelpThenTheViewThenCheckPrintTransactionExit) { WalkBothWays(); }

}  // namespace
}  // namespace apptest
