/*
 * Computes the preview's places from the window's foot upwards: first the button row, then the
 * frame above it, then the bars and the page area inside the frame. For 9480 x 6540 twips, Print
 * lands at top 5560 and Close, centred on it, at 5800. The frame is 5435 high, leaving a page area
 * of 9225 x 5180.
 */
#include "app/preview/PreviewLayout.h"

#include <algorithm>

namespace Quorvan {

PreviewLayout LayOutPreview(int innerWidth, int innerHeight) {
    using namespace PreviewDesign;
    const platform::TwipRect& print = kPrint.place;
    const platform::TwipRect& close = kClose.place;
    const int barWidth = kVScroll.place.width;
    const int barHeight = kHScroll.place.height;
    PreviewLayout l;
    const int printTop = std::max(innerHeight - print.height - 125, 0);
    const int closeTop = std::max((print.height - close.height) / 2 + printTop, 0);
    l.container = {0, 0, innerWidth, std::max(innerHeight - print.height - 250, 0)};
    l.vScroll = {std::max(l.container.width - barWidth, 0), 0, barWidth,
                 std::max(l.container.height - barHeight, 0)};
    l.hScroll = {0, l.vScroll.top + l.vScroll.height, std::max(innerWidth - barWidth, 0),
                 barHeight};
    l.previewArea = {0, 0, l.hScroll.width, l.vScroll.height};
    l.print = platform::AtTop(print, printTop);
    l.help = platform::AtTop(kHelp.place, printTop);
    l.close = platform::AtTop(close, closeTop);
    return l;
}

}  // namespace Quorvan
