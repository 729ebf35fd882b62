#pragma once
// The seventeen form types, a row each: every fact the system asks of a form type as such (its
// letter, BAS or IAS, the period it covers, how GST option 3 makes 1A, whether it asks for a
// contact person, whether it pays or is paid anything, its view and its colours) is read from its
// row here. A value of enumStyle30 without a row is no form type, alike for every question. What a
// section shows one form in its own words or places stays in that section's per-form data.

#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>

#include "data/model/EnumeratorCount.h"
#include "data/model/Enums.h"

namespace Quorvan93 {

// The form types there are: enS30_A and every enumerator after it, counted from enumStyle30
// itself, so that a new enumerator stops the build at every table keyed by form type (the rows
// here, the printed headings and compositions, the setup details' descriptions) until it has
// its row there. An enumerator past a gap in the values would be counted by none of them.
inline constexpr std::size_t kFormTypeCount = EnumeratorsFrom<enS30_A>();
static_assert(NoEnumeratorPastTheRun<enS30_A>(),
              "the form types' values run from enS30_A without a gap");

// A table of per-form data written with each row's form type as its key: a row left out, one
// too many or one in another's place stops the build where the table asserts it, and the row
// of a form type is then found by its value.
template <typename Table>
constexpr bool KeyedByFormType(const Table& rows) {
    if (std::size(rows) != kFormTypeCount) return false;
    for (std::size_t i = 0; i < std::size(rows); ++i)
        if (static_cast<std::size_t>(rows[i].style) != i) return false;
    return true;
}

// One row of a per-form table: its form type and what the table keeps for it.
template <typename T>
struct FormTypeEntry {
    enumStyle30 style = enS30_NoStyle;
    T value{};
};

// The two colour schemes of the forms; the views map each to its colours.
enum class FormColours { Purple, Red };

// What 1A holds under GST option 3.
enum class Option3GST {
    // The GST instalment (G23, or else G21): 1A is linked only, 1B holds nothing and the GST
    // worksheet makes no figure of the statement.
    Instalment,
    // The GST of the accounting method, as under the other options.
    Method,
};

// The period a form covers, as its heading names it.
enum class FormPeriod {
    // The quarter to the statement date.
    Quarter,
    // The month, or the quarter to it when a quarterly section reports in it: the monthly forms,
    // which report GST for the month and so offer GST option 1 alone.
    Month,
    // The year to the statement date: the forms an annual statement gives.
    Year,
    // None named: the monthly PAYG withholding form I.
    Unnamed,
};

struct FormTypeRow {
    enumStyle30 style;
    char letter;
    // The company form type it sets.
    enumFormType kind;
    FormPeriod period;
    Option3GST option3;
    // It asks who completed it (the contact person) beside the phone number.
    bool asksContact;
    // It settles an amount with the tax office, a payment or a refund: all but the annual GST
    // information report Q, which reports the year's GST figures alone.
    bool pays;
    // The ProgID of its statement view.
    std::string_view viewProgID;
    FormColours colours;
};

// Every form type's row, in the order of enumStyle30.
std::span<const FormTypeRow> FormTypeRows();
// The row of a form type; none for no form type (enS30_NoStyle) or any other value.
const FormTypeRow* FormTypeRowOf(enumStyle30 style);

// The form type has a row.
bool IsKnownFormType(enumStyle30 style);
// What a table KeyedByFormType keeps for a form type; none for a value without a row.
template <typename T, std::size_t kRows>
const T* EntryOf(const FormTypeEntry<T> (&rows)[kRows], enumStyle30 style) {
    return IsKnownFormType(style) ? &rows[static_cast<std::size_t>(style)].value : nullptr;
}
// Its letter, as its view and its printed form show it; empty for no form type.
std::string_view FormLetter(enumStyle30 style);
// An instalment activity statement (B, I, J, N); no form type is none.
bool IsIASForm(enumStyle30 style);
// A form of the annual statement (N, P, Q, Z); no form type is none.
bool IsAnnualForm(enumStyle30 style);
// A monthly form (G, V): GST option 1 is its only one, so it asks no choice among the three and
// has no GST instalment; no form type is none.
bool OffersGSTOption1Only(enumStyle30 style);
// The form asks for the contact person (all but G, J and V); no form type does not.
bool AsksForContactPerson(enumStyle30 style);
// The form settles no amount with the tax office (Q, the annual GST information report): it has
// no GST on sales or purchases to pay or claim (1A, 1B), no amount at 9, no payment slip, and no
// payment to record in the accounts. No form type is none.
bool PaysNothing(enumStyle30 style);
// The form's PAYG instalment is the year's (N, the instalment statement of the year): under
// option 1 it is paid from T5, or from T6 when varied, in place of the quarter's T7 to T9; under
// option 2 its rate is not varied, so it has no T3 and no reason T4 for it. No form type is none.
bool PaysPAYGInstalmentAnnually(enumStyle30 style);
// The statement pays its GST by instalment: GST option 3 on a form whose 1A then holds the
// instalment. A statement without a form type under option 3 is taken to pay so.
bool PaysGSTByInstalment(enumStyle30 style, int GSTOption);
// The statement reports a GST instalment (G21 to G24) and keeps no GST worksheet for it: GST
// option 3 on a statement that is not annual, since an annual statement reports the year's GST
// under every option. The settings decide it, not the form type, and the rows agree on every
// form that carries GST: an annual statement's are P and Z, whose 1A follows the method, and Q,
// which option 2 alone gives; N, whose row keeps the instalment, carries no GST.
bool ReportsGSTInstalment(bool annualStatement, int GSTOption);

}  // namespace Quorvan93
