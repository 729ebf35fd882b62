// Controls made from rows of a control table, and the faces of the windows' fonts.
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "platform/qt/ControlRow.h"
#include "platform/qt/QtColour.h"

namespace {

using platform::ControlRow;

// The row's name and place, and its caption on the controls that show one.
TEST(ControlRow, TheMakerNamesCaptionsAndPlacesTheControl) {
    QWidget window;
    constexpr ControlRow kButton{"cmdOK", {120, 2760, 2055, 360}, "&OK"};
    constexpr ControlRow kLabel{"lblTotal", {2760, 3540, 3495, 255}, "Total"};
    constexpr ControlRow kPanel{"shpTitle", {120, 120, 8415, 360}};
    QPushButton* button = platform::MakeControl<QPushButton>(window, kButton);
    QLabel* label = platform::MakePlainLabel(window, kLabel, Qt::AlignRight | Qt::AlignTop);
    QFrame* panel = platform::MakeControl<QFrame>(window, kPanel);

    EXPECT_EQ(button->objectName(), "cmdOK");
    EXPECT_EQ(button->text(), "&OK");
    EXPECT_EQ(button->geometry(), QRect(8, 184, 137, 24));
    EXPECT_EQ(label->objectName(), "lblTotal");
    EXPECT_EQ(label->text(), "Total");
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->alignment(), Qt::AlignRight | Qt::AlignTop);
    EXPECT_EQ(panel->objectName(), "shpTitle");
    EXPECT_EQ(panel->geometry(), QRect(8, 8, 561, 24));
    EXPECT_EQ(panel->parentWidget(), &window);
}

// A panel made after the controls that stand on it still lies below them, filled.
TEST(ControlRow, AShapeIsFilledAndLiesBelowTheControlsOnIt) {
    QWidget window;
    QLabel* label = platform::MakePlainLabel(window, {"lblTitle", {240, 160, 8175, 255}}, {});
    QFrame* shape = platform::MakeShape(window, {"shpTitle", {120, 120, 8415, 360}}, 0x00E0E0E0);

    EXPECT_TRUE(shape->autoFillBackground());
    EXPECT_EQ(shape->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
    const QObjectList stack = window.children();
    EXPECT_LT(stack.indexOf(shape), stack.indexOf(label));
}

}  // namespace
