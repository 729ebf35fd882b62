/*
 * Checks the upgrader's waiting box in two states: as constructed, hidden with its fixed size and
 * contents, and after ShowWithBottomAt has placed it on the screen and shown it.
 */
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QScreen>
#include <cstdlib>

#include "upgrader/frmMain.h"

using Migrano::frmMain;

TEST(Window, IsASmallFixedBoxAboveOtherWindows) {
    frmMain window;
    EXPECT_EQ(window.windowTitle().toStdString(), "Quorvan Upgrader");
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // 3615 x 1035 twips inside; the shape and the label at their places in twips.
    EXPECT_EQ(window.minimumSize(), QSize(241, 69));
    // Equal minimum and maximum sizes keep the window from being resized. At 15 twips a pixel,
    // 3615 / 15 = 241 and 1035 / 15 = 69.
    EXPECT_EQ(window.maximumSize(), QSize(241, 69));
    EXPECT_EQ(window.Shape1()->geometry(), QRect(8, 8, 225, 49));
    EXPECT_EQ(window.Shape1()->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
    EXPECT_TRUE(window.Shape1()->autoFillBackground());
    EXPECT_EQ(window.Label1()->geometry(), QRect(16, 16, 193, 33));
    EXPECT_EQ(window.Label1()->text().toStdString(), "Please wait while extracting data...");
    EXPECT_TRUE(window.Label1()->wordWrap());
    EXPECT_FALSE(window.isVisible());
}

TEST(Window, ShowsCentredAcrossWithItsLowerEdgeAtALine) {
    frmMain window;
    window.ShowWithBottomAt(294);
    EXPECT_TRUE(window.isVisible());
    const QRect frame = window.frameGeometry();
    // QRect::bottom() is top + height - 1, the last row inside the frame, so one is added to get
    // the edge itself.
    EXPECT_EQ(frame.bottom() + 1, 294);
    const QRect screen = window.screen()->geometry();
    // Whole-pixel centres can round apart by one.
    EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 1);
}
