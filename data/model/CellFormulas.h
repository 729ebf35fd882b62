#pragma once
// The formulas of the statement's totals: what each total works out to from the cells it is
// built from, the header settings and, for a statement derived from accounts, the tax of the
// linked codes.

#include <string>

#include "data/cells/CellGroups.h"
#include "data/model/StatementFigures.h"

namespace Quorvan93::CellFormulas {

// Whether the cell is one of the 21 totals that are computed and stored.
bool HasFormula(const std::string& cell);

// The amount of a total, as the double arithmetic gives it; every input is read afresh. Fails
// for an input that does not read as a number, and for a cell without a formula.
double Amount(const StatementFigures& statement, const std::string& cell);

// The amount paid of an instalment: its varied amount where that is filled in, else the amount
// given. The formulas and the audit amounts both ask it.
double InstalmentPaid(const StatementFigures& statement, const InstalmentAmountCells& cells);

// The GST contained in a worksheet amount that includes it at the standard rate (G9 of G8, G20 of
// G19).
double GSTIn(double amount);

}  // namespace Quorvan93::CellFormulas
