// The annual GST views: the worksheet of the returns P and Z only in June, Q's two fixed pages,
// their page sizes and cells, the instruction texts, and the document ID on the back sheet kept
// current from the statement.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/CHeaderDocument.h"
#include "data/model/CHeaderGST.h"
#include "tests/views/sections/FixtureStatement.h"
#include "views/contracts/ISelectable.h"
#include "views/sections/Placement.h"
#include "views/sections/Section.h"
#include "views/statements/StatementView.h"
#include "views/statements/ViewFactory.h"
#include "views/statements/ViewProcedures.h"

namespace {

using namespace Panora93;

constexpr const char* kP = "Panora93.BASView93P";
constexpr const char* kZ = "Panora93.BASView93Z";
constexpr const char* kQ = "Panora93.BASView93Q";
// The instalment statement B shows the document ID on its back sheet as P and Z do.
constexpr const char* kB = "Panora93.BASView93B";

// The parameter is a std::string so that == compares the text and not the addresses. Any ProgID
// not listed gets the fixture of Q.
const char* FixtureOf(const std::string& progId) {
    if (progId == kP) return "annual-p-gst-instalments";
    if (progId == kZ) return "annual-z-fuel-tax-credits";
    if (progId == kB) return "ias-b-instalment-income";
    return "annual-q-last-saved-setup";
}

// A view of the ProgID, not shown, attached to its fixture's statement dated as given (the
// fixtures are dated in June).
struct AnnualView {
    explicit AnnualView(const char* progId, const char* date = "30/06/2026")
        : statement(FixtureOf(progId)),
          view(static_cast<StatementView*>(CreateView(progId, &host))) {
        // The date is set before AttachData, so the view already finds it when it is given the
        // statement.
        statement.data()->Company()->Month(date);
        view->AttachData(statement.data());
    }
    QString Label(const char* name) const {
        // The cast is unchecked and Control gives null for a name the view lacks, so only names of
        // labels that the view really has may be passed.
        return static_cast<QLabel*>(view->Control(name))->text();
    }
    // Members are initialised in this order: the host must exist before CreateView is given its
    // address.
    viewstest::FixtureStatement statement;
    QWidget host;
    StatementView* view;
};

std::vector<std::string> Names(const IView& view) {
    std::vector<std::string> names;
    // Three pages are asked for whatever the view has, so a view with two pages ends the list with
    // an empty name.
    for (std::int16_t page = 0; page < 3; ++page) names.push_back(view.PageName(page));
    return names;
}

using AnnualViewsTest = testsupport::UiTest;

// A date that is no date keeps every page, as the view without a statement has them.
TEST_F(AnnualViewsTest, TheReturnsShowTheirWorksheetOnlyInJune) {
    const std::vector<std::string> all = {"GST worksheet", "Front sheet", "Back sheet"};
    // Without the worksheet the sheets move up: the front sheet becomes page 0 and the back sheet
    // page 1.
    const std::vector<std::string> dropped = {"Front sheet", "Back sheet", ""};
    const std::vector<std::string> report = {"GST worksheet", "Front sheet", ""};
    const struct {
        const char* progId;
        const char* date;
        std::int16_t count;
        const std::vector<std::string>& names;
    } cases[] = {
        {kP, "30/06/2026", 3, all},    {kP, "31/03/2026", 2, dropped},
        {kP, "30/06", 3, all},         {kP, "", 3, all},
        {kZ, "30/06/2027", 3, all},    {kZ, "31/12/2026", 2, dropped},
        {kQ, "30/06/2026", 2, report}, {kQ, "31/03/2026", 2, report},
        {kQ, "June", 2, report},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.progId << " dated " << c.date);
        AnnualView annual(c.progId, c.date);
        EXPECT_EQ(annual.view->PageCount(), c.count);
        EXPECT_EQ(Names(*annual.view), c.names);
        // Pages count from 0, so the page numbered PageCount() is the first one past the end and
        // has no size.
        EXPECT_EQ(annual.view->PageSize(c.count), (PageSize{0, 0}));
    }
}

TEST_F(AnnualViewsTest, WithoutAStatementEveryPageIsCounted) {
    for (const char* progId : {kP, kZ, kQ}) {
        SCOPED_TRACE(progId);
        QWidget host;
        IView* view = CreateView(progId, &host);
        // Comparing pointers is enough here, because progId is a copy of one of the constants in
        // the list.
        EXPECT_EQ(view->PageCount(), progId == kQ ? 2 : 3);
        EXPECT_EQ(view->PageName(0), "GST worksheet");
    }
}

// The GST option drops the worksheet of the quarterly forms, not of the annual return.
TEST_F(AnnualViewsTest, TheReturnsKeepTheirWorksheetUnderGSTOption3) {
    AnnualView annual(kP);
    // The option changes after the view is attached, so the count has to hold for a statement that
    // changes under the view.
    annual.statement.data()->Header_GST()->GSTOption(3);
    EXPECT_EQ(annual.view->PageCount(), 3);
}

// The sizes belong to the sheets, not to the page numbers: the 13290 by 11340 of the front sheet
// is page 1 of P in June but page 0 of Z in March, when the worksheet is dropped.
TEST_F(AnnualViewsTest, PageSizesAsPlaced) {
    const struct {
        const char* progId;
        const char* date;
        std::int16_t page;
        PageSize size;
    } cases[] = {
        {kP, "30/06/2026", 0, {13065, 15000}}, {kP, "30/06/2026", 1, {13290, 11340}},
        {kP, "30/06/2026", 2, {13290, 13140}}, {kZ, "31/03/2026", 0, {13290, 11340}},
        {kZ, "31/03/2026", 1, {13290, 13140}}, {kQ, "30/06/2026", 0, {12390, 15000}},
        {kQ, "30/06/2026", 1, {13140, 13740}}, {kQ, "30/06/2026", -1, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.progId << " dated " << c.date << " page " << c.page);
        // The temporary view lives to the end of the whole statement, so it still exists while
        // PageSize runs.
        EXPECT_EQ(AnnualView(c.progId, c.date).view->PageSize(c.page), c.size);
    }
}

TEST_F(AnnualViewsTest, PageOfACellFromThePageShown) {
    const struct {
        const char* progId;
        const char* date;
        // The page shown is searched first, which matters for a cell found on two pages: on P in
        // June G1 gives 0 from the worksheet but 1 from the front sheet. MINS on the back sheet is
        // page 2 in June and page 1 in March.
        std::int16_t shown;
        const char* cell;
        std::int16_t page;
    } cases[] = {
        {kP, "31/03/2026", 0, "MINS", 1}, {kP, "31/03/2026", 0, "ABN", 0},
        {kP, "31/03/2026", 1, "9", 1},    {kP, "30/06/2026", 0, "MINS", 2},
        {kP, "30/06/2026", 0, "ABN", 1},  {kP, "30/06/2026", 0, "G1", 0},
        {kP, "30/06/2026", 1, "G1", 1},   {kZ, "30/06/2026", 0, "1A", 2},
        {kQ, "30/06/2026", 0, "ABN", 1},  {kQ, "30/06/2026", 1, "MINS", 1},
        {kQ, "30/06/2026", 1, "G15", 0},  {kQ, "30/06/2026", 0, "1A", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.progId << " dated " << c.date << " page " << c.shown << ' ' << c.cell);
        AnnualView annual(c.progId, c.date);
        annual.view->ViewPage(c.shown);
        EXPECT_EQ(annual.view->PageOfCell(c.cell), c.page);
    }
}

TEST_F(AnnualViewsTest, OnlyTheFooterOfTheBackSheetShowsTheMinutes) {
    // Dated in March, so the back sheet is page 1 and the front sheet page 0.
    AnnualView annual(kP, "31/03/2026");
    std::string cell = "MINS";
    // Selectable returns an interface pointer; the dynamic_cast crosses to the QWidget of the same
    // object so that it can be compared with the control.
    EXPECT_EQ(dynamic_cast<QWidget*>(annual.view->Selectable(1, cell)),
              annual.view->Control("mFooter"));
    EXPECT_EQ(annual.view->Selectable(0, cell), nullptr);
    cell = "ABN";
    EXPECT_EQ(AnnualView(kQ).view->Selectable(0, cell), nullptr);
}

// The statement's document ID, empty until a statement is attached, follows each assignment of
// the number and nothing else, until the statement is detached.
TEST_F(AnnualViewsTest, TheBackSheetShowsTheDocumentIDAsTheStatementHoldsIt) {
    for (const char* progId : {kP, kZ, kB}) {
        SCOPED_TRACE(progId);
        viewstest::FixtureStatement statement(FixtureOf(progId));
        Quorvan93::CHeaderDocument& document = *statement.data()->Header_Document();
        // Set before the view is attached, so AttachData itself must read the number; no later
        // notice brings it.
        document.DocumentID("123456789");
        // Turns the notice of the next assignment into another cell's, before the view hears it.
        std::string renamed;
        // Has to be connected before AttachData, so that this handler runs ahead of the view's and
        // the view receives the cell name already replaced.
        const platform::Connection rename =
            statement.data()->events.Updated.Connect([&](std::string& cell) {
                // While renamed is empty, notices pass unchanged, and the assignments before and
                // after the loop reach the view as "DIN".
                if (cell == "DIN" && !renamed.empty()) cell = renamed;
            });
        QWidget host;
        auto* view = static_cast<StatementView*>(CreateView(progId, &host));
        const auto shown = [&] {
            return static_cast<QLabel*>(view->Control("lblDocID"))->text().toStdString();
        };
        EXPECT_EQ(shown(), "");
        view->AttachData(statement.data());
        EXPECT_EQ(shown(), document.DocumentID());
        document.DocumentID("98765432101");
        // The label shows the number in groups: the eleven digits 98765432101 appear as two digits
        // and then three groups of three.
        EXPECT_EQ(shown(), "98 765 432 101");

        // The view must match the cell name exactly: another case, another cell or a trailing
        // space leaves the label as it was, although the document already holds 555.
        for (const char* other : {"din", "1A", "DIN "}) {
            renamed = other;
            document.DocumentID("555");
            EXPECT_EQ(shown(), "98 765 432 101") << other;
        }
        renamed.clear();
        // The document holds 555 from the loop, so this assignment changes nothing in it; the
        // label can only catch up if an equal number is announced too.
        document.DocumentID("555");
        EXPECT_EQ(shown(), "555");

        view->DetachData();
        document.DocumentID("777");
        // Detaching ends the updates but does not clear the label: it keeps 555, not 777 and not
        // an empty text.
        EXPECT_EQ(shown(), "555");
    }
}

TEST_F(AnnualViewsTest, InstructionTextsAsWrittenWithOneAmpersandShown) {
    AnnualView z(kZ);
    EXPECT_TRUE(z.Label("lblHowToBack").startsWith("- Calculate your GST on sales (1A)"));
    // text() returns the string as it was set, so an ampersand doubled for display would be seen
    // here and fail.
    EXPECT_TRUE(z.Label("lblHowToBack").contains("Complete 1A & 1B\n- If you have Wine"));
    EXPECT_TRUE(z.Label("lblAnswerReceived").startsWith("You have chosen to pay GST annually."));
    EXPECT_EQ(z.Label("lblQuestionReceived"), "Why have you received this annual GST return?");
    AnnualView p(kP);
    EXPECT_TRUE(p.Label("lblAnswerReceived").startsWith("You have chosen to pay GST instalments."));
    EXPECT_EQ(p.Label("lblDue"),
              "You must return this form and make any payment by the date\n"
              "your income tax return is due to be lodged.");
    AnnualView q(kQ);
    EXPECT_EQ(q.Label("lblQuestionReceived"),
              "Why have you recieved this annual GST\ninformation report?");
    EXPECT_TRUE(
        q.Label("lblHowToInstructions").startsWith("- Complete the boxes (G2, G3, G10 & G11)"));
    // Q has no label for the document ID, which is why the test of that label runs over P, Z and B
    // only.
    EXPECT_EQ(q.view->Control("lblDocID"), nullptr);
}

// A window with the view attached as the main window attaches it: host first, then the statement.
class ShownAnnualViewTest : public testsupport::UiTest {
protected:
    // A failed ASSERT in here only returns from Open; the calling test records the failure but
    // goes on with its next line.
    void Open(const char* progId) {
        statement_ = std::make_unique<viewstest::FixtureStatement>(FixtureOf(progId));
        view_ = static_cast<StatementView*>(CreateView(progId, &window_));
        view_->AttachViewer(&viewer_);
        view_->AttachData(statement_->data());
        // The window has no layout, so it is given the view's size by hand.
        window_.resize(view_->size());
        window_.show();
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    }
    // Members are destroyed in reverse order, so the window and the view in it go before the
    // viewer and the statement they were attached to.
    std::unique_ptr<viewstest::FixtureStatement> statement_;
    viewstest::RecordingViewer viewer_;
    QWidget window_;
    StatementView* view_ = nullptr;
};

// The summary rewrites the caller's "7Z" as the row it shows, and selecting it focuses that row.
TEST_F(ShownAnnualViewTest, Cell7ZIsFoundAndSelectedAs7D) {
    Open(kZ);
    // A variable and not a literal, because the search writes the name of the row it found back
    // into it.
    std::string cell = "7Z";
    EXPECT_EQ(FindPageOfCell(*view_, cell), 2);
    EXPECT_EQ(cell, "7D");
    // The selection works on the active page only, so the page found has to be shown first.
    view_->ViewPage(2);
    SelectCellOnActivePage(*view_, cell);
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(view_->Control("mSummary")->isAncestorOf(focused));
}

TEST_F(ShownAnnualViewTest, AFocusedSummaryControlIsAlignedAtItsPlaceOnTheBackSheet) {
    Open(kP);
    view_->ViewPage(2);
    QWidget* help = view_->Control("mSummary")->findChild<QWidget*>("cmdHelp(0)");
    ASSERT_NE(help, nullptr);
    // A mouse reason leaves the focus on this button, where a Tab reason stands for entering from
    // outside and is routed to a first control.
    help->setFocus(Qt::MouseFocusReason);
    const platform::TwipRect at = PlaceOf(*help);
    // Opening the window and showing the page may have reported other controls already, so only
    // the last entry is compared.
    ASSERT_FALSE(viewer_.aligned.empty());
    // PlaceOf gives the button's place within its section, and 450 and 3150 add the place of the
    // summary on the sheet: a button at 75, 90 is reported at 525, 3240. Height comes before width
    // in the report.
    EXPECT_EQ(viewer_.aligned.back(),
              (std::vector<std::int32_t>{450 + at.left, 3150 + at.top, at.height, at.width}));
}

}  // namespace
