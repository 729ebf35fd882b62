#pragma once
// The recalculation of the cells that depend on a changed cell, and the stored 1H amounts.
// CData runs them on itself; they are written against the statement's calculation questions
// so that they run the same on any statement.

#include <cstdint>
#include <optional>
#include <string>

#include "data/model/StatementFigures.h"
#include "platform/Date.h"

namespace Quorvan93 {

class CPersists;
struct OwnPeriod;
enum class OwnAmount : std::uint8_t;

namespace Recalculation {

// The handler of a changed cell: recomputes, in a fixed order, each total built directly from
// the cell (each of which recomputes the totals below it in turn), runs the cell's extra
// action and announces the cell.
void OnValueUpdate(RecalcStatement& statement, const std::string& cell);

// Recomputes one total, stores it and announces it; a total the form does not use passes the
// recalculation on to the cell it would have reached.
void UpdateCell(RecalcStatement& statement, const std::string& cell);

// A cell whose value was not read from its backup and holds 0 in place of the figure the
// backup's totals were worked out from: a total is worked out again from its terms, and a term
// has the totals built from it worked out again, as an edit of the cell would.
void WorkOutAgain(RecalcStatement& statement, const std::string& cell);

// With GST paid by instalments: records the statement's 1A under its statement date, in place of
// every amount stored under it, where the statement has set its own amount (`own`; a cleared
// G21 leaves 1A at 0, which is stored), or, on the annual return P, sets 1H to the instalments
// recorded for the year up to that date, in whole dollars as the statement counts every amount.
void Update1H(RecalcStatement& statement, CPersists& persists, const std::string& statementDate,
              OwnAmount own);

// Whether the statement's 1H is the sum of the stored amounts: the annual return P of a business
// that pays its GST by instalments.
bool Sums1H(const StatementFigures& statement);

// The date of the period whose amount the statement stores itself (GST paid by instalments, on
// any form but the annual return P, which adds the amounts up); none where it stores none of its
// own, or its date cannot be read.
std::optional<platform::Date> OwnStoredDate(const StatementFigures& statement,
                                            const std::string& statementDate);

// Whether the statement has set the amount of its own period: the list holds an amount of that
// period only where the statement set one (see OwnAmount). Both the 1H update and the setup save
// ask this one answer.
OwnAmount OwnAmountOf(const StatementFigures& statement, const CPersists& persists,
                      const std::string& statementDate);

// The statement's own period, with its 1A where it has set its own amount.
std::optional<OwnPeriod> OwnStoredPeriod(const StatementFigures& statement,
                                         const std::string& statementDate, OwnAmount own);

// An instalment amount changed (G21 to G24, typed, pasted or cleared, or the header's put there
// by the read): the statement sets its own amount, its 1A stored in place of every amount of its
// period. Nothing where it stores no amount of its own.
void SetOwnAmount(const StatementFigures& statement, CPersists& persists,
                  const std::string& statementDate);

// An import clears the instalment amounts: the statement has set no amount of its own until one
// is put or typed again, and holds none of its period.
void ForgetOwnAmount(const StatementFigures& statement, CPersists& persists,
                     const std::string& statementDate);

}  // namespace Recalculation
}  // namespace Quorvan93
