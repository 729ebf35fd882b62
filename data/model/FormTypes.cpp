/*
 * Keeps one constant table of facts about the form types and answers questions about a form type
 * from it. FormTypeRowOf finds a row by using the enum value as its index and gives null for a
 * value without one; each question then settles for itself what null means. The table lives as
 * long as the program, so the rows and texts handed out stay valid.
 */
#include "data/model/FormTypes.h"

#include <iterator>

namespace Quorvan93 {

namespace {

// The braces fill FormTypeRow by position, so the arguments must keep the order of its fields. The
// view name is held as a view, not a copy, and must outlive the row, as the literals in the table
// do.
constexpr FormTypeRow Row(enumStyle30 style, char letter, enumFormType kind, FormPeriod period,
                          Option3GST option3, bool asksContact, bool pays,
                          std::string_view viewProgID, FormColours colours) {
    return {style, letter, kind, period, option3, asksContact, pays, viewProgID, colours};
}

constexpr auto kInstalment = Option3GST::Instalment;
constexpr auto kMethod = Option3GST::Method;
constexpr auto kQuarter = FormPeriod::Quarter;
constexpr auto kMonth = FormPeriod::Month;
constexpr auto kYear = FormPeriod::Year;
constexpr auto kUnnamed = FormPeriod::Unnamed;
// Two bool columns stand side by side in the table, where swapped values would still compile; the
// names show which is which.
constexpr bool kContact = true;
constexpr bool kNoContact = false;
constexpr bool kPays = true;
constexpr bool kPaysNothing = false;
constexpr auto kPurple = FormColours::Purple;
constexpr auto kRed = FormColours::Red;

// clang-format off
constexpr FormTypeRow kRows[] = {
    // type, letter   kind     period    option 3     contact     pays          view                   colours
    Row(enS30_A, 'A', enFTBAS, kQuarter, kInstalment, kContact,   kPays,        "Panora93.BASView93A", kPurple),
    Row(enS30_B, 'B', enFTIAS, kQuarter, kInstalment, kContact,   kPays,        "Panora93.BASView93B", kRed),
    Row(enS30_C, 'C', enFTBAS, kQuarter, kInstalment, kContact,   kPays,        "Panora93.BASView93C", kPurple),
    Row(enS30_D, 'D', enFTBAS, kQuarter, kInstalment, kContact,   kPays,        "Panora93.BASView93D", kPurple),
    Row(enS30_F, 'F', enFTBAS, kQuarter, kInstalment, kContact,   kPays,        "Panora93.BASView93F", kPurple),
    Row(enS30_G, 'G', enFTBAS, kMonth,   kInstalment, kNoContact, kPays,        "Panora93.BASView93G", kPurple),
    Row(enS30_I, 'I', enFTIAS, kUnnamed, kInstalment, kContact,   kPays,        "Panora93.BASView93I", kRed),
    Row(enS30_J, 'J', enFTIAS, kQuarter, kInstalment, kNoContact, kPays,        "Panora93.BASView93J", kRed),
    Row(enS30_N, 'N', enFTIAS, kYear,    kInstalment, kContact,   kPays,        "Panora93.BASView93N", kRed),
    Row(enS30_P, 'P', enFTBAS, kYear,    kMethod,     kContact,   kPays,        "Panora93.BASView93P", kPurple),
    Row(enS30_Q, 'Q', enFTBAS, kYear,    kInstalment, kContact,   kPaysNothing, "Panora93.BASView93Q", kPurple),
    Row(enS30_U, 'U', enFTBAS, kQuarter, kInstalment, kContact,   kPays,        "Panora93.BASView93U", kPurple),
    Row(enS30_V, 'V', enFTBAS, kMonth,   kInstalment, kNoContact, kPays,        "Panora93.BASView93V", kPurple),
    Row(enS30_W, 'W', enFTBAS, kQuarter, kInstalment, kContact,   kPays,        "Panora93.BASView93W", kPurple),
    Row(enS30_X, 'X', enFTBAS, kQuarter, kInstalment, kContact,   kPays,        "Panora93.BASView93X", kPurple),
    Row(enS30_Y, 'Y', enFTBAS, kQuarter, kInstalment, kContact,   kPays,        "Panora93.BASView93Y", kPurple),
    Row(enS30_Z, 'Z', enFTBAS, kYear,    kMethod,     kContact,   kPays,        "Panora93.BASView93Z", kPurple),
};
// clang-format on

// A form type has its row, at the place of its value: an enumerator added to enumStyle30 stops
// the build here until then.
static_assert(KeyedByFormType(kRows), "a row for each form type, in the order of enumStyle30");

}  // namespace

std::span<const FormTypeRow> FormTypeRows() { return kRows; }

const FormTypeRow* FormTypeRowOf(enumStyle30 style) {
    // The cast turns a negative value into a very large index, and the sign is tested on the enum
    // itself as well. With 17 rows, the values 0 to 16 have one.
    const auto index = static_cast<std::size_t>(style);
    return style >= 0 && index < std::size(kRows) ? &kRows[index] : nullptr;
}

bool IsKnownFormType(enumStyle30 style) { return FormTypeRowOf(style) != nullptr; }

std::string_view FormLetter(enumStyle30 style) {
    const FormTypeRow* row = FormTypeRowOf(style);
    // The view covers one character inside the row and has no terminating null, so its data must
    // not be used as a C string.
    return row ? std::string_view(&row->letter, 1) : std::string_view();
}

// False for a value without a row too, so a false answer does not by itself mean a BAS.
bool IsIASForm(enumStyle30 style) {
    const FormTypeRow* row = FormTypeRowOf(style);
    return row && row->kind == enFTIAS;
}

bool IsAnnualForm(enumStyle30 style) {
    const FormTypeRow* row = FormTypeRowOf(style);
    return row && row->period == FormPeriod::Year;
}

bool OffersGSTOption1Only(enumStyle30 style) {
    const FormTypeRow* row = FormTypeRowOf(style);
    return row && row->period == FormPeriod::Month;
}

bool AsksForContactPerson(enumStyle30 style) {
    const FormTypeRow* row = FormTypeRowOf(style);
    return row && row->asksContact;
}

// Only Q has this in the table. A value without a row gives false, so it is not taken for a form
// that pays nothing.
bool PaysNothing(enumStyle30 style) {
    const FormTypeRow* row = FormTypeRowOf(style);
    return row && !row->pays;
}

bool PaysPAYGInstalmentAnnually(enumStyle30 style) {
    const FormTypeRow* row = FormTypeRowOf(style);
    return row && row->kind == enFTIAS && row->period == FormPeriod::Year;
}

// Under option 3, D gives true, while P and Z give false because the option is a method there.
// Without a form type the answer is true.
bool PaysGSTByInstalment(enumStyle30 style, int GSTOption) {
    if (GSTOption != 3) return false;
    const FormTypeRow* row = FormTypeRowOf(style);
    return !row || row->option3 == Option3GST::Instalment;
}

// Asks the kind of statement, not the form type, so it can differ from PaysGSTByInstalment: an
// annual statement with option 3 and no form type gives false here and true there.
bool ReportsGSTInstalment(bool annualStatement, int GSTOption) {
    return !annualStatement && GSTOption == 3;
}

}  // namespace Quorvan93
