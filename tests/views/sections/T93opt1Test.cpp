#include "views/sections/T93opt1.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>

#include "data/model/CData.h"
#include "data/model/CHeaderInstalments.h"
#include "tests/views/sections/FixtureStatement.h"
#include "tests/views/sections/InstalmentOptionFocus.h"
#include "tests/views/sections/SectionControls.h"

namespace {

using namespace Panora93;
using namespace Quorvan93;
using viewstest::Field;
using viewstest::Named;

class T93opt1Test : public testsupport::UiTest {};

// Option 1 is in force only when it is the statement's option and the instalment section is
// used; out of force, its fields are locked grey and its reason list is disabled with them.
TEST_F(T93opt1Test, ActiveOnlyWhileOptionOneIsInForce) {
    struct Case {
        const char* fixture;
        enumStyle30 style;
        int option;
        bool active;
    };
    const Case cases[] = {
        {"bas-g-monthly", enS30_G, 1, true},
        {"ias-n-annual-instalment-amount", enS30_N, 1, true},
        {"bas-a-quarterly", enS30_A, 2, false},
        {"ias-b-instalment-income", enS30_B, 0, false},
        // Option 1 chosen, but the statement has no instalment section.
        {"bas-d-gst-option3", enS30_A, 1, false},
    };
    for (const Case& c : cases) {
        viewstest::FixtureStatement statement(c.fixture);
        CData& data = *statement.data();
        data.Header_Instalments()->InstalmentOption(c.option);
        T93opt1 section;
        statement.ShowIn(section, c.style);
        auto& check = *static_cast<QCheckBox*>(Named(section, "chkOption1"));
        EXPECT_EQ(check.isChecked(), c.active) << c.fixture;
        for (int i = 0; i < 4; ++i) {
            const Widgora93::BASField93& field = Field(section, i);
            const bool locked = !c.active || data.IsTotalCell(field.Cell());
            EXPECT_EQ(field.locked(), locked) << c.fixture << " " << field.Cell();
            if (!c.active) {
                EXPECT_EQ(field.LockedColor(), 0x02C0C0C0u) << c.fixture;
            }
        }
        auto& list = *static_cast<QComboBox*>(Named(section, "cboT4"));
        EXPECT_EQ(list.isEnabled(), c.active && data.IsUsedCell("T4")) << c.fixture;
        EXPECT_GT(list.count(), 0) << c.fixture;
    }
}

TEST_F(T93opt1Test, TheAnnualFormRenamesTheFirstRowsAndHidesT9) {
    viewstest::FixtureStatement statement("ias-n-annual-instalment-amount");
    T93opt1 section;
    statement.ShowIn(section, enS30_N);
    EXPECT_EQ(Field(section, 0).Cell(), "T5");
    EXPECT_EQ(Field(section, 1).Cell(), "T6");
    EXPECT_EQ(viewstest::Text(section, "cmdHelp(1)"), "T6");
    EXPECT_EQ(section.Selectable("T6"), &section);
    EXPECT_EQ(section.Selectable("T9"), nullptr);
    EXPECT_FALSE(Named(section, "txtBasField(2)")->isVisibleTo(&section));

    section.Style(enS30_D);
    EXPECT_EQ(Field(section, 0).Cell(), "T7");
    EXPECT_EQ(section.Selectable("T7"), nullptr);
}

// Focus entering from either end lands on the first or the last row the page shows: the annual
// form's T5, and on form B each page's own rows.
TEST_F(T93opt1Test, FocusEntersAtThePagesFirstAndLastRows) {
    using viewstest::Move;
    struct Page {
        const char* fixture;
        enumStyle30 style;
        int styleEx;
        const char* first;
        const char* last;
    };
    const Page pages[] = {
        {"ias-n-annual-instalment-amount", enS30_N, 0, "cmdHelp(0)", "cboT4"},
        {"bas-g-monthly", enS30_G, 0, "cmdHelp(0)", "cboT4"},
        {"ias-b-instalment-income", enS30_B, 0, "cmdHelp(0)", "txtBasField(0)"},
        {"ias-b-instalment-income", enS30_B, 1, "cmdHelp(1)", "cboT4"},
    };
    for (const Page& p : pages) {
        EXPECT_TRUE(viewstest::FocusLands<T93opt1>(
            {p.fixture, p.style, p.styleEx, 1, Move::First, p.first}, "T7"));
        EXPECT_TRUE(viewstest::FocusLands<T93opt1>(
            {p.fixture, p.style, p.styleEx, 1, Move::Last, p.last}, "T7"));
    }
}

}  // namespace
