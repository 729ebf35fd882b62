// What the figure rules make of the characters that show nothing.
#include <gtest/gtest.h>

#include <string>

#include "controls/AmountText.h"
#include "controls/RateText.h"
#include "tests/support/ShowingNothing.h"

namespace {

// Every character that shows nothing is one kind of blank in both figure rules: alone it is no
// text, around a figure it counts for nothing, inside one it refuses the text whole.
TEST(FigureTextRules, EveryCharacterThatShowsNothingIsABlank) {
    using Widgora93::Minus;
    const auto amount = [](const std::string& text) {
        return Widgora93::ReadAmountText(text, 9, Minus::Taken);
    };
    const auto rate = [](const std::string& text) { return Widgora93::ReadRateText(text); };
    const auto same = [](const auto& read, const auto& bare) {
        return read && bare && read->shown == bare->shown && read->value == bare->value;
    };
    for (const std::string& blank : testsupport::ShowingNothing()) {
        SCOPED_TRACE(blank);
        EXPECT_FALSE(amount(blank));
        EXPECT_FALSE(rate(blank + blank));
        EXPECT_TRUE(same(amount(blank + "16,500" + blank), amount("16,500")));
        EXPECT_TRUE(same(rate(blank + "5.2" + blank + "\r\n"), rate("5.2")));
        EXPECT_FALSE(amount("16" + blank + "500"));
        EXPECT_FALSE(rate("5" + blank + ".2"));
    }
}

}  // namespace
