// The PAYG tax withheld section of the printed form: W1 on a band of its own, then W2, W4, W3
// and W5; the withholding-only form I ends with its amount at 9 instead of W5.

#include "data/model/CData.h"
#include "data/model/WithholdingTotal.h"
#include "tools/clsCanvas.h"
#include "views/printout/RPrintout80.h"

namespace Panora93 {

using namespace Canvora93;
using namespace Quorvan93;

namespace {

// How the section ends, one form type a row: the cell of its last row, and the note beside it.
struct WithholdingEnd {
    const char* lastCell;
    const char* note;  // empty: none
    float noteX;       // the note's right edge
    float noteY;
};

WithholdingEnd EndOf(enumStyle30 style) {
    const std::optional<WithholdingTotal> total = WithholdingTotalOf(style);
    if (!total) return {"W5", "", 0, 0};
    switch (*total) {
        case WithholdingTotal::AmountPayable:
            return {"9", "Do not use symbols such as +, -, /, $", 8.75f, 6};
        case WithholdingTotal::SummaryBelow:
            return {"W5", "Write at 4 in summary\r\nbelow", 3.75f, 5.75f};
        case WithholdingTotal::SummaryOverThePage:
            // The printed form says nothing of the summary over the page.
            break;
    }
    return {"W5", "", 0, 0};
}

}  // namespace

void RPrintout80::PrintWithholding(float left, float top) {
    const WithholdingEnd end = EndOf(mStyle);
    mCanvas->PrintSquare(left, top + 1, 9, 1, mSecondColor, mSecondColor);
    PrintTitleBar(left, top, 9, 0.25f, "PAYG tax withheld");
    PrintPeriodRow(left, top + 0.5f, 9, 0.25f, mStatement->GetPeriodString("H3", true));
    mCanvas->PrintSquare(left, top + 2, 9, 4.5f, mForeColor, mBackColor);

    struct Row {
        const char* cell;
        float y;
    };
    for (const Row& row : {Row{"W1", 1.25f}, Row{"W2", 2.25f}, Row{"W4", 3.25f}, Row{"W3", 4.25f},
                           Row{end.lastCell, 5.25f}})
        PrintCellField(left, top + row.y, row.cell, "$");
    if (*end.note)
        PrintTextIn(mFontNarrowBold, mForeColor, left + end.noteX, top + end.noteY, end.note,
                    AlignRight);
}

}  // namespace Panora93
