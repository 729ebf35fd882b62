#pragma once
// The print preview's geometry as data: the design places of its controls and the rule that
// fits them to the window's inner size, in twips. The window applies the result; keeping the
// arithmetic here lets it be checked without a window.

#include "platform/qt/ControlRow.h"
#include "platform/qt/Twips.h"

namespace Quorvan {

// Design places, relative to the window's inner area (the bars and the page area relative to
// the frame).
namespace PreviewDesign {
using platform::ControlRow;
inline constexpr ControlRow kWindow{"frmPreview", {0, 0, 9480, 6540}, "Print Preview"};
inline constexpr ControlRow kContainer{"fraContainer", {0, 0, 9465, 5490}};
inline constexpr ControlRow kHScroll{"HScroll", {0, 5220, 9255, 255}};
inline constexpr ControlRow kVScroll{"VScroll", {9240, 0, 255, 5190}};
inline constexpr ControlRow kPreviewArea{"fraPreview", {0, 0, 8040, 5490}};
inline constexpr ControlRow kHelp{"cmdHelpOverview", {120, 5520, 975, 855}, "Help"};
inline constexpr ControlRow kPrint{"cmdPrint", {1200, 5520, 975, 855}, "&Print"};
inline constexpr ControlRow kClose{"cmdClose", {7320, 5520, 2055, 375}, "Cl&ose"};
}  // namespace PreviewDesign

struct PreviewLayout {
    platform::TwipRect container, vScroll, hScroll, previewArea;
    platform::TwipRect help, print, close;
};

// The frame fills the window above the buttons; the vertical bar stands at its right edge, the
// horizontal one below it; the page area takes what the bars leave. The buttons keep their
// lefts and sizes at the window's foot. Every length and top that could go negative is held
// at 0.
PreviewLayout LayOutPreview(int innerWidth, int innerHeight);

}  // namespace Quorvan
