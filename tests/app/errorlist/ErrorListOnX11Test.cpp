// Display in the error list as an X11 server and a window manager carry it out: the main window
// becomes the active one, the field of the finding is scrolled into sight and holds the caret,
// and closing the list leaves the caret there.
#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "app/errorlist/frmErrors.h"
#include "tests/app/WiredMainWindowTest.h"
#include "tests/support/X11.h"
#include "views/contracts/IView.h"

namespace apptest {
namespace {

// Real input through the X server, as a user's mouse and keyboard give it: the window manager
// moves the activation between the program's windows only at input as recent as this.
bool XInput(const QStringList& arguments) { return QProcess::execute("xdotool", arguments) == 0; }

bool XClick(QWidget& widget, QPoint at) {
    const QPoint global = widget.mapToGlobal(at);
    return XInput({"mousemove", "--sync", QString::number(global.x()), QString::number(global.y()),
                   "click", "1"});
}

bool XClick(QWidget& widget) { return XClick(widget, widget.rect().center()); }

class ErrorListOnX11 : public MainWindowWiringTest {
protected:
    void SetUp() override {
        QUORVAN_NEEDS_X11();
        if (QStandardPaths::findExecutable("xdotool").isEmpty())
            GTEST_SKIP() << "xdotool is not installed";
        // Small enough that the findings' fields lie below the part of the page shown.
        window->resize(1000, 500);
        window->SetData(Read(ExampleFile()));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ShowList();
    }

    // Check shows the list and brings it forward; a click computed before the window manager
    // has placed it would land beside it.
    void ShowList() {
        window->Button("cmdCheck")->click();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&List()));
        ASSERT_TRUE(QTest::qWaitForWindowActive(&List()));
    }

    Quorvan::frmErrors& List() { return *wiring.Errors(); }

    // Clicks the finding's row, which brings the list forward.
    void ChooseFinding(const std::string& cell) {
        int row = 0;
        while (row < List().Rows().Count() && List().Rows()[row].cell != cell) ++row;
        ASSERT_LT(row, List().Rows().Count()) << "no finding at " << cell;
        QTableWidget& grid = List().gridErrors();
        ASSERT_TRUE(
            XClick(*grid.viewport(), grid.visualRect(grid.model()->index(row, 1)).center()));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return List().isActiveWindow() && grid.currentRow() == row; }));
    }

    QWidget* Field(const char* name) const {
        return window->View()->Object()->findChild<QWidget*>(name);
    }

    // The field is on the page shown, wholly in the part of it that the sheet shows.
    bool InSight(QWidget& field) const {
        if (!field.isVisible()) return false;
        QWidget& sheet = *window->Sheet();
        const QRect place(field.mapTo(&sheet, QPoint(0, 0)), field.size());
        return sheet.rect().contains(place);
    }

    bool HasCaret(QWidget& field) const {
        return window->isActiveWindow() && QApplication::focusWidget() == &field;
    }
};

TEST_F(ErrorListOnX11, DisplayPutsTheCaretInAFieldOutOfSightAndClosingTheListLeavesItThere) {
    struct Case {
        const char* finding;
        const char* field;
        const char* closing;
        std::function<bool(Quorvan::frmErrors&)> close;
    };
    const Case cases[] = {
        {"Time", "txtMins", "Close",
         [](auto& list) { return XClick(*list.template findChild<QPushButton*>("cmdClose")); }},
        {"Contact", "txtContactName", "Esc",
         [](auto&) {
             return XInput({"key", "Escape"});
         }},
    };
    for (const Case& c : cases) {
        ChooseFinding(c.finding);
        // A page is built when first shown: a field not built yet is out of sight too.
        if (QWidget* before = Field(c.field)) {
            ASSERT_FALSE(InSight(*before)) << c.finding;
        }

        ASSERT_TRUE(XClick(*List().findChild<QPushButton*>("cmdDisplay")));
        QWidget* field = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] {
            field = Field(c.field);
            return field && HasCaret(*field);
        })) << c.finding;
        ASSERT_NE(field, nullptr) << c.field;
        EXPECT_TRUE(InSight(*field)) << c.finding;

        // The user comes back to the list to close it.
        ChooseFinding(c.finding);
        ASSERT_TRUE(c.close(List()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !List().isVisible(); })) << c.closing;
        EXPECT_TRUE(QTest::qWaitFor([&] { return HasCaret(*field); })) << c.closing;
        EXPECT_TRUE(InSight(*field)) << c.closing;

        ShowList();
    }
}

}  // namespace
}  // namespace apptest
