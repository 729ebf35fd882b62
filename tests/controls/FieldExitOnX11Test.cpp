// A field that the user left for another window, while code then moves its window's focus on
// (the error list's Display does): the field is left for good and shows its formatted text, in
// whichever order the move and the window's return come; the next entry edits it plain again.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "tests/controls/FieldWindow.h"
#include "tests/support/X11.h"

using namespace controltests;

namespace {

class FieldExitOnX11 : public FieldWindow {
protected:
    // Another window of the program takes the keyboard, as the error list does.
    void ActivateOther() {
        otherWindow = std::make_unique<QWidget>();
        otherWindow->resize(200, 100);
        otherWindow->move(500, 400);
        otherWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(otherWindow.get(), kWindowWaitMs));
        otherWindow->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(otherWindow.get(), kWindowWaitMs));
    }
    void ActivateFieldsWindow() {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), kWindowWaitMs));
    }

    std::unique_ptr<QWidget> otherWindow;
};

TEST_F(FieldExitOnX11, LeftByCodeWhileAnotherWindowIsActiveInEitherOrder) {
    QUORVAN_NEEDS_X11();
    for (const bool moveFirst : {true, false}) {
        Store("G1", "1234");
        Store("G2", "5678");
        auto& first = Field("G1");
        auto& second = Field("G2");
        Box(first).setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(Text(first), "1234") << moveFirst;
        QSignalSpy lostFocus(&first, &Widgora93::BASField93::LostFocus);

        ActivateOther();
        EXPECT_EQ(Text(first), "1234") << "a window in front ends no edit";
        if (moveFirst) {
            second.setFocus(Qt::OtherFocusReason);
            EXPECT_EQ(Text(first), "1,234") << "left at once";
            ActivateFieldsWindow();
        } else {
            ActivateFieldsWindow();
            second.setFocus(Qt::OtherFocusReason);
        }
        EXPECT_EQ(Text(first), "1,234") << moveFirst;
        EXPECT_EQ(lostFocus.count(), 1) << moveFirst;
        EXPECT_EQ(Text(second), "5678") << moveFirst;

        // The next click enters the field again.
        Box(first).setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(Text(first), "1234") << moveFirst;
        EXPECT_EQ(Text(second), "5,678") << moveFirst;
        delete &first;
        delete &second;
    }
}

}  // namespace
