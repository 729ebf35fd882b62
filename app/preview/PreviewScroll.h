#pragma once
// How far the preview's scroll bars reach. One step of either bar is 20 screen pixels; the
// lengths are in twips.

#include <cstdint>

namespace Quorvan {

inline constexpr int kPreviewStepPixels = 20;

struct PreviewScrollRanges {
    std::int16_t verticalMaximum = 0;
    std::int16_t verticalLargeChange = 1;
    std::int16_t horizontalMaximum = 0;
    std::int16_t horizontalLargeChange = 1;
};

struct PreviewExtent {
    int pageWidth = 0;   // the first page's
    int pageHeight = 0;  // the first page's, taken for every page
    int pageCount = 0;
    int containerHeight = 0;  // the outer frame's, scroll bar included
    int areaWidth = 0;        // the page area's
};

// The vertical bar reaches the last page's bottom and pages by the outer frame's height; the
// horizontal one reaches the first page's right edge and pages by a page's share of the
// vertical reach. Each quotient is rounded to the nearest step, halves to even.
PreviewScrollRanges ScrollRangesFor(const PreviewExtent& extent);

// The twips one step moves.
int TwipsPerStep();

}  // namespace Quorvan
