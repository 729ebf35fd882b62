/*
 * Translates tax types and payroll types to and from their file texts, with one table for each
 * enumeration. Both directions scan the same table, so a pair added there is read and written
 * alike.
 */
#include "data/records/RecordTexts.h"

#include <array>
#include <utility>

#include "platform/Regional.h"

namespace Quorvan93::modInternalData {

namespace {

constexpr std::array<std::pair<enumTaxType, const char*>, 8> kTaxTypes = {{
    {enTT_GST, "GOODS & SERVICES TAX"},
    {enTT_SalesTax, "SALES TAX"},
    {enTT_InputTaxed, "INPUT TAXED"},
    {enTT_VoluntaryWithholdings, "VOLUNTARY WITHHOLDINGS"},
    {enTT_LuxuryCarTax, "LUXURY CAR TAX"},
    {enTT_Consolidated, "CONSOLIDATED"},
    {enTT_NoAbnWithholdings, "NO ABN/TFN"},
    {enTT_ImportDuty, "IMPORT DUTY"},
}};

constexpr std::array<std::pair<enumPayrollTypes, const char*>, 4> kPayrollTypes = {{
    {enPT_Wages, "WAGES"},
    {enPT_Tax, "TAX"},
    {enPT_Deductions, "DEDUCTIONS"},
    {enPT_Superannuation, "SUPERANNUATION"},
}};

template <class Table, class Member>
Member FromText(const Table& table, const std::string& text, Member unknown) {
    // Only the input is raised to upper case, so a table text that is not itself in upper case
    // would never match. "Wages" becomes "WAGES" and gives enPT_Wages.
    const std::string upper = platform::UpperCase(text);
    for (const auto& [member, fileText] : table)
        if (upper == fileText) return member;
    return unknown;
}

template <class Table, class Member>
std::string ToText(const Table& table, Member value) {
    for (const auto& [member, fileText] : table)
        if (member == value) return fileText;
    // The unknown member has no row, so it ends here too; reading "UNKNOWN" back finds no row
    // either and gives the unknown member again.
    return "UNKNOWN";
}

}  // namespace

enumTaxType TaxTypeFromText(const std::string& text) {
    return FromText(kTaxTypes, text, enTT_Unknown);
}

std::string TaxTypeToText(enumTaxType value) { return ToText(kTaxTypes, value); }

enumPayrollTypes PayrollTypeFromText(const std::string& text) {
    return FromText(kPayrollTypes, text, enPT_Unknown);
}

std::string PayrollTypeToText(enumPayrollTypes value) { return ToText(kPayrollTypes, value); }

}  // namespace Quorvan93::modInternalData
