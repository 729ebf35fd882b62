#include "app/preview/PreviewLayout.h"

#include <algorithm>

namespace Quorvan {

PreviewLayout LayOutPreview(int innerWidth, int innerHeight) {
    using namespace PreviewDesign;
    PreviewLayout l;
    const int printTop = std::max(innerHeight - kPrint.height - 125, 0);
    const int closeTop = std::max((kPrint.height - kClose.height) / 2 + printTop, 0);
    l.container = {0, 0, innerWidth, std::max(innerHeight - kPrint.height - 250, 0)};
    l.vScroll = {std::max(l.container.width - kVScroll.width, 0), 0, kVScroll.width,
                 std::max(l.container.height - kHScroll.height, 0)};
    l.hScroll = {0, l.vScroll.top + l.vScroll.height, std::max(innerWidth - kVScroll.width, 0),
                 kHScroll.height};
    l.previewArea = {0, 0, l.hScroll.width, l.vScroll.height};
    l.print = {kPrint.left, printTop, kPrint.width, kPrint.height};
    l.help = {kHelp.left, printTop, kHelp.width, kHelp.height};
    l.close = {kClose.left, closeTop, kClose.width, kClose.height};
    return l;
}

}  // namespace Quorvan
