/*
 * Checks the option 2 instalment section: its rows and texts per form type and page, when it is in
 * force, its reason list, its focus and Setup button, and what it shows after its statement is
 * replaced. Layout is tested on a bare section through Style and StyleEx; the other tests attach a
 * fixture statement, whose instalment option decides whether the fields can be edited. Controls
 * are found by name and index, and since T4 has index 3 and T11 index 4, the tables go through
 * kRows to match cells with controls.
 */
#include "views/sections/T93opt2.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <array>
#include <utility>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "data/model/CHeaderInstalments.h"
#include "tests/views/sections/FixtureStatement.h"
#include "tests/views/sections/InstalmentOptionFocus.h"
#include "tests/views/sections/SectionControls.h"
#include "tests/views/sections/ShownSection.h"
#include "views/sections/Placement.h"

namespace {

using namespace Panora93;
using namespace Quorvan93;
using viewstest::Field;
using viewstest::Named;
using viewstest::Shown;
using viewstest::ShownSection;
using viewstest::Text;

class T93opt2Test : public testsupport::UiTest {
protected:
    static int Top(const QWidget& section, const QString& name) {
        return PlaceOf(*Named(section, name)).top;
    }
    // The cast is unchecked, so the control named cboT4 has to be a QComboBox.
    static QComboBox& List(const QWidget& section) {
        return *static_cast<QComboBox*>(Named(section, "cboT4"));
    }
};

// Must differ from 0, because 0 is the top that a hidden row's controls are expected to have.
constexpr int kHidden = -1;
// Row indexes of the cells, in the order the tables below give their tops.
constexpr std::array<std::pair<const char*, int>, 5> kRows = {
    {{"T1", 0}, {"T2", 1}, {"T3", 2}, {"T11", 4}, {"T4", 3}}};

TEST_F(T93opt2Test, RowsAndTextsArePlacedPerFormType) {
    struct Case {
        enumStyle30 style;
        int styleEx;
        // T11 comes before T4, in the order the rows stand on the page, which is not the order of
        // their control indexes.
        std::array<int, 5> tops;  // T1, T2, T3, T11, T4
        bool check, title, border, orMarker;
        const char* instruction;
        std::pair<int, int> instructionAt;
        const char* total;
    };
    const Case cases[] = {
        {enS30_A,
         0,
         {600, 1125, 1650, 2175, 3075},
         true,
         false,
         true,
         true,
         "Write the T11 amount at 5A in summary below",
         {75, 2625},
         "T1 x T2 (or x T3)"},
        {enS30_B,
         0,
         {600, 1125, kHidden, kHidden, kHidden},
         true,
         false,
         true,
         false,
         "Write the result of T1 x T2 at 5A. If varying the T2 rate, see over page.",
         {75, 1650},
         "T1 x T2 (or x T3)"},
        {enS30_B,
         1,
         {kHidden, kHidden, 700, 1225, 2275},
         false,
         true,
         false,
         false,
         "If varying the T2 rate, complete T3, T11, T4",
         {75, 450},
         "T3 x T1"},
        {enS30_C,
         0,
         {600, 1125, 1650, 2175, 3075},
         true,
         false,
         true,
         true,
         "Write the T11 amount\nat 5A in summary",
         {75, 2625},
         "T1 x T2 (or x T3)"},
        {enS30_J,
         0,
         {600, 1125, 1650, 2175, 3075},
         true,
         false,
         true,
         true,
         "Write the T11 amount at 5A in summary over the page",
         {75, 2625},
         "T1 x T2 (or x T3)"},
        {enS30_N,
         0,
         {600, 1125, kHidden, 1650, kHidden},
         true,
         false,
         true,
         false,
         "Write the T11 amount at 5A below",
         {2475, 2175},
         "Multiply T1 x T2"},
    };
    for (const Case& c : cases) {
        // A new section for each case, so these checks cover the step from the design's layout to
        // one form type, not from one form type to another.
        T93opt2 section;
        section.Style(c.style);
        section.StyleEx(c.styleEx);
        const std::string where = std::to_string(c.style) + "/" + std::to_string(c.styleEx);
        for (std::size_t at = 0; at < kRows.size(); ++at) {
            // Position and index part ways at the end of the table: position 3 is T11 with
            // controls numbered 4, position 4 is T4 with controls numbered 3.
            const auto& [cell, index] = kRows[at];
            const QString help = QString("cmdHelp(%1)").arg(index);
            const bool shown = c.tops[at] != kHidden;
            EXPECT_EQ(Shown(section, help), shown) << where << " " << cell;
            // A hidden row is moved to 0 and not left at its design place, so a form type has to
            // place the rows it hides as well as those it shows.
            EXPECT_EQ(Top(section, help), shown ? c.tops[at] : 0) << where << " " << cell;
            EXPECT_EQ(Top(section, QString("txtBasField(%1)").arg(index)), Top(section, help));
            EXPECT_EQ(section.Selectable(cell), shown ? &section : nullptr) << where << cell;
        }
        // The rates' "%" keep their column whatever the form type.
        EXPECT_EQ(PlaceOf(*Named(section, "lblSign(2)")).left, 4125) << where;
        EXPECT_EQ(Text(section, "lblSign(2)"), "%");
        EXPECT_EQ(PlaceOf(*Named(section, "lblSign(4)")).left, 3075) << where;
        // This sign belongs to the T3 row and sits 75 below its top, at 1725 for form A and 775
        // for form B's second page. Its column is checked above even where the row is hidden.
        if (c.tops[2] != kHidden) {
            EXPECT_EQ(Top(section, "lblSign(2)"), c.tops[2] + 75) << where;
        }
        EXPECT_EQ(Top(section, "cboT4"), c.tops[4] == kHidden ? 0 : c.tops[4]) << where;
        EXPECT_EQ(Shown(section, "chkOption2"), c.check) << where;
        EXPECT_EQ(Shown(section, "shpTitle"), c.title) << where;
        EXPECT_EQ(Shown(section, "lblTitle"), c.title) << where;
        EXPECT_EQ(Shown(section, "shpBorder"), c.border) << where;
        EXPECT_EQ(Shown(section, "lblOR"), c.orMarker) << where;
        EXPECT_EQ(Text(section, "lblInstruction5A_1"), c.instruction) << where;
        const TwipRect instruction = PlaceOf(*Named(section, "lblInstruction5A_1"));
        // Left and top are compared as one pair because form N moves the instruction sideways too,
        // to 2475 instead of 75.
        EXPECT_EQ(std::pair(instruction.left, instruction.top), c.instructionAt) << where;
        EXPECT_EQ(Text(section, "lblBasField(4)"), c.total) << where;
    }

    // A form type without the section changes no place and makes nothing selectable.
    T93opt2 other;
    other.Style(enS30_D);
    EXPECT_EQ(other.Selectable("T1"), nullptr);
    // This is the design's own top. It is not 0, which shows that rows are moved there only by a
    // form type that has the section.
    EXPECT_EQ(Top(other, "cmdHelp(4)"), 2175);
}

// In force only while option 2 is the statement's and the instalment section is used; then
// T11 stays locked as a total and the Setup button of T1 is there (not on form B's back
// page). Out of force everything is locked grey, the Setup button is gone and the reason list
// disabled, even where T4 is used.
TEST_F(T93opt2Test, InForceOnlyWhileOptionTwoIsTheStatements) {
    struct Case {
        const char* fixture;
        enumStyle30 style;
        int styleEx;
        int option;
        bool inForce;
        bool setup;
    };
    const Case cases[] = {
        {"ias-j-withholding-instalments-fbt", enS30_J, 0, 2, true, true},
        {"bas-a-quarterly", enS30_A, 0, 2, true, true},
        {"ias-b-instalment-income", enS30_B, 1, 2, true, false},
        {"ias-j-withholding-instalments-fbt", enS30_J, 0, 1, false, false},
        {"ias-n-annual-instalment-amount", enS30_N, 0, 1, false, false},
        // In force, but form N under option 2 has no T4: its reason list stays disabled.
        {"inst-option2-annual-rate", enS30_N, 0, 2, true, true},
        // Option 2 chosen, but the statement has no instalment section.
        {"bas-d-gst-option3", enS30_A, 0, 2, false, false},
    };
    for (const Case& c : cases) {
        viewstest::FixtureStatement statement(c.fixture);
        CData& data = *statement.data();
        // The option is set before the section is given the statement, so the section meets it
        // while attaching and needs no later change notice.
        data.Header_Instalments()->InstalmentOption(c.option);
        T93opt2 section;
        // The page is chosen before the form type here, the reverse of the layout test, so the two
        // calls have to work in either order.
        section.StyleEx(c.styleEx);
        statement.ShowIn(section, c.style);
        const std::string where = std::string(c.fixture) + " option " + std::to_string(c.option);
        EXPECT_EQ(static_cast<QCheckBox*>(Named(section, "chkOption2"))->isChecked(), c.inForce)
            << where;
        for (int i = 0; i < 5; ++i) {
            const Widgora93::BASField93& field = Field(section, i);
            // T11 is computed from the other cells, so it stays locked even while the option is in
            // force; the other four fields can then be edited.
            const bool locked = !c.inForce || field.Cell() == "T11";
            EXPECT_EQ(field.locked(), locked) << where << " " << field.Cell();
            // A locked field must also leave the tab order, otherwise the keyboard would stop at
            // fields that take no input.
            EXPECT_EQ(field.TabStop(), !locked) << where << " " << field.Cell();
            if (!c.inForce) {
                EXPECT_EQ(field.LockedColor(), 0x02C0C0C0u) << where;
            }
        }
        // Enabled and hidden are checked separately, so a button that is merely disabled but still
        // on the page fails.
        QWidget& setup = *Named(section, "cmdSetups(0)");
        EXPECT_EQ(setup.isEnabled(), c.setup) << where;
        EXPECT_EQ(!setup.isHidden(), c.setup) << where;
        EXPECT_EQ(List(section).isEnabled(), c.inForce && data.IsUsedCell("T4")) << where;
        // More than one item means there is at least one code besides the blank first entry, even
        // where the list is disabled.
        EXPECT_GT(List(section).count(), 1) << where;
    }
}

TEST_F(T93opt2Test, TheReasonListWritesTheChosenCode) {
    viewstest::FixtureStatement statement("ias-j-withholding-instalments-fbt");
    T93opt2 section;
    statement.ShowIn(section, enS30_J);
    QComboBox& list = List(section);
    ASSERT_TRUE(list.isEnabled());
    EXPECT_EQ(list.itemText(0), " ");
    const auto t4 = statement.data()->Values()->Item("T4");
    list.setCurrentIndex(1);
    // Qt does not emit activated() when the index is set from code, only when the user picks an
    // item, so the test emits it to stand for that choice.
    Q_EMIT list.activated(1);
    // The code is the first two characters of the item's text; the rest of the text is not stored.
    EXPECT_EQ(t4->Value(), list.itemText(1).left(2).toStdString());
    list.setCurrentIndex(0);
    Q_EMIT list.activated(0);
    // Choosing the first item writes a single space, not an empty string, matching that item's
    // text.
    EXPECT_EQ(t4->Value(), " ");
}

// The Setup button of T1 comes first when a cell is selected, while it is there; it takes
// the link topic and asks the host for the link dialog.
TEST_F(T93opt2Test, FocusSelectionHelpAndSetup) {
    using viewstest::Move;
    // The columns are fixture, form type, page, option, kind of move and the control expected to
    // get the focus. Under option 1 the Setup button is gone, so selecting T1 lands on its field;
    // the reason list is disabled too, so entering from the end stops at the T4 row's help button,
    // cmdHelp(3).
    const viewstest::InstalmentFocusCase cases[] = {
        {"ias-j-withholding-instalments-fbt", enS30_J, 0, 2, Move::Select, "cmdSetups(0)"},
        {"ias-j-withholding-instalments-fbt", enS30_J, 0, 1, Move::Select, "txtBasField(0)"},
        {"ias-j-withholding-instalments-fbt", enS30_J, 0, 2, Move::First, "cmdHelp(0)"},
        {"ias-j-withholding-instalments-fbt", enS30_J, 0, 2, Move::Last, "cboT4"},
        {"ias-j-withholding-instalments-fbt", enS30_J, 0, 1, Move::Last, "cmdHelp(3)"},
        {"ias-b-instalment-income", enS30_B, 1, 2, Move::First, "cmdHelp(2)"},
        {"ias-b-instalment-income", enS30_B, 0, 2, Move::Last, "txtBasField(1)"},
        // T11 is a total, locked: its help button.
        {"ias-n-annual-instalment-amount", enS30_N, 0, 2, Move::Last, "cmdHelp(4)"},
    };
    for (const auto& c : cases) EXPECT_TRUE(viewstest::FocusLands<T93opt2>(c, "T1"));

    viewstest::FixtureStatement statement("ias-j-withholding-instalments-fbt");
    T93opt2 section;
    section.Style(enS30_J);
    ShownSection shown(section, statement);
    auto& setup = *static_cast<QPushButton*>(Named(section, "cmdSetups(0)"));
    // Focus alone has to set the help topic; nothing has been clicked yet.
    setup.setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(shown.viewer.topic, 75);
    // Stops the test here if no focus was reported, since back() on an empty vector is undefined.
    ASSERT_FALSE(shown.focused.empty());
    EXPECT_EQ(shown.focused.back(), &setup);
    setup.click();
    EXPECT_EQ(shown.viewer.setups, std::vector<std::string>{"T1"});
    auto& rateHelp = *static_cast<QPushButton*>(Named(section, "cmdHelp(1)"));
    rateHelp.setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(shown.viewer.topic, 26);
    rateHelp.click();
    // Exactly one: neither moving the focus nor clicking Setup may count as a request for help.
    EXPECT_EQ(shown.viewer.helps, 1);
}

// After another statement is attached, no field or list shows a value of the one before: a
// field the option no longer binds shows nothing, one bound again nothing until the new
// statement announces its cell.
TEST_F(T93opt2Test, NothingOfAStatementThatIsGoneStaysShown) {
    viewstest::FixtureStatement first("ias-j-withholding-instalments-fbt");
    first.data()->Header_Instalments()->InstalmentOption(2);
    T93opt2 section;
    first.ShowIn(section, enS30_J);
    // Written after the section is attached, so the field has to follow the change; it shows the
    // value formatted, 1234 as 1,234.
    first.data()->Values()->Item("T1")->Value("1234");
    first.data()->Values()->Item("T4")->Value(List(section).itemText(1).left(2).toStdString());
    // These are ASSERTs because the test rests on old values being on display. If the fields were
    // blank already, the checks for blank fields below would pass without proving anything.
    ASSERT_EQ(Field(section, 0).Cell(), "T1");
    ASSERT_EQ(Text(section, "txtBasField(0)"), "1,234");
    ASSERT_EQ(List(section).currentIndex(), 1);

    // Option 2 leaves T1 bound to its field in the new statement, option 1 unbinds it; the old
    // value has to vanish either way.
    for (const int option : {2, 1}) {
        viewstest::FixtureStatement next("ias-j-withholding-instalments-fbt");
        next.data()->Header_Instalments()->InstalmentOption(option);
        section.AttachData(next.data());
        // Checked before Refresh(), so attaching alone must clear the fields, with no help from
        // the new statement's announcements.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Text(section, QString("txtBasField(%1)").arg(i)), "")
                << "option " << option << " field " << i;
        EXPECT_EQ(List(section).currentIndex(), 0) << "option " << option;
        next.data()->Refresh();
        // Compares emptiness on both sides, not the value itself. Under option 1 the right side is
        // true, so the field must stay blank; under option 2 it must be blank exactly when the new
        // statement's T1 formats to nothing.
        EXPECT_EQ(Text(section, "txtBasField(0)") == "",
                  option != 2 || next.data()->Values()->Item("T1")->FormatedValue().empty())
            << "option " << option;
        // The next statement is destroyed at the end of this pass, so the section is handed back
        // to the first one beforehand. The refresh that follows fills the fields again, so the
        // second pass also starts with old values to clear.
        section.AttachData(first.data());
        first.data()->Refresh();
    }
}

}  // namespace
