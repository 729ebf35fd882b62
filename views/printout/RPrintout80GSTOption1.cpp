// The start of the GST section of the printed form: its heading, and option 1 (calculate GST and
// report quarterly). The annual forms print option 1's amounts under the GST accounting method,
// with no choice to make.

#include "data/cells/CellGroups.h"
#include "data/model/CData.h"
#include "data/model/CHeaderDocument.h"
#include "data/model/CHeaderGST.h"
#include "data/model/FormTypes.h"
#include "tools/clsCanvas.h"
#include "views/printout/RPrintout80.h"

namespace Panora93 {

using namespace Canvora93;
using namespace Quorvan93;

namespace {

constexpr float kRowStep = 0.8f;

const char* const kToSummary =
    "Go to summary over the page to report GST on sales at 1A\r\nand GST on purchases at 1B";

// The heading and option 1 of one form type.
struct Option1Layout {
    // The heading asks which option applies (G and V offer option 1 alone).
    bool choiceNote;
    float boxHeight;  // 0: no box
    bool optionMark;
    bool accountingMethod;
    bool g1;
    const char* closingNote;
};

// One form type a row.
Option1Layout LayoutOf(enumStyle30 style) {
    switch (style) {
        case enS30_C:
        case enS30_Y:
            return {true, 7.0f, true, false, true, kToSummary};
        case enS30_G:
        case enS30_V:
            return {false, 0, false, false, true, kToSummary};
        case enS30_P:
        case enS30_Z:
            return {true,
                    0,
                    false,
                    true,
                    true,
                    "Go to summary over the page to report GST and any wine\r\nequalisation tax "
                    "and luxury car tax amounts for the period"};
        case enS30_Q:
            return {true, 0, false, true, false, ""};
        case enS30_A:
        case enS30_B:
        case enS30_D:
        case enS30_F:
        case enS30_I:
        case enS30_J:
        case enS30_N:
        case enS30_U:
        case enS30_W:
        case enS30_X:
        case enS30_NoStyle:
            break;
    }
    return {true, 9.5f, true, false, true, kToSummary};
}

}  // namespace

void RPrintout80::PrintGSTHeader(float left, float top) {
    PrintTitleBar(left, top, 9, 0.15f, "Goods and services tax (GST)");
    PrintPeriodRow(left, top + 0.5f, 9, 0.15f, mStatement->GetPeriodString("H2", true));
    if (LayoutOf(mStyle).choiceNote)
        PrintTextIn(mFontNarrowBold, mForeColor, left + 0.15f, top + 1.0f,
                    "Complete Option 1 OR 2 OR 3 (indicate one choice with an X)", AlignLeft);
}

void RPrintout80::PrintGSTOption1(float left, float top) {
    const Option1Layout layout = LayoutOf(mStyle);
    // Whether option 1 applies follows the statement's own form type: the annual GST forms
    // report option 1's amounts whatever option the statement was kept under (the annual
    // instalment form carries no GST).
    const enumStyle30 own = mStatement->Style();
    const bool applies =
        mStatement->Header_GST()->GSTOption() == 1 || (IsAnnualForm(own) && !IsIASForm(own));
    float y = 0.1f;

    if (layout.boxHeight > 0)
        mCanvas->PrintSquare(left, top, 9, layout.boxHeight, mForeColor, mBackColor);
    if (layout.optionMark) {
        PrintCrossMark(left + 0.1f, top + y, "Option 1 : Calculate GST and report quarterly",
                       applies, kBlack);
        y += kRowStep;
    }
    if (layout.accountingMethod) {
        PrintTextIn(mFontNarrowSmall, mForeColor, left + 2.75f, top + y + 0.4f,
                    "GST accounting method", AlignRight, AlignMiddle);
        PrintTextIn(mFontNarrowBold, kBlack, left + 4.25f, top + y + 0.4f,
                    mStatement->GetAccountingMethodString("H2"), AlignLeft, AlignMiddle);
        y += kRowStep;
    }
    if (layout.g1) {
        PrintCellField(left, top + y, "G1", "$", applies);
        y += kRowStep;
        PrintG1Question(left, top + y, applies);
        y += kRowStep;
    }
    for (const CellId cell : kOptionOneCellsAfterG1) {
        PrintCellField(left, top + y, CellName(cell), "$", applies);
        y += kRowStep;
    }
    PrintTextIn(mFontNarrowBold, mForeColor, left + 0.25f, top + y, layout.closingNote, AlignLeft);
}

void RPrintout80::PrintG1Question(float left, float top, bool answered) {
    const bool inclusive = mStatement->Header_Document()->IsG1Inclusive();
    PrintTextIn(mFontNarrowSmall, mForeColor, left + 4.25f, top + 0.3f,
                "Does the amount shown\r\nat G1 include GST?\r\n(indicate with an X)", AlignRight,
                AlignMiddle);
    PrintCrossMark(left + 5.25f, top, "Yes", answered && inclusive, mForeColor);
    PrintCrossMark(left + 7, top, "No", answered && !inclusive, mForeColor);
}

}  // namespace Panora93
