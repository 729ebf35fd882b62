// The print preview's geometry: the frame fills the window above the buttons, the bars stand at
// its right and foot, the page area takes the rest; a tiny window holds every length at zero.
#include <gtest/gtest.h>

#include <array>

#include "app/preview/PreviewLayout.h"

namespace {

using Quorvan::LayOutPreview;

std::array<int, 4> Box(const platform::TwipRect& r) { return {r.left, r.top, r.width, r.height}; }

TEST(PreviewLayoutTest, TheFrameAndBarsFillTheWindowAboveTheButtons) {
    const auto l = LayOutPreview(9480, 6540);
    EXPECT_EQ(Box(l.container), (std::array{0, 0, 9480, 6540 - 855 - 250}));
    EXPECT_EQ(Box(l.vScroll), (std::array{9480 - 255, 0, 255, 5435 - 255}));
    EXPECT_EQ(Box(l.hScroll), (std::array{0, 5180, 9480 - 255, 255}));
    EXPECT_EQ(Box(l.previewArea), (std::array{0, 0, 9225, 5180}));
    EXPECT_EQ(Box(l.help), (std::array{120, 6540 - 855 - 125, 975, 855}));
    EXPECT_EQ(Box(l.print), (std::array{1200, 5560, 975, 855}));
    // Close is centred on the picture buttons' height.
    EXPECT_EQ(Box(l.close), (std::array{7320, 5560 + (855 - 375) / 2, 2055, 375}));
}

TEST(PreviewLayoutTest, ATinyWindowClampsEveryLengthAndTopAtZero) {
    const auto l = LayOutPreview(100, 300);
    for (const auto& r : {l.container, l.vScroll, l.hScroll, l.previewArea, l.help, l.close}) {
        EXPECT_GE(r.width, 0);
        EXPECT_GE(r.height, 0);
        EXPECT_GE(r.top, 0);
        EXPECT_GE(r.left, 0);
    }
    EXPECT_EQ(l.container.height, 0);
    EXPECT_EQ(l.previewArea.width, 0);
    EXPECT_EQ(l.help.top, 0);
}

}  // namespace
