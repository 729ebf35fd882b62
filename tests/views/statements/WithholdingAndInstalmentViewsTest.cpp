// The quarterly views D W F X and the instalment views B I N J at work: their pages with and
// without a statement, page sizes, the page of a cell and its selection, the page shown and
// focused, and the focused control scrolled into sight.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <map>

#include "controls/Tag.h"
#include "data/model/CData.h"
#include "data/model/CHeaderGST.h"
#include "tests/views/sections/FixtureStatement.h"
#include "views/sections/Placement.h"
#include "views/sections/Section.h"
#include "views/statements/StatementView.h"
#include "views/statements/ViewFactory.h"
#include "views/statements/ViewProcedures.h"

namespace {

using namespace Panora93;

// The view of the ProgID on a fixture's statement, in a shown window; a GST option of 0 leaves
// the statement's own.
class ViewAtWork {
public:
    ViewAtWork(const char* progId, const char* fixture, int option = 0) : statement_(fixture) {
        view_ = static_cast<StatementView*>(CreateView(progId, &window_));
        view_->AttachViewer(&viewer_);
        view_->AttachData(statement_.data());
        if (option != 0) statement_.data()->Header_GST()->GSTOption(option);
        window_.resize(view_->size());
        window_.show();
        window_.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
    }

    StatementView& view() { return *view_; }
    viewstest::RecordingViewer& viewer() { return viewer_; }
    viewstest::FixtureStatement& statement() { return statement_; }

    // The section of the view that holds the focus; empty when the focus is elsewhere.
    QString FocusedSection() const {
        for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget())
            if (dynamic_cast<Section*>(widget) && view_->isAncestorOf(widget))
                return widget->objectName();
        return {};
    }

private:
    viewstest::FixtureStatement statement_;
    viewstest::RecordingViewer viewer_;
    QWidget window_;
    StatementView* view_ = nullptr;
};

constexpr const char* kD = "Panora93.BASView93D";
constexpr const char* kW = "Panora93.BASView93W";
constexpr const char* kF = "Panora93.BASView93F";
constexpr const char* kX = "Panora93.BASView93X";
constexpr const char* kB = "Panora93.BASView93B";
constexpr const char* kI = "Panora93.BASView93I";
constexpr const char* kN = "Panora93.BASView93N";
constexpr const char* kJ = "Panora93.BASView93J";

const char* FixtureOf(std::string_view progId) {
    static const std::map<std::string_view, const char*> fixtures = {
        {kD, "bas-d-gst-option3"},
        {kW, "bas-w-fuel-first-claim"},
        {kF, "bas-f-derived"},
        {kX, "bas-x-fuel-refund"},
        {kB, "ias-b-instalment-income"},
        {kI, "ias-i-monthly-withholding"},
        {kN, "ias-n-annual-instalment-amount"},
        {kJ, "ias-j-withholding-instalments-fbt"},
    };
    return fixtures.at(progId);
}

class WithholdingAndInstalmentViewsTest : public testsupport::UiTest {};

// The instalment statements have the same pages with and without a statement; an index beyond
// them names nothing on the two-sheet views and the one page on the others.
TEST_F(WithholdingAndInstalmentViewsTest, InstalmentViewsCountAndNameTheirPagesWithoutAStatement) {
    const struct {
        const char* progId;
        std::int16_t count;
        std::vector<std::string> names;  // of the indexes 0 to 2
    } cases[] = {
        {kB, 2, {"Front sheet", "Back sheet", ""}},
        {kJ, 2, {"Front sheet", "Back sheet", ""}},
        {kI, 1, {"Front sheet", "Front sheet", "Front sheet"}},
        {kN, 1, {"Front sheet", "Front sheet", "Front sheet"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progId);
        viewstest::FixtureStatement statement(FixtureOf(c.progId));
        QWidget host;
        IView* view = CreateView(c.progId, &host);
        for (bool attached : {false, true}) {
            if (attached) view->AttachData(statement.data());
            EXPECT_EQ(view->PageCount(), c.count);
            EXPECT_EQ(dynamic_cast<IView_&>(*view).PageCount(), c.count);
            for (std::int16_t page = 0; page < 3; ++page)
                EXPECT_EQ(view->PageName(page), c.names[static_cast<size_t>(page)]) << page;
        }
    }
}

TEST_F(WithholdingAndInstalmentViewsTest, PageSizesAsPlaced) {
    const struct {
        const char* progId;
        int option;
        std::int16_t page;
        PageSize size;
    } cases[] = {
        {kD, 1, 0, {13140, 15000}},
        {kD, 1, 1, {13140, 13215}},
        {kD, 1, 2, {13440, 12465}},
        {kW, 3, 1, {13440, 12465}},
        {kW, 3, 2, {0, 0}},
        {kF, 2, 2, {13440, 13515}},
        {kX, 1, 1, {13140, 13215}},
        {kX, 3, 1, {13440, 13515}},
        // Every page of B, and any index beyond J's, as far as the footer reaches.
        {kB, 0, 0, {13290, 15540}},
        {kB, 0, 1, {13290, 15540}},
        {kB, 0, 7, {13290, 15540}},
        {kJ, 0, 0, {13140, 13965}},
        {kJ, 0, 1, {13290, 15015}},
        {kJ, 0, -1, {13290, 15015}},
        {kI, 0, 0, {13140, 12990}},
        {kI, 0, 3, {13140, 12990}},
        {kN, 0, 0, {13290, 14340}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.progId << " option " << c.option << " page " << c.page);
        ViewAtWork at(c.progId, FixtureOf(c.progId), c.option);
        EXPECT_EQ(at.view().PageSize(c.page), c.size);
    }
}

TEST_F(WithholdingAndInstalmentViewsTest, PageOfACell) {
    const struct {
        const char* progId;
        int option;
        const char* cell;
        std::int16_t page;
    } cases[] = {
        {kF, 1, "W3", 2},  {kF, 3, "W3", 1},  {kX, 1, "W3", 2},   {kD, 1, "W3", 0},
        {kW, 1, "W3", 0},  {kW, 1, "7D", 2},  {kX, 3, "7D", 1},   {kD, 1, "7D", 0},
        {kF, 1, "7D", 0},  {kD, 1, "G22", 1}, {kD, 1, "MINS", 2}, {kD, 1, "9", 2},
        {kD, 1, "DIN", 1}, {kF, 3, "DIN", 0}, {kB, 0, "T7", 0},   {kB, 0, "T8", 1},
        {kB, 0, "T4", 1},  {kJ, 0, "F1", 1},  {kJ, 0, "W1", 0},   {kJ, 0, "T4", 0},
        {kN, 0, "5A", 0},  {kI, 0, "W1", 0},  {kI, 0, "XX", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.progId << " option " << c.option << ' ' << c.cell);
        ViewAtWork at(c.progId, FixtureOf(c.progId), c.option);
        EXPECT_EQ(at.view().PageOfCell(c.cell), c.page);
    }
}

// The caller's cell is rewritten on the way: the summary shows 7Z's amount on row 7D.
TEST_F(WithholdingAndInstalmentViewsTest, SeventhZBecomesSeventhDOnTheWayToItsRow) {
    ViewAtWork at(kX, FixtureOf(kX), 1);
    std::string cell = "7Z";
    EXPECT_EQ(FindPageOfCell(at.view(), cell), 2);
    EXPECT_EQ(cell, "7D");
    at.view().ViewPage(2);
    cell = "7Z";
    SelectCellOnActivePage(at.view(), cell);
    EXPECT_EQ(cell, "7D");
    EXPECT_EQ(at.FocusedSection(), "mSummary");
    EXPECT_EQ(Widgora93::Tag(*QApplication::focusWidget()), "7D");
}

TEST_F(WithholdingAndInstalmentViewsTest, ViewPageShowsThePageAndFocusesItsFirstSection) {
    const struct {
        const char* progId;
        std::int16_t page;
        const char* shown;  // the panel shown; empty for a view of one page
        const char* focused;
        std::int16_t active;
    } cases[] = {
        {kD, 2, "mPage(1)", "mFooter", 2},
        {kW, 1, "mPage(0)", "mHeader", 1},
        {kF, 2, "mPage(1)", "mWithholding", 2},
        {kX, 0, "mCalcSheet", "mCalcSheet", 0},
        {kB, 1, "mPage(1)", "mTopt1V", 1},
        {kB, 0, "mPage(0)", "mHeader", 0},
        // Beyond B's and J's pages the back sheet shows, and the index is kept.
        {kB, 2, "mPage(1)", "mTopt1V", 2},
        {kJ, 1, "mPage(1)", "mFBT", 1},
        {kJ, 0, "mPage(0)", "mHeader", 0},
        // I and N have their one page whatever the index.
        {kI, 1, "", "mHeader", 0},
        {kN, 4, "", "mHeader", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.progId << " page " << c.page);
        ViewAtWork at(c.progId, FixtureOf(c.progId), 1);
        at.view().ViewPage(c.page);
        for (const char* page : {"mCalcSheet", "mPage(0)", "mPage(1)"}) {
            if (QWidget* container = at.view().Control(page)) {
                EXPECT_EQ(container->isVisible(), std::string_view(page) == c.shown) << page;
            }
        }
        EXPECT_EQ(at.FocusedSection(), c.focused);
        EXPECT_EQ(at.view().ActivePage(), c.active);
    }
}

TEST_F(WithholdingAndInstalmentViewsTest, SelectingACellFocusesItInTheFirstSectionThatShowsIt) {
    const struct {
        const char* progId;
        std::int16_t page;
        const char* cell;
        const char* section;  // empty: nothing on the page shows it
    } cases[] = {
        {kB, 1, "T4", "mTopt1V"}, {kN, 0, "5A", "mPayment"},     {kI, 0, "9", "mWithholding"},
        {kJ, 1, "F1", "mFBT"},    {kF, 2, "W3", "mWithholding"}, {kD, 2, "W3", ""},
        {kB, 2, "T4", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.progId << ' ' << c.cell);
        ViewAtWork at(c.progId, FixtureOf(c.progId), 1);
        at.view().ViewPage(c.page);
        QWidget* before = QApplication::focusWidget();
        at.view().SelectCell(c.cell);
        if (*c.section == '\0') {
            EXPECT_EQ(QApplication::focusWidget(), before);
            continue;
        }
        EXPECT_EQ(at.FocusedSection(), c.section);
        EXPECT_EQ(Widgora93::Tag(*QApplication::focusWidget()), c.cell);
    }
}

// The host scrolls to the focused control at its place on the page: the section's place there
// and the control's in the section.
TEST_F(WithholdingAndInstalmentViewsTest, AFocusedSummaryControlIsAlignedAtItsPlaceOnThePage) {
    const struct {
        const char* progId;
        int left;
        int top;
    } cases[] = {{kD, 460, 5175}, {kW, 450, 3975}, {kF, 450, 4950}, {kX, 450, 4830}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progId);
        ViewAtWork at(c.progId, FixtureOf(c.progId), 1);
        at.view().ViewPage(2);
        QWidget* help = at.view().Control("mSummary")->findChild<QWidget*>("cmdHelp(0)");
        ASSERT_NE(help, nullptr);
        help->setFocus(Qt::MouseFocusReason);
        const platform::TwipRect place = PlaceOf(*help);
        ASSERT_FALSE(at.viewer().aligned.empty());
        EXPECT_EQ(at.viewer().aligned.back(),
                  (std::vector<std::int32_t>{c.left + place.left, c.top + place.top, place.height,
                                             place.width}));
    }
}

}  // namespace
