/*
 * Drives an OR marker on its own, with no statement attached. A fresh marker per form type shows
 * that the fill follows the style while the word keeps one colour and text; a resized marker shows
 * that the word spans the full width and is centred by its own font's height.
 */
#include "views/sections/OR.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>

#include "platform/qt/QtColour.h"
#include "tests/support/UiTest.h"
#include "tests/views/sections/SectionControls.h"
#include "views/sections/Placement.h"

namespace {

using namespace Panora93;
using namespace Quorvan93;

class ORTest : public testsupport::UiTest {};

TEST_F(ORTest, TheBoxTakesTheSchemesStrongColourAndTheWordStaysWhite) {
    struct Case {
        enumStyle30 style;
        std::uint32_t fill;
    };
    for (const Case& c : {Case{enS30_N, 0x021000FF}, Case{enS30_C, 0x02880CD0}}) {
        OR marker;
        marker.Style(c.style);
        EXPECT_EQ(marker.Style(), c.style);
        EXPECT_EQ(marker.palette().color(QPalette::Window), platform::ToQColor(c.fill));
        EXPECT_TRUE(marker.autoFillBackground());
        const QWidget& word = *viewstest::Named(marker, "lblOR");
        EXPECT_EQ(word.palette().color(QPalette::WindowText), platform::ToQColor(0x00FFFFFF));
        EXPECT_EQ(viewstest::Text(marker, "lblOR"), "OR");
    }
}

TEST_F(ORTest, TheWordIsCentredAfterAResize) {
    OR marker;
    marker.show();
    SetPlace(marker, {0, 0, 465, 315});
    const QWidget& word = *viewstest::Named(marker, "lblOR");
    // Measured from the word's own font, so the expected top holds on machines with other fonts. A
    // height of 200 twips gives (315 - 200) / 2 = 57.5, which lround takes to 58.
    const int height = platform::PixelsToTwips(QFontMetrics(word.font()).height());
    const TwipRect place = PlaceOf(word);
    EXPECT_EQ(place.left, 0);
    EXPECT_EQ(place.width, 465);
    EXPECT_EQ(place.height, height);
    EXPECT_EQ(place.top, static_cast<int>(std::lround((315 - height) / 2.0)));
    EXPECT_TRUE(static_cast<const QLabel&>(word).alignment() & Qt::AlignHCenter);
}

}  // namespace
