#pragma once
// What a figure field (an amount or a rate) makes of a text, typed a key at a time or pasted
// whole, and the pieces a figure's text is read into first. Each kind has its one rule
// (`ReadAmountText`, `ReadRateText`): a key is taken only where its rule takes the text the key
// makes as it stands, and a pasted text it refuses leaves the field as it was.

#include <optional>
#include <string>
#include <string_view>

namespace Widgora93 {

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

}  // namespace Widgora93
