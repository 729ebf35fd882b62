#pragma once
// The figures the section headers give their cells: the tax office's instalment amounts and
// the commissioner's rate. A fresh data file puts them there; a cell a backup does not give is
// worked out from them, as it would stand had nobody typed into it.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Currency.h"

namespace Quorvan93 {

class CData;
class CValue;

struct HeaderFigure {
    std::string cell;
    // As the cell holds it: an amount in whole dollars, as the statement holds every figure, so
    // that the box, the totals made of it and the voucher name one amount; the rate, a kind of
    // its own, as its text with its decimals.
    std::variant<platform::Currency, std::string> figure;
};

// The cells the headers give a figure, in the order they are put, whether or not the form
// uses them.
std::vector<HeaderFigure> HeaderFigures(const CData& data);

// Sets the figure's cell to it: every header figure enters its cell here, an amount as an
// amount, the rate as its text.
void PutHeaderFigure(CValue& cell, const HeaderFigure& figure);

// A header's instalment amount and the commissioner's rate, read from a data file's field as
// their boxes take them (AmountOfText, RateOfText): a blank field is 0 as it always was; a
// field neither box would take is none, and its line is refused with its number.
std::optional<platform::Currency> HeaderAmountOf(std::string_view field);
std::optional<double> HeaderRateOf(std::string_view field);

}  // namespace Quorvan93
