/*
 * Checks a heading section on three form types, each with its own statement. ShowIn() sets the
 * style and attaches the data, after which the test reads whether the line asking for a choice is
 * hidden and whether the period label matches the statement's text for H2.
 */
#include "views/sections/G93Header.h"

#include <gtest/gtest.h>

#include "data/model/CData.h"
#include "tests/views/sections/FixtureStatement.h"
#include "tests/views/sections/SectionControls.h"

namespace {

using namespace Panora93;
using namespace Quorvan93;
using viewstest::Named;
using viewstest::Text;

class G93HeaderTest : public testsupport::UiTest {};

// Forms G and V offer one option only, so the line asking to choose one is hidden there.
TEST_F(G93HeaderTest, TheChoiceLineAndThePeriodByFormType) {
    struct Case {
        const char* fixture;
        enumStyle30 style;
        bool choiceShown;
    };
    for (const Case& c :
         {Case{"bas-a-quarterly", enS30_A, true}, Case{"bas-g-monthly", enS30_G, false},
          Case{"bas-v-monthly-fuel", enS30_V, false}}) {
        viewstest::FixtureStatement statement(c.fixture);
        G93Header section;
        statement.ShowIn(section, c.style);
        EXPECT_EQ(section.Style(), c.style) << c.fixture;
        // The hidden flag belongs to the label itself, so it can be read without a window on
        // screen.
        EXPECT_EQ(!Named(section, "lblComplete")->isHidden(), c.choiceShown) << c.fixture;
        EXPECT_EQ(Text(section, "lblPeriod").toStdString(),
                  statement.data()->GetPeriodString("H2", true))
            << c.fixture;
        // The heading answers for no cell here, not even G1.
        EXPECT_EQ(section.Selectable("G1"), nullptr);
    }
}

}  // namespace
