#pragma once
// The real main window over the example business, as the program wires it, and what its tests
// read of the sheet: a cell's field, what it shows, what the statement holds. The keys go
// offscreen as Qt key events with the texts an X11 keyboard gives them; `OnX11Keys` sends them
// on an X11 server as the server's own key events (xdotool), to the window placed and active
// as a user's.
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>

#include "controls/BASField93.h"
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "tests/app/WiredMainWindowTest.h"
#include "tests/app/X11Keys.h"
#include "tests/support/X11.h"
#include "views/contracts/IView.h"

namespace apptest {

class ExampleSheetTest : public MainWindowWiringTest {
protected:
    void SetUp() override {
        window->SetData(Read(ExampleFile()));
        ASSERT_TRUE(window->ShowsData());
    }

    virtual void Press(const Keys& keys) { ASSERT_TRUE(SendKeysOffscreen(keys)); }

    // The cell's field on the page shown, where the cell has one on several pages.
    Widgora93::BASField93* Field(const std::string& cell) const {
        Widgora93::BASField93* found = nullptr;
        for (auto* field : window->View()->Object()->findChildren<Widgora93::BASField93*>())
            if (field->Cell() == cell && (!found || field->isVisible())) found = field;
        return found;
    }
    std::string Shown(const std::string& cell) const {
        const auto* field = Field(cell);
        return field ? field->findChild<QLineEdit*>()->text().toStdString() : "(no field)";
    }
    std::string Value(const std::string& cell) const {
        return window->Data()->Values()->Item(cell)->Value();
    }
    static bool Reaches(const std::function<bool()>& condition) {
        return QTest::qWaitFor(condition, 5000);
    }
    bool Edits(const std::string& cell) const {
        const auto* field = Field(cell);
        return field && QApplication::focusWidget() == field->findChild<QLineEdit*>();
    }
    // G18 blank and G7 at 100, the caret in G18: a figure typed there asks, once finished,
    // whether G7 may go to 0.
    void EnterBlankG18BesideG7() {
        auto& cells = *window->Data()->Values();
        cells.Item("G18")->AllowZero(false);
        cells.Item("G18")->Value("0");
        cells.Item("G7")->AllowZero(true);
        cells.Item("G7")->Value("100");
        window->SelectCell("G18");
        ASSERT_TRUE(Reaches([&] { return Edits("G18"); }));
        ASSERT_EQ(Shown("G18"), "");
    }
};

template <typename Fixture>
class OnX11Keys : public Fixture {
protected:
    void SetUp() override {
        QUORVAN_NEEDS_X11();
        if (!XdotoolInstalled()) GTEST_SKIP() << "xdotool is not installed";
        Fixture::SetUp();
        // The window manager maps the window the fixture showed where it likes; the window is
        // then moved and sized, and the test goes on once the server has it there, inside the
        // screen: a click sent before lands where the window manager has not yet put it. (A
        // window hidden and shown again to be placed before it is mapped may be hidden while
        // the window manager is still mapping it, and then never reach the screen.)
        ASSERT_TRUE(QTest::qWaitForWindowExposed(this->window.get(), kWindowWaitMs));
        this->window->move(kPlace);
        this->window->resize(kSize);
        ASSERT_TRUE(QTest::qWaitFor([this] { return IsPlaced(*this->window->windowHandle()); },
                                    kWindowWaitMs))
            << "the window manager never placed the window";
        this->window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(this->window.get(), kWindowWaitMs));
    }

    void Press(const Keys& keys) override { ASSERT_TRUE(SendKeysOnX11(keys)); }

private:
    static constexpr QPoint kPlace{0, 0};
    static constexpr QSize kSize{1300, 950};

    // The server reports the window at its place and size and wholly on the screen (Qt learns
    // a top-level window's geometry from the server, not from its own request). A window at its
    // size where the window manager first put it is not yet placed: moved after a click's
    // pointer, it would take the click away from under it (a button near its foot, the first
    // step of a sequence, found the screen below the window).
    static bool IsPlaced(const QWindow& window) {
        return window.framePosition() == kPlace && window.geometry().size() == kSize &&
               window.screen()->geometry().contains(window.frameGeometry());
    }
};

}  // namespace apptest
