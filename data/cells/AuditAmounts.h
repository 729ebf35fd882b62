#pragma once
// The audit amounts of a cell, worked out afresh on every read from the statement's links and
// cell values: where the cell's figure comes from. A cell's CValue answers them for itself; the
// audit report and the record-transaction voucher read them there.

#include <string>

#include "data/model/StatementFigures.h"

namespace Quorvan93::AuditAmounts {

// The sums of one kind of amount that the linked records report.
double ExAmount(const StatementFigures& statement, const std::string& cell);
double GSTIncAmount(const StatementFigures& statement, const std::string& cell);
double GSTTaxAmount(const StatementFigures& statement, const std::string& cell);
double IncAmount(const StatementFigures& statement, const std::string& cell);

// What the cell works out to from its links, the cells it totals and the settings, unrounded.
double CalcAmount(const StatementFigures& statement, const std::string& cell);
// The tax the linked records report at CurrCell; an empty CurrCell becomes the cell itself.
double TaxAmount(const StatementFigures& statement, const std::string& cell, std::string& CurrCell);
// The same with the records' expected tax, in whole cents.
double ExpectedTax(const StatementFigures& statement, const std::string& cell,
                   std::string& CurrCell);

// The part of CalcAmount below whole dollars.
double Rounding(const StatementFigures& statement, const std::string& cell);
// The shown figure less the whole-dollar part of CalcAmount.
double ManualAdjustment(const StatementFigures& statement, const std::string& cell);
// Expected tax less reported tax, both in whole cents.
double DataEntryError(const StatementFigures& statement, const std::string& cell);

}  // namespace Quorvan93::AuditAmounts
