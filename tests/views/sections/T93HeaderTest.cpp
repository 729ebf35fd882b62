/*
 * Checks the instalment heading: its title, instruction and period line for a form type, and how
 * its bands and labels follow its width. The first test styles a fresh heading twice and looks at
 * the result of the second call, which shows what a form type resets and what it leaves alone. The
 * second attaches a statement, detaches it again and then resizes the heading, so the period text
 * has to outlive the data it came from.
 */
#include "views/sections/T93Header.h"

#include <gtest/gtest.h>

#include "data/model/CData.h"
#include "tests/views/sections/FixtureStatement.h"
#include "tests/views/sections/SectionControls.h"
#include "views/sections/Placement.h"

namespace {

using namespace Panora93;
using namespace Quorvan93;
using viewstest::Named;
using viewstest::Text;

class T93HeaderTest : public testsupport::UiTest {};

constexpr const char* kQuarterlyTitle = "PAYG income tax instalment";
constexpr const char* kQuarterlyInstruction = "Complete 1 or 2 (indicate one choice with an X)";

// Each case sets the first form type and then the second, as a view may re-style a heading.
TEST_F(T93HeaderTest, TitleInstructionAndPeriodLinePerFormType) {
    struct Case {
        enumStyle30 first;
        enumStyle30 second;
        const char* title;
        const char* instruction;
        int instructionTop;
        // Covers both the period label and the band behind it, which must appear and disappear
        // together.
        bool periodShown;
    };
    const char* annualInstruction =
        "Complete Option 1 OR 2 (indicate your choice by placing an X in the box next to the "
        "Option you chose)";
    // Form N is the one that moves the instruction up to 450 and hides the period. Following it
    // with form A shows that both are undone, while following it with enS30_NoStyle shows that a
    // form type without a heading changes nothing, so N's texts remain.
    const Case cases[] = {
        {enS30_A, enS30_A, kQuarterlyTitle, kQuarterlyInstruction, 825, true},
        {enS30_B, enS30_Y, kQuarterlyTitle, kQuarterlyInstruction, 825, true},
        {enS30_N, enS30_N, "Annual PAYG istalment (income tax instalment)", annualInstruction, 450,
         false},
        {enS30_N, enS30_A, kQuarterlyTitle, kQuarterlyInstruction, 825, true},
        // A form type without a heading of its own keeps the design's.
        {enS30_D, enS30_D, "Annual PAYG instalment", kQuarterlyInstruction, 825, true},
        {enS30_N, enS30_NoStyle, "Annual PAYG istalment (income tax instalment)", annualInstruction,
         450, false},
    };
    for (const Case& c : cases) {
        // A new heading for each case leaves the first form type as the only possible source of
        // carried-over state.
        T93Header heading;
        heading.Style(c.first);
        heading.Style(c.second);
        const auto label = std::string("form ") + std::to_string(c.second);
        EXPECT_EQ(heading.Style(), c.second) << label;
        EXPECT_EQ(Text(heading, "lblTitle"), c.title) << label;
        EXPECT_EQ(Text(heading, "lblComplete"), c.instruction) << label;
        const TwipRect place = PlaceOf(*Named(heading, "lblComplete"));
        EXPECT_EQ(place.left, 75) << label;
        EXPECT_EQ(place.top, c.instructionTop) << label;
        // The heading is not shown in this test, so isVisible() would be false throughout;
        // isVisibleTo() asks whether the label would appear if the heading did.
        EXPECT_EQ(Named(heading, "lblPeriod")->isVisibleTo(&heading), c.periodShown) << label;
        EXPECT_EQ(Named(heading, "shpPeriod")->isVisibleTo(&heading), c.periodShown) << label;
    }
}

TEST_F(T93HeaderTest, ThePeriodComesFromTheStatementAndTheBandsStretch) {
    viewstest::FixtureStatement statement("bas-a-quarterly");
    T93Header heading;
    statement.ShowIn(heading, enS30_A);
    const std::string period = statement.data()->GetPeriodString("H4", true);
    EXPECT_EQ(Text(heading, "lblPeriod").toStdString(), period);
    // Detaching must not clear the label: the same period is expected before and after.
    heading.DetachData();
    EXPECT_EQ(Text(heading, "lblPeriod").toStdString(), period);

    // Qt holds back the resize event of a widget that is not yet shown, so the heading is shown
    // before it gets its size.
    heading.show();
    SetPlace(heading, {0, 0, 12390, 1155});
    for (const char* name : {"shpTitle", "shpPeriod"}) {
        const TwipRect place = PlaceOf(*Named(heading, name));
        EXPECT_EQ(place.left, 0) << name;
        EXPECT_EQ(place.width, 12390) << name;
        EXPECT_EQ(place.height, 390) << name;
    }
    EXPECT_EQ(PlaceOf(*Named(heading, "shpPeriod")).top, 375);
    for (const char* name : {"lblTitle", "lblPeriod", "lblComplete"}) {
        const TwipRect place = PlaceOf(*Named(heading, name));
        EXPECT_EQ(place.left, 75) << name;
        // Leaves a margin of 75 on both sides: 12390 - 150 = 12240.
        EXPECT_EQ(place.width, 12390 - 150) << name;
    }
    EXPECT_EQ(PlaceOf(*Named(heading, "lblComplete")).top, 825);
}

}  // namespace
