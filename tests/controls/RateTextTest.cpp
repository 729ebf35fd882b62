// The one rule by which a rate field takes a text, typed or pasted.
#include "controls/RateText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct RateCase {
    const char* text;
    const char* shown;  // nullptr: refused
    const char* value;  // what the cell takes
};

class RateTextRule : public ::testing::TestWithParam<RateCase> {};

TEST_P(RateTextRule, TakesARateOrRefusesTheText) {
    const RateCase& c = GetParam();
    const auto read = Widgora93::ReadRateText(c.text);
    if (!c.shown) {
        EXPECT_FALSE(read) << read->shown;
        return;
    }
    ASSERT_TRUE(read);
    EXPECT_EQ(read->shown, c.shown);
    EXPECT_EQ(read->value, c.value);
}

// More digits than the largest double holds, and fewer.
const std::string kNines309(309, '9');
const std::string kNines308(308, '9');

INSTANTIATE_TEST_SUITE_P(
    Texts, RateTextRule,
    ::testing::Values(
        RateCase{"", "", ""}, RateCase{"4.5", "4.5", "4.5"}, RateCase{"0.5", "0.5", "0.5"},
        // A point with nothing before it starts the fraction; one that ends the text is
        // not the cell's.
        RateCase{".", ".", ""}, RateCase{".75", ".75", ".75"}, RateCase{"4.", "4.", "4"},
        RateCase{"007", "007", "007"},
        // Two decimals at most, no sign.
        RateCase{"12.34", "12.34", "12.34"}, RateCase{"12.345", nullptr, nullptr},
        RateCase{"-2", nullptr, nullptr}, RateCase{"-", nullptr, nullptr},
        RateCase{"+2", nullptr, nullptr},
        // The comma is a rate's decimal sign, never a group sign.
        RateCase{"4,5", "4.5", "4.5"}, RateCase{",75", ".75", ".75"},
        RateCase{"1,000", nullptr, nullptr}, RateCase{"1,000.5", nullptr, nullptr},
        RateCase{"4,5,0", nullptr, nullptr},
        // Over 100 is 100.
        RateCase{"150", "100", "100"}, RateCase{"100.01", "100", "100"},
        RateCase{"100.", "100.", "100"}, RateCase{"100.00", "100.00", "100.00"},
        RateCase{kNines309.c_str(), "100", "100"}, RateCase{kNines308.c_str(), "100", "100"},
        // Blanks and line ends around the rate count for nothing; anything else refuses it.
        RateCase{" 4.25\r\n", "4.25", "4.25"}, RateCase{"4.25\n", "4.25", "4.25"},
        RateCase{"4.5%", nullptr, nullptr}, RateCase{"abc", nullptr, nullptr},
        RateCase{"4 5", nullptr, nullptr}, RateCase{"1e2", nullptr, nullptr},
        RateCase{"1..5", nullptr, nullptr}));

// Blanks and line ends alone are no text: what an empty spreadsheet cell copies leaves the field
// as it was, never without its rate.
TEST(RateTextRule, RefusesBlanksAlone) {
    for (const char* text : {"\r\n", "\n", "   ", "\t", " \t\r\n"})
        EXPECT_FALSE(Widgora93::ReadRateText(text)) << text;
}

}  // namespace
