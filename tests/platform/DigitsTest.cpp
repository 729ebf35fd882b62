// The one test of a digit, for characters and for the character codes of keys.
#include "platform/Digits.h"

#include <gtest/gtest.h>

namespace {

TEST(Digits, AKeyIsADigitOnlyByItsWholeCode) {
    for (int code = '0'; code <= '9'; ++code) EXPECT_TRUE(platform::IsDigitKey(code)) << code;
    // Beside the digits, and codes whose low byte alone would read as one.
    for (const int code : {int{'/'}, int{':'}, 0, 0x130, 0x739, '0' - 256, -1})
        EXPECT_FALSE(platform::IsDigitKey(code)) << code;
    EXPECT_TRUE(platform::IsAllDigits("0123456789"));
    EXPECT_FALSE(platform::IsAllDigits("12a"));
}

}  // namespace
