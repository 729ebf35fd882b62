// The fringe benefits tax instalment section of the printed form: F1, its variation F2 and F3,
// and the reason code F4. Its values print whatever options the statement holds.

#include "data/model/CData.h"
#include "views/printout/FormItems.h"
#include "views/printout/RPrintout80.h"
#include "views/sections/FBTNotes.h"

namespace Panora93 {

using namespace Canvora93;
using namespace Quorvan93;

namespace {

// Both pointers refer to string literals, so a Notes can be copied and kept freely.
struct Notes {
    const char* first;
    const char* second;
};

// A style without FBT notes gets two empty strings, not null pointers, because PrintFBTInstalment
// builds its text items from them unchecked.
Notes NotesOf(enumStyle30 style) {
    const std::optional<FBTNotes> notes = FBTNotesOf(style);
    if (!notes) return {"", ""};
    switch (*notes) {
        case FBTNotes::Summary:
            return {
                "Write this amount at 6A in summary\r\nOR if varying this amount, complete F2 "
                "F3 F4",
                "Write the F3 amount\r\nat 6A in summary"};
        case FBTNotes::SummaryBelow:
            return {
                "Write this amount at 6A in summary below\r\nOR if varying this amount, "
                "complete F2 F3 F4",
                "Write the F3 amount\r\nat 6A in summary below"};
        case FBTNotes::SummaryBelowOneLine:
            return {
                "Write this amount at 6A in summary below\r\nOR if varying this amount, "
                "complete F2 F3 F4",
                "Write the F3 amount at 6A in summary below"};
    }
    // Reached only if the value matches none of the cases above.
    return {"", ""};
}

}  // namespace

// The gaps between the fields are sized for the notes: the field boxes are 0.6 high, so F1 ends at
// 1.8 and its note has from 2 to F2 at 2.8, while F3 ends at 4.2 and its note runs from 4.4 to F4
// at 5.2. A longer note would need the fields below it moved.
void RPrintout80::PrintFBTInstalment(float left, float top) {
    const Notes notes = NotesOf(mStyle);
    PrintTitleBar(left, top, 9, 0.25f, "Fringe benefits tax (FBT) instalment");
    PrintPeriodRow(left, top + 0.5f, 9, 0.25f, mStatement->GetPeriodString("H7", true));
    PrintCellField(left, top + 1.2f, "F1", "$");
    PrintCellField(left, top + 2.8f, "F2", "$");
    PrintCellField(left, top + 3.6f, "F3", "$");
    // F4 is a reason code, not an amount, so it has no dollar sign.
    PrintCellField(left, top + 5.2f, "F4", "");
    PrintItems(
        left, top,
        {TextItem(0.1f, 2, notes.first, AlignLeft, AlignTop, mFontNarrowBold, mForeColor),
         TextItem(0.1f, 4.4f, notes.second, AlignLeft, AlignTop, mFontNarrowBold, mForeColor)});
}

}  // namespace Panora93
