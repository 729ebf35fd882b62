#pragma once
// What an amount field makes of a text, the same whether the text was typed a key at a time or
// pasted whole: the statement counts whole dollars, so a point ends the dollars and whatever
// digits follow it are dropped (never joined to the dollars); a leading minus stays, for the
// statement's checks to find; and a text with more dollar digits than the field holds, or
// with anything but digits, group signs, one point and a leading minus, is refused whole.

#include <optional>
#include <string>
#include <string_view>

namespace Widgora93 {

struct AmountText {
    // What the box holds: the text without blanks around it, without a leading group sign
    // (",234" is what deleting the first digit of 1,234 leaves) and without the digits after
    // its point, the point itself kept so that digits typed behind it stay dropped.
    std::string shown;
    // What the cell takes: the shown text up to its point; empty when it holds no digit yet
    // ("", "-", "."), which clears the cell.
    std::string dollars;
};

// nullopt: the text is refused and the field keeps what it had. `maxDigits` counts the digits
// of the dollars after their leading zeros, as `DollarDigits` does.
std::optional<AmountText> ReadAmountText(std::string_view text, int maxDigits);

// The digits of a text's dollars (before its point) after their leading zeros.
int DollarDigits(std::string_view text);

}  // namespace Widgora93
