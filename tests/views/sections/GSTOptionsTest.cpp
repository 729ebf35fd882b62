// GST options 1 to 3: which is in force by form type and the statement's choice, option 1's
// layout per form type, the question whether G1 includes GST, option 3's reason list, and
// focus and help.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <utility>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "data/model/CHeaderDocument.h"
#include "data/model/CHeaderGST.h"
#include "tests/views/sections/FixtureStatement.h"
#include "tests/views/sections/SectionControls.h"
#include "tests/views/sections/ShownSection.h"
#include "views/sections/G93opt1.h"
#include "views/sections/G93opt2.h"
#include "views/sections/G93opt3.h"
#include "views/sections/Placement.h"

namespace {

using namespace Panora93;
using namespace Quorvan93;
using viewstest::Field;
using viewstest::Named;
using viewstest::Shown;
using viewstest::ShownSection;
using viewstest::Text;

class GSTOptionsTest : public testsupport::UiTest {
protected:
    static QCheckBox& Box(const QWidget& section, const char* name) {
        return *static_cast<QCheckBox*>(Named(section, name));
    }
    using LeftTop = std::pair<int, int>;
    static LeftTop At(const QWidget& section, const char* name) {
        const TwipRect place = PlaceOf(*Named(section, name));
        return {place.left, place.top};
    }
};

// In force, an option's box is ticked and its fields are bound (options 1 and 2 still lock
// them: their amounts are entered on the worksheet); out of force its fields are unbound,
// locked grey and out of the Tab order, and its Yes/No or reason list disabled. The annual
// forms P, Q and Z have option 1 only, in force whatever the statement says.
TEST_F(GSTOptionsTest, EachOptionIsInForceByFormTypeAndTheStatementsChoice) {
    struct Form {
        const char* fixture;
        enumStyle30 style;
    };
    struct Case {
        Form form;
        int option;
        bool first, second, third;
    };
    const Form a{"bas-a-quarterly", enS30_A};
    const Form p{"annual-p-gst-instalments", enS30_P};
    const Form q{"annual-q-last-saved-setup", enS30_Q};
    const Form z{"annual-z-fuel-tax-credits", enS30_Z};
    const Case cases[] = {
        {a, 1, true, false, false}, {a, 2, false, true, false}, {a, 3, false, false, true},
        {p, 1, true, false, false}, {p, 2, true, true, false},  {p, 3, true, false, true},
        {q, 1, true, false, false}, {q, 2, true, true, false},  {q, 3, true, false, true},
        {z, 1, true, false, false}, {z, 2, true, true, false},  {z, 3, true, false, true},
    };
    for (const Case& c : cases) {
        viewstest::FixtureStatement statement(c.form.fixture);
        CData& data = *statement.data();
        data.Header_GST()->GSTOption(c.option);
        for (const char* cell : {"G1", "G2", "G10", "G21", "G22"})
            data.Values()->Item(cell)->Value("1,234");
        G93opt1 first;
        G93opt2 second;
        G93opt3 third;
        struct Seen {
            Section& section;
            const char* check;
            bool inForce;
            bool lockedInForce;
            const char* enabledWithFields;
        };
        for (const Seen& seen : {Seen{first, "chkOption1", c.first, true, "chkNo"},
                                 Seen{second, "chkOption2", c.second, true, "chkYes"},
                                 Seen{third, "chkOption3", c.third, false, "cboG24"}}) {
            const std::string where = std::string(c.form.fixture) + " option " +
                                      std::to_string(c.option) + " " + seen.check;
            statement.ShowIn(seen.section, c.form.style);
            EXPECT_EQ(Box(seen.section, seen.check).isChecked(), seen.inForce) << where;
            EXPECT_EQ(Named(seen.section, seen.enabledWithFields)->isEnabled(), seen.inForce)
                << where;
            const auto& field = Field(seen.section, 0);
            EXPECT_EQ(field.locked(), !seen.inForce || seen.lockedInForce) << where;
            EXPECT_EQ(field.TabStop(), seen.inForce && !seen.lockedInForce) << where;
            EXPECT_EQ(Text(seen.section, "txtBasField(0)"), seen.inForce ? "1,234" : "") << where;
            if (!seen.inForce) {
                EXPECT_EQ(field.LockedColor(), 0x02C0C0C0u) << where;
            }
        }
    }
}

// The statement's answer shows only while the option is in force.
TEST_F(GSTOptionsTest, YesOrNoShowTheStatementsAnswerWhileInForce) {
    struct Case {
        int option;
        bool inclusive;
        bool yes, no;
    };
    for (const Case& c :
         {Case{2, true, true, false}, Case{2, false, false, true}, Case{1, false, false, false}}) {
        viewstest::FixtureStatement statement("bas-f-derived");
        statement.data()->Header_GST()->GSTOption(c.option);
        statement.data()->Header_Document()->IsG1Inclusive(c.inclusive);
        G93opt2 section;
        // An answer of an earlier statement is not left standing.
        Box(section, "chkNo").setChecked(true);
        statement.ShowIn(section, enS30_F);
        EXPECT_EQ(Box(section, "chkYes").isChecked(), c.yes) << c.option << c.inclusive;
        EXPECT_EQ(Box(section, "chkNo").isChecked(), c.no) << c.option << c.inclusive;
    }
}

// With the worksheet as the method, the worksheet decides whether G1 includes GST, so a click
// on Yes or No is taken back; with the accounts, a click answers and the other box follows.
TEST_F(GSTOptionsTest, AClickOnYesOrNoAnswersUnlessTheWorksheetDecides) {
    struct Case {
        bool secondOption;
        enumCalcMethod method;
        const char* clicked;
        bool yes, no;
    };
    const Case cases[] = {
        {false, enCMCalculationSheet, "chkNo", true, false},
        {false, enCMCalculationSheet, "chkYes", true, false},
        {false, enCMDerived, "chkNo", false, true},
        {false, enCMDerived, "chkYes", false, true},
        {true, enCMCalculationSheet, "chkNo", true, false},
        {true, enCMDerived, "chkNo", false, true},
    };
    for (const Case& c : cases) {
        viewstest::FixtureStatement statement("bas-a-quarterly");
        CData& data = *statement.data();
        data.Header_GST()->GSTOption(c.secondOption ? 2 : 1);
        data.Header_GST()->CalculationMethod(c.method);
        data.Header_Document()->IsG1Inclusive(true);
        std::unique_ptr<Section> section;
        if (c.secondOption)
            section = std::make_unique<G93opt2>();
        else
            section = std::make_unique<G93opt1>();
        section->Style(enS30_A);
        ShownSection shown(*section, statement);
        QCheckBox& box = Box(*section, c.clicked);
        QTest::mouseClick(&box, Qt::LeftButton);
        const std::string where = std::string(c.clicked) + (c.secondOption ? " option 2" : "") +
                                  (c.method == enCMDerived ? " derived" : " worksheet");
        EXPECT_TRUE(ShownSection::HasFocus(&box)) << where;
        EXPECT_EQ(Box(*section, "chkYes").isChecked(), c.yes) << where;
        EXPECT_EQ(Box(*section, "chkNo").isChecked(), c.no) << where;
        EXPECT_EQ(data.Header_Document()->IsG1Inclusive(), c.yes) << where;
        // Yes and No set the help topic of G1 and are no scrolling targets.
        EXPECT_EQ(shown.viewer.topic, 1) << where;
        EXPECT_TRUE(shown.focused.empty()) << where;
    }
}

// The annual forms show the accounting method in place of the option's box; Q has no G1
// and shows it in the G1 row's place.
TEST_F(GSTOptionsTest, OptionOneIsLaidOutPerFormType) {
    constexpr const char* kToSummary =
        "Go to summary over the page to report GST on sales at 1A and\nGST on purchases at 1B";
    constexpr const char* kWineAndCars =
        "Go to summary over the page to report GST and any wine equalisation\ntax and luxury "
        "car tax amounts for the period";
    struct Case {
        enumStyle30 style;
        bool optionBox, instruction, g1Row, method;
        LeftTop box, label;
        const char* text;
    };
    const LeftTop designBox{2475, 675};
    const LeftTop designLabel{225, 750};
    const Case cases[] = {
        {enS30_A, true, true, true, false, designBox, designLabel, kToSummary},
        {enS30_Y, true, true, true, false, designBox, designLabel, kToSummary},
        {enS30_G, false, true, true, false, designBox, designLabel, kToSummary},
        {enS30_P, false, true, true, true, {2475, 75}, {225, 150}, kWineAndCars},
        {enS30_Z, false, true, true, true, {2475, 75}, {225, 150}, kWineAndCars},
        {enS30_Q, false, false, false, true, designBox, designLabel, kToSummary},
        // No layout for B: the design stands.
        {enS30_B, true, true, true, false, designBox, designLabel, kToSummary},
    };
    for (const Case& c : cases) {
        G93opt1 section;
        section.Style(c.style);
        const int letter = c.style;
        EXPECT_EQ(Shown(section, "shpBorder"), c.optionBox) << letter;
        EXPECT_EQ(Shown(section, "chkOption1"), c.optionBox) << letter;
        EXPECT_EQ(Shown(section, "lblInstruction"), c.instruction) << letter;
        for (const char* g1 : {"cmdHelp(0)", "lblBasField(0)", "lblSign(0)", "txtBasField(0)",
                               "lblGSTInc", "chkYes", "chkNo"})
            EXPECT_EQ(Shown(section, g1), c.g1Row) << letter << " " << g1;
        EXPECT_EQ(Shown(section, "txtGSTAccountingMethod"), c.method) << letter;
        EXPECT_EQ(Shown(section, "lblGSTAccountingMethod"), c.method) << letter;
        EXPECT_EQ(At(section, "txtGSTAccountingMethod"), c.box) << letter;
        EXPECT_EQ(At(section, "lblGSTAccountingMethod"), c.label) << letter;
        EXPECT_EQ(Text(section, "lblInstruction"), c.text) << letter;
        EXPECT_EQ(section.Selectable("G1"), c.g1Row && c.style != enS30_B ? &section : nullptr)
            << letter;
        EXPECT_EQ(section.Selectable("G11"), c.style != enS30_B ? &section : nullptr) << letter;
        EXPECT_EQ(At(section, "cmdHelp(4)"), LeftTop(2475, 3450)) << letter;
        // The check boxes stand on the section's colour.
        for (const char* name : {"chkOption1", "chkYes"}) {
            const QCheckBox& box = Box(section, name);
            EXPECT_TRUE(box.autoFillBackground()) << name;
            EXPECT_EQ(box.palette().color(box.backgroundRole()),
                      section.palette().color(section.backgroundRole()))
                << letter << " " << name;
        }
    }
}

TEST_F(GSTOptionsTest, OptionThreesReasonListIsFilledEnabledAndWritesTheCode) {
    viewstest::FixtureStatement statement("bas-d-gst-option3");
    G93opt3 section;
    statement.ShowIn(section, enS30_D);
    auto& list = *static_cast<QComboBox*>(Named(section, "cboG24"));
    ASSERT_GT(list.count(), 2);
    EXPECT_EQ(list.itemText(0), " ");
    EXPECT_EQ(list.itemText(1), "22 - Current business structure not continuing");
    EXPECT_TRUE(list.isEnabled());
    const auto g24 = statement.data()->Values()->Item("G24");
    list.setCurrentIndex(2);
    Q_EMIT list.activated(2);
    EXPECT_EQ(g24->Value(), "23");
    EXPECT_EQ(section.Selectable("G24"), &section);
    EXPECT_EQ(section.Selectable("G20"), nullptr);
    EXPECT_EQ(section.Selectable("G25"), nullptr);
}

// First and last controls, and selecting a cell, for the option in force and out of it.
TEST_F(GSTOptionsTest, FirstLastAndSelectedControls) {
    using viewstest::Move;
    struct Case {
        std::function<std::unique_ptr<Section>()> make;
        const char* fixture;
        enumStyle30 style;
        int option;
        Move move;
        const char* cell;
        const char* expected;
    };
    const auto one = [] { return std::make_unique<G93opt1>(); };
    const auto two = [] { return std::make_unique<G93opt2>(); };
    const auto three = [] { return std::make_unique<G93opt3>(); };
    const Case cases[] = {
        {one, "bas-a-quarterly", enS30_A, 1, Move::First, "", "cmdHelp(0)"},
        {one, "annual-q-last-saved-setup", enS30_Q, 2, Move::First, "", "txtGSTAccountingMethod"},
        {one, "annual-z-fuel-tax-credits", enS30_Z, 1, Move::First, "", "txtGSTAccountingMethod"},
        {one, "bas-a-quarterly", enS30_A, 1, Move::Last, "", "cmdHelp(4)"},
        {one, "bas-a-quarterly", enS30_A, 1, Move::Select, "G10", "txtBasField(3)"},
        {two, "bas-f-derived", enS30_F, 2, Move::First, "", "cmdHelp(0)"},
        // The answer under G1 comes last, so Shift+Tab enters there while it can be given.
        {two, "bas-f-derived", enS30_F, 2, Move::Last, "", "chkNo"},
        {two, "bas-f-derived", enS30_F, 1, Move::Last, "", "cmdHelp(0)"},
        {two, "bas-f-derived", enS30_F, 2, Move::Select, "G1", "txtBasField(0)"},
        {three, "bas-d-gst-option3", enS30_D, 3, Move::First, "", "cmdHelp(0)"},
        // The G24 field hands the focus on to the reason list.
        {three, "bas-d-gst-option3", enS30_D, 3, Move::Last, "", "cboG24"},
        {three, "bas-d-gst-option3", enS30_D, 1, Move::Last, "", "cmdHelp(3)"},
        {three, "bas-d-gst-option3", enS30_D, 3, Move::Select, "G22", "txtBasField(1)"},
    };
    for (const Case& c : cases) {
        viewstest::FixtureStatement statement(c.fixture);
        statement.data()->Header_GST()->GSTOption(c.option);
        const auto section = c.make();
        section->Style(c.style);
        ShownSection shown(*section, statement);
        viewstest::MoveFocus(*section, c.move, c.cell);
        EXPECT_TRUE(ShownSection::HasFocus(Named(*section, c.expected)))
            << c.fixture << " option " << c.option << " " << c.expected;
    }
}

// Help buttons set their cell's topic and ask the host for help; the reason list reports the
// row's help button as the control to scroll to.
TEST_F(GSTOptionsTest, HelpTopicsAndRequestsGoToTheHost) {
    viewstest::FixtureStatement statement("bas-d-gst-option3");
    G93opt3 section;
    section.Style(enS30_D);
    ShownSection shown(section, statement);
    auto& help = *static_cast<QPushButton*>(Named(section, "cmdHelp(1)"));
    help.setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(shown.viewer.topic, 116);
    help.click();
    EXPECT_EQ(shown.viewer.helps, 1);

    Named(section, "cboG24")->setFocus(Qt::MouseFocusReason);
    ASSERT_FALSE(shown.focused.empty());
    EXPECT_EQ(shown.focused.back(), Named(section, "cmdHelp(3)"));
    EXPECT_FALSE(Field(section, 3).TabStop());
    section.NotifyScroll();
    EXPECT_FALSE(static_cast<QComboBox*>(Named(section, "cboG24"))->view()->isVisible());
}

}  // namespace
