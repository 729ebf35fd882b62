// Where the form type's scheme reaches every section through its shared colour core: the
// section's own background, its form rows' captions and help buttons, and the title band,
// whether the base made it (a section with a title) or the section did.
#include <gtest/gtest.h>

#include <QPushButton>
#include <memory>

#include "platform/qt/QtColour.h"
#include "tests/support/UiTest.h"
#include "tests/views/sections/SectionControls.h"
#include "views/sections/F93.h"
#include "views/sections/G93Header.h"
#include "views/sections/G93opt1.h"
#include "views/sections/Shape.h"
#include "views/sections/Summary93.h"
#include "views/sections/T93Header.h"
#include "views/sections/T93opt2.h"
#include "views/sections/W93.h"
#include "views/sections/modStyles.h"

namespace {

using namespace Panora93;
using namespace Quorvan93;
using viewstest::Named;

// Builds each listed section afresh under two styles and compares the colours that Style leaves on
// its palette, row controls and shapes with the scheme SchemeOf gives for that style. No statement
// or viewer is attached and nothing is shown, so the colours have to come from Style alone.
class SectionColoursTest : public testsupport::UiTest {};

// Gives every section type the same signature, so that the table can hold its maker as a plain
// function pointer.
template <class S>
std::unique_ptr<Section> Make() {
    return std::make_unique<S>();
}

// The cast keeps the bits of a signed colour: -1 becomes 0xFFFFFFFF.
QColor Colour(std::int32_t colour) {
    return platform::ToQColor(static_cast<std::uint32_t>(colour));
}

TEST_F(SectionColoursTest, TheCoreAndTheTitleBandTakeTheScheme) {
    struct Case {
        const char* section;
        std::unique_ptr<Section> (*make)();
        // Set only where lblBasField(1) and cmdHelp(1) both exist: Named gives null for a missing
        // control, and the checks dereference it.
        bool rows;
        // The same condition for shpPeriod.
        bool periodFrame;
    };
    const Case cases[] = {
        {"F93", &Make<F93>, true, true},
        {"W93", &Make<W93>, true, true},
        {"G93Header", &Make<G93Header>, false, true},
        {"T93Header", &Make<T93Header>, false, true},
        {"T93opt2", &Make<T93opt2>, true, false},
        {"Summary93", &Make<Summary93>, true, false},
        {"G93opt1", &Make<G93opt1>, true, false},
    };
    for (const enumStyle30 style : {enS30_C, enS30_J}) {
        const StyleColors& scheme = *SchemeOf(style);
        for (const Case& c : cases) {
            // A new section for each style, so no colour set for C can still be there when J is
            // checked.
            const std::unique_ptr<Section> section = c.make();
            section->Style(style);
            const std::string label = std::string(c.section) + " on " + std::to_string(style);
            EXPECT_EQ(section->palette().color(QPalette::Window), Colour(scheme.BackColor))
                << label;
            if (c.rows) {
                // Row element 1 stands for the others; its caption takes the foreground colour,
                // its help button the background.
                EXPECT_EQ(Named(*section, "lblBasField(1)")->palette().color(QPalette::WindowText),
                          Colour(scheme.ForeColor))
                    << label;
                EXPECT_EQ(Named(*section, "cmdHelp(1)")->palette().color(QPalette::Button),
                          Colour(scheme.BackColor))
                    << label;
            }
            // No flag is needed here: without a shpTitle the pointer is null and both checks are
            // skipped.
            if (auto* title = static_cast<Shape*>(Named(*section, "shpTitle"))) {
                EXPECT_EQ(title->FillColor(), Colour(scheme.ForeColor)) << label;
                EXPECT_EQ(title->BorderColor(), Colour(scheme.ForeColor)) << label;
            }
            if (c.periodFrame) {
                EXPECT_EQ(static_cast<Shape*>(Named(*section, "shpPeriod"))->BorderColor(),
                          Colour(scheme.ForeColor))
                    << label;
            }
        }
    }
}

}  // namespace
