// The summary block of the printed form: the amounts the statement totals into, under the
// headings of what the business owes and is owed, arranged as the paper form of each form type
// arranges them. The arrangement is one table; one loop draws it.

#include <vector>

#include "tools/clsCanvas.h"
#include "views/printout/RPrintout80.h"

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

struct SummaryCell {
    const char* cell;
    float y;
};

struct SummaryLayout {
    enumStyle30 style;
    float titleWidth;
    const char* title;
    Headings headings;
    // Stacked layouts: where the rule and the second heading stand.
    float ruleY;
    float secondHeadingY;
    // The forms that may pay by GST instalment amount say when to leave the summary blank.
    bool option3Note;
    std::vector<SummaryCell> leftColumn;   // at x 0
    std::vector<SummaryCell> rightColumn;  // at x 10
};

const char* const kSummary = "Summary";
const char* const kAnnualSummary = "Summary (for the period indicated on the front)";

// One form type a row, kept as a table.
// clang-format off
const SummaryLayout kLayouts[] = {
    {enS30_A, 19, kSummary, Headings::TwoColumns, 0, 0, true,
     {{"1A", 1.0f}, {"4", 1.8f}, {"5A", 2.6f}, {"7", 3.4f}, {"8A", 4.6f}},
     {{"1B", 1.0f}, {"5B", 2.6f}, {"8B", 4.6f}}},
    {enS30_B, 0, "", Headings::TwoBars, 0, 0, false,
     {{"5A", 0.7f}, {"7", 1.5f}, {"8A", 2.5f}, {"5B", 4.1f}},
     {}},
    {enS30_C, 9, kSummary, Headings::Stacked, 8.0f, 8.2f, false,
     {{"1A", 1.0f}, {"1C", 1.8f}, {"1E", 2.6f}, {"4", 3.4f}, {"5A", 4.2f}, {"6A", 5.0f}, {"7", 5.8f},
      {"8A", 7.0f}, {"1B", 8.8f}, {"1D", 9.6f}, {"1F", 10.4f}, {"5B", 11.2f}, {"6B", 12.0f},
      {"8B", 13.2f}},
     {}},
    {enS30_D, 19, kSummary, Headings::TwoColumns, 0, 0, true,
     {{"1A", 1.0f}},
     {{"1B", 1.0f}}},
    {enS30_F, 19, kSummary, Headings::TwoColumns, 0, 0, true,
     {{"1A", 1.0f}, {"4", 1.8f}, {"8A", 2.8f}},
     {{"1B", 1.0f}}},
    {enS30_G, 19, kSummary, Headings::TwoColumns, 0, 0, false,
     {{"1A", 1.0f}, {"1C", 1.8f}, {"1E", 2.6f}, {"4", 3.4f}, {"5A", 4.2f}, {"6A", 5.0f}, {"7", 5.8f},
      {"7A", 6.6f}, {"8A", 7.8f}},
     {{"1B", 1.0f}, {"1D", 1.8f}, {"1F", 2.6f}, {"5B", 4.2f}, {"6B", 5.0f}, {"8B", 7.8f}}},
    {enS30_J, 19, kSummary, Headings::TwoColumns, 0, 0, false,
     {{"4", 1.0f}, {"5A", 1.8f}, {"6A", 2.6f}, {"7", 3.4f}, {"8A", 4.6f}},
     {{"5B", 1.8f}, {"6B", 2.6f}, {"8B", 4.6f}}},
    {enS30_P, 19, kAnnualSummary, Headings::TwoColumns, 0, 0, false,
     {{"1A", 1.0f}, {"1C", 1.8f}, {"1E", 2.6f}, {"2A", 4.6f}},
     {{"1B", 1.0f}, {"1D", 1.8f}, {"1F", 2.6f}, {"1H", 3.4f}, {"2B", 4.6f}}},
    {enS30_U, 19, kSummary, Headings::TwoColumns, 0, 0, true,
     {{"1A", 1.0f}, {"4", 1.8f}, {"5A", 2.6f}, {"7C", 3.4f}, {"8A", 4.6f}},
     {{"1B", 1.0f}, {"5B", 2.6f}, {"7D", 3.4f}, {"8B", 4.6f}}},
    {enS30_V, 19, kSummary, Headings::TwoColumns, 0, 0, false,
     {{"1A", 1.0f}, {"1C", 1.8f}, {"1E", 2.6f}, {"4", 3.4f}, {"5A", 4.2f}, {"6A", 5.0f}, {"7A", 5.8f},
      {"7C", 6.6f}, {"8A", 7.6f}},
     {{"1B", 1.0f}, {"1D", 1.8f}, {"1F", 2.6f}, {"5B", 4.2f}, {"6B", 5.0f}, {"7D", 6.6f}, {"8B", 7.6f}}},
    {enS30_W, 19, kSummary, Headings::TwoColumns, 0, 0, true,
     {{"1A", 1.0f}, {"7C", 2.5f}, {"8A", 3.5f}},
     {{"1B", 1.0f}, {"7D", 2.5f}, {"8B", 3.5f}}},
    {enS30_X, 19, kSummary, Headings::TwoColumns, 0, 0, true,
     {{"1A", 1.0f}, {"4", 1.8f}, {"7C", 2.6f}, {"8A", 3.8f}},
     {{"1B", 1.0f}, {"7D", 2.6f}, {"8B", 3.8f}}},
    {enS30_Y, 9, kSummary, Headings::Stacked, 7.46f, 7.56f, false,
     {{"1A", 1.0f}, {"1C", 1.78f}, {"1E", 2.56f}, {"4", 3.34f}, {"5A", 4.12f}, {"6A", 4.9f}, {"7C", 5.68f},
      {"8A", 6.68f}, {"1B", 8.06f}, {"1D", 8.84f}, {"1F", 9.62f}, {"5B", 10.4f}, {"6B", 11.18f},
      {"7D", 11.96f}, {"8B", 12.96f}},
     {}},
    {enS30_Z, 19, kAnnualSummary, Headings::TwoColumns, 0, 0, false,
     {{"1A", 1.0f}, {"1C", 1.8f}, {"1E", 2.6f}, {"7C", 3.4f}, {"8A", 4.6f}},
     {{"1B", 1.0f}, {"1D", 1.8f}, {"1F", 2.6f}, {"7D", 3.4f}, {"8B", 4.6f}}},
};
// clang-format on

const SummaryLayout* LayoutOf(enumStyle30 style) {
    for (const SummaryLayout& layout : kLayouts)
        if (layout.style == style) return &layout;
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
    const SummaryLayout* layout = LayoutOf(mStyle);
    if (!layout) return;

    if (layout->headings == Headings::TwoBars) {
        mCanvas->PrintSquare(left, top, 9, 0.5f, mForeColor, mForeColor);
        mCanvas->PrintSquare(left, top + 3.4f, 9, 0.5f, mForeColor, mForeColor);
        PrintTextIn(mFontNarrowBold, kWhite, left + 0.25f, top, kOwe, AlignLeft);
        mCanvas->PrintText(left + 0.25f, top + 3.4f, kOwed, AlignLeft, AlignTop);
    } else {
        PrintTitleBar(left, top, layout->titleWidth, 0.25f, layout->title);
        PrintTextIn(mFontNarrowBold, mForeColor, left + 0.1f, top + 0.5f, kOwe, AlignLeft);
        if (layout->headings == Headings::TwoColumns) {
            mCanvas->PrintText(left + 10.1f, top + 0.5f, kOwed, AlignLeft, AlignTop);
        } else {
            mCanvas->PrintLine(left, top + layout->ruleY, 9, 0, mForeColor);
            mCanvas->PrintText(left + 0.1f, top + layout->secondHeadingY, kOwed, AlignLeft,
                               AlignTop);
        }
    }
    if (layout->option3Note)
        PrintTextIn(mFontNarrowBold, mForeColor, left + 18.75f, top + 1.8f,
                    "Do not complete if using GST instalment amount (Option 3)", AlignRight);

    auto printColumn = [&](float x, const std::vector<SummaryCell>& cells) {
        for (const SummaryCell& row : cells) {
            if (IsTotal(row.cell))
                mCanvas->PrintLine(left + x, top + row.y - 0.2f, 9, 0, mForeColor);
            PrintCellField(left + x, top + row.y, row.cell, "$");
        }
    };
    printColumn(0, layout->leftColumn);
    printColumn(10, layout->rightColumn);
}

}  // namespace Panora93
