/*
 * Turns the words of the data files into enumeration members and back, and gives display texts for
 * three of the settings. Each enumeration has one table of members and file words that serves both
 * directions, so a word changed in its row changes reading and writing together. The public
 * functions are thin: each hands its table and a fallback to Read or Write, which search the rows
 * from the top. Display texts have tables of their own, which go through Write and are not read
 * back.
 */
#include "data/model/modInternalData.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/Digits.h"

namespace Quorvan93::modInternalData {

namespace {

// One word of an enumeration. A word that is only written is never compared on reading: the
// default member it belongs to is recognised by being no other word.
template <class Enum>
struct Word {
    Enum value;
    std::string_view text;
    // False on the row whose member the reader passes as its fallback. Write ignores the flag, so
    // the word still goes out: enFTBAS is written as BAS, and on reading that row is skipped and
    // the fallback gives enFTBAS again.
    bool readable = true;
};

// Whether the text, upper-cased byte by byte as platform::UpperCase does it, is the word; the
// tax type of every D0 and D1 line is read this way, so no upper-cased copy is made. The files
// write the words in capitals, which match as they stand.
bool IsWordUpperCased(std::string_view text, std::string_view word) {
    if (text == word) return true;
    // The lengths must agree before std::equal runs, as it takes its end from the text alone and
    // would run past a shorter word. Only the text is folded, so a table word must be in capitals
    // to match whatever the text's case.
    return text.size() == word.size() &&
           std::equal(text.begin(), text.end(), word.begin(),
                      [](char c, char w) { return platform::ToUpper(c) == w; });
}

// A caller cannot tell an unknown text from the default's own word: KVMB, and KEVA with a trailing
// space, both come back from the product table as enPMarbellow.
template <class Enum, size_t N>
Enum Read(const std::array<Word<Enum>, N>& words, std::string_view text, Enum fallback) {
    for (const auto& word : words)
        if (word.readable && IsWordUpperCased(text, word.text)) return word.value;
    return fallback;
}

// The fallback serves a value that has no row, so a member added to an enumeration but not to its
// file table would be written as the fallback and read back as the default member.
template <class Enum, size_t N>
std::string Write(const std::array<Word<Enum>, N>& words, Enum value, std::string_view fallback) {
    for (const auto& word : words)
        if (word.value == value) return std::string(word.text);
    return std::string(fallback);
}

// The size in a table's type must be its number of rows. Too large a size still compiles and adds
// a row of value 0 with an empty text that counts as readable.
constexpr std::array<Word<enumVersion>, 10> kVersions{{
    {enVUnknown, "UNKNOWN", false},
    {enV1_0_0, "KEVA QUORVAN V1.0.0"},
    {enV1_5_0, "KEVA QUORVAN V1.5.0"},
    {enV2_0_0, "KEVA QUORVAN V2.0.0"},
    {enV3_0_0, "KEVA QUORVAN V3.0.0"},
    {enV4_0_0, "KEVA QUORVAN V4.0.0"},
    {enV5_0_0, "KEVA QUORVAN V5.0.0"},
    {enV6_0_0, "KEVA QUORVAN V6.0.0"},
    {enV7_0_0, "KEVA QUORVAN V7.0.0"},
    {enV8_0_0, "KEVA QUORVAN V8.0.0"},
}};

constexpr std::array<Word<enumProduct>, 5> kProducts{{
    {enPMarbellow, "KVMB", false},
    {enPCorvet, "KEVA"},
    {enPCorvetVexa, "VEXA"},
    {enPKestrin, "KESTRIN"},
    {enPOsmund, "OSMUND"},
}};

constexpr std::array<Word<enumFormType>, 2> kFormTypes{{
    {enFTBAS, "BAS", false},
    {enFTIAS, "IAS"},
}};

constexpr std::array<Word<enumLodge>, 2> kLodges{{
    {enLPost, "POST", false},
    {enLInternet, "INTERNET"},
}};

constexpr std::array<Word<enumCalcMethod>, 2> kCalcMethods{{
    {enCMCalculationSheet, "CALCULATION SHEET", false},
    {enCMDerived, "DERIVED FROM ACCOUNTS"},
}};
// These rows go to Write alone, which does not look at the readable mark, so none carries it.
constexpr std::array<Word<enumCalcMethod>, 2> kCalcMethodDisplays{{
    {enCMCalculationSheet, "Calculation worksheet"},
    {enCMDerived, "Accounts"},
}};

constexpr std::array<Word<enumReportingPeriod>, 4> kReportingPeriods{{
    {enRPNever, "NEVER", false},
    {enRPMonthly, "MONTHLY"},
    {enRPQuarterly, "QUARTERLY"},
    {enRPYearly, "YEARLY"},
}};
constexpr std::array<Word<enumReportingPeriod>, 4> kReportingPeriodDisplays{{
    {enRPNever, "Not registered"},
    {enRPMonthly, "Monthly"},
    {enRPQuarterly, "Quarterly"},
    {enRPYearly, "Yearly"},
}};

constexpr std::array<Word<enumAccountingMethod>, 2> kAccountingMethods{{
    {enAMCash, "CASH", false},
    {enAMAccrual, "ACCRUAL"},
}};
constexpr std::array<Word<enumAccountingMethod>, 2> kAccountingMethodDisplays{{
    {enAMCash, "Cash"},
    {enAMAccrual, "Non-cash (Accruals)"},
}};

// Ampersands, slashes and spaces are compared as they stand: "Goods & Services Tax" matches the
// enTT_GST row, but "GOODS AND SERVICES TAX" gives enTT_Unknown.
constexpr std::array<Word<enumTaxType>, 9> kTaxTypes{{
    {enTT_Unknown, "UNKNOWN", false},
    {enTT_GST, "GOODS & SERVICES TAX"},
    {enTT_SalesTax, "SALES TAX"},
    {enTT_InputTaxed, "INPUT TAXED"},
    {enTT_VoluntaryWithholdings, "VOLUNTARY WITHHOLDINGS"},
    {enTT_LuxuryCarTax, "LUXURY CAR TAX"},
    {enTT_Consolidated, "CONSOLIDATED"},
    {enTT_NoAbnWithholdings, "NO ABN/TFN"},
    {enTT_ImportDuty, "IMPORT DUTY"},
}};

constexpr std::array<Word<enumPayrollTypes>, 5> kPayrollTypes{{
    {enPT_Unknown, "UNKNOWN", false},
    {enPT_Wages, "WAGES"},
    {enPT_Tax, "TAX"},
    {enPT_Deductions, "DEDUCTIONS"},
    {enPT_Superannuation, "SUPERANNUATION"},
}};

}  // namespace

enumVersion VersionFromText(const std::string& text) { return Read(kVersions, text, enVUnknown); }
std::string VersionToText(enumVersion value) { return Write(kVersions, value, ""); }

enumProduct ProductFromText(const std::string& text) { return Read(kProducts, text, enPMarbellow); }
std::string ProductToText(enumProduct value) { return Write(kProducts, value, "KVMB"); }

enumFormType FormTypeFromText(const std::string& text) { return Read(kFormTypes, text, enFTBAS); }
std::string FormTypeToText(enumFormType value) { return Write(kFormTypes, value, "BAS"); }

enumLodge LodgeFromText(const std::string& text) { return Read(kLodges, text, enLPost); }
std::string LodgeToText(enumLodge value) { return Write(kLodges, value, "POST"); }

enumCalcMethod CalcMethodFromText(const std::string& text) {
    return Read(kCalcMethods, text, enCMCalculationSheet);
}
std::string CalcMethodToText(enumCalcMethod value) {
    return Write(kCalcMethods, value, "CALCULATION SHEET");
}
std::string CalcMethodDisplay(enumCalcMethod value) {
    return Write(kCalcMethodDisplays, value, "Calculation worksheet");
}

enumReportingPeriod ReportingPeriodFromText(const std::string& text) {
    return Read(kReportingPeriods, text, enRPNever);
}
std::string ReportingPeriodToText(enumReportingPeriod value) {
    return Write(kReportingPeriods, value, "NEVER");
}
std::string ReportingPeriodDisplay(enumReportingPeriod value) {
    return Write(kReportingPeriodDisplays, value, "Not registered");
}

enumAccountingMethod AccountingMethodFromText(const std::string& text) {
    return Read(kAccountingMethods, text, enAMCash);
}
std::string AccountingMethodToText(enumAccountingMethod value) {
    return Write(kAccountingMethods, value, "CASH");
}
std::string AccountingMethodDisplay(enumAccountingMethod value) {
    return Write(kAccountingMethodDisplays, value, "Cash");
}

// Takes a view, unlike the other readers, so a field can be compared in place without making a
// string of it.
enumTaxType TaxTypeFromText(std::string_view text) { return Read(kTaxTypes, text, enTT_Unknown); }
std::string TaxTypeToText(enumTaxType value) { return Write(kTaxTypes, value, "UNKNOWN"); }

enumPayrollTypes PayrollTypeFromText(const std::string& text) {
    return Read(kPayrollTypes, text, enPT_Unknown);
}
std::string PayrollTypeToText(enumPayrollTypes value) {
    return Write(kPayrollTypes, value, "UNKNOWN");
}

}  // namespace Quorvan93::modInternalData
