/*
 * Checks a footer section with two time boxes and with labels for the document ID, the amount paid
 * and the payment advice. Typing goes from a box into the statement's header document at each key,
 * and a changed document ID comes back to its label without a new attach. Form type and company
 * number decide which labels show and what the payment strip says. Each test builds its own
 * footer, and most use the monthly statement held by the fixture.
 */
#include "views/sections/Footer93.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/CHeaderDocument.h"
#include "tests/views/sections/FixtureStatement.h"
#include "tests/views/sections/SectionControls.h"

namespace {

using namespace Panora93;
using namespace Quorvan93;
using viewstest::Named;
using viewstest::Text;

class Footer93Test : public testsupport::UiTest {
protected:
    Footer93Test() : statement_("bas-g-monthly") {}
    CData& data() { return *statement_.data(); }
    void Attach(Footer93& footer) { footer.AttachData(statement_.data()); }
    QLineEdit& Box(const Footer93& footer, const char* name) {
        return *static_cast<QLineEdit*>(Named(footer, name));
    }

private:
    // Belongs to the fixture and so outlives the footers built in the test bodies.
    viewstest::FixtureStatement statement_;
};

TEST_F(Footer93Test, MinutesAreClampedTo59AndStoredAsTyped) {
    Footer93 footer;
    Attach(footer);
    QLineEdit& minutes = Box(footer, "txtMins");
    minutes.clear();
    QTest::keyClick(&minutes, Qt::Key_7);
    // Stored after the first key, while the box still has the focus.
    EXPECT_EQ(data().Header_Document()->Minutes(), 7);
    // The second key would make 75. It is not refused: the box and the stored value both become
    // 59, the highest minute.
    QTest::keyClick(&minutes, Qt::Key_5);
    EXPECT_EQ(minutes.text(), "59");
    EXPECT_EQ(data().Header_Document()->Minutes(), 59);

    QLineEdit& hours = Box(footer, "txtHrs");
    // Neither the letter nor the minus sign gets into the box. Emptying it then stores 0, and of
    // "x12" only the digits arrive.
    QTest::keyClicks(&hours, "a-");
    hours.selectAll();
    QTest::keyClick(&hours, Qt::Key_Backspace);
    EXPECT_EQ(hours.text(), "");
    EXPECT_EQ(data().Header_Document()->Hours(), 0);
    QTest::keyClicks(&hours, "x12");
    EXPECT_EQ(hours.text(), "12");
    EXPECT_EQ(data().Header_Document()->Hours(), 12);
}

// The key filter of the time boxes lets Tab and Shift+Tab through to move the focus.
TEST_F(Footer93Test, TabMovesOnFromTheTimeBoxes) {
    QWidget window;
    auto* footer = new Footer93(&window);
    // Created after the footer, which puts it next in the Tab order once the footer's last box is
    // left.
    auto* after = new QLineEdit(&window);
    Attach(*footer);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    Box(*footer, "txtMins").setFocus();
    QTest::keyClick(&Box(*footer, "txtMins"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
    // The first Shift+Tab goes back to the minutes and the second from there to the hours.
    QTest::keyClick(after, Qt::Key_Backtab);
    QTest::keyClick(&Box(*footer, "txtMins"), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), &Box(*footer, "txtHrs"));
}

TEST_F(Footer93Test, ATimeLongerThanItsBoxIsShownWholeAndNotStoredCut) {
    // Set before the attach, because the risk lies in filling the box. If 123 were cut to 12 there
    // and stored as though typed, merely showing the statement would change it.
    data().Header_Document()->Hours(123);
    Footer93 footer;
    Attach(footer);
    EXPECT_EQ(Box(footer, "txtHrs").text(), "123");
    EXPECT_EQ(data().Header_Document()->Hours(), 123);
}

TEST_F(Footer93Test, TheDocumentIdFollowsTheHeaderAndTheFormType) {
    Footer93 footer;
    Attach(footer);
    // Changed after the attach, so the label can be right only if it follows the statement. The
    // header groups the eleven digits itself, 12345678901 becoming "12 345 678 901".
    data().Header_Document()->DocumentID("12345678901");
    EXPECT_EQ(Text(footer, "lblDocID").toStdString(), data().Header_Document()->DocumentID());
    EXPECT_EQ(Text(footer, "lblDocID"), "12 345 678 901");

    // The ID and the strip are switched separately: B and N show the strip without the ID, and Q
    // shows neither. A comes after Q, so both have to reappear.
    const struct {
        enumStyle30 style;
        bool documentID;
        bool strip;
    } cases[] = {{enS30_G, true, true},
                 {enS30_B, false, true},
                 {enS30_N, false, true},
                 {enS30_Q, false, false},
                 {enS30_A, true, true}};
    for (const auto& c : cases) {
        footer.Style(c.style);
        // isHidden reads the label's own flag. The footer is never shown here, so isVisible would
        // be false for all of them.
        EXPECT_EQ(!Named(footer, "lblDocID")->isHidden(), c.documentID) << c.style;
        EXPECT_EQ(!Named(footer, "lblPayment")->isHidden(), c.strip) << c.style;
        EXPECT_EQ(!Named(footer, "lineSep")->isHidden(), c.strip) << c.style;
    }
    footer.Style(enS30_B);
    // With 17 the labels stay as B left them, although Style() reports the new value. B suits this
    // check because its mix of hidden ID and shown strip differs from both A and Q.
    footer.Style(static_cast<enumStyle30>(17));
    EXPECT_TRUE(Named(footer, "lblDocID")->isHidden());
    EXPECT_FALSE(Named(footer, "lblPayment")->isHidden());
    EXPECT_EQ(footer.Style(), 17);
}

TEST_F(Footer93Test, TheAmountPaidIsEmptyForARefund) {
    Footer93 footer;
    const auto net = data().Values()->Item("9");
    net->Value("-500");
    Attach(footer);
    EXPECT_EQ(Text(footer, "lblPayment"), "");
    // Zero is not a refund, so the label shows the formatted amount where -500 left it empty.
    net->Value("0");
    Attach(footer);
    EXPECT_EQ(Text(footer, "lblPayment").toStdString(), net->FormatedValue());
}

// The strip names the advice the paper prints: form 60 with the ABN of a BAS or of an IAS whose
// number is an ABN, form 59 with the TFN of an IAS whose number is not.
TEST_F(Footer93Test, TheStripNamesTheAdviceAndNumberThePaperPrints) {
    const struct {
        const char* fixture;
        enumStyle30 style;
        std::string number;  // in place of the statement's, when given
        const char* title;
        const char* label;
    } cases[] = {
        {"bas-g-monthly", enS30_G, "", "PAYMENT ADVICE - 60", "ABN"},
        {"ias-b-instalment-income", enS30_B, "", "PAYMENT ADVICE - 60", "ABN"},
        {"ias-b-instalment-income", enS30_B, "123 456 789", "PAYMENT ADVICE - 59", "TFN"},
        // No number at all.
        {"ias-i-monthly-withholding", enS30_I, "", "PAYMENT ADVICE - 59", "TFN"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fixture) + " " + c.number);
        const viewstest::FixtureStatement statement(c.fixture);
        // Replaced before the footer is attached. The nine digits of "123 456 789" turn the same
        // IAS from form 60 with ABN to form 59 with TFN.
        if (!c.number.empty()) statement.data()->Company()->ABN(c.number);
        Footer93 footer;
        statement.ShowIn(footer, c.style);
        EXPECT_EQ(Text(footer, "lblPaymentAdvice").toStdString(), c.title);
        EXPECT_EQ(Text(footer, "lblABNCaption").toStdString(), c.label);
    }
}

// The section listens through connections it holds: once it is gone the statement's events
// reach nothing of it.
TEST_F(Footer93Test, ListeningEndsWithTheWidget) {
    {
        Footer93 footer;
        Attach(footer);
    }
    // The footer is already destroyed by the end of the inner block, so a connection left behind
    // would call into a dead object. The grouped ID read back shows that the change itself still
    // went through.
    data().Header_Document()->DocumentID("98765432101");
    EXPECT_EQ(data().Header_Document()->DocumentID(), "98 765 432 101");
}

TEST_F(Footer93Test, AttachedWithNothingItShowsNothing) {
    Footer93 footer;
    // A real statement goes first, so that the labels and boxes have to be cleared and are not
    // just empty from the start.
    Attach(footer);
    footer.AttachData(nullptr);
    for (const char* name : {"lblDocID", "lblABN", "lblCompanyName", "txtHrs", "txtMins"})
        EXPECT_EQ(Text(footer, name), "") << name;
    // The box keeps its rule, with no statement to store into.
    QTest::keyClicks(&Box(footer, "txtMins"), "75");
    EXPECT_EQ(Text(footer, "txtMins"), "59");
}

}  // namespace
