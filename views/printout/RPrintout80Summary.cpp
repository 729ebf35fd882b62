// The summary block of the printed form: the amounts the statement totals into, under the
// headings of what the business owes and is owed, arranged as the paper form of each form type
// arranges them. The rows and their places are the on-screen summary's (SummaryPlacesOf), so
// that screen and paper show the same rows of each form type; the headings are a table here.

#include <string>

#include "tools/clsCanvas.h"
#include "views/printout/RPrintout80.h"
#include "views/sections/SummaryLayout.h"

namespace Panora93 {

using namespace Canvora93;
using namespace Quorvan93;

namespace {

const char* const kOwe = "Amounts you owe the ATO";
const char* const kOwed = "Amounts the ATO owes you";

enum class Headings {
    TwoColumns,  // owed to the left, owing to the right
    Stacked,     // one 9 cm column, a rule between the two halves
    TwoBars,     // form B: no title, each heading on a bar of its own
};

struct SummaryHeadings {
    enumStyle30 style;
    float titleWidth;
    const char* title;
    Headings headings;
    // Stacked layouts: where the rule and the second heading stand.
    float ruleY;
    float secondHeadingY;
    // The forms that may pay by GST instalment amount say when to leave the summary blank.
    bool option3Note;
};

const char* const kSummary = "Summary";
const char* const kAnnualSummary = "Summary (for the period indicated on the front)";

// The headings of each form type with a summary; its rows are the screen's (SummaryPlacesOf),
// the left column at x 0 and the right one at x 10.
// clang-format off
const SummaryHeadings kSummaryHeadings[] = {
    {enS30_A, 19, kSummary,       Headings::TwoColumns, 0,     0,     true},
    {enS30_B, 0,  "",             Headings::TwoBars,    0,     0,     false},
    {enS30_C, 9,  kSummary,       Headings::Stacked,    8.0f,  8.2f,  false},
    {enS30_D, 19, kSummary,       Headings::TwoColumns, 0,     0,     true},
    {enS30_F, 19, kSummary,       Headings::TwoColumns, 0,     0,     true},
    {enS30_G, 19, kSummary,       Headings::TwoColumns, 0,     0,     false},
    {enS30_J, 19, kSummary,       Headings::TwoColumns, 0,     0,     false},
    {enS30_P, 19, kAnnualSummary, Headings::TwoColumns, 0,     0,     false},
    {enS30_U, 19, kSummary,       Headings::TwoColumns, 0,     0,     true},
    {enS30_V, 19, kSummary,       Headings::TwoColumns, 0,     0,     false},
    {enS30_W, 19, kSummary,       Headings::TwoColumns, 0,     0,     true},
    {enS30_X, 19, kSummary,       Headings::TwoColumns, 0,     0,     true},
    {enS30_Y, 9,  kSummary,       Headings::Stacked,    7.46f, 7.56f, false},
    {enS30_Z, 19, kAnnualSummary, Headings::TwoColumns, 0,     0,     false},
};
// clang-format on

const SummaryHeadings* HeadingsOf(enumStyle30 style) {
    for (const SummaryHeadings& headings : kSummaryHeadings)
        if (headings.style == style) return &headings;
    return nullptr;
}

// The totals have a line over them.
bool IsTotal(const std::string& cell) {
    return cell == "2A" || cell == "2B" || cell == "8A" || cell == "8B";
}

}  // namespace

// A failure while drawing goes on to Printout like any other section's, so that no statement
// prints with rows silently missing from its summary.
void RPrintout80::PrintSummary(float left, float top) {
    const SummaryHeadings* form = HeadingsOf(mStyle);
    if (!form) return;

    if (form->headings == Headings::TwoBars) {
        mCanvas->PrintSquare(left, top, 9, 0.5f, mForeColor, mForeColor);
        mCanvas->PrintSquare(left, top + 3.4f, 9, 0.5f, mForeColor, mForeColor);
        PrintTextIn(mFontNarrowBold, kWhite, left + 0.25f, top, kOwe, AlignLeft);
        mCanvas->PrintText(left + 0.25f, top + 3.4f, kOwed, AlignLeft, AlignTop);
    } else {
        PrintTitleBar(left, top, form->titleWidth, 0.25f, form->title);
        PrintTextIn(mFontNarrowBold, mForeColor, left + 0.1f, top + 0.5f, kOwe, AlignLeft);
        if (form->headings == Headings::TwoColumns) {
            mCanvas->PrintText(left + 10.1f, top + 0.5f, kOwed, AlignLeft, AlignTop);
        } else {
            mCanvas->PrintLine(left, top + form->ruleY, 9, 0, mForeColor);
            mCanvas->PrintText(left + 0.1f, top + form->secondHeadingY, kOwed, AlignLeft, AlignTop);
        }
    }
    if (form->option3Note)
        PrintTextIn(mFontNarrowBold, mForeColor, left + 18.75f, top + 1.8f,
                    "Do not complete if using GST instalment amount (Option 3)", AlignRight);

    for (const SummaryPlace& row : SummaryPlacesOf(mStyle)) {
        const float x = row.right ? 10.0f : 0.0f;
        const std::string cell(row.cell);
        if (IsTotal(cell))
            mCanvas->PrintLine(left + x, top + row.printedTop - 0.2f, 9, 0, mForeColor);
        PrintCellField(left + x, top + row.printedTop, cell, "$");
    }
}

}  // namespace Panora93
