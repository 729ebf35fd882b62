// One view at work in a shown window: page sizes, the page of a cell and its selection, pages
// shown, the focus entering and crossing the view, the host scrolled to focused controls and
// lists closed when it scrolls.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <map>
#include <tuple>

#include "controls/BASField93.h"
#include "controls/Tag.h"
#include "data/model/CData.h"
#include "data/model/CHeaderGST.h"
#include "tests/views/sections/FixtureStatement.h"
#include "views/sections/Placement.h"
#include "views/sections/Section.h"
#include "views/statements/StatementView.h"
#include "views/statements/ViewFactory.h"

namespace {

using namespace Panora93;

constexpr const char* kWorksheet = "mCalcSheet";

// A view of the ProgID, not shown, attached to a fixture's statement under a GST option.
struct HiddenView {
    HiddenView(const char* progId, const char* fixture, int option)
        : statement(fixture), view(CreateView(progId, &host)) {
        view->AttachData(statement.data());
        statement.data()->Header_GST()->GSTOption(option);
    }
    viewstest::FixtureStatement statement;
    QWidget host;
    IView* view;
};

// A window with a box before the view and one after it, the view attached to a statement as the
// main window attaches it: host first, then the statement.
class StatementViewTest : public testsupport::UiTest {
protected:
    void Open(const char* progId, const char* fixture) {
        statement_ = std::make_unique<viewstest::FixtureStatement>(fixture);
        auto* layout = new QVBoxLayout(&window_);
        before_ = new QLineEdit(&window_);
        layout->addWidget(before_);
        view_ = static_cast<StatementView*>(CreateView(progId, &window_));
        layout->addWidget(view_);
        after_ = new QLineEdit(&window_);
        layout->addWidget(after_);
        view_->AttachViewer(&viewer_);
        view_->AttachData(statement_->data());
        statement_->data()->Refresh();
        window_.show();
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

    void GSTOption(int option) { statement_->data()->Header_GST()->GSTOption(option); }

    QWidget* Focused() const { return QApplication::focusWidget(); }
    // The section of the view that holds the focus; none when the focus is elsewhere.
    QString FocusedSection() const {
        for (QWidget* widget = Focused(); widget; widget = widget->parentWidget())
            if (dynamic_cast<Section*>(widget) && widget->parentWidget() != nullptr &&
                view_->isAncestorOf(widget))
                return widget->objectName();
        return {};
    }
    // The control of the section that holds the focus (a field's box gives the field).
    QWidget* FocusedControl() const {
        QWidget* widget = Focused();
        while (widget && !dynamic_cast<Section*>(widget->parentWidget()))
            widget = widget->parentWidget();
        return widget;
    }

    std::unique_ptr<viewstest::FixtureStatement> statement_;
    viewstest::RecordingViewer viewer_;
    QWidget window_;
    QLineEdit* before_ = nullptr;
    StatementView* view_ = nullptr;
    QLineEdit* after_ = nullptr;
};

TEST_F(StatementViewTest, PageSizesAsPlacedAndNoneForAPageTheViewLacks) {
    const struct {
        const char* progId;
        const char* fixture;
        int option;
        std::int16_t page;
        PageSize size;
    } cases[] = {
        {"Panora93.BASView93A", "bas-a-quarterly", 1, 0, {12240, 15000}},
        {"Panora93.BASView93A", "bas-a-quarterly", 1, 1, {13290, 12165}},
        {"Panora93.BASView93A", "bas-a-quarterly", 1, 2, {13290, 18465}},
        {"Panora93.BASView93A", "bas-a-quarterly", 3, 0, {13290, 12165}},
        {"Panora93.BASView93A", "bas-a-quarterly", 3, 1, {13290, 18465}},
        {"Panora93.BASView93A", "bas-a-quarterly", 1, 3, {0, 0}},
        {"Panora93.BASView93A", "bas-a-quarterly", 3, 2, {0, 0}},
        {"Panora93.BASView93A", "bas-a-quarterly", 1, -1, {0, 0}},
        {"Panora93.BASView93U", "bas-u-fuel-option3", 3, 1, {13290, 18465}},
        {"Panora93.BASView93C", "bas-c-fbt-wine", 1, 0, {12840, 15000}},
        {"Panora93.BASView93C", "bas-c-fbt-wine", 1, 1, {13290, 14415}},
        {"Panora93.BASView93C", "bas-c-fbt-wine", 1, 2, {13440, 17115}},
        {"Panora93.BASView93Y", "bas-y-fbt-fuel", 1, 2, {13440, 17115}},
        {"Panora93.BASView93G", "bas-g-monthly", 1, 0, {12240, 15000}},
        {"Panora93.BASView93G", "bas-g-monthly", 1, 1, {13290, 14415}},
        {"Panora93.BASView93G", "bas-g-monthly", 1, 2, {13290, 16665}},
        {"Panora93.BASView93G", "bas-g-monthly", 3, 0, {13290, 14415}},
        {"Panora93.BASView93V", "bas-v-monthly-fuel", 3, 1, {13290, 16665}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.progId << " option " << c.option << " page " << c.page);
        EXPECT_EQ(HiddenView(c.progId, c.fixture, c.option).view->PageSize(c.page), c.size);
    }
}

// A section that sizes itself counts as it is now.
TEST_F(StatementViewTest, PageSizeFollowsASectionsOwnSize) {
    Open("Panora93.BASView93A", "bas-a-quarterly");
    SetPlace(*view_->Control("mFooter"), {450, 14925, 12390, 3000});
    EXPECT_EQ(view_->PageSize(2), (PageSize{13290, 17925}));
}

TEST_F(StatementViewTest, PageOfACellTheActivePageFirst) {
    const struct {
        const char* progId;
        const char* fixture;
        int option;
        const char* cell;
        std::int16_t page;
    } cases[] = {
        {"Panora93.BASView93A", "bas-a-quarterly", 1, "W1", 2},
        {"Panora93.BASView93A", "bas-a-quarterly", 3, "W1", 1},
        {"Panora93.BASView93A", "bas-a-quarterly", 1, "F1", 0},  // A has no FBT section
        {"Panora93.BASView93A", "bas-a-quarterly", 1, "MINS", 2},
        {"Panora93.BASView93A", "bas-a-quarterly", 1, "T7", 2},
        {"Panora93.BASView93A", "bas-a-quarterly", 1, "9", 2},
        {"Panora93.BASView93A", "bas-a-quarterly", 3, "9", 1},
        {"Panora93.BASView93A", "bas-a-quarterly", 1, "G22", 1},
        {"Panora93.BASView93A", "bas-a-quarterly", 1, "DIN", 1},
        {"Panora93.BASView93A", "bas-a-quarterly", 1, "G15", 0},
        {"Panora93.BASView93A", "bas-a-quarterly", 1, "7Z", 0},  // A's summary has no 7D
        {"Panora93.BASView93U", "bas-u-fuel-option3", 3, "7Z", 1},
        {"Panora93.BASView93A", "bas-a-quarterly", 1, "XX", 0},
        {"Panora93.BASView93A", "bas-a-quarterly", 1, "", 0},
        {"Panora93.BASView93C", "bas-c-fbt-wine", 1, "W1", 1},
        {"Panora93.BASView93C", "bas-c-fbt-wine", 1, "F1", 2},
        {"Panora93.BASView93Y", "bas-y-fbt-fuel", 3, "F1", 1},
        {"Panora93.BASView93G", "bas-g-monthly", 1, "W1", 2},
        {"Panora93.BASView93G", "bas-g-monthly", 3, "W1", 1},
        {"Panora93.BASView93G", "bas-g-monthly", 1, "F1", 2},
        {"Panora93.BASView93V", "bas-v-monthly-fuel", 1, "MINS", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.progId << " option " << c.option << ' ' << c.cell);
        EXPECT_EQ(HiddenView(c.progId, c.fixture, c.option).view->PageOfCell(c.cell), c.page);
    }
}

// A cell both the worksheet and the front sheet show: the page shown wins, else the first.
TEST_F(StatementViewTest, PageOfACellShownTwiceIsTheActivePageElseTheFirst) {
    Open("Panora93.BASView93G", "bas-g-monthly");
    view_->ViewPage(2);
    EXPECT_EQ(view_->PageOfCell("G2"), 0);
    view_->ViewPage(1);
    EXPECT_EQ(view_->PageOfCell("G2"), 1);
    GSTOption(3);
    EXPECT_EQ(view_->PageOfCell("G2"), 0);
    view_->ViewPage(1);
    EXPECT_EQ(view_->PageOfCell("G2"), 0);
}

// The summary shows 7Z as 7D: the search finds its page and the selection its row.
TEST_F(StatementViewTest, Cell7ZIsSelectedAs7D) {
    Open("Panora93.BASView93U", "bas-u-fuel-option3");
    const std::int16_t page = view_->PageOfCell("7Z");
    EXPECT_EQ(page, 1);
    view_->ViewPage(page);
    view_->SelectCell("7Z");
    EXPECT_EQ(FocusedSection(), "mSummary");
    EXPECT_EQ(Widgora93::Tag(*FocusedControl()), "7D");
}

TEST_F(StatementViewTest, SelectingACellOnlyOnTheActivePage) {
    Open("Panora93.BASView93A", "bas-a-quarterly");
    view_->ViewPage(1);
    before_->setFocus();
    view_->SelectCell("W2");
    EXPECT_EQ(Focused(), before_);

    view_->ViewPage(view_->PageOfCell("W2"));
    view_->SelectCell("W2");
    EXPECT_EQ(FocusedSection(), "mWithholding");
    EXPECT_EQ(Widgora93::Tag(*FocusedControl()), "W2");
}

// A page's sections are made when the page is first shown, with the host and the statement the
// view was given before, and in the page's tab order.
TEST_F(StatementViewTest, APageIsBuiltWhenFirstShownWithTheStatementAttached) {
    Open("Panora93.BASView93A", "bas-a-quarterly");
    EXPECT_EQ(view_->findChild<QWidget*>("mWithholding"), nullptr);
    view_->ViewPage(2);
    auto* withholding = view_->findChild<QWidget*>("mWithholding");
    ASSERT_NE(withholding, nullptr);
    EXPECT_TRUE(withholding->isVisible());
    EXPECT_FALSE(view_->Control("mPage(0)")->isVisible());
    std::map<std::string, QString> shown;
    for (auto* field : withholding->findChildren<Widgora93::BASField93*>())
        shown[field->Cell()] = field->findChild<QLineEdit*>()->text();
    EXPECT_EQ(shown["W1"], "48,000");
    EXPECT_EQ(shown["W2"], "9,600");
    EXPECT_EQ(FocusedSection(), "mWithholding");
    QTest::keyClick(Focused(), Qt::Key_Tab);
    EXPECT_EQ(FocusedSection(), "mWithholding");
}

TEST_F(StatementViewTest, ViewPageShowsOnePageAndFocusesItsFirstSection) {
    Open("Panora93.BASView93A", "bas-a-quarterly");
    view_->ViewPage(2);
    EXPECT_FALSE(view_->Control("mPage(0)")->isVisible());
    EXPECT_TRUE(view_->Control("mPage(1)")->isVisible());
    EXPECT_EQ(view_->ActivePage(), 2);
    EXPECT_EQ(FocusedSection(), "mWithholding");

    // Under GST option 3 the same sheet is page 1.
    GSTOption(3);
    EXPECT_EQ(view_->ActivePage(), 1);
    view_->ViewPage(1);
    EXPECT_TRUE(view_->Control("mPage(1)")->isVisible());
    EXPECT_EQ(view_->ActivePage(), 1);
}

TEST_F(StatementViewTest, UnderOption3TheFirstPageIsTheFrontSheet) {
    Open("Panora93.BASView93U", "bas-u-fuel-option3");
    view_->ViewPage(0);
    EXPECT_FALSE(view_->Control(kWorksheet)->isVisible());
    EXPECT_TRUE(view_->Control("mPage(0)")->isVisible());
    EXPECT_EQ(view_->ActivePage(), 0);
    EXPECT_EQ(FocusedSection(), "mHeader");
    view_->ViewPage(1);
    EXPECT_EQ(FocusedSection(), "mWithholding");
}

TEST_F(StatementViewTest, APageTheViewLacksHidesEveryPageAndFocusesNothing) {
    QWidget host;
    auto* view = static_cast<StatementView*>(CreateView("Panora93.BASView93C", &host));
    host.show();
    view->ViewPage(5);
    for (const char* page : {"mCalcSheet", "mPage(0)", "mPage(1)"})
        EXPECT_FALSE(view->Control(page)->isVisibleTo(view)) << page;
    EXPECT_EQ(view->ActivePage(), 5);
    QWidget* focused = QApplication::focusWidget();
    view->FirstControl();
    view->LastControl();
    EXPECT_EQ(QApplication::focusWidget(), focused);
}

TEST_F(StatementViewTest, TabIntoTheViewGoesToThePagesFirstSectionShiftTabToItsLast) {
    Open("Panora93.BASView93A", "bas-a-quarterly");
    view_->ViewPage(2);
    before_->setFocus();
    QTest::keyClick(before_, Qt::Key_Tab);
    EXPECT_EQ(FocusedSection(), "mWithholding");
    EXPECT_EQ(FocusedControl()->objectName(), "cmdHelp(0)");

    after_->setFocus();
    QTest::keyClick(after_, Qt::Key_Backtab);
    EXPECT_EQ(FocusedSection(), "mFooter");
    // The footer is the last section of the page: past it Tab leaves the view.
    for (int key = 0; key < 20 && FocusedSection() == "mFooter"; ++key)
        QTest::keyClick(Focused(), Qt::Key_Tab);
    EXPECT_EQ(Focused(), after_);
}

TEST_F(StatementViewTest, ShiftTabIntoTheFrontSheetGoesToTheLastGSTOption) {
    Open("Panora93.BASView93A", "bas-a-quarterly");
    view_->ViewPage(1);
    after_->setFocus();
    QTest::keyClick(after_, Qt::Key_Backtab);
    EXPECT_EQ(FocusedSection(), "mGopt3");
}

// The host gives the view the focus after a click on a page tab: it lands on the page's first
// control, not on the view itself.
TEST_F(StatementViewTest, TheFocusGivenToTheViewGoesToThePagesFirstControl) {
    Open("Panora93.BASView93A", "bas-a-quarterly");
    for (const auto& [page, section, control] :
         {std::tuple{1, "mHeader", "txtDocID"}, std::tuple{2, "mWithholding", "cmdHelp(0)"},
          std::tuple{0, kWorksheet, "cmdHelp(0)"}}) {
        view_->ViewPage(static_cast<std::int16_t>(page));
        before_->setFocus(Qt::MouseFocusReason);
        view_->setFocus(Qt::OtherFocusReason);
        EXPECT_EQ(FocusedSection(), section) << page;
        ASSERT_NE(FocusedControl(), nullptr) << page;
        EXPECT_EQ(FocusedControl()->objectName(), control) << page;
    }
}

// On C the back sheet starts with the first instalment option, not with what lies above it.
TEST_F(StatementViewTest, TabIntoTheBackSheetOfCLandsInTheFirstInstalmentOption) {
    Open("Panora93.BASView93C", "bas-c-fbt-wine");
    view_->ViewPage(2);
    before_->setFocus();
    QTest::keyClick(before_, Qt::Key_Tab);
    EXPECT_EQ(FocusedSection(), "mTopt1");
}

// Tab goes from section to section in the sheet's order, not in the order they were designed.
TEST_F(StatementViewTest, TabCrossesTheSectionsInTheSheetsOrder) {
    Open("Panora93.BASView93A", "bas-a-quarterly");
    view_->ViewPage(2);
    static_cast<Section*>(view_->Control("mWithholding"))->LastControl();
    ASSERT_EQ(FocusedSection(), "mWithholding");
    QTest::keyClick(Focused(), Qt::Key_Tab);
    EXPECT_EQ(FocusedSection(), "mTopt1");
}

TEST_F(StatementViewTest, AFocusedControlIsScrolledIntoSightAtItsPlaceOnThePage) {
    Open("Panora93.BASView93A", "bas-a-quarterly");
    view_->ViewPage(2);
    QWidget* help = view_->Control("mWithholding")->findChild<QWidget*>("cmdHelp(1)");
    help->setFocus(Qt::MouseFocusReason);
    const platform::TwipRect at = PlaceOf(*help);
    ASSERT_FALSE(viewer_.aligned.empty());
    EXPECT_EQ(viewer_.aligned.back(),
              (std::vector<std::int32_t>{450 + at.left, 375 + at.top, at.height, at.width}));
}

// The worksheet reports its focused controls by an event of its own.
TEST_F(StatementViewTest, AFocusedWorksheetControlIsScrolledIntoSight) {
    Open("Panora93.BASView93A", "bas-a-quarterly");
    view_->ViewPage(0);
    view_->SelectCell("G10");
    ASSERT_EQ(FocusedSection(), "mCalcSheet");
    const platform::TwipRect at = PlaceOf(*FocusedControl());
    ASSERT_FALSE(viewer_.aligned.empty());
    EXPECT_EQ(viewer_.aligned.back(),
              (std::vector<std::int32_t>{at.left, at.top, at.height, at.width}));
}

TEST_F(StatementViewTest, ScrollingClosesAnOpenReasonList) {
    Open("Panora93.BASView93C", "bas-c-fbt-wine");
    view_->ViewPage(2);
    auto* fbt = static_cast<Section*>(view_->Control("mFBT"));
    fbt->LastControl();
    auto* list = fbt->findChild<QComboBox*>();
    ASSERT_TRUE(list->view()->isVisible());
    view_->NotifyScroll();
    EXPECT_FALSE(list->view()->isVisible());
}

}  // namespace
