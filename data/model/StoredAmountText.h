#pragma once
// The one reading of an amount's text in a setup or backup, for every kind of line that holds
// one: a cell's value (V0) and a stored 1H amount (P0). The text is the number it writes, read
// by the fixed regional rules: digit groups, a sign or brackets, a dollar sign, and an exponent
// as a spreadsheet that saved the file again writes one (1.795E+4 is 17,950). A text that is
// no number as a user would type an amount (a lone sign, a program's &H or &O form, a blank),
// or a figure beyond the limit either side of zero (NaN and infinity with it), is none, and its
// line is refused, named by its number in one message that names the file
// (StoredAmountsRead, StoredValuesRead): no figure is made of part of a text.

#include <optional>
#include <string_view>

namespace Quorvan93 {

// The largest figure a cell's value is read as: the largest whole number of the 15 digits an
// amount's text is written with. Past it the whole dollars are no longer exact, and a few such
// figures added up would be no number at all.
inline constexpr double kLargestCellFigure = 999999999999999.0;

// The figure `text` writes, where it is a number no further from zero than `limit`.
std::optional<double> StoredAmountOf(std::string_view text, double limit);

}  // namespace Quorvan93
