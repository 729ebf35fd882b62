#pragma once
// The one reading of an amount's text wherever a file holds one: a cell's value (V0), a stored
// 1H amount (P0) and a header's instalment amount. It is the amount box's own rule
// (AmountBoxText): digits with their groups, one point and a leading minus. A lone sign, a
// program's &H or &O form, an exponent, a dollar sign or brackets are no amount, and neither is a
// figure past `limit` either side of zero: no figure is made of part of a text.
//
// A rate and a reason code are kinds of their own, each read by its box's rule
// (RateBoxText; a reason code is one of its cell's list, CellTextOf).

#include <optional>
#include <string>
#include <string_view>

#include "platform/Currency.h"

namespace Quorvan93 {

// The largest figure an amount is read as, whatever a statement's own limit: beyond it the whole
// dollars are no longer exact in the amount type, with room left for a few sums of them.
inline constexpr double kLargestCellFigure = 99999999999999.0;

// The amount `text` writes, to four places, where it is an amount no further from zero than
// `limit`. A cell cuts the cents off as the statement cuts every figure (CellTextOf); a
// header's instalment amount keeps them.
std::optional<platform::Currency> AmountOfText(std::string_view text, double limit);

// An amount's one text in a file: a minus before a debit, no groups, the places it has
// ("17950", "-2500.75").
std::string AmountFileText(platform::Currency amount);

// The text a cell holds of its amount: grouped by thousands, with the cents it carries where it
// carries any ("17,950", "-1,500", "1,250.5").
std::string AmountCellText(platform::Currency amount);

// The rate `text` writes as its box takes it ("4,5" is "4.5"; over 100 is "100"); none where
// the box would refuse it or it holds no digit.
std::optional<std::string> RateOfText(std::string_view text);

}  // namespace Quorvan93
