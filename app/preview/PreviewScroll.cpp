/*
 * Turns lengths in twips into whole scroll bar steps, with lower bounds applied before rounding.
 * The result is clamped to 16 bits, so 40000 steps become 32767 instead of wrapping negative.
 */
#include "app/preview/PreviewScroll.h"

#include <algorithm>
#include <limits>

#include "platform/Regional.h"
#include "platform/qt/Twips.h"

namespace Quorvan {

namespace {

// The bars hold 16-bit values.
std::int16_t Steps(double value) {
    const std::int32_t steps = platform::ToLong(value);
    return static_cast<std::int16_t>(std::clamp<std::int32_t>(
        steps, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

double InSteps(double twips) { return twips / platform::kTwipsPerPixel / kPreviewStepPixels; }

}  // namespace

int TwipsPerStep() { return platform::kTwipsPerPixel * kPreviewStepPixels; }

PreviewScrollRanges ScrollRangesFor(const PreviewExtent& extent) {
    PreviewScrollRanges ranges;
    // The product is formed in double because page height times page count can overflow an int.
    const double below =
        static_cast<double>(extent.pageHeight) * extent.pageCount - extent.containerHeight;
    ranges.verticalMaximum = Steps(InSteps(std::max(below, 0.0)));
    ranges.verticalLargeChange = Steps(std::max(InSteps(extent.containerHeight), 1.0));
    // Without a page there is nothing to scroll across.
    const int across = extent.pageCount > 0 ? extent.pageWidth - extent.areaWidth : 0;
    ranges.horizontalMaximum = Steps(InSteps(std::max(across, 0)));
    // Built from the rounded vertical maximum: 90 steps over 3 pages give 30. The divisor of at
    // least 1 keeps an empty preview from dividing by zero.
    ranges.horizontalLargeChange = Steps(
        std::max(static_cast<double>(ranges.verticalMaximum) / std::max(extent.pageCount, 1), 1.0));
    return ranges;
}

}  // namespace Quorvan
