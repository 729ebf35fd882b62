#include "platform/Blanks.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/Regional.h"
#include "tests/support/ShowingNothing.h"

namespace platform {
namespace {

using testsupport::Utf8Of;

// Every character the tests know to show nothing is a blank; characters that show something,
// among them neighbours of the blanks' codes (a braille dot beside the braille blank, a Hangul
// letter beside its filler, the not sign beside the soft hyphen), are not.
TEST(Blanks, ACharacterShowsNothingByUnicodesProperties) {
    for (const std::string& blank : testsupport::ShowingNothing()) {
        SCOPED_TRACE(::testing::PrintToString(blank));
        EXPECT_EQ(WithoutPastedBlanks(blank), "");
        EXPECT_EQ(WithPlainSpaces(blank), BreaksTheLine(blank) ? blank : " ");
    }
    for (const char32_t c :
         std::u32string_view(U"a0-_.\u00AC\u2801\u3163\u115E\u2010\u2027\u007F\uFFFD"))
        EXPECT_FALSE(ShowsNothing(c)) << static_cast<unsigned>(c);
    EXPECT_TRUE(ShowsNothing(U'\u2800')) << "the braille blank, decided as a blank";
    EXPECT_TRUE(ShowsNothing(U'\U000E0001')) << "a tag character, beyond the basic plane";
}

// A blank that does not break the line is a space inside a text: groups of a number parted as
// web pages part them read as parted by spaces. TABs and line ends stay, and so does every
// character that shows something, however many bytes it takes.
TEST(Blanks, BlanksInsideATextAreSpacesUnlessTheyBreakTheLine) {
    const struct {
        std::string text;
        std::string plain;
    } cases[] = {
        {"12\u00A0345\u2009678\u2007901", "12 345 678 901"},
        {"45\u202F678\u3000912", "45 678 912"},
        {"04\u200B12\u2060345", "04 12 345"},
        {"45\t678\r\n912\u2028", "45\t678\r\n912\u2028"},
        {"voil\u00E0 \u00A9\u2801", "voil\u00E0 \u00A9\u2801"},
        {"\xA0"
         "Ann\xC2",
         "\xA0"
         "Ann\xC2"},  // bytes that begin no character stay as they are
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(WithPlainSpaces(c.text), c.plain) << c.text;
}

// The characters that end a line where they stand, by Unicode's line-break property, and a TAB.
TEST(Blanks, LineEndsOfEveryKindBreakTheLine) {
    for (const char32_t c : std::u32string_view(U"\t\n\r\u000B\u000C\u0085\u2028\u2029"))
        EXPECT_TRUE(BreaksTheLine(Utf8Of(c))) << static_cast<unsigned>(c);
    for (const char32_t c : std::u32string_view(U" \u00A0\u200B\u3000\uFEFFa"))
        EXPECT_FALSE(BreaksTheLine(Utf8Of(c))) << static_cast<unsigned>(c);
    EXPECT_TRUE(BreaksTheLine("Bo\u2028Smith"));
    EXPECT_FALSE(BreaksTheLine("Bo\u00A0Smith"));
}

}  // namespace
}  // namespace platform
