#include "data/cells/TaxNumbers.h"

#include <gtest/gtest.h>

using namespace Quorvan93;

TEST(TaxNumbersTest, RemoveBlanks) {
    EXPECT_EQ(RemoveBlanks("51 824 753 556"), "51824753556");
    EXPECT_EQ(RemoveBlanks("  1  2 "), "12");
    EXPECT_EQ(RemoveBlanks(""), "");
    EXPECT_EQ(RemoveBlanks("   "), "");
}

TEST(TaxNumbersTest, ABN) {
    const std::pair<const char*, bool> cases[] = {
        {"51824753556", true},    // the published example
        {"53004085616", true},    // another registered number
        {"10000000000", true},    // one off the leading 1 leaves nothing to add
        {"11000000000", false},   // check digits wrong
        {"51824753557", false},   // last digit off by one
        {"5182475355", false},    // ten digits
        {"518247535560", false},  // twelve digits
        {"", false},
        {"00000000000", false},  // the leading digit goes below nought
        {"5182475355X", false},  // a letter in place of a digit
        {"51824-53556", false},
    };
    for (const auto& [number, valid] : cases) EXPECT_EQ(IsValidABN(number), valid) << number;
}

TEST(TaxNumbersTest, TFN) {
    const std::pair<const char*, bool> cases[] = {
        {"123456782", true},   // 10+14+24+16+30+18+35+16+2 = 165 = 15 x 11
        {"000000000", true},   // nine zeros add up to nought
        {"123456789", false},  // 172
        {"12345677", true},    // eight digits: 10+14+24+16+30+18+35+7 = 154 = 14 x 11
        {"12345678", false},   // 155
        {"11111111", true},    // the eight weights add up to 44
        {"1234567", false},   {"1234567890", false},
        {"12345678A", false}, {"12 345 678", false},  // blanks are the caller's to remove
        {"", false},
    };
    for (const auto& [number, valid] : cases) EXPECT_EQ(IsValidTFN(number), valid) << number;
}

TEST(TaxNumbersTest, DocumentID) {
    const std::pair<const char*, bool> cases[] = {
        {"100000000", true},
        {"99999999999", true},
        {"12345678901", true},
        {"099999999", false},
        {"10000000", false},
        {"123456789012", false},
        {"", false},
        {"12345678X", false},
        {"1.0000000", false},
        {"-12345678", false},
        {"00100000000", true},  // eleven digits worth 100000000
        {"00099999999", false},
    };
    for (const auto& [number, valid] : cases) EXPECT_EQ(IsValidDocumentID(number), valid) << number;
}
