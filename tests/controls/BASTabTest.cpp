// The page tab: its caption and access key, its shape and colours, and its Click.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <string>

#include "controls/BASTab.h"

using Widgora93::BASTab;

namespace {

// These colours hold red in the lowest byte, the reverse of "#rrggbb": 0x0000FF shows as #ff0000
// and 0xFF0000 as #0000ff.
constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kBlue = 0xFF0000;
// Neither of the tab's colours nor its outline, so a green pixel means the tab left the window
// uncovered there.
const QColor kGreen(0, 128, 0);
constexpr const char* kShownGreen = "#008000";
constexpr const char* kShownRed = "#ff0000";
constexpr const char* kShownBlack = "#000000";

// A shown, active window of green holding one tab.
class TabWindow : public ::testing::Test {
protected:
    // The window has to be active before a test sends keys, since Qt matches shortcuts only in an
    // active window. If it never becomes active, the ASSERT ends the setup and the test body is
    // not run.
    void SetUp() override {
        window->setAutoFillBackground(true);
        QPalette palette = window->palette();
        palette.setColor(QPalette::Window, kGreen);
        window->setPalette(palette);
        window->resize(400, 100);
        tab->ActiveColor(kRed);
        tab->InactiveColor(kBlue);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // The colour the window shows at a pixel of the tab, as "#rrggbb".
    std::string Shown(int x, int y) {
        const QPoint pixel = tab->mapTo(window.get(), QPoint(x, y));
        // The whole window is grabbed, not the tab, so that its background shows wherever the tab
        // is transparent.
        return window->grab().toImage().pixelColor(pixel).name().toStdString();
    }

    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    // The window is the tab's parent and deletes it. It must stay declared first, because this
    // initialiser uses it.
    BASTab* tab = new BASTab(window.get());
};

}  // namespace

// The position counts from 1 in the shown text: in "Fr&ont" the key is "o", the third letter of
// "Front". A leading & is removed from the text but gives 0, the same as no & at all.
TEST(BASTab, CaptionGivesDisplayTextAndAccessKey) {
    const struct {
        const char* caption;
        const char* shown;
        int position;
    } cases[] = {
        {"Fr&ont", "Front", 3}, {"&Front", "Front", 0}, {"Front", "Front", 0}, {"", "", 0}};
    for (const auto& c : cases) {
        BASTab tab;
        tab.Caption(c.caption);
        EXPECT_EQ(tab.DisplayText(), c.shown) << c.caption;
        EXPECT_EQ(tab.AccessKeyPosition(), c.position) << c.caption;
    }
}

TEST_F(TabWindow, FillsItsOutlineAndLeavesTheCornersTransparent) {
    // These are the last pixels inside the tab, as coordinates start at 0.
    const int right = tab->width() - 1, bottom = tab->height() - 1;
    EXPECT_EQ(Shown(tab->width() / 2, tab->height() / 2), "#0000ff") << "inactive";
    EXPECT_EQ(Shown(0, 0), kShownGreen) << "above the slanted side";
    EXPECT_EQ(Shown(right, 0), kShownGreen);
    EXPECT_EQ(Shown(3, bottom), kShownBlack) << "the outline";

    tab->IsActive(true);
    EXPECT_EQ(Shown(tab->width() / 2, tab->height() / 2), kShownRed);

    // Hanging down: wider at the top.
    tab->Inclination(-100);
    // A negative inclination turns the shape over, so the transparent corner and the outline
    // checked above change places between the top and bottom edges.
    EXPECT_EQ(Shown(0, bottom), kShownGreen);
    EXPECT_EQ(Shown(3, 0), kShownBlack);
    EXPECT_EQ(Shown(8, 3), kShownRed);
}

TEST_F(TabWindow, ClickAndAccessKeyActivateAndRaiseClick) {
    tab->Caption("Fr&ont");
    QSignalSpy clicks(tab, &BASTab::Click);
    // The key goes to the window, not the tab: the access key must work without the tab having the
    // focus. It activates the tab and raises Click once.
    QTest::keyClick(window.get(), Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(tab->IsActive());
    EXPECT_EQ(clicks.count(), 1);

    const QPoint centre = tab->rect().center();
    QTest::mouseClick(tab, Qt::LeftButton, {}, centre);
    EXPECT_EQ(clicks.count(), 2) << "an active tab clicked again";

    // The new caption also takes the old key away. Position 0 means no key, so Alt+F leaves the
    // count at 2.
    tab->Caption("&Front");
    QTest::keyClick(window.get(), Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(clicks.count(), 2) << "a leading & marks no key";
}

// The mask that shapes the tab is made while painting, so setting colours or the active state on a
// hidden tab leaves it empty. TabWindow would not do here, as its setup already shows the window.
TEST(BASTab, DrawsNothingBeforeItsFirstPaint) {
    QWidget window;
    auto* tab = new BASTab(&window);
    tab->ActiveColor(kRed);
    tab->IsActive(true);
    EXPECT_TRUE(tab->mask().isEmpty());
    window.show();
    // show() only queues the paint; the events must run before the mask exists.
    QApplication::processEvents();
    EXPECT_FALSE(tab->mask().isEmpty());
}
