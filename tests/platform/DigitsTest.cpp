// The one test of a digit, for characters and for the character codes of keys, and of a letter
// and its capital.
#include "platform/Digits.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Digits, AKeyIsADigitOnlyByItsWholeCode) {
    for (int code = '0'; code <= '9'; ++code) EXPECT_TRUE(platform::IsDigitKey(code)) << code;
    // Beside the digits, and codes whose low byte alone would read as one.
    for (const int code : {int{'/'}, int{':'}, 0, 0x130, 0x739, '0' - 256, -1})
        EXPECT_FALSE(platform::IsDigitKey(code)) << code;
    EXPECT_TRUE(platform::IsAllDigits("0123456789"));
    EXPECT_FALSE(platform::IsAllDigits("12a"));
}

TEST(Digits, LettersAreAToZAloneAndCapitalsKeepEveryOtherByte) {
    const std::string small = "abcdefghijklmnopqrstuvwxyz";
    const std::string capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (size_t i = 0; i < small.size(); ++i) {
        EXPECT_TRUE(platform::IsLetter(small[i]) && platform::IsLetter(capitals[i])) << small[i];
        EXPECT_EQ(platform::ToUpper(small[i]), capitals[i]);
        EXPECT_EQ(platform::ToUpper(capitals[i]), capitals[i]);
    }
    // The characters beside both runs, a digit, and the bytes of "é" in UTF-8 and in Latin-1,
    // which a locale's own test may take for a letter and put in capitals.
    for (const char c : std::string("@[`{0 \xC3\xA9\xE9\xFF")) {
        EXPECT_FALSE(platform::IsLetter(c)) << int{c};
        EXPECT_EQ(platform::ToUpper(c), c) << int{c};
    }
}

}  // namespace
