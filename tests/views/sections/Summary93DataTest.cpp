// The summary bound to a statement: locked and greyed cells, the Setup and Link buttons the
// statement offers, the linked accounts, and finding and selecting its cells.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "controls/BASField93.h"
#include "controls/Tag.h"
#include "data/model/CData.h"
#include "data/model/CHeaderGST.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "tests/views/sections/FixtureStatement.h"
#include "tests/views/sections/SectionControls.h"
#include "views/sections/Summary93.h"

namespace {

using namespace Panora93;
using namespace Quorvan93;
using Widgora93::BASField93;

class Summary93DataTest : public testsupport::UiTest {
protected:
    static QWidget* Row(const QWidget& section, const QString& array, const std::string& cell) {
        QWidget* control = viewstest::RowControl(section, array, cell);
        if (!control) ADD_FAILURE() << "no " << array.toStdString() << " of " << cell;
        return control;
    }
    static QString Account(const QWidget& section, const std::string& cell) {
        return static_cast<QLabel*>(Row(section, "lblLink", cell))->text();
    }
    static BASField93& FieldOf(const QWidget& section, const std::string& cell) {
        return *static_cast<BASField93*>(Row(section, "txtBasField", cell));
    }
};

// Form U under GST option 3: 1A is link-only (its Link button shows), 1B is not used.
TEST_F(Summary93DataTest, UnusedCellsAreLockedGreyAndOfferNoButtons) {
    viewstest::FixtureStatement statement("bas-u-fuel-option3");
    const CData& data = *statement.data();
    Summary93 section;
    statement.ShowIn(section, enS30_U);
    for (const char* cell : {"1A", "1B", "4", "5A", "5B", "7C", "7D", "8A", "8B"}) {
        const BASField93& field = FieldOf(section, cell);
        const bool used = data.IsUsedCell(cell);
        EXPECT_EQ(field.locked(), !used || data.IsTotalCell(cell)) << cell;
        EXPECT_EQ(field.TabStop(), !field.locked()) << cell;
        // A used total shows the section's background; an unused cell is grey.
        EXPECT_EQ(field.LockedColor(), used ? 0x02D0E4FFu : 0x02C0C0C0u) << cell;
    }
    EXPECT_FALSE(data.IsUsedCell("1B"));
    EXPECT_TRUE(FieldOf(section, "7D").TabStop());

    for (const char* cell : {"7D", "7Z", "1A", "5A", "5B", "7C"}) {
        const bool used = data.IsUsedCell(cell);
        QWidget* button = Row(section, cell == std::string("7D") ? "cmdSetups" : "cmdLinks", cell);
        EXPECT_EQ(button->isEnabled(), used) << cell;
        EXPECT_EQ(button->isHidden(), !used) << cell;
    }
    // Rows the form does not show keep their buttons hidden, used or not.
    for (const char* cell : {"1C", "1E", "1D"})
        EXPECT_TRUE(Row(section, "cmdSetups", cell)->isHidden());
}

// The 1A Link button shows only where the statement makes 1A link-only: GST option 3 on any
// form but Z and P.
TEST_F(Summary93DataTest, The1ALinkButtonShowsOnlyUnderGSTOption3) {
    struct Case {
        const char* fixture;
        enumStyle30 style;
        int option;
        bool shown;
    };
    const Case cases[] = {
        {"bas-u-fuel-option3", enS30_U, 3, true},
        {"bas-u-fuel-option3", enS30_U, 1, false},
        {"bas-a-quarterly", enS30_A, 2, false},
        {"annual-z-fuel-tax-credits", enS30_Z, 3, false},
        {"annual-p-gst-instalments", enS30_P, 3, false},
    };
    for (const Case& c : cases) {
        viewstest::FixtureStatement statement(c.fixture);
        statement.data()->Header_GST()->GSTOption(c.option);
        Summary93 section;
        statement.ShowIn(section, c.style);
        EXPECT_EQ(Row(section, "cmdLinks", "1A")->isHidden(), !c.shown)
            << c.fixture << " option " << c.option;
    }
}

// The accounts show as soon as the statement is attached, and another statement replaces
// them all, including the ones it does not link.
TEST_F(Summary93DataTest, AccountLabelsAreFilledAtEveryAttach) {
    viewstest::FixtureStatement fuel("bas-y-fbt-fuel");
    viewstest::FixtureStatement quarterly("bas-a-quarterly");
    Summary93 section;
    section.Style(enS30_Y);
    section.AttachData(fuel.data());
    EXPECT_EQ(Account(section, "5A"), "Account: 2-1450");
    EXPECT_EQ(Account(section, "6A"), "Account: 2-1460");
    // The link cell 7Z shows under the 7D field.
    EXPECT_EQ(Account(section, "7D"), "Account: 1-1100");
    EXPECT_EQ(Account(section, "1F"), "");

    section.AttachData(quarterly.data());
    EXPECT_EQ(Account(section, "5A"), "Account: 2-1450");
    EXPECT_EQ(Account(section, "6A"), "");
    EXPECT_EQ(Account(section, "7D"), "");
}

TEST_F(Summary93DataTest, AccountLabelsFollowLinkChanges) {
    viewstest::FixtureStatement statement("bas-y-fbt-fuel");
    CData& data = *statement.data();
    Summary93 section;
    statement.ShowIn(section, enS30_Y);
    ASSERT_EQ(Account(section, "7D"), "Account: 1-1100");

    // 7D's own links (fuel tax credit accounts) are not the label's, and 1C has none.
    std::string cell = "7D";
    std::string code = "X";
    std::string part = "D3";
    data.events.LinkUpdated.Raise(cell, code, part);
    cell = "1C";
    data.events.LinkUpdated.Raise(cell, code, part);
    EXPECT_EQ(Account(section, "7D"), "Account: 1-1100");

    // The last link of 7Z removed: the label is emptied.
    data.Links()->Item("7Z")->Remove("7Z", "1-1100", "D3");
    EXPECT_EQ(Account(section, "7D"), "");
    EXPECT_EQ(Account(section, "5A"), "Account: 2-1450");
}

// The link cell 7Z is shown as row 7D: a caller holding the name goes on with "7D".
TEST_F(Summary93DataTest, SelectableReadsTheLinkCellAsRow7D) {
    Summary93 section;
    section.Style(enS30_Y);
    std::string cell = "7Z";
    EXPECT_EQ(section.Selectable(cell), &section);
    EXPECT_EQ(cell, "7D");
    // Through the section base as the views hold it, and for a name the caller keeps.
    Section& base = section;
    cell = "7Z";
    EXPECT_EQ(base.Selectable(cell), &section);
    EXPECT_EQ(cell, "7D");
    EXPECT_EQ(section.Selectable(std::string("7Z")), &section);

    section.Style(enS30_A);
    cell = "7Z";
    EXPECT_EQ(section.Selectable(cell), nullptr);
    EXPECT_EQ(cell, "7D");
    EXPECT_EQ(section.Selectable("1C"), nullptr);
    EXPECT_EQ(section.Selectable("5A"), &section);
}

TEST_F(Summary93DataTest, SelectCellFocusesSetupButtonsButNotRow7Ds) {
    viewstest::FixtureStatement statement("bas-y-fbt-fuel");
    Summary93 section;
    statement.ShowIn(section, enS30_Y);
    viewstest::ShowActive(section);
    section.SelectCell("7D");
    EXPECT_TRUE(FieldOf(section, "7D").isAncestorOf(QApplication::focusWidget()));
    section.SelectCell("7Z");
    EXPECT_TRUE(FieldOf(section, "7D").isAncestorOf(QApplication::focusWidget()));
    ASSERT_TRUE(statement.data()->IsUsedCell("1C"));
    section.SelectCell("1C");
    EXPECT_EQ(QApplication::focusWidget(), Row(section, "cmdSetups", "1C"));
}

// Tab enters at the help button of the form's first row; Shift+Tab at the last row's Link
// button where it has one (5B on form B), else at its field, or its help button when the field
// is a locked total.
TEST_F(Summary93DataTest, FocusEntersAtTheFormsFirstAndLastRows) {
    struct Case {
        const char* fixture;
        enumStyle30 style;
        const char* first;
        const char* last;
        const char* lastLink;
    };
    const Case cases[] = {
        {"ias-j-withholding-instalments-fbt", enS30_J, "4", "8B", nullptr},
        {"ias-b-instalment-income", enS30_B, "5A", "5B", "5B"},
        {"annual-p-gst-instalments", enS30_P, "1A", "2B", nullptr},
    };
    for (const Case& c : cases) {
        viewstest::FixtureStatement statement(c.fixture);
        Summary93 section;
        statement.ShowIn(section, c.style);
        viewstest::ShowActive(section);
        section.FirstControl();
        EXPECT_EQ(QApplication::focusWidget(), Row(section, "cmdHelp", c.first)) << c.fixture;
        section.LastControl();
        const BASField93& last = FieldOf(section, c.last);
        if (c.lastLink)
            EXPECT_EQ(QApplication::focusWidget(), Row(section, "cmdLinks", c.lastLink));
        else if (last.locked())
            EXPECT_EQ(QApplication::focusWidget(), Row(section, "cmdHelp", c.last)) << c.fixture;
        else
            EXPECT_TRUE(last.isAncestorOf(QApplication::focusWidget())) << c.fixture;
    }
}

// The 7D row's Link button opens the link cell and takes row 7D's Link topic.
TEST_F(Summary93DataTest, TheLinkButtonOf7DAsksForTheLinkCell) {
    viewstest::FixtureStatement statement("bas-y-fbt-fuel");
    viewstest::RecordingViewer viewer;
    Summary93 section;
    section.Style(enS30_Y);
    section.AttachViewer(&viewer);
    section.AttachData(statement.data());
    viewstest::ShowActive(section);
    auto* link = static_cast<QPushButton*>(Row(section, "cmdLinks", "7Z"));
    link->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(viewer.topic, 141);
    QTest::mouseClick(link, Qt::LeftButton);
    ASSERT_EQ(viewer.setups.size(), 1u);
    EXPECT_EQ(viewer.setups.front(), "7Z");
}

}  // namespace
