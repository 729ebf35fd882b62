#pragma once
// The text a cell takes of a value that a file gives it (a backup's V0 line), by the rule of
// the box the value fills, as though the user had typed it there: an amount as an amount is
// typed (AmountOfText, within the statement's limit), a rate as a rate is typed (RateOfText),
// a reason code as one of its cell's list (ReasonCodes) or none. A blank amount or rate is no
// value given; a blank reason code is the code nobody chose.

#include <optional>
#include <string>
#include <string_view>

namespace Quorvan93 {

// What the cell holds of `text`, as a typed value leaves it ("17,950", "4.5", "23", " ");
// none where the box would not take it. `amountLimit` is the statement's limit (MAXVALUE);
// `instalmentOption` chooses T4's list.
std::optional<std::string> CellTextOf(const std::string& cell, std::string_view text,
                                      double amountLimit, int instalmentOption);

// The figure a cell holding `text` stands for, by the cell's kind: an amount by the one reading
// of an amount, a rate or a reason code as the number its box took; none where the text is
// none of these.
std::optional<double> FigureOfText(const std::string& cell, std::string_view text);

// What a cell holding `text` is said to hold in a message: its figure, or "no code".
std::string HeldText(const std::string& cell, const std::string& text);

}  // namespace Quorvan93
