#pragma once
// The file texts of the tax types and payroll types, as the data, backup and setup files carry
// them. Reading compares in upper case without trimming; a text that names nothing gives the
// enumeration's unknown member, and a value outside the enumeration is written as "UNKNOWN".

#include <string>

#include "data/model/Enums.h"

namespace Quorvan93::modInternalData {

enumTaxType TaxTypeFromText(const std::string& text);
std::string TaxTypeToText(enumTaxType value);
enumPayrollTypes PayrollTypeFromText(const std::string& text);
std::string PayrollTypeToText(enumPayrollTypes value);

}  // namespace Quorvan93::modInternalData
