// The fringe benefits tax instalment section of the printed form: F1, its variation F2 and F3,
// and the reason code F4. Its values print whatever options the statement holds.

#include "data/model/CData.h"
#include "views/printout/FormItems.h"
#include "views/printout/RPrintout80.h"

namespace Panora93 {

using namespace Canvora93;
using namespace Quorvan93;

namespace {

struct FBTNotes {
    const char* first;
    const char* second;
};

FBTNotes NotesOf(enumStyle30 style) {
    switch (style) {
        case enS30_C:
        case enS30_Y:
            return {
                "Write this amount at 6A in summary\r\nOR if varying this amount, complete F2 "
                "F3 F4",
                "Write the F3 amount\r\nat 6A in summary"};
        case enS30_G:
        case enS30_V:
            return {
                "Write this amount at 6A in summary below\r\nOR if varying this amount, "
                "complete F2 F3 F4",
                "Write the F3 amount\r\nat 6A in summary below"};
        case enS30_J:
            return {
                "Write this amount at 6A in summary below\r\nOR if varying this amount, "
                "complete F2 F3 F4",
                "Write the F3 amount at 6A in summary below"};
        case enS30_A:
        case enS30_B:
        case enS30_D:
        case enS30_F:
        case enS30_I:
        case enS30_N:
        case enS30_P:
        case enS30_Q:
        case enS30_U:
        case enS30_W:
        case enS30_X:
        case enS30_Z:
        case enS30_NoStyle:
            break;
    }
    return {"", ""};
}

}  // namespace

void RPrintout80::PrintFBTInstalment(float left, float top) {
    const FBTNotes notes = NotesOf(mStyle);
    PrintTitleBar(left, top, 9, 0.25f, "Fringe benefits tax (FBT) instalment");
    PrintPeriodRow(left, top + 0.5f, 9, 0.25f, mStatement->GetPeriodString("H7", true));
    PrintCellField(left, top + 1.2f, "F1", "$");
    PrintCellField(left, top + 2.8f, "F2", "$");
    PrintCellField(left, top + 3.6f, "F3", "$");
    PrintCellField(left, top + 5.2f, "F4", "");
    PrintItems(
        left, top,
        {TextItem(0.1f, 2, notes.first, AlignLeft, AlignTop, mFontNarrowBold, mForeColor),
         TextItem(0.1f, 4.4f, notes.second, AlignLeft, AlignTop, mFontNarrowBold, mForeColor)});
}

}  // namespace Panora93
