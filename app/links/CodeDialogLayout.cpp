/*
 * Fits the link dialog's controls to its height by arithmetic alone: the space left between title
 * and buttons fixes the number of whole grid rows, and the total bar and buttons are then stacked
 * from the grid's bottom edge.
 */
#include "app/links/CodeDialogLayout.h"

#include <algorithm>

namespace Quorvan::codedialog {

namespace {

// The gap between the parts the layout stacks.
constexpr int kGap = 125;
// The grid's border, which the total bar covers.
constexpr int kGridBorder = 20;

platform::TwipRect AtTop(const platform::ControlRow& row, int top) {
    return platform::AtTop(row.place, top);
}

}  // namespace

CodeDialogPlaces LayOutCodeDialog(int innerHeight, int rowHeight) {
    CodeDialogPlaces p;
    // With innerHeight 4945 and rowHeight 240, room is 3000 and rows is 12: the grid becomes 2900
    // high, the bar stands at 3480 and the buttons at 3965. rowHeight divides room, so it must not
    // be zero.
    const int room = innerHeight - (kTitleShape.place.top + kTitleShape.place.height + kGap) -
                     (kHelpButton.place.height + kGap) - kTotalShape.place.height;
    const int rows = room / rowHeight;
    p.grid = kGrid.place;
    // A very low dialog makes room negative; the height then stops at 0.
    p.grid.height = std::max(rows * rowHeight + kGridBorder, 0);
    const int totalTop = kGrid.place.top + p.grid.height - kGridBorder;
    p.totalShape = AtTop(kTotalShape, totalTop);
    const int labelTop =
        std::max(totalTop + (kTotalShape.place.height - kTotalValue.place.height) / 2, 0);
    p.totalValue = AtTop(kTotalValue, labelTop);
    p.totalLabel = AtTop(kTotalLabel, labelTop);
    const int buttonTop = std::max(totalTop + kTotalShape.place.height + kGap, 0);
    p.help = AtTop(kHelpButton, buttonTop);
    p.all = AtTop(kAllButton, buttonTop);
    p.none = AtTop(kNoneButton, buttonTop);
    p.ok = AtTop(kOkButton, buttonTop);
    p.cancel = AtTop(kCancelButton, buttonTop + kOkButton.place.height + kGap);
    return p;
}

}  // namespace Quorvan::codedialog
