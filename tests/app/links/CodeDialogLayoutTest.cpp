// The link dialog's geometry: the grid takes the whole rows that fit, the total bar stands on
// its last line and the buttons below it; a tiny dialog holds every length at zero.
#include <gtest/gtest.h>

#include <array>

#include "app/links/CodeDialogLayout.h"

namespace {

using Quorvan::codedialog::LayOutCodeDialog;

std::array<int, 4> Box(const platform::TwipRect& r) { return {r.left, r.top, r.width, r.height}; }

TEST(CodeDialogLayoutTest, TheGridTakesWholeRowsAndThePartsStackBelowIt) {
    // Twelve rows of 240 fit just; a row's height less one more adds none.
    for (const int extra : {0, 239}) {
        const auto p = LayOutCodeDialog(4825 + extra, 240);
        EXPECT_EQ(Box(p.grid), (std::array{150, 600, 8415, 12 * 240 + 20})) << extra;
        EXPECT_EQ(Box(p.totalShape), (std::array{120, 3480, 8415, 360}));
        // The labels are centred on the bar.
        EXPECT_EQ(Box(p.totalLabel), (std::array{2760, 3532, 3495, 255}));
        EXPECT_EQ(Box(p.totalValue), (std::array{6840, 3532, 1365, 255}));
        for (const auto& button : {p.help, p.all, p.none, p.ok}) EXPECT_EQ(button.top, 3965);
        EXPECT_EQ(Box(p.none), (std::array{2175, 3965, 975, 855}));
        EXPECT_EQ(Box(p.cancel), (std::array{6480, 3965 + 360 + 125, 2055, 360}));
    }
    const auto taller = LayOutCodeDialog(4825 + 240, 240);
    EXPECT_EQ(taller.grid.height, 13 * 240 + 20);
    EXPECT_EQ(taller.ok.top, 3965 + 240);
}

TEST(CodeDialogLayoutTest, ATinyDialogKeepsTheGridAtZeroHeight) {
    const auto p = LayOutCodeDialog(300, 240);
    EXPECT_EQ(p.grid.height, 0);
    EXPECT_EQ(p.totalShape.top, 600 - 20);
    for (const auto& part : {p.totalLabel, p.totalValue, p.help, p.ok, p.cancel})
        EXPECT_GE(part.top, 0);
}

}  // namespace
