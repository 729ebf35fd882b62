#pragma once
// The link dialog's controls as designed: names, captions and places in twips, and the grid's
// column widths (columns 5 to 8 are never shown); and the rule that fits them to the dialog's
// height, as data the dialog applies, so that the arithmetic is checked without a window.

#include <QSize>

#include "platform/qt/ControlRow.h"

namespace Quorvan::codedialog {

// The client area that holds the designed controls with twelve grid rows.
inline constexpr QSize kDesignSize{8655, 4945};

inline constexpr platform::ControlRow kTitleShape{"shpTitle", {120, 120, 8415, 360}};
inline constexpr platform::ControlRow kTitleLabel{"lblTitle", {240, 160, 8175, 255}};
inline constexpr platform::ControlRow kGrid{"lstCode", {150, 600, 8415, 2895}};
inline constexpr platform::ControlRow kTotalShape{"shpTotal", {120, 3480, 8415, 360}};
inline constexpr platform::ControlRow kTotalLabel{"lblTotal", {2760, 3540, 3495, 255}};
inline constexpr platform::ControlRow kTotalValue{"lblCalcValue", {6840, 3540, 1365, 255}};
inline constexpr platform::ControlRow kHelpButton{"cmdHelp", {120, 4080, 975, 855}, "&Help"};
inline constexpr platform::ControlRow kAllButton{"cmdSelectAll", {1200, 4080, 975, 855}, "A&ll"};
inline constexpr platform::ControlRow kNoneButton{"cmdSelectNone", {2175, 4080, 975, 855}, "&None"};
inline constexpr platform::ControlRow kOkButton{"cmdOk", {6480, 4080, 2055, 360}, "&OK"};
inline constexpr platform::ControlRow kCancelButton{
    "cmdCancel", {6480, 4560, 2055, 360}, "C&ancel"};

inline constexpr int kColumnWidths[9] = {300, 800, 1100, 4000, 2000, 0, 0, 0, 0};

// The places that follow the dialog's height; the title keeps its designed place.
struct CodeDialogPlaces {
    platform::TwipRect grid, totalShape, totalLabel, totalValue;
    platform::TwipRect help, all, none, ok, cancel;
};

// The grid takes the whole rows that fit between the title and the total bar, which stands on
// the grid's last line; the buttons stand below the bar. `innerHeight` and `rowHeight` in
// twips; no height or top is negative.
CodeDialogPlaces LayOutCodeDialog(int innerHeight, int rowHeight);

}  // namespace Quorvan::codedialog
