// The field box every section of the printed form is made of, the OR tab between alternative
// options, and the small choice box.

#include "tools/clsCanvas.h"
#include "views/printout/RPrintout80.h"

namespace Panora93 {

using namespace Canvora93;

namespace {

constexpr float kBoxHeight = 0.6f;
// Every text of a field row is centred on the middle of its box.
constexpr float kRowMiddle = kBoxHeight / 2;
constexpr float kBoxLeft = 5.25f;

// Rates and reason codes have narrower boxes than amounts.
float BoxWidth(const std::string& cell) {
    if (cell == "T2" || cell == "T3") return 2;
    if (cell == "F4" || cell == "T4" || cell == "G24") return 1;
    return 3.5f;
}

}  // namespace

void RPrintout80::PrintField(float left, float top, const std::string& caption,
                             const std::string& cell, const std::string& unit,
                             const std::string& value, std::uint32_t colour) {
    const CanvasFont savedFont = mCanvas->Font();
    const std::uint32_t savedColour = mCanvas->ForeColor();
    const float width = BoxWidth(cell);
    const float middle = top + kRowMiddle;

    PrintTextIn(mFontNarrowSmall, colour, left + 3.75f, middle, caption, AlignRight, AlignMiddle);
    mCanvas->Font(mFontNarrowBold);
    if (!cell.empty()) mCanvas->PrintText(left + 4, middle, cell, AlignLeft, AlignMiddle);
    if (!unit.empty()) {
        // A dollar sign stands before the box, a percent sign after it.
        const float unitX = unit == "$" ? left + 5 : left + kBoxLeft + width + 0.2f;
        mCanvas->PrintText(unitX, middle, unit, AlignCenter, AlignMiddle);
    }
    mCanvas->PrintSquare(left + kBoxLeft, top, width, kBoxHeight, colour, kWhite);
    if (!value.empty())
        PrintTextIn(mFontValue, kBlack, left + 5 + width, middle, value, AlignRight, AlignMiddle);

    mCanvas->Font(savedFont);
    mCanvas->ForeColor(savedColour);
}

void RPrintout80::PrintOrMark(float left, float top) {
    mCanvas->PrintSquare(left, top, 0.75f, 0.5f, mForeColor, mForeColor);
    PrintTextIn(mFontNarrowBold, kWhite, left + 0.325f, top + 0.25f, "OR", AlignCenter,
                AlignMiddle);
}

void RPrintout80::PrintCrossMark(float left, float top, const std::string& caption, bool crossed,
                                 std::uint32_t colour) {
    mCanvas->Font(mFontNarrowBold);
    mCanvas->ForeColor(colour);
    mCanvas->PrintSquare(left, top, 0.5f, 0.5f, mForeColor, kWhite);
    if (crossed) {
        mCanvas->ForeColor(kBlack);
        mCanvas->PrintText(left + 0.25f, top + 0.25f, "X", AlignCenter, AlignMiddle);
    }
    mCanvas->ForeColor(colour);
    mCanvas->PrintText(left + 0.6f, top, caption, AlignLeft, AlignTop);
}

}  // namespace Panora93
