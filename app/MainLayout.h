#pragma once
// The main window's geometry as data: the design places of its controls and the rules that fit
// them to the window's inner size and the shown page, in twips. The window applies the result;
// keeping the arithmetic here lets it be checked without a window.

#include <array>
#include <optional>

#include "platform/qt/Twips.h"
#include "views/contracts/PageSize.h"

namespace Quorvan {

using platform::TwipRect;

// Design places, relative to the window's inner area (the frame's parts relative to their
// container).
namespace MainDesign {
inline constexpr int kFormLeft = 60, kFormTop = 630, kFormWidth = 9480, kFormHeight = 6120;
inline constexpr TwipRect kTabHide{75, 40, 11625, 525};
// The page tabs: as many as a statement view has pages at most.
inline constexpr std::size_t kTabCount = 3;
inline constexpr std::array<TwipRect, kTabCount> kTabs{
    {{240, 90, 3105, 495}, {3210, 90, 3105, 495}, {6150, 90, 3105, 495}}};
inline constexpr TwipRect kContainer{120, 480, 9255, 4455};
inline constexpr TwipRect kEdge{120, 240, 8880, 3975};  // in the container
inline constexpr TwipRect kSheet{30, 30, 8820, 3915};   // in the edge
inline constexpr TwipRect kVScroll{9000, 240, 255, 4005};
inline constexpr TwipRect kHScroll{120, 4200, 8715, 255};
inline constexpr TwipRect kHelp{120, 5160, 975, 855};
inline constexpr TwipRect kCheck{1200, 5160, 975, 855};
inline constexpr TwipRect kPrint{2175, 5160, 975, 855};
// Placed directly right of Print at load, whatever the design said.
inline constexpr TwipRect kJournal{3150, 5160, 975, 855};
inline constexpr TwipRect kExit{7320, 5160, 2055, 360};
}  // namespace MainDesign

struct MainLayout {
    TwipRect tabHide, container, edge, sheet, vScroll, hScroll;
    TwipRect help, check, print, journal, exit;
};

// Fits the window to its inner size and the page's size. Every length that could go negative
// is held at 0; the container is never wider than the page needs.
MainLayout LayOutMainWindow(int innerWidth, int innerHeight, Panora93::PageSize page);

// The page size when no view is shown: what the window's inner area leaves.
Panora93::PageSize PageSizeWithoutView(int innerWidth, int innerHeight);

// Scroll bar ranges in pixels of the view's offset; a page that fits gives a maximum of 0.
struct ScrollRange {
    int maximum = 0;
    int smallChange = 0;
    int largeChange = 0;
};
// `pageLength` and `barLength` in twips along the bar; `windowLength` the window's outer
// length in the same direction.
ScrollRange ScrollRangeFor(int pageLength, int barLength, int windowLength);

// The value that brings [start, start + length) (twips) into the band a bar of `barLength`
// twips shows from `value`: the start comes to the middle of the band, within 0..maximum.
// None when the rectangle already lies wholly inside the band.
std::optional<int> AlignedScrollValue(int value, int barLength, int maximum, int start, int length);

}  // namespace Quorvan
