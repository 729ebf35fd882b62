// The link dialog opened from a field's Setup button, over the real main window on an X11
// server: while it shows, the main window's fields beside it are on the screen as they draw.
#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/links/frmCode.h"
#include "controls/BASField93.h"
#include "controls/Tag.h"
#include "tests/app/WiredMainWindowTest.h"
#include "tests/support/OnScreen.h"
#include "tests/support/X11.h"
#include "views/contracts/IView.h"

namespace apptest {
namespace {

using testsupport::ShowsAsDrawn;

QRect GlobalPlace(const QWidget& widget) {
    return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}

class LinkDialogOverMainWindowOnX11 : public MainWindowWiringTest {
protected:
    void SetUp() override {
        QUORVAN_NEEDS_X11();
        if (QStandardPaths::findExecutable("xdotool").isEmpty())
            GTEST_SKIP() << "xdotool is not installed";
        window->move(0, 0);
        window->resize(1300, 950);
        window->SetData(Read(ExampleFile()));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    template <class Control>
    Control* OfCell(const std::string& cell, const QString& text = {}) const {
        for (Control* control : window->View()->Object()->findChildren<Control*>())
            if (Widgora93::Tag(*control) == cell &&
                (text.isEmpty() || control->property("text").toString() == text))
                return control;
        return nullptr;
    }
};

// Calls `look` with the link dialog once it is open and on the screen; gives up after as many
// tries, so that no look outlives the test.
void WhenDialogShown(const std::function<void(Quorvan::frmCode&)>& look, int tries = 500) {
    auto* dialog = qobject_cast<Quorvan::frmCode*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) {
        if (tries > 0) QTimer::singleShot(10, [look, tries] { WhenDialogShown(look, tries - 1); });
        return;
    }
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
    look(*dialog);
}

TEST_F(LinkDialogOverMainWindowOnX11, FieldsBesideTheOpenDialogStayDrawn) {
    auto* amount = OfCell<Widgora93::BASField93>("G2");
    auto* setup = OfCell<QPushButton>("G1", "Setup");
    ASSERT_NE(amount, nullptr);
    ASSERT_NE(setup, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ShowsAsDrawn(*amount); }));

    bool looked = false;
    bool drawn = false;
    WhenDialogShown([&](Quorvan::frmCode& dialog) {
        EXPECT_FALSE(GlobalPlace(dialog).intersects(GlobalPlace(*amount)));
        drawn = QTest::qWaitFor([&] { return ShowsAsDrawn(*amount); }, 2000);
        looked = true;
        dialog.reject();
    });
    const QPoint press = setup->mapToGlobal(setup->rect().center());
    ASSERT_EQ(QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(press.x()),
                                            QString::number(press.y()), "click", "1"}),
              0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return looked; }, 6000));
    EXPECT_TRUE(drawn);
}

}  // namespace
}  // namespace apptest
