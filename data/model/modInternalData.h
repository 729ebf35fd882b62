#pragma once
// The words the data files use for the records' kinds and settings, and the texts the windows
// show for some of them. Nothing else in the data library spells these words.
//
// Reading compares the upper-cased text, untrimmed, with the file words; a text that matches
// none gives the enumeration's default (its unknown member, or the member of value 0).
// Writing a value outside the enumeration gives the default's word.

#include <string>
#include <string_view>

#include "data/model/Enums.h"

namespace Quorvan93::modInternalData {

enumVersion VersionFromText(const std::string& text);
std::string VersionToText(enumVersion value);

enumProduct ProductFromText(const std::string& text);
std::string ProductToText(enumProduct value);

enumFormType FormTypeFromText(const std::string& text);
std::string FormTypeToText(enumFormType value);

enumLodge LodgeFromText(const std::string& text);
std::string LodgeToText(enumLodge value);

enumCalcMethod CalcMethodFromText(const std::string& text);
std::string CalcMethodToText(enumCalcMethod value);
std::string CalcMethodDisplay(enumCalcMethod value);

enumReportingPeriod ReportingPeriodFromText(const std::string& text);
std::string ReportingPeriodToText(enumReportingPeriod value);
std::string ReportingPeriodDisplay(enumReportingPeriod value);

enumAccountingMethod AccountingMethodFromText(const std::string& text);
std::string AccountingMethodToText(enumAccountingMethod value);
std::string AccountingMethodDisplay(enumAccountingMethod value);

enumTaxType TaxTypeFromText(std::string_view text);
std::string TaxTypeToText(enumTaxType value);

enumPayrollTypes PayrollTypeFromText(const std::string& text);
std::string PayrollTypeToText(enumPayrollTypes value);

}  // namespace Quorvan93::modInternalData
