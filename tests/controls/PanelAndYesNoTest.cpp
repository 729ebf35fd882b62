// The background panel's border and the yes/no display.
#include <gtest/gtest.h>

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <string>

#include "controls/BASBack.h"
#include "controls/BASYesNo.h"

using namespace Widgora93;

// The number carries red in its lowest byte: D0, E4 and FF, read from the bottom up, are the red,
// green and blue of #d0e4ff.
TEST(BASBack, EtchedBorderFollowsTheEdge) {
    BASBack panel;
    panel.BackColor(0x00FFE4D0);
    const std::string back = "#d0e4ff";
    // Each call grabs the panel afresh, so the same lambda sees the border appear and the size
    // change.
    const auto corner = [&](int x, int y) {
        return panel.grab().toImage().pixelColor(x, y).name().toStdString();
    };
    const std::string dark = panel.palette().color(QPalette::Dark).name().toStdString();
    const std::string light = panel.palette().color(QPalette::Light).name().toStdString();
    EXPECT_EQ(corner(0, 0), back);
    EXPECT_EQ(corner(panel.width() - 1, panel.height() - 1), back);

    panel.HasBorder(true);
    EXPECT_EQ(corner(0, 0), dark) << "sunken outside";
    EXPECT_EQ(corner(1, 1), light) << "raised inside";
    EXPECT_EQ(corner(panel.width() / 2, panel.height() / 2), back);

    // The far corner reads the other way round, light outermost and dark one pixel in, and both
    // lines have to move out to the new size.
    panel.resize(panel.width() + 40, panel.height() + 20);
    EXPECT_EQ(corner(panel.width() - 1, panel.height() - 1), light);
    EXPECT_EQ(corner(panel.width() - 2, panel.height() - 2), dark);
}

TEST(BASYesNo, SelectionMarksTheAnswerAndForeColorRecoloursAll) {
    BASYesNo yesNo;
    const auto* yes = yesNo.findChild<QLabel*>("lblYes");
    const auto* no = yesNo.findChild<QLabel*>("lblNo");
    const auto* selection = yesNo.findChild<QFrame*>("shpSelection");
    // A new control stands at No before any value is set; the frame's place, not just value(),
    // shows the answer.
    EXPECT_EQ(selection->geometry(), no->geometry());
    yesNo.value(true);
    EXPECT_TRUE(yesNo.value());
    EXPECT_EQ(selection->geometry(), yes->geometry());
    yesNo.value(false);
    EXPECT_EQ(selection->geometry(), no->geometry());

    // The low byte C0 is red again, and the selection frame has to change with the three labels.
    yesNo.ForeColor(0x000000C0);
    for (const QWidget* part : {static_cast<const QWidget*>(yes), static_cast<const QWidget*>(no),
                                static_cast<const QWidget*>(yesNo.findChild<QLabel*>("lblCaption")),
                                static_cast<const QWidget*>(selection)})
        EXPECT_EQ(part->palette().color(QPalette::WindowText), QColor(0xC0, 0, 0))
            << part->objectName().toStdString();

    yesNo.Caption("Is this a final statement?");
    EXPECT_EQ(yesNo.Caption(), "Is this a final statement?");
}
