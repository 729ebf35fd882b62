#pragma once
// Where the summary puts its rows and headings on each form type that has one (A, B, C, D, F,
// G, J, P, U, V, W, X, Y and Z): two columns, amounts owed to the ATO at left 150 and amounts
// it owes at left 5940, or one column at 150 on the narrow forms B, C and Y.

#include <optional>
#include <span>
#include <string_view>

#include "data/model/Enums.h"

namespace Panora93 {

// One row of the summary as a form type places it: its cell, its column, and where it starts,
// on screen in twips from the section's top and on the printed form in centimetres from the
// summary's top. Screen and paper place the same rows in the same columns: a two-column form
// has the amounts the ATO owes on the right, a one-column form (B, C and Y) all on the left.
struct SummaryPlace {
    std::string_view cell;
    bool right;
    int top;
    float printedTop;
};

// The rows the form type shows, in the order of SummaryRows (the amounts owed to the ATO before
// those it owes, each column from its top): Tab enters at the first, Shift+Tab at the last.
// None for a form type without a summary (I, N, Q) and for a value of no form type.
std::span<const SummaryPlace> SummaryPlacesOf(Quorvan93::enumStyle30 style);

struct SummaryRowStart {
    int left;
    int top;
};

// Where the row starts on the form type; none when the form type does not show it, or has no
// summary.
std::optional<SummaryRowStart> SummaryRowStartOf(Quorvan93::enumStyle30 style,
                                                 std::string_view cell);

// The headings, the note, the heading bars and the separator of one form type.
struct SummaryForm {
    int owingLeft;
    int owingTop;
    int owedLeft;
    int owedTop;
    // The note on GST option 3 (lbl1B) and its place; none: hidden.
    const char* note;
    int noteLeft;
    int noteTop;
    bool title;
    // Form B has no title band: its headings stand white on two bars, the owing bar at 0, 0 and
    // the owed one at 0 and this top. 0: no bars.
    int owedBarTop;
    // The line between the owe and the owed rows of a one-column form; 0: hidden.
    int separatorTop;
};

// None for a form type without a summary.
const SummaryForm* SummaryFormOf(Quorvan93::enumStyle30 style);

}  // namespace Panora93
