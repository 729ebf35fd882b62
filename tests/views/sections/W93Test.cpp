/*
 * Shows the section W93 for fixture statements of several forms, then looks up its child controls
 * by name and compares them with the form's cell names and the statement's own values. ShowIn
 * gives the section both a form type and a statement, while the tests also call Style or
 * AttachData alone to change just one of the two. Rows are numbered from 0, and row 4 is the
 * total, whose cell name depends on the form. The last two tests cover a statement that does not
 * use the section, first shown alone and then after one that does.
 */
#include "views/sections/W93.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "controls/BASField93.h"
#include "controls/Tag.h"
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
using Widgora93::BASField93;

class W93Test : public testsupport::UiTest {};

TEST_F(W93Test, FormIHasCellNineForItsTotalAndTheSymbolMessage) {
    viewstest::FixtureStatement statement("ias-i-monthly-withholding");
    W93 section;
    statement.ShowIn(section, enS30_I);

    EXPECT_EQ(Text(section, "cmdHelp(4)"), "9");
    EXPECT_EQ(Field(section, 4).Cell(), "9");
    EXPECT_EQ(Widgora93::Tag(*Named(section, "lblBasField(4)")), "9");
    // The expected text comes from the statement, so the check holds whatever amount the fixture
    // carries.
    EXPECT_EQ(Text(section, "txtBasField(4)").toStdString(),
              statement.data()->Values()->Item("9")->FormatedValue());
    // Selectable answers with the section itself for a cell it shows and with null for any other,
    // so the old name of the row must be gone as well as the new one found.
    EXPECT_EQ(section.Selectable("9"), &section);
    EXPECT_EQ(section.Selectable("W5"), nullptr);
    EXPECT_EQ(section.Selectable("W4"), &section);
    EXPECT_FALSE(Named(section, "lblSymbolMessage")->isHidden());
    EXPECT_TRUE(Named(section, "lblInstruction")->isHidden());
    EXPECT_TRUE(Field(section, 4).locked());

    // Back to a form with W5: the row is renamed again.
    section.Style(enS30_A);
    // Style alone, with no new AttachData, has to rename the field, its help button and the name
    // Selectable finds; if one is missed, a cell is shown under one name and selected under
    // another.
    EXPECT_EQ(Field(section, 4).Cell(), "W5");
    EXPECT_EQ(Text(section, "cmdHelp(4)"), "W5");
    EXPECT_EQ(section.Selectable("9"), nullptr);
    EXPECT_EQ(Text(section, "lblInstruction"), "Write at 4 in summary\nbelow");
}

TEST_F(W93Test, FormJCarriesTheTotalOverThePage) {
    viewstest::FixtureStatement statement("ias-j-withholding-instalments-fbt");
    W93 section;
    statement.ShowIn(section, enS30_J);
    EXPECT_EQ(Text(section, "lblInstruction"), "Write at 4 in summary\nover the page");
    EXPECT_FALSE(Named(section, "lblInstruction")->isHidden());
    EXPECT_TRUE(Named(section, "lblSymbolMessage")->isHidden());
    // Rows 0 to 3 take input; the total in row 4 stays locked and out of the tab order.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(Field(section, i).locked()) << i;
        EXPECT_TRUE(Field(section, i).TabStop()) << i;
        EXPECT_TRUE(Named(section, QString("cmdSetups(%1)").arg(i))->isEnabled());
    }
    EXPECT_TRUE(Field(section, 4).locked());
    EXPECT_FALSE(Field(section, 4).TabStop());
    EXPECT_EQ(Text(section, "txtBasField(0)").toStdString(),
              statement.data()->Values()->Item("W1")->FormatedValue());
    // The statement's caption may hold CR LF line ends where the label has a bare LF, so they are
    // made alike before comparing.
    EXPECT_EQ(Text(section, "lblBasField(0)"),
              QString::fromStdString(statement.data()->GetCaption("W1", true, false))
                  .replace("\r\n", "\n"));
}

TEST_F(W93Test, WithholdingNotInUseLeavesTheFieldsUnboundGreyAndLocked) {
    viewstest::FixtureStatement statement("bas-u-fuel-option3");
    W93 section;
    statement.ShowIn(section, enS30_U);
    for (int i = 0; i < 5; ++i) {
        BASField93& field = Field(section, i);
        EXPECT_TRUE(field.locked()) << i;
        EXPECT_FALSE(field.TabStop()) << i;
        EXPECT_EQ(field.LockedColor(), 0x02C0C0C0u) << i;
        EXPECT_EQ(Text(section, QString("txtBasField(%1)").arg(i)), "") << i;
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(Named(section, QString("cmdSetups(%1)").arg(i))->isEnabled());
    EXPECT_FALSE(Text(section, "lblBasField(0)").isEmpty());
    EXPECT_FALSE(Text(section, "lblPeriod").isEmpty());

    // The Setup button is disabled, so the locked field takes the focus.
    section.show();
    section.activateWindow();
    // Without an active window QApplication::focusWidget() is null, and the focus check below
    // could not succeed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&section));
    section.SelectCell("W2");
    // The focus sits on a widget inside the field, not on the field itself, hence isAncestorOf.
    EXPECT_TRUE(Field(section, 1).isAncestorOf(QApplication::focusWidget()));
}

// A later statement that does not use the section must not be written to through fields still
// bound to the earlier one.
TEST_F(W93Test, FieldsNotBoundAgainLetGoOfTheEarlierStatement) {
    viewstest::FixtureStatement first("ias-j-withholding-instalments-fbt");
    viewstest::FixtureStatement second("bas-u-fuel-option3");
    W93 section;
    first.ShowIn(section, enS30_A);
    // If the field were empty already, the check for "" after the second AttachData would prove
    // nothing.
    ASSERT_FALSE(Text(section, "txtBasField(0)").isEmpty());

    // It shows nothing of the earlier statement and no longer follows it.
    section.AttachData(second.data());
    EXPECT_EQ(Text(section, "txtBasField(0)"), "");
    // Changing and refreshing the first statement would bring 123456 into the box if the field
    // were still bound to it.
    first.data()->Values()->Item("W1")->Value("123456");
    first.data()->Refresh();
    EXPECT_EQ(Text(section, "txtBasField(0)"), "");
}

}  // namespace
