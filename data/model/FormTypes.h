#pragma once
// The seventeen form types, a row each: every fact the system asks of a form type as such (its
// letter, BAS or IAS, annual or not, how GST option 3 makes 1A, its view and its colours) is
// read from its row here. A value of enumStyle30 without a row is no form type, alike for
// every question. What a section shows one form in its own words or places stays in that
// section's per-form data.

#include <cstddef>
#include <span>
#include <string_view>

#include "data/model/Enums.h"

namespace Quorvan93 {

// The form types there are: enS30_A to enS30_Z.
inline constexpr std::size_t kFormTypeCount = 17;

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

struct FormTypeRow {
    enumStyle30 style;
    char letter;
    // The company form type it sets.
    enumFormType kind;
    // An annual statement gives it.
    bool annual;
    Option3GST option3;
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
// An instalment activity statement (B, I, J, N); no form type is none.
bool IsIASForm(enumStyle30 style);
// A form of the annual statement (N, P, Q, Z); no form type is none.
bool IsAnnualForm(enumStyle30 style);
// The statement pays its GST by instalment: GST option 3 on a form whose 1A then holds the
// instalment. A statement without a form type under option 3 is taken to pay so.
bool PaysGSTByInstalment(enumStyle30 style, int GSTOption);

}  // namespace Quorvan93
