#pragma once
// The real main window over the example business, as the program wires it, and what its tests
// read of the sheet: a cell's field, what it shows, what the statement holds. The keys go
// offscreen as Qt key events with the texts an X11 keyboard gives them; `OnX11Keys` sends them
// on an X11 server as the server's own key events (xdotool), to the window placed and active
// as a user's.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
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
};

template <typename Fixture>
class OnX11Keys : public Fixture {
protected:
    void SetUp() override {
        QUORVAN_NEEDS_X11();
        if (!XdotoolInstalled()) GTEST_SKIP() << "xdotool is not installed";
        // Placed before the window manager maps it: a window moved or resized once mapped is
        // placed in the window manager's own time, and a click meanwhile lands elsewhere.
        this->window->hide();
        this->window->move(0, 0);
        this->window->resize(1300, 950);
        this->window->show();
        Fixture::SetUp();
        // The window manager maps the window first, and takes its time on a busy machine:
        // asked to the front only once it is there, it comes.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(this->window.get(), kWindowWaitMs));
        this->window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(this->window.get(), kWindowWaitMs));
    }

    void Press(const Keys& keys) override { ASSERT_TRUE(SendKeysOnX11(keys)); }
};

}  // namespace apptest
