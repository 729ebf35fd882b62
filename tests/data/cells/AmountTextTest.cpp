// The one reading of an amount's, a rate's and a reason code's text in a file: the rule of the
// box each fills, as a user types it there.
#include "data/cells/AmountText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/cells/CellText.h"

using namespace Quorvan93;

namespace {

constexpr double kPost = 999999999;

TEST(AmountTextTest, AnAmountIsWhatItsBoxTakes) {
    const struct {
        const char* text;
        std::optional<const char*> amount;  // as the amount type writes it
    } cases[] = {
        {"17950", "17950"},
        {"17,950", "17950"},
        {" 17,950\r\n", "17950"},
        {"-2500.75", "-2500.75"},
        {"0.5", "0.5"},
        {".5", "0.5"},
        {"-0", "0"},
        {"999,999,999", "999999999"},
        {"1,000,000,000", std::nullopt},  // past the statement's limit
        {"-1000000000", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"&H4611", std::nullopt},
        {"&O17", std::nullopt},
        {"1.795E+4", std::nullopt},
        {"1e308", std::nullopt},
        {"$1,234", std::nullopt},
        {"(3)", std::nullopt},
        {"+5", std::nullopt},
        {"500-", std::nullopt},
        {"24,14O", std::nullopt},
        {",234", std::nullopt},
        {"1.2.3", std::nullopt},
        {"12 34", std::nullopt},
        {"NaN", std::nullopt},
        {"inf", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto amount = AmountOfText(c.text, kPost);
        ASSERT_EQ(amount.has_value(), c.amount.has_value());
        if (amount) {
            EXPECT_EQ(AmountFileText(*amount), *c.amount);
        }
    }
}

// Up to the largest figure an amount is the one its digits write, past the four places a half to
// the even place: read through a double, 99,999,999,999,999 came back as 99999999999999.0016.
TEST(AmountTextTest, AnAmountIsItsDigitsExactlyUpToTheLargestFigure) {
    const struct {
        const char* text;
        const char* amount;
    } cases[] = {
        {"99,999,999,999,999", "99999999999999"},
        {"-99999999999999", "-99999999999999"},
        {"123456789012.3456", "123456789012.3456"},
        {"900719925474.0993", "900719925474.0993"},
        {"1.23456", "1.2346"},
        {"0.00005", "0"},
        {"0.00015", "0.0002"},
        {"0.000051", "0.0001"},
        {"-0.00005", "0"},
        {"-2.00025", "-2.0002"},
        {"007.10", "7.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto amount = AmountOfText(c.text, kLargestCellFigure);
        ASSERT_TRUE(amount.has_value());
        EXPECT_EQ(AmountFileText(*amount), c.amount);
    }
    EXPECT_FALSE(AmountOfText("100,000,000,000,000", kLargestCellFigure).has_value());
}

TEST(AmountTextTest, ACellTakesAValueByItsBoxsRule) {
    const struct {
        const char* cell;
        const char* text;
        std::optional<const char*> held;
    } cases[] = {
        // An amount in whole dollars, the cents cut toward zero, grouped as a cell holds it.
        {"W2", "17950", "17,950"},
        {"W2", "-1234.99", "-1,234"},
        {"W2", "", std::nullopt},
        {"W2", "1.795E+4", std::nullopt},
        // A rate as its box takes it: the comma its decimal sign, over 100 is 100.
        {"T2", "4,5", "4.5"},
        {"T2", "4.5", "4.5"},
        {"T2", "0", "0"},
        {"T2", "150", "100"},
        {"T2", "1e308", std::nullopt},
        {"T2", "&H4", std::nullopt},
        {"T2", "abc", std::nullopt},
        {"T2", "-2", std::nullopt},
        {"T2", "", std::nullopt},
        // A reason code of its cell's list, or none chosen.
        {"T4", "23", "23"},
        {"T4", " ", " "},
        {"T4", "", " "},
        {"T4", "0", "0"},
        {"T4", "abc", std::nullopt},
        {"T4", "99", std::nullopt},
        {"F4", "30", "30"},
        {"F4", "23", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cell) + " \"" + c.text + "\"");
        const auto held = CellTextOf(c.cell, c.text, kPost, 2);
        ASSERT_EQ(held.has_value(), c.held.has_value());
        if (held) {
            EXPECT_EQ(*held, *c.held);
        }
    }
}

}  // namespace
