/*
 * Tests the statement header in two settings. The first group builds a bare header, styles it for
 * a form type, attaches a statement or none, and reads back the places, visibility and texts of
 * its labels and boxes. The second puts the header on a shown page below a plain line edit and
 * sends it real focus changes and keys, because boxes change their text on entry and on exit.
 * Those tests compare three things: what the box shows, what the statement holds, and which help
 * topic the recording viewer was given.
 */
#include "views/sections/Header93.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <vector>

#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/CHeaderDocument.h"
#include "tests/views/sections/FixtureStatement.h"
#include "tests/views/sections/SectionControls.h"
#include "tests/views/sections/ShownPage.h"
#include "views/sections/Placement.h"

namespace {

using namespace Panora93;
using namespace Quorvan93;
using viewstest::Named;
using viewstest::Text;

class Header93Test : public testsupport::UiTest {};

// The rows under the ABN, as each form type stacks them from the top.
TEST_F(Header93Test, EachFormTypeStacksItsRowsFromTheTop) {
    // The values index the two name arrays and the shown flags below, so the enum and both arrays
    // must keep the same order.
    enum Row { FormDue, PaymentDue, Method, Phone, Contact };
    const char* boxes[] = {"txtFormDueOn", "txtPaymentDueOn", "txtGSTAccountingMethod", "txtPhone",
                           "txtContactName"};
    const char* labels[] = {"lblFormDueOn", "lblPaymentDueOn", "lblGSTAccountingMethod", "lblPhone",
                            "lblContactName"};
    // The lists are in stacking order, which differs as well as the choice of rows: the phone is
    // fourth in bas (top 4275), third in ias (3750) and second in annual (3225), where it follows
    // the contact.
    const std::vector<Row> bas = {FormDue, PaymentDue, Method, Phone, Contact};
    const std::vector<Row> ias = {FormDue, PaymentDue, Phone, Contact};
    const std::vector<Row> monthly = {FormDue, PaymentDue, Method, Phone};
    const std::vector<Row> annual = {Contact, Phone};
    const struct {
        enumStyle30 style;
        std::vector<Row> rows;
        bool branch;
    } cases[] = {
        {enS30_A, bas, true},
        {enS30_B, ias, false},
        {enS30_C, bas, true},
        {enS30_D, bas, true},
        {enS30_F, bas, true},
        {enS30_G, monthly, true},
        {enS30_I, ias, false},
        {enS30_J, {FormDue, PaymentDue, Phone}, false},
        {enS30_N, {FormDue, PaymentDue, Contact, Phone}, false},
        {enS30_P, annual, true},
        {enS30_Q, annual, true},
        {enS30_U, bas, true},
        {enS30_V, monthly, true},
        {enS30_W, bas, true},
        {enS30_X, bas, true},
        {enS30_Y, bas, true},
        {enS30_Z, annual, true},
    };
    // Tops belong to places in the stack, not to rows. The steps are uneven (600, 525, 525, 475),
    // so they are listed rather than worked out.
    const int tops[] = {2625, 3225, 3750, 4275, 4750};
    // One header goes through all the form types, so each case also proves that the layout of the
    // one before it is fully replaced, hidden rows included.
    Header93 header;
    EXPECT_EQ(Text(header, "lblPhone"), "Your phone number\n(if we need to contact you)");
    for (const auto& c : cases) {
        header.Style(c.style);
        // Rows the case does not list stay false here and must be found hidden further down.
        std::vector<bool> shown(5, false);
        for (std::size_t at = 0; at < c.rows.size(); ++at) {
            const int row = c.rows[at];
            shown[static_cast<std::size_t>(row)] = true;
            EXPECT_EQ(PlaceOf(*Named(header, boxes[row])).top, tops[at])
                << c.style << " " << boxes[row];
            EXPECT_EQ(PlaceOf(*Named(header, labels[row])).top, tops[at])
                << c.style << " " << labels[row];
            EXPECT_EQ(PlaceOf(*Named(header, boxes[row])).left, 9150);
            EXPECT_EQ(PlaceOf(*Named(header, labels[row])).left, 6855);
        }
        for (int row = 0; row < 5; ++row) {
            // isHidden is asked because the header itself is never shown: isVisible would be false
            // for every child, whatever the style had set.
            EXPECT_EQ(!Named(header, boxes[row])->isHidden(), shown[static_cast<std::size_t>(row)])
                << c.style << " " << boxes[row];
            EXPECT_EQ(!Named(header, labels[row])->isHidden(), shown[static_cast<std::size_t>(row)])
                << c.style << " " << labels[row];
        }
        EXPECT_EQ(!Named(header, "txtBranch")->isHidden(), c.branch) << c.style;
        EXPECT_EQ(Text(header, "lblPhone"), "Contact phone number");
    }
    // The loop ended on Z, so J is set again to give the unknown type below a known layout to
    // leave alone: no method row, and the phone third at 3750.
    header.Style(enS30_J);
    EXPECT_EQ(Text(header, "lblTitle"), "Instalment Activity\nStatement");
    EXPECT_EQ(Text(header, "lblInfoCaption"),
              "Quarterly IAS\n(FBT, PAYG withholding and PAYG instalment)");

    // A form type the header does not know leaves its layout as it was.
    header.Style(static_cast<enumStyle30>(17));
    EXPECT_TRUE(Named(header, "txtGSTAccountingMethod")->isHidden());
    EXPECT_EQ(PlaceOf(*Named(header, "txtPhone")).top, 3750);
    EXPECT_EQ(Text(header, "lblInfoCaption"),
              "Quarterly IAS\n(FBT, PAYG withholding and PAYG instalment)");
}

// Both conditions are needed for TFN: the same instalment form with eleven digits, and form A with
// nine, keep ABN.
TEST_F(Header93Test, AnInstalmentFormWithANineDigitNumberCallsItATFN) {
    const struct {
        const char* fixture;
        enumStyle30 style;
        const char* number;
        const char* label;
    } cases[] = {
        {"ias-b-instalment-income", enS30_B, "123456789", "TFN"},
        {"ias-b-instalment-income", enS30_B, "52604271938", "ABN"},
        {"bas-a-quarterly", enS30_A, "123456789", "ABN"},
        {"bas-a-quarterly", enS30_A, "52604271938", "ABN"},
    };
    for (const auto& c : cases) {
        viewstest::FixtureStatement statement(c.fixture);
        statement.data()->Company()->ABN(c.number);
        Header93 header;
        statement.ShowIn(header, c.style);
        EXPECT_EQ(Text(header, "lblABN"), c.label) << c.fixture << " " << c.number;
        // Compared with what the statement gives back, not with the number passed in, so the test
        // does not depend on how the number is laid out.
        EXPECT_EQ(Text(header, "txtABN").toStdString(), statement.data()->Company()->ABN());
    }
}

TEST_F(Header93Test, TheStatementFillsTheBoxesAndNoneEmptiesThem) {
    viewstest::FixtureStatement statement("bas-a-quarterly");
    CData& data = *statement.data();
    data.Header_Document()->ContactName("Ann Lee");
    data.Header_Document()->DocumentID("12345678901");
    Header93 header;
    statement.ShowIn(header, enS30_A);
    EXPECT_EQ(Text(header, "txtDocID"), "12 345 678 901");
    EXPECT_EQ(Text(header, "txtContactName"), "Ann Lee");
    EXPECT_EQ(Text(header, "txtPhone").toStdString(), data.Company()->PhoneNumber());
    // Both due boxes are filled from the same due date.
    EXPECT_EQ(Text(header, "txtFormDueOn").toStdString(), data.GetDueDate());
    EXPECT_EQ(Text(header, "txtPaymentDueOn").toStdString(), data.GetDueDate());
    EXPECT_EQ(Text(header, "txtGSTAccountingMethod").toStdString(),
              data.GetAccountingMethodString("H2"));
    EXPECT_TRUE(Text(header, "lblCompany")
                    .startsWith(QString::fromStdString(data.Company()->CompanyName() + "\n")));
    EXPECT_FALSE(Text(header, "lblPeriod").isEmpty());

    header.AttachData(nullptr);
    for (const char* name :
         {"lblCompany", "lblPeriod", "txtDocID", "txtABN", "txtBranch", "txtGSTAccountingMethod",
          "txtPhone", "txtFormDueOn", "txtPaymentDueOn"})
        EXPECT_EQ(Text(header, name), "") << name;
    // The contact box is the exception: it keeps its text when the statement is taken away.
    EXPECT_EQ(Text(header, "txtContactName"), "Ann Lee");
    EXPECT_EQ(Text(header, "lblABN"), "ABN");
    // Nothing is written into the statement let go.
    EXPECT_EQ(data.Header_Document()->DocumentID(), "12 345 678 901");
    EXPECT_FALSE(data.Company()->PhoneNumber().empty());
}

// The header on a page after a button, shown and active, with a host that records.
class Header93EditTest : public testsupport::UiTest {
protected:
    Header93EditTest()
        : statement_("bas-a-quarterly"),
          before_(new QLineEdit(&page_)),
          header_(new Header93(&page_)) {
        header_->AttachViewer(&viewer_);
        statement_.ShowIn(*header_, enS30_A);
        viewstest::ShowStacked(page_, {before_, header_});
    }

    QLineEdit& Box(const char* name) { return *static_cast<QLineEdit*>(Named(*header_, name)); }
    CData& data() { return *statement_.data(); }

    // The order of these members matters. The page must exist before the two widgets made as its
    // children, which it deletes, and it is destroyed before the viewer and the statement the
    // header was attached to.
    viewstest::FixtureStatement statement_;
    viewstest::RecordingViewer viewer_;
    QWidget page_;
    QLineEdit* before_;
    Header93* header_;
};

TEST_F(Header93EditTest, ElevenDigitsOfTheDocumentIdAreShownGroupedAfterExit) {
    QLineEdit& din = Box("txtDocID");
    before_->setFocus();
    // Tab from the line edit above must land on the document ID, the header's first stop.
    QTest::keyClick(before_, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &din);
    EXPECT_EQ(viewer_.topic, 122);
    // Twelve digits among other characters: the letter, hyphen and blank are dropped and the last
    // 2 finds no room, leaving 12345678901. The statement already holds the grouped form while the
    // box still shows bare digits.
    QTest::keyClicks(&din, "12a345-678 9012");
    EXPECT_EQ(din.text(), "12345678901");
    EXPECT_EQ(data().Header_Document()->DocumentID(), "12 345 678 901");
    // Return does not leave the box, so the grouped text is not shown yet.
    QTest::keyClick(&din, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), &din);

    before_->setFocus();
    EXPECT_EQ(din.text(), "12 345 678 901");

    // Back in the box: the digits alone, and no twelfth.
    din.setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(din.text(), "12345678901");
    // The caret goes to the end with nothing selected; over a selection the 7 would replace text
    // instead of being a twelfth digit.
    din.end(false);
    QTest::keyClick(&din, Qt::Key_7);
    EXPECT_EQ(din.text(), "12345678901");

    // A Backspace that would empty the box empties it.
    din.setText("5");
    din.end(false);
    QTest::keyClick(&din, Qt::Key_Backspace);
    EXPECT_EQ(din.text(), "");
    EXPECT_EQ(data().Header_Document()->DocumentID(), "");
}

TEST_F(Header93EditTest, ThePhoneTakesDigitsAndShowsThemAsStoredAfterExit) {
    QLineEdit& phone = Box("txtPhone");
    data().Company()->PhoneNumber("0412 345 678");
    // 7 is only a marker: finding it unchanged after the focus moves shows that the phone box sets
    // no topic.
    viewer_.topic = 7;
    phone.setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(viewer_.topic, 7);
    EXPECT_EQ(phone.text(), "0412345678");
    // Everything is selected so that the typed digits replace the old number instead of adding to
    // it.
    phone.selectAll();
    QTest::keyClicks(&phone, "(02) 9876x5432");
    EXPECT_EQ(phone.text(), "0298765432");
    // Kept to show that the refused text below does not reach the statement.
    const std::string stored = data().Company()->PhoneNumber();
    EXPECT_FALSE(stored.empty());

    // A text that is no number (pasted in) leaves the box and the statement as they were.
    phone.setText("call me");
    EXPECT_EQ(phone.text(), "0298765432");
    EXPECT_EQ(data().Company()->PhoneNumber(), stored);

    before_->setFocus();
    EXPECT_EQ(phone.text().toStdString(), data().Company()->PhoneNumber());

    Box("txtContactName").setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(&Box("txtContactName"), "Bo 7");
    // Checked with the focus still in the box: the contact is stored as it is typed, digits and
    // blank included.
    EXPECT_EQ(data().Header_Document()->ContactName(), "Bo 7");
}

TEST_F(Header93EditTest, NamedBoxesAreSelectedWithTheirTopics) {
    const struct {
        const char* name;
        const char* box;
        std::int32_t topic;
    } cases[] = {{"DIN", "txtDocID", 122},
                 {"ABN", "txtABN", 123},
                 {"ABNBRANCH", "txtBranch", 123},
                 {"CONTACT", "txtContactName", 0},
                 {"PHONE", "txtPhone", 0}};
    for (const auto& c : cases) {
        // Reset for each name, so a topic left by the box before cannot pass for this one's; the
        // contact and the phone must leave it at 0.
        viewer_.topic = 0;
        EXPECT_EQ(header_->Selectable(c.name), header_) << c.name;
        header_->SelectCell(c.name);
        EXPECT_EQ(QApplication::focusWidget(), &Box(c.box)) << c.name;
        EXPECT_EQ(viewer_.topic, c.topic) << c.name;
    }
    // Names are matched by case, so "din" is not found although "DIN" is.
    for (const char* name : {"din", "MINS", "G1", "TFN"})
        EXPECT_EQ(header_->Selectable(name), nullptr) << name;
}

}  // namespace
