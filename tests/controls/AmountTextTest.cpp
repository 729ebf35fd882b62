// The one rule by which an amount field takes a text, typed or pasted.
#include "controls/AmountText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct TextCase {
    const char* text;
    const char* shown;    // nullptr: refused
    const char* dollars;  // what the cell takes
};

class AmountTextRule : public ::testing::TestWithParam<TextCase> {};

TEST_P(AmountTextRule, TakesWholeDollarsOrRefusesTheText) {
    const TextCase& c = GetParam();
    const auto read = Widgora93::ReadAmountText(c.text, 9, Widgora93::Minus::Taken);
    if (!c.shown) {
        EXPECT_FALSE(read) << read->shown;
        return;
    }
    ASSERT_TRUE(read);
    EXPECT_EQ(read->shown, c.shown);
    EXPECT_EQ(read->value, c.dollars);
}

const std::string kNines309(309, '9');

INSTANTIATE_TEST_SUITE_P(
    Texts, AmountTextRule,
    ::testing::Values(
        TextCase{"", "", ""}, TextCase{"1234", "1234", "1234"}, TextCase{" 1234 ", "1234", "1234"},
        TextCase{"1,234", "1,234", "1,234"},
        // A cell copied from a spreadsheet ends in a line end.
        TextCase{"4500\r\n", "4500", "4500"}, TextCase{"4500\n", "4500", "4500"},
        TextCase{"\t4,500.00\r\n", "4,500.", "4,500"},
        // Blanks and line ends alone are no text: what an empty spreadsheet cell copies leaves
        // the field as it was, never empty.
        TextCase{"\r\n", nullptr, nullptr}, TextCase{"\n", nullptr, nullptr},
        TextCase{"  ", nullptr, nullptr}, TextCase{" \t ", nullptr, nullptr},
        TextCase{"45\n00", nullptr, nullptr},
        // What deleting the first digit of 1,234 leaves.
        TextCase{",234", "234", "234"},
        // A point ends the dollars: the cents are dropped, never joined to them.
        TextCase{"1234.56", "1234.", "1234"}, TextCase{"1234.", "1234.", "1234"},
        TextCase{"12.75", "12.", "12"}, TextCase{".95", ".", ""}, TextCase{"0.5", "0.", "0"},
        // A leading minus stays, for the statement's checks to find.
        TextCase{"-250", "-250", "-250"}, TextCase{"-5", "-5", "-5"}, TextCase{"-", "-", ""},
        TextCase{"-1,234.5", "-1,234.", "-1,234"},
        // As many dollar digits as the field holds, leading zeros not counted; never cut.
        TextCase{"999,999,999", "999,999,999", "999,999,999"},
        TextCase{"0000000001", "0000000001", "0000000001"},
        TextCase{"1234567890", nullptr, nullptr}, TextCase{"99,999,999,999", nullptr, nullptr},
        TextCase{"-1234567890", nullptr, nullptr},
        // However many digits: more than the largest double holds as well.
        TextCase{kNines309.c_str(), nullptr, nullptr},
        // Anything but digits, group signs, one point and a leading minus.
        TextCase{"12abc", nullptr, nullptr}, TextCase{"25-", nullptr, nullptr},
        TextCase{"1-2", nullptr, nullptr}, TextCase{"--5", nullptr, nullptr},
        TextCase{"+5", nullptr, nullptr}, TextCase{"$5", nullptr, nullptr},
        TextCase{"(5)", nullptr, nullptr}, TextCase{"1e3", nullptr, nullptr},
        TextCase{"1.2.3", nullptr, nullptr}, TextCase{"1.2x", nullptr, nullptr},
        TextCase{"1 234", nullptr, nullptr}, TextCase{",", "", ""},
        TextCase{"99,999,", "99,999,", "99,999"}, TextCase{"-,5", nullptr, nullptr}));

// Where the checks flag no negative value, the form asks for no sign.
TEST(AmountTextRule, RefusesAMinusWhereTheCellTakesNone) {
    using Widgora93::Minus;
    for (const char* text : {"-250", "-", " -5\r\n", "-,5"})
        EXPECT_FALSE(Widgora93::ReadAmountText(text, 9, Minus::Refused)) << text;
    EXPECT_EQ(Widgora93::ReadAmountText("250", 9, Minus::Refused)->value, "250");
    EXPECT_EQ(Widgora93::ReadAmountText(",234", 9, Minus::Refused)->value, "234");
}

TEST(AmountDigits, CountsTheDollarsWithoutLeadingZeros) {
    EXPECT_EQ(Widgora93::DollarDigits("12,345,678,901"), 11);
    EXPECT_EQ(Widgora93::DollarDigits("-007.99"), 1);
    EXPECT_EQ(Widgora93::DollarDigits("0"), 0);
    EXPECT_EQ(Widgora93::ReadAmountText("12,345,678,901", 11, Widgora93::Minus::Taken)->value,
              "12,345,678,901");
}

}  // namespace
