// The PAYG tax withheld section of the printed form: W1 on a band of its own, then W2, W4, W3
// and W5; the withholding-only form I ends with its amount at 9 instead of W5.

#include "data/model/CData.h"
#include "tools/clsCanvas.h"
#include "views/printout/RPrintout80.h"
#include "views/sections/WithholdingSummary.h"

namespace Panora93 {

using namespace Canvora93;
using namespace Quorvan93;

void RPrintout80::PrintWithholding(float left, float top) {
    const bool withholdingOnly = mStyle == enS30_I;
    mCanvas->PrintSquare(left, top + 1, 9, 1, mSecondColor, mSecondColor);
    PrintTitleBar(left, top, 9, 0.25f, "PAYG tax withheld");
    PrintPeriodRow(left, top + 0.5f, 9, 0.25f, mStatement->GetPeriodString("H3", true));
    mCanvas->PrintSquare(left, top + 2, 9, 4.5f, mForeColor, mBackColor);

    struct Row {
        const char* cell;
        float y;
    };
    for (const Row& row : {Row{"W1", 1.25f}, Row{"W2", 2.25f}, Row{"W4", 3.25f}, Row{"W3", 4.25f},
                           Row{withholdingOnly ? "9" : "W5", 5.25f}})
        PrintCellField(left, top + row.y, row.cell, "$");

    if (withholdingOnly)
        PrintTextIn(mFontNarrowBold, mForeColor, left + 8.75f, top + 6,
                    "Do not use symbols such as +, -, /, $", AlignRight);
    else if (SendsWithholdingToSummaryBelow(mStyle))
        PrintTextIn(mFontNarrowBold, mForeColor, left + 3.75f, top + 5.75f,
                    "Write at 4 in summary\r\nbelow", AlignRight);
}

}  // namespace Panora93
