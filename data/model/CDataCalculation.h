#pragma once
// The recalculation of the cells that depend on a changed cell, and the stored 1H amounts.
// CData runs them on itself; they are written against the statement's calculation questions
// so that they run the same on any statement.

#include <optional>
#include <string>

#include "data/model/StatementFigures.h"

namespace Quorvan93 {

class CPersists;
struct OwnPeriod;

namespace Recalculation {

// The handler of a changed cell: recomputes, in a fixed order, each total built directly from
// the cell (each of which recomputes the totals below it in turn), runs the cell's extra
// action and announces the cell.
void OnValueUpdate(RecalcStatement& statement, const std::string& cell);

// Recomputes one total, stores it and announces it; a total the form does not use passes the
// recalculation on to the cell it would have reached.
void UpdateCell(RecalcStatement& statement, const std::string& cell);

// With GST paid by instalments: records the statement's 1A under its statement date, in place of
// every amount stored under it, or, on the annual return P, sets 1H to the instalments recorded
// for the year up to that date.
void Update1H(RecalcStatement& statement, CPersists& persists, const std::string& statementDate);

// The period whose amount the statement stores itself (GST paid by instalments, on any form but
// the annual return P, which adds the amounts up): its statement date, with its 1A where 1A
// shows an amount, typed or put there from the data file's header. A 1A that shows nothing (the
// blank G21 of a data file that brought its own links, left blank by an import) sets no amount.
// None where the statement stores no amount of its own, or its date cannot be read.
std::optional<OwnPeriod> OwnStoredPeriod(const StatementFigures& statement,
                                         const std::string& statementDate);

}  // namespace Recalculation
}  // namespace Quorvan93
