// GST options 2 (calculate GST and report annually) and 3 (pay a GST instalment amount) of the
// printed form. A box shows its mark and amounts only when it is the statement's option; else
// it prints empty, as on a blank form.

#include "data/cells/CValue.h"
#include "data/model/CData.h"
#include "data/model/CHeaderGST.h"
#include "tools/clsCanvas.h"
#include "views/printout/RPrintout80.h"

namespace Panora93 {

using namespace Canvora93;
using namespace Quorvan93;

void RPrintout80::PrintGSTOption2(float left, float top) {
    const bool chosen = mStatement->Header_GST()->GSTOption() == 2;
    mCanvas->PrintSquare(left, top, 9, 3.5f, mForeColor, mBackColor);
    PrintCrossMark(left + 0.1f, top + 0.1f, "Option 2 : Calculate GST and report annually", chosen,
                   kBlack);
    PrintCellField(left, top + 0.8f, "G1", "$", chosen);
    PrintG1Question(left, top + 1.6f, chosen);
    // A and U send the reader to the summary over the page as their option 1 does: their front
    // page is laid out as D's.
    PrintTextIn(mFontNarrowBold, mForeColor, left + 0.25f, top + 2.4f,
                "Go to summary over the page to report GST on sales at 1A\r\nand GST on "
                "purchases at 1B",
                AlignLeft);
}

void RPrintout80::PrintGSTOption3(float left, float top) {
    const bool chosen = mStatement->Header_GST()->GSTOption() == 3;
    mCanvas->PrintSquare(left, top, 9, 5.75f, mForeColor, mBackColor);
    PrintCrossMark(left + 0.1f, top + 0.1f, "Option 3 : Pay GST instalment amount", chosen, kBlack);
    PrintCellField(left, top + 0.8f, "G21", "$", chosen);
    // The varied amount and its reason print as the cells hold them, a zero included.
    auto stored = [&](const char* cell) { return chosen ? CellOf(cell).Value() : std::string(); };
    struct Varied {
        const char* cell;
        float y;
        const char* unit;
    };
    for (const Varied& row :
         {Varied{"G22", 2.4f, "$"}, Varied{"G23", 3.2f, "$"}, Varied{"G24", 4.8f, ""}})
        PrintField(left, top + row.y, mStatement->GetCaption(row.cell, true, false), row.cell,
                   row.unit, stored(row.cell), mForeColor);
    PrintTextIn(mFontNarrowBold, mForeColor, left + 0.1f, top + 1.6f,
                "Write this amount at 1A in summary over the page\r\nOR if varying this amount, "
                "complete G22, G23, G24",
                AlignLeft);
    mCanvas->PrintText(left + 0.1f, top + 4, "Write the G23 amount at 1A in summary over the page",
                       AlignLeft, AlignTop);
}

}  // namespace Panora93
