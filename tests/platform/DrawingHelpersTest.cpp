#include <gtest/gtest.h>

#include "platform/Colour.h"
#include "platform/FontFace.h"
#include "platform/Utf8.h"

using namespace platform;

TEST(Colour, LowByteIsRedAndTheHighByteChangesNothing) {
    EXPECT_EQ(ColourToRgb(0x02000000), (Rgb{0, 0, 0}));
    EXPECT_EQ(ColourToRgb(0x02FFFFFF), (Rgb{255, 255, 255}));
    EXPECT_EQ(ColourToRgb(0x000000FF), (Rgb{255, 0, 0}));
    EXPECT_EQ(ColourToRgb(0x0200FF00), (Rgb{0, 255, 0}));
    EXPECT_EQ(ColourToRgb(0x00D0E4FF), (Rgb{0xFF, 0xE4, 0xD0}));
}

TEST(FontFace, WindowsFacesBecomeTheirLiberationStandIns) {
    EXPECT_EQ(InstalledFace("Arial"), "Liberation Sans");
    EXPECT_EQ(InstalledFace("arial narrow"), "Liberation Sans Narrow");
    EXPECT_EQ(InstalledFace("Times New Roman"), "Liberation Serif");
    EXPECT_EQ(InstalledFace("MS Sans Serif"), "MS Sans Serif");
    EXPECT_EQ(InstalledFace(""), "");
}

TEST(Utf8, CountsAndDropsWholeCharacters) {
    EXPECT_EQ(CharacterCount(""), 0u);
    EXPECT_EQ(CharacterCount("Caf\xC3\xA9 \xE2\x82\xAC"), 6u);
    std::string text = "a\xC3\xA9\xE2\x82\xAC";
    DropLastCharacter(text);
    EXPECT_EQ(text, "a\xC3\xA9");
    DropLastCharacter(text);
    EXPECT_EQ(text, "a");
    DropLastCharacter(text);
    EXPECT_EQ(text, "");
    DropLastCharacter(text);
    EXPECT_EQ(text, "");
}
