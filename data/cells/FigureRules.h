#pragma once
// The rules by which a figure's text is taken, one for each kind of figure a statement cell
// holds: an amount (`AmountBoxText`) and a rate (`RateBoxText`). The field takes a text a key
// at a time or pasted whole by these rules, and a file's figure is read by the very same ones
// (AmountText.h, RateText.h), so that a figure means in a file what it means in its box.

#include <optional>
#include <string>
#include <string_view>

namespace Quorvan93 {

struct FigureText {
    // What the box holds.
    std::string shown;
    // What the cell takes; empty when the text holds no digit yet ("", "-", "."), which clears
    // the cell.
    std::string value;
};

// A figure's text in its pieces: a leading minus, the whole part (digits, and where
// `groupSigns` commas following a digit), and behind a point the fraction's digits. nullopt for
// a text of anything else; the caller has trimmed it.
struct FigureParts {
    bool negative = false;
    std::string_view whole;
    bool point = false;
    std::string_view fraction;
};

enum class GroupSigns { Refused, Taken };

std::optional<FigureParts> SplitFigure(std::string_view text, GroupSigns groupSigns);

// Whether the pieces hold a digit, before or behind the point.
bool HasDigit(const FigureParts& parts);

enum class Minus { Refused, Taken };

// An amount: the statement counts whole dollars, so a point ends the dollars and whatever
// digits follow it are dropped (never joined to the dollars); a leading minus stays where the
// cell takes one; and a text with more dollar digits than `maxDigits`, or with anything but
// digits, group signs, one point and a leading minus the cell takes, is refused whole (a lone
// sign holds no digit, and a program's &H or &O form, an exponent, a dollar sign or brackets
// are none of these). nullopt: refused. What the box holds is the trimmed text without a
// leading group sign (",234" is what deleting the first digit of 1,234 leaves) and without the
// digits after its point, the point itself kept so that digits typed behind it stay dropped;
// the value is the dollars, the text up to its point.
std::optional<FigureText> AmountBoxText(std::string_view trimmed, int maxDigits, Minus minus);

// The digits of a text's dollars (before its point) after their leading zeros.
int DollarDigits(std::string_view text);

// The largest rate and its decimals: a percentage.
inline constexpr double kMaxRate = 100;
inline constexpr std::size_t kRateDecimals = 2;

// A rate: a percentage of digits and one decimal sign with at most two decimals, and no sign.
// A rate has no digit groups, so a comma in it is the decimal sign that many keyboards (and the
// keypad of some) type for the point, and it becomes the point: "4,5" is 4.5, never 45, and
// "1,000" has three decimals and is refused. A point with no digit before it starts the
// fraction: ".75" is three quarters of a percent. A rate over 100 becomes 100, however many
// digits it has. nullopt: refused. The box holds the text with its decimal sign a point; the
// value is that without a point that ends it.
std::optional<FigureText> RateBoxText(std::string_view trimmed);

}  // namespace Quorvan93
