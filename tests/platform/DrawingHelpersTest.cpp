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

// Text in memory is UTF-8 in its shortest form: anything else is not taken as UTF-8.
TEST(Utf8, TellsUtf8FromOtherBytes) {
    const struct {
        const char* bytes;
        bool utf8;
    } cases[] = {
        {"", true},
        {"Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", true},
        {"Caf\xE9", false},           // a byte of the code page
        {"\xC3", false},              // a character cut short
        {"\xC0\xA9", false},          // a character written longer than it need be
        {"\xE0\x80\xAF", false},      // the same, in three bytes
        {"\xED\xA0\x80", false},      // a surrogate
        {"\xF4\x90\x80\x80", false},  // beyond U+10FFFF
        {"\xC3\xA9\x80", false},      // a continuation byte without its lead
    };
    for (const auto& c : cases) EXPECT_EQ(IsUtf8(c.bytes), c.utf8) << c.bytes;
}
