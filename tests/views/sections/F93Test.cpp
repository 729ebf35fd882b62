/*
 * Checks a section of four cell fields, F1 to F4, where F4 is filled from a drop-down list of
 * reasons. The tests follow a chosen entry into the stored value, compare locks with the
 * statement's own answers, and trace the focus between help buttons, the F4 field and the list.
 * Each test builds its own section and sets the form style before any data is attached.
 */
#include "views/sections/F93.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "tests/views/sections/FixtureStatement.h"
#include "tests/views/sections/SectionControls.h"

namespace {

using namespace Panora93;
using namespace Quorvan93;
using viewstest::Field;
using viewstest::Named;
using viewstest::Text;

class F93Test : public testsupport::UiTest {
protected:
    QComboBox& List(const F93& section) {
        return *static_cast<QComboBox*>(Named(section, "cboF4"));
    }
    // As the user picks an entry of the open list.
    void Choose(QComboBox& list, int index) {
        // Qt sends activated only when a user picks an entry, not when the index is set from code,
        // so the signal is emitted by hand after the index has changed.
        list.setCurrentIndex(index);
        Q_EMIT list.activated(index);
    }
};

TEST_F(F93Test, TheReasonListWritesTheCodeOfTheChosenEntry) {
    viewstest::FixtureStatement statement("ias-j-withholding-instalments-fbt");
    F93 section;
    statement.ShowIn(section, enS30_J);
    QComboBox& list = List(section);
    ASSERT_EQ(list.count(), 5);
    EXPECT_EQ(list.itemText(0), " ");
    EXPECT_EQ(list.itemText(2), "30 - Change in Fringe Benefits for employees");
    EXPECT_TRUE(list.isEnabled());
    EXPECT_EQ(list.currentIndex(), 0);

    const auto f4 = statement.data()->Values()->Item("F4");
    // Entry 2 reads "30 - Change in Fringe Benefits for employees", and only the "30" in front is
    // stored. Entry 0 is a single space and is stored as that space, not as an empty value.
    Choose(list, 2);
    EXPECT_EQ(f4->Value(), "30");
    Choose(list, 0);
    EXPECT_EQ(f4->Value(), " ");
    EXPECT_EQ(Text(section, "lblInstruction6A_2"), "Write the F3 amount at 6A in summary below");
}

TEST_F(F93Test, FieldsAreLockedCellByCellAndGrey) {
    viewstest::FixtureStatement statement("bas-c-fbt-wine");
    F93 section;
    statement.ShowIn(section, enS30_C);
    const CData& data = *statement.data();
    for (int i = 0; i < 4; ++i) {
        const std::string cell = Field(section, i).Cell();
        // The same rule as in the worksheet: a total or an unused cell is locked. The grey below
        // is expected of all four fields, locked or not.
        EXPECT_EQ(Field(section, i).locked(), data.IsTotalCell(cell) || !data.IsUsedCell(cell))
            << cell;
        EXPECT_EQ(Field(section, i).LockedColor(), 0x02C0C0C0u) << cell;
    }
    EXPECT_EQ(List(section).isEnabled(), data.IsUsedCell("F4"));
    EXPECT_EQ(section.Selectable("F4"), &section);
    // The names stop at F4, need a number after the letter, and take a capital F only.
    EXPECT_EQ(section.Selectable("F5"), nullptr);
    EXPECT_EQ(section.Selectable("Fx"), nullptr);
    EXPECT_EQ(section.Selectable("f1"), nullptr);
}

// Shift+Tab into the section lands on the F4 field, which hands the focus on to the list; the
// list reports the row's help button and keeps its field out of the Tab order meanwhile.
TEST_F(F93Test, TheLastControlIsTheReasonListOverItsField) {
    viewstest::FixtureStatement statement("ias-j-withholding-instalments-fbt");
    viewstest::RecordingViewer viewer;
    F93 section;
    section.Style(enS30_J);
    section.AttachViewer(&viewer);
    section.AttachData(statement.data());
    std::vector<QWidget*> focused;
    // Connected before the section is shown, so that no focus change goes unrecorded.
    QObject::connect(&section, &Section::ControlFocused,
                     [&](QWidget* control) { focused.push_back(control); });
    section.show();
    section.activateWindow();
    // Without an active window QApplication has no focus widget to report, and the checks below
    // would mean nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&section));

    section.LastControl();
    // The list took the focus and dropped down: its open list has the keys now.
    EXPECT_TRUE(List(section).view()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), List(section).view());
    ASSERT_FALSE(focused.empty());
    // The keys go to the open list, yet the control reported to the host is the help button of the
    // fourth row.
    EXPECT_EQ(focused.back(), Named(section, "cmdHelp(3)"));
    EXPECT_FALSE(Field(section, 3).TabStop());
    EXPECT_EQ(viewer.topic, 32);
    // Scrolling must close the open list. Once the focus has moved to the first control, the F4
    // field is a Tab stop again.
    section.NotifyScroll();
    EXPECT_FALSE(List(section).view()->isVisible());
    section.FirstControl();
    EXPECT_EQ(QApplication::focusWidget(), Named(section, "cmdHelp(0)"));
    EXPECT_TRUE(Field(section, 3).TabStop());
}

// Before the host attaches a statement, a choice in the list writes nowhere.
TEST_F(F93Test, AListUsedBeforeAStatementIsAttachedDoesNothing) {
    F93 section;
    section.Style(enS30_G);
    QComboBox& list = List(section);
    // Added by hand, so that there is an entry to choose without a statement.
    list.addItem("30 - test");
    Choose(list, 0);
    EXPECT_EQ(Text(section, "lblInstruction6A_1"),
              "Write this amount at 6A in summary below\nOR if varying this amount, complete F2, "
              "F3, F4");
}

}  // namespace
