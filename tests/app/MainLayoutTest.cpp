// The main window's geometry: the layout for a window and page size, scroll ranges, bringing
// a rectangle into sight and the paging keys.
#include <QScrollBar>
#include <QTest>

#include "app/MainLayout.h"
#include "tests/app/MainWindowTest.h"

namespace apptest {
namespace {

using Quorvan::LayOutMainWindow;

// Lengths are in twips. The expected values repeat the layout's sums, so a changed margin or bar
// height shows up here as a difference in one named part.
TEST(MainLayoutTest, ThePanelFitsTheWindowButNeverExceedsThePage) {
    // Wide window, narrow page: the container is the page plus 500, not the window.
    auto l = LayOutMainWindow(12000, 8000, {9000, 9000});
    EXPECT_EQ(l.container.width, 9500);
    // 8000 less 480, 855 and 200 leaves 6465 for the container; the edge, 625 shorter, is then
    // 5840 high.
    EXPECT_EQ(l.container.height, 8000 - 480 - 855 - 200);
    EXPECT_EQ(l.edge.width, 9000);
    EXPECT_EQ(l.sheet.width, 8925);
    EXPECT_EQ(l.edge.height, l.container.height - 625);
    EXPECT_EQ(l.help.top, l.container.height + 480 + 100);
    // The button, 360 high, is centred in the strip of 855: 495 / 2 is 247 in whole numbers, and
    // with help.top at 7045 the top is 7292.
    EXPECT_EQ(l.exit.top, (855 - 360) / 2 + l.help.top);
    EXPECT_EQ(l.exit.left, 9500 + 120 - 2055);
    EXPECT_EQ(l.vScroll.left, 9000 + 120);
    EXPECT_EQ(l.hScroll.top, l.edge.height + 240);
    EXPECT_EQ(l.tabHide.width, 12000);
}

TEST(MainLayoutTest, ASmallWindowClampsEveryLengthAtZero) {
    auto l = LayOutMainWindow(300, 900, {11000, 16000});
    for (const auto& r : {l.container, l.edge, l.sheet, l.vScroll, l.hScroll}) {
        EXPECT_GE(r.width, 0);
        EXPECT_GE(r.height, 0);
    }
    // 900 - 480 - 855 - 200 would be -635, so the height is held at 0.
    EXPECT_EQ(l.container.height, 0);
    EXPECT_EQ(l.sheet.height, 0);
    // Exit keeps 100 right of the Transaction button, past the container's edge.
    EXPECT_EQ(l.exit.left, 3150 + 975 + 100);
}

TEST(MainLayoutTest, ScrollRangesAndAlignment) {
    EXPECT_EQ(Quorvan::ScrollRangeFor(3000, 4005, 6120).maximum, 0);  // the page fits
    // The maximum is the hidden part of the page in steps of 15 twips: (16000 - 4005) / 15 =
    // 799.67. The large step comes from the third length: 6120 / 15 = 408.
    const auto range = Quorvan::ScrollRangeFor(16000, 4005, 6120);
    EXPECT_EQ(range.maximum, 800);  // 799.67 rounded
    EXPECT_EQ(range.smallChange, 15);
    EXPECT_EQ(range.largeChange, 408);
    // In sight: left alone; below: its top comes to the band's middle, within the range.
    EXPECT_EQ(Quorvan::AlignedScrollValue(0, 4005, 800, 1000, 300), std::nullopt);
    // Half the visible 4005 is 2002.5, and (9000 - 2002.5) / 15 = 466.5.
    EXPECT_EQ(Quorvan::AlignedScrollValue(0, 4005, 800, 9000, 300), 466);  // 466.5, halves to even
    // The same rectangle with a maximum of 100 stops at 100.
    EXPECT_EQ(Quorvan::AlignedScrollValue(0, 4005, 100, 9000, 300), 100);
    // At value 500 the sight begins at 7500 twips, so a rectangle at 300 lies above it; centring
    // would ask for a negative value, which becomes 0.
    EXPECT_EQ(Quorvan::AlignedScrollValue(500, 4005, 800, 300, 300), 0);
}

using MainWindowScrollTest = MainWindowTest;

TEST_F(MainWindowScrollTest, TheBarsMoveTheViewAndFollowTheFocusedField) {
    auto window = Window();
    window->SetData(Read(ExampleFile()));
    QScrollBar& bar = *window->VerticalBar();
    ASSERT_GT(bar.maximum(), 0);
    EXPECT_EQ(view->size(), platform::TwipsToPixels(QSize(11400, 16000)));
    bar.setValue(40);
    EXPECT_EQ(view->y(), -40);
    EXPECT_EQ(view->scrolls, 1);
    // The rectangle's top is 12000 and its height 300, in twips, while the bar counts pixels of 15
    // twips. The checks below therefore convert the bar's value and height, and want the whole
    // band from 12000 to 12300 in sight.
    window->AlignSheet(0, 12000, 300, 1000);
    EXPECT_EQ(view->y(), -bar.value());
    EXPECT_LT(bar.value() * 15, 12000);
    EXPECT_GT(bar.value() * 15 + platform::PixelsToTwips(bar.height()), 12300);
}

TEST_F(MainWindowScrollTest, AClickedBarTakesTheFocusAndHelpTopicZero) {
    auto window = Window();
    window->SetData(Read(ExampleFile()));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // A topic other than 0 is set first, otherwise the check for 0 after the click would pass
    // without the click doing anything.
    window->HelpContextID(57);
    QScrollBar& bar = *window->VerticalBar();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() / 2, bar.height() / 2));
    EXPECT_TRUE(bar.hasFocus());
    EXPECT_EQ(window->HelpContextID(), 0);
}

TEST_F(MainWindowScrollTest, PageKeysMoveTheSheetByALargeStepWithinItsRange) {
    auto window = Window();
    window->SetData(Read(ExampleFile()));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QScrollBar& bar = *window->VerticalBar();
    QTest::keyClick(window.get(), Qt::Key_PageUp);
    EXPECT_EQ(bar.value(), 0);
    QTest::keyClick(window.get(), Qt::Key_PageDown);
    // The smaller of the two is expected because the range may be shorter than one large step.
    EXPECT_EQ(bar.value(), std::min(bar.pageStep(), bar.maximum()));
    // Goes on pressing to run out the range, so that the value has to stop at the maximum.
    for (int i = 0; i < 10; ++i) QTest::keyClick(window.get(), Qt::Key_PageDown);
    EXPECT_EQ(bar.value(), bar.maximum());
}

TEST_F(MainWindowScrollTest, ResizingTheWindowLaysItOutAgain) {
    auto window = Window();
    window->SetData(Read(ExampleFile()));
    window->resize(1000, 700);
    // Lets pending resize events arrive before any geometry is read.
    QCoreApplication::processEvents();
    const QWidget* sheet = window->Sheet();
    // 1000 pixels are 15000 twips, wider than the page, so the sheet's parent stays at the page's
    // own 11400.
    EXPECT_EQ(platform::PixelsToTwips(sheet->parentWidget()->width()), 11400);
    window->resize(300, 150);
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet->height(), 0);
}

}  // namespace
}  // namespace apptest
