/*
 * Works out the main window's geometry from plain numbers, without touching a widget.
 * LayOutMainWindow goes from the outside in, each step reading the one before: container, edge,
 * sheet, then the buttons below and the scroll bars along the edge. The scroll functions take
 * lengths in twips and give bar values in pixels.
 */
#include "app/MainLayout.h"

#include <algorithm>
#include <cmath>

namespace Quorvan {

namespace {

using platform::kTwipsPerPixel;

// To the nearest whole number, halves to the even one.
int RoundEven(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

MainLayout LayOutMainWindow(int innerWidth, int innerHeight, Panora93::PageSize page) {
    using namespace MainDesign;
    MainLayout l;
    l.tabHide = {0, kTabHide.top, innerWidth, kTabHide.height};

    l.container = kContainer;
    l.container.width = std::min(std::max(innerWidth - 2 * kContainer.left, 0), page.Width + 500);
    // The 200 is a gap of 100 above the buttons and 100 below: an inner height of 6120 gives 4585,
    // with the buttons from 5165 to 6020.
    l.container.height = std::max(innerHeight - kContainer.top - (kHelp.height + 200), 0);

    l.edge = kEdge;
    l.edge.width = std::max(l.container.width - 500, 0);
    l.edge.height = std::max(l.container.height - 625, 0);
    l.sheet = kSheet;
    l.sheet.width = std::max(l.edge.width - 75, 0);
    l.sheet.height = std::max(l.edge.height - 75, 0);

    const int buttonTop = l.container.height + l.container.top + 100;
    l.help = kHelp;
    l.check = kCheck;
    l.print = kPrint;
    l.journal = kJournal;
    for (TwipRect* button : {&l.help, &l.check, &l.print, &l.journal}) button->top = buttonTop;
    l.exit = kExit;
    l.exit.top = (kHelp.height - kExit.height) / 2 + buttonTop;
    // Exit follows the container's right edge but stops 100 right of the journal button, at 4225.
    l.exit.left = std::max(l.container.width + l.container.left - kExit.width,
                           kJournal.width + kJournal.left + 100);

    l.vScroll = {std::max(l.edge.width + l.edge.left, 0), l.edge.top, kVScroll.width,
                 std::max(l.edge.height, 0)};
    l.hScroll = {l.edge.left, l.edge.height + l.edge.top, l.edge.width, kHScroll.height};
    return l;
}

Panora93::PageSize PageSizeWithoutView(int innerWidth, int innerHeight) {
    // LayOutMainWindow adds the 500 back to the width, so without a view the window limits the
    // container, not the page.
    return {innerWidth - 500, innerHeight - 1500};
}

ScrollRange ScrollRangeFor(int pageLength, int barLength, int windowLength) {
    ScrollRange range;
    range.maximum =
        std::max(RoundEven(static_cast<double>(pageLength - barLength) / kTwipsPerPixel), 0);
    range.smallChange = kTwipsPerPixel;
    range.largeChange = RoundEven(static_cast<double>(windowLength) / kTwipsPerPixel);
    return range;
}

std::optional<int> AlignedScrollValue(int value, int barLength, int maximum, int start,
                                      int length) {
    const int bandStart = value * kTwipsPerPixel;
    if (start >= bandStart && start + length <= bandStart + barLength) return std::nullopt;
    // At 15 twips to a pixel, a start of 6000 and a bar of 3000 give 400 - 100 = 300.
    const double wanted = static_cast<double>(start) / kTwipsPerPixel -
                          (static_cast<double>(barLength) / 2) / kTwipsPerPixel;
    return RoundEven(std::max(std::min(wanted, static_cast<double>(maximum)), 0.0));
}

}  // namespace Quorvan
