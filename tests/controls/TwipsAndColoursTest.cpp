// The one conversion of twips to pixels, and colours in the Windows format as Qt colours.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPalette>

#include "platform/qt/QtColour.h"
#include "platform/qt/Twips.h"

// 710 / 15 is 47.33 and goes down; 8 / 15 is 0.53 and goes up to 1. A rectangle's sides are
// rounded one by one: a height of 220 gives 14.67, so 15.
TEST(Twips, FifteenToThePixelRoundedToTheNearest) {
    EXPECT_EQ(platform::TwipsToPixels(1815), 121);
    EXPECT_EQ(platform::TwipsToPixels(710), 47);
    EXPECT_EQ(platform::TwipsToPixels(8), 1);
    EXPECT_EQ(platform::TwipsToPixels(platform::TwipRect{600, 240, 615, 220}),
              QRect(40, 16, 41, 15));
}

TEST(QtColour, PlainPaletteAndSystemColours) {
    EXPECT_EQ(platform::ToQColor(0x00D0E4FF), QColor(0xFF, 0xE4, 0xD0));
    // The top byte tells the kind of colour: 02 leaves the rest a plain colour, 80 makes the low
    // byte a system colour's index.
    EXPECT_EQ(platform::ToQColor(0x0200FF00), QColor(0, 0xFF, 0));
    EXPECT_EQ(platform::ToQColor(platform::kSystemButtonFace),
              QGuiApplication::palette().color(QPalette::Button));
    EXPECT_EQ(platform::ToQColor(0x80000005), QGuiApplication::palette().color(QPalette::Base));
}
