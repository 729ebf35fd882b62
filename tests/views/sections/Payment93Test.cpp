/*
 * Exercises the payment band from its layout to its answers. The style chooses the arrangement,
 * the question and the two cells compared; attaching a statement ticks Yes or No, and later
 * updates of a compared cell tick again. The form with no question shows field 5A and its linked
 * account instead. Tests read the result back from the named child controls, mostly without
 * showing the section.
 */
#include "views/sections/Payment93.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <array>
#include <optional>
#include <vector>

#include "controls/BASField93.h"
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "tests/views/sections/FixtureStatement.h"
#include "tests/views/sections/SectionControls.h"
#include "views/sections/Placement.h"

namespace {

using namespace Panora93;
using namespace Quorvan93;
using viewstest::Named;
using viewstest::Text;

class Payment93Test : public testsupport::UiTest {
protected:
    static bool Ticked(const Payment93& section, const char* box) {
        return static_cast<QCheckBox*>(Named(section, box))->isChecked();
    }
    // Yes, No, or none when neither box is ticked.
    static std::optional<bool> Answer(const Payment93& section) {
        const bool yes = Ticked(section, "chkYes");
        const bool no = Ticked(section, "chkNo");
        // Both boxes ticked is never a valid answer. The check does not stop the helper, which
        // returns a value and so cannot use a fatal assertion; the test is marked failed and Yes
        // is returned.
        EXPECT_FALSE(yes && no);
        if (!yes && !no) return std::nullopt;
        return yes;
    }
    // Writes through the statement's cell and never touches the section, so a tick that changes
    // afterwards shows that the section heard the change itself.
    static void SetValue(CData& data, const char* cell, const char* value) {
        data.Values()->Item(cell)->Value(value);
    }
};

using Spot = std::array<int, 2>;

// The three arrangements of the band, at the widths their views give it.
TEST_F(Payment93Test, StandardStackedAndTotalOnlyLayouts) {
    struct Expected {
        const char* control;
        Spot spot;  // {-1, -1}: hidden
    };
    struct Case {
        enumStyle30 style;
        int width;
        std::vector<Expected> controls;
    };
    const Spot hidden{-1, -1};
    // In both centred arrangements the sign stands 255 left of the field and the help button 825
    // left: 2138 gives 1883 and 1313, 6908 gives 6653 and 6083. The wide one with the question has
    // its own offsets, 225 and 820. Moving a centred field means moving these with it.
    const Case cases[] = {
        {enS30_A,
         12390,
         {{"lblQuestion", {75, 525}},
          {"lblInstruction", {75, 825}},
          {"chkYes", {2325, 450}},
          {"chkNo", {2325, 900}},
          {"lblYes", {3000, 450}},
          {"lblNo", {3000, 900}},
          {"lblPayment", {8050, 450}},
          {"cmdHelp(0)", {8050, 675}},
          {"lblSign(0)", {8645, 750}},
          {"txtBasField(0)", {8870, 675}},
          {"lblSymbols", {8050, 1125}},
          {"lblTotal5A", hidden},
          {"cmdLinks(0)", hidden},
          {"lblLink(0)", hidden}}},
        // Narrow: the question on top, the ticks under it, field 9 centred below (2137.5 goes
        // to 2138).
        {enS30_C,
         6090,
         {{"lblQuestion", {75, 525}},
          {"lblInstruction", {2250, 525}},
          {"chkYes", {75, 825}},
          {"chkNo", {75, 1275}},
          {"lblYes", {765, 825}},
          {"lblNo", {765, 1275}},
          {"lblPayment", {1425, 1700}},
          {"txtBasField(0)", {2138, 2015}},
          {"lblSign(0)", {1883, 2050}},
          {"cmdHelp(0)", {1313, 2015}},
          {"lblSymbols", {1425, 2450}},
          {"lblTotal5A", hidden}}},
        {enS30_Y, 6090, {{"txtBasField(0)", {2138, 2015}}, {"chkNo", {75, 1275}}}},
        // Form N: one centred row of total, help button, sign, field 5A and Link button.
        {enS30_N,
         12390,
         {{"txtBasField(0)", {6908, 275}},
          {"lblSign(0)", {6653, 350}},
          {"cmdHelp(0)", {6083, 275}},
          {"lblSymbols", {4575, 850}},
          {"lblTotal5A", {2768, 275}},
          {"cmdLinks(0)", {8798, 275}},
          {"lblLink(0)", {6908, 665}},
          {"lblTitle", hidden},
          {"shpTitle", hidden},
          {"lblQuestion", hidden},
          {"lblInstruction", hidden},
          {"chkYes", hidden},
          {"chkNo", hidden},
          {"lblYes", hidden},
          {"lblNo", hidden},
          {"lblPayment", hidden}}},
    };
    for (const Case& c : cases) {
        Payment93 section;
        // The width is given before the style, as the centred positions depend on both.
        SetPlace(section, {0, 0, c.width, 1515});
        section.Style(c.style);
        for (const Expected& expected : c.controls) {
            QWidget& control = *Named(section, expected.control);
            const TwipRect place = PlaceOf(control);
            // The section is not shown here, so isVisible would be false for every control.
            // isHidden tells apart the controls that were hidden on purpose.
            const Spot shown = control.isHidden() ? hidden : Spot{place.left, place.top};
            EXPECT_EQ(shown, expected.spot) << c.style << " " << expected.control;
        }
        // Holds for form N too, where the title bar is hidden but still takes the band's width.
        EXPECT_EQ(PlaceOf(*Named(section, "shpTitle")).width, c.width) << c.style;
        // The help button, sign and field name the payment cell.
        const std::string cell = c.style == enS30_N ? "5A" : "9";
        EXPECT_EQ(Text(section, "cmdHelp(0)").toStdString(), cell);
        EXPECT_EQ(viewstest::Field(section, 0).Cell(), cell);
        EXPECT_EQ(section.Selectable(cell), &section) << c.style;
        // The payment cell of the other arrangement must find nothing, so a selection of 9 on form
        // N, or of 5A elsewhere, is not taken by this section.
        EXPECT_EQ(section.Selectable(c.style == enS30_N ? "9" : "5A"), nullptr) << c.style;
    }
}

TEST_F(Payment93Test, TheQuestionAndItsCellsFollowTheFormType) {
    struct Case {
        enumStyle30 style;
        const char* question;
        const char* first;
        const char* second;
        const char* yesStart;
        const char* noEnd;
    };
    const Case cases[] = {
        {enS30_A, "Is 8A more than 8B?", "8A", "8B", "then write the result of 8A minus 8B",
         "other tax debt you have.)"},
        {enS30_B, "Is 8A more than 5B?", "8A", "5B",
         "then write the result of 8A minus 5B at 9. \n", "other tax debt you have.)"},
        {enS30_D, "Is 1A more than 1B?", "1A", "1B", "then write the result of 1A minus 1B",
         "other tax debt you have.)"},
        {enS30_F, "Is 8A more than 1B?", "8A", "1B", "then write the result of 8A minus 1B",
         "other tax debt you have.)"},
        {enS30_P, "Is 2A more than 2B?", "2A", "2B", "then write the result of 2A minus 2B",
         "other tax debt you have)."},
        // N has no question: its cells are emptied, its texts kept.
        {enS30_N, "Is 2A more than 2B?", "", "", "then write the result of 2A minus 2B",
         "other tax debt you have)."},
        {enS30_Z, "Is 8A more than 8B?", "8A", "8B", "then write the result of 8A minus 8B",
         "other tax debt you have.)"},
        // I and Q have no band: the earlier question stands.
        {enS30_Q, "Is 8A more than 8B?", "8A", "8B", "then write the result of 8A minus 8B",
         "other tax debt you have.)"},
    };
    // One section passes through all the cases, so their order matters. N keeps the texts that P
    // set just before it, and Q keeps what Z set; moving either row changes what it should expect.
    Payment93 section;
    for (const Case& c : cases) {
        section.Style(c.style);
        EXPECT_EQ(Text(section, "lblQuestion"), c.question) << c.style;
        EXPECT_EQ(section.FirstCell(), c.first) << c.style;
        EXPECT_EQ(section.SecondCell(), c.second) << c.style;
        EXPECT_TRUE(Text(section, "lblYes").startsWith(c.yesStart)) << c.style;
        EXPECT_TRUE(Text(section, "lblNo").endsWith(c.noEnd)) << c.style;
    }
}

// Answered as soon as the statement is attached, then after every change of either total;
// totals beyond the 32-bit range compare right.
TEST_F(Payment93Test, TicksAnswerAtAttachAndAfterEveryChange) {
    viewstest::FixtureStatement statement("bas-a-quarterly");
    CData& data = *statement.data();
    Payment93 section;
    section.Style(enS30_A);
    section.AttachData(statement.data());
    EXPECT_EQ(Answer(section), true);  // 8A 19,140 against 8B 3,500

    struct Change {
        const char* first;
        const char* second;
        bool yes;
    };
    // Equal totals answer No, since the question asks for more. 3000000000 held in a signed 32-bit
    // number would wrap to -1294967296 and lose against 1; 2147483648 against 2147483647 also
    // fails if the larger is cut to the 32-bit maximum, as the two would then be equal.
    const Change changes[] = {
        {"500", "300", true},      {"300", "500", false},      {"500", "500", false},
        {"3000000000", "1", true}, {"1", "4300000000", false}, {"2147483648", "2147483647", true},
    };
    for (const Change& change : changes) {
        SetValue(data, "8A", change.first);
        SetValue(data, "8B", change.second);
        // Read after both cells are set, because the first write alone is compared with the
        // previous case's second total: 300 against 300 on the way to 300 against 500.
        EXPECT_EQ(Answer(section), change.yes) << change.first << " against " << change.second;
    }

    // Another statement is answered at its attach.
    viewstest::FixtureStatement other("bas-a-quarterly");
    // Set before the attach, so that no change event can supply the answer. The last case above
    // left Yes ticked; 19,140 against 99,999 must turn it to No.
    SetValue(*other.data(), "8B", "99999");
    section.AttachData(other.data());
    EXPECT_EQ(Answer(section), false);
}

// Form B compares 8A with 5B: a change of 5B answers again, a change of 8B does not.
TEST_F(Payment93Test, OnlyTheComparedCellsAnswerAgain) {
    viewstest::FixtureStatement statement("ias-b-instalment-income");
    CData& data = *statement.data();
    Payment93 section;
    section.Style(enS30_B);
    section.AttachData(statement.data());
    ASSERT_EQ(Answer(section), true);  // 8A 2,182 against 5B 0

    // With both boxes cleared by hand, a state that no comparison gives, any new answer becomes
    // visible even though the totals have not changed.
    for (const char* box : {"chkYes", "chkNo"})
        static_cast<QCheckBox*>(Named(section, box))->setChecked(false);
    std::string cell = "8B";
    // The event is raised directly with no value written, which tests just the choice of cells the
    // section listens for.
    data.events.Updated.Raise(cell);
    EXPECT_EQ(Answer(section), std::nullopt);
    cell = "5B";
    data.events.Updated.Raise(cell);
    EXPECT_EQ(Answer(section), true);
}

TEST_F(Payment93Test, ClickingAnAnswerLeavesTheTicksAsTheyWere) {
    viewstest::FixtureStatement statement("bas-a-quarterly");
    Payment93 section;
    statement.ShowIn(section, enS30_A);
    viewstest::ShowActive(section);
    ASSERT_EQ(Answer(section), true);
    for (const char* box : {"chkYes", "chkNo"}) {
        // An ordinary check box would toggle: a click on Yes would leave no answer, and a click on
        // No would leave both ticked. Yes must stand alone after each click.
        QTest::mouseClick(Named(section, box), Qt::LeftButton);
        EXPECT_EQ(Answer(section), true) << box;
    }
}

// Form N: field 5A with its Link button and the linked account, shown from the attach.
TEST_F(Payment93Test, TheAnnualFormShowsTheTotalPaymentAndItsAccount) {
    viewstest::FixtureStatement statement("ias-n-annual-instalment-amount");
    viewstest::RecordingViewer viewer;
    Payment93 section;
    section.Style(enS30_N);
    section.AttachViewer(&viewer);
    section.AttachData(statement.data());
    EXPECT_EQ(Text(section, "lblLink(0)"), "Account: 2-1500");
    EXPECT_EQ(Answer(section), std::nullopt);
    EXPECT_TRUE(viewstest::Field(section, 0).locked());

    // Focus needs an active window, so the section is shown before the selections; the label and
    // the ticks above are read without it.
    viewstest::ShowActive(section);
    section.SelectCell("9");
    // Tried before 5A, while the Link button has not yet been given the focus by a selection;
    // afterwards this check could not tell an ignored cell from a taken one.
    EXPECT_NE(QApplication::focusWidget(), Named(section, "cmdLinks(0)"));
    section.SelectCell("5A");
    EXPECT_EQ(QApplication::focusWidget(), Named(section, "cmdLinks(0)"));
    EXPECT_EQ(viewer.topic, 101);
    // The Link button comes after the locked field, so Shift+Tab enters there.
    Named(section, "cmdHelp(0)")->setFocus(Qt::MouseFocusReason);
    // Focus on the help button reports a different topic from the selection of 5A. It also takes
    // the focus off the Link button, so LastControl has to bring it back.
    EXPECT_EQ(viewer.topic, 50);
    section.LastControl();
    EXPECT_EQ(QApplication::focusWidget(), Named(section, "cmdLinks(0)"));

    // The label must empty on the removal itself, as neither the style nor the statement is set
    // again.
    statement.data()->Links()->Item("5A")->Remove("5A", "2-1500", "D3");
    EXPECT_EQ(Text(section, "lblLink(0)"), "");
}

}  // namespace
