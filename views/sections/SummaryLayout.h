#pragma once
// Where the summary puts its rows and headings on each form type that has one (A, B, C, D, F,
// G, J, P, U, V, W, X, Y and Z): two columns, amounts owed to the ATO at left 150 and amounts
// it owes at left 5940, or one column at 150 on the narrow forms B, C and Y.

#include <optional>
#include <string_view>

#include "data/model/Enums.h"

namespace Panora93 {

struct SummaryRowStart {
    int left;
    int top;
};

// Where the row starts on the form type; none when the form type does not show it, or has no
// summary.
std::optional<SummaryRowStart> SummaryRowStartOf(Quorvan93::enumStyle30 style,
                                                 std::string_view cell);

// The headings, the note, the heading bars and the separator of one form type, and the rows
// focus enters at.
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
    // Tab enters at the help button of the first row, Shift+Tab at the last row.
    const char* firstRow;
    const char* lastRow;
};

// None for a form type without a summary.
const SummaryForm* SummaryFormOf(Quorvan93::enumStyle30 style);

}  // namespace Panora93
