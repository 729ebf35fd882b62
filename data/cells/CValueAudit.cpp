// The audit amounts of a cell: where its figure comes from, for the audit report.
#include "data/cells/CValue.h"

namespace Quorvan93 {

double CValue::ExAmount() const { return 0; }
double CValue::GSTIncAmount() const { return 0; }
double CValue::GSTTaxAmount() const { return 0; }
double CValue::IncAmount() const { return 0; }
double CValue::CalcAmount() const { return 0; }
double CValue::TaxAmount(std::string&) const { return 0; }
double CValue::ExpectedTax(std::string&) const { return 0; }
double CValue::Rounding() const { return 0; }
double CValue::ManualAdjustment() const { return 0; }
double CValue::DataEntryError() const { return 0; }

}  // namespace Quorvan93
