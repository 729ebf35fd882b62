// The shared view procedures on a view of fake pages: which page answers for a cell, the cell
// rewritten on the way, the host asked to scroll, and the printouts started for the view.

#include "views/statements/ViewProcedures.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "data/model/CData.h"
#include "platform/Error.h"
#include "tests/views/reports/ReportTestSupport.h"
#include "tests/views/sections/FixtureStatement.h"
#include "tools/RecordingCanvas.h"
#include "tools/clsCanvas.h"
#include "views/contracts/ISelectable.h"
#include "views/contracts/IView_.h"
#include "views/sections/Placement.h"

namespace {

using namespace Panora93;

// Keeps the cells it was told to select in call order, so a test can compare both which cells
// arrived and how often.
class FakeSection : public ISelectable {
public:
    void SelectCell(const std::string& cell) override { selected.push_back(cell); }
    std::vector<std::string> selected;
};

// Pages of cells, each shown by one section; like the summary, any page showing "7D" answers
// for "7Z" and rewrites the caller's cell.
class FakeView : public IView_ {
public:
    // The ask is logged before the range check, so a page number outside the pages would be
    // recorded too. The cell is rewritten only on a page that shows "7D": asked for "7Z", pages 0
    // and 1 of ThreePages leave it alone and answer null, while page 2 turns it into "7D" and
    // answers with its section.
    ISelectable* Selectable(std::int16_t iPage, std::string& cell) const override {
        asked.push_back(iPage);
        if (iPage < 0 || iPage >= static_cast<int>(pages.size())) return nullptr;
        const std::set<std::string>& shown = pages[static_cast<size_t>(iPage)];
        if (cell == "7Z" && shown.contains("7D")) cell = "7D";
        return shown.contains(cell) ? &sections[static_cast<size_t>(iPage)] : nullptr;
    }
    std::int16_t ActivePage() const override { return active; }
    std::int16_t PageCount() const override { return static_cast<std::int16_t>(pages.size()); }
    std::shared_ptr<Quorvan93::CData> Data() const override { return data; }
    Quorvan93::enumStyle30 Style() const override { return Quorvan93::enS30_A; }

    std::vector<std::set<std::string>> pages;
    // One section per page, found by the page's index, so the pages may not outnumber these three.
    // Mutable because the const Selectable hands out a pointer through which the cell is selected.
    mutable std::vector<FakeSection> sections = std::vector<FakeSection>(3);
    std::int16_t active = 0;
    std::shared_ptr<Quorvan93::CData> data;
    // The pages asked, in order and with repeats; mutable so that the const Selectable can add to
    // it.
    mutable std::vector<std::int16_t> asked;
};

// "G2" stands on pages 0 and 1, so a search from the active page and one from page 0 can give
// different answers; the other cells are on one page each. The statement stays null until a test
// sets it.
FakeView ThreePages(std::int16_t active) {
    FakeView view;
    view.pages = {{"G1", "G2"}, {"G2", "ABN"}, {"W1", "7D", "9"}};
    view.active = active;
    return view;
}

// Checks the order of the asks as well as the answer. A cell that no page shows gives page 0, the
// same number as a hit on page 0, so the result alone does not tell a caller that the cell was
// found.
TEST(FindPageOfCellTest, TheActivePageFirstThenTheFirstPageThatShowsTheCell) {
    const struct {
        std::int16_t active;
        std::string cell;
        std::int16_t page;
        std::vector<std::int16_t> asked;
    } cases[] = {
        {1, "G2", 1, {1}},           // the active page wins
        {2, "G2", 0, {2, 0}},        // then from page 0 up, stopping at the first
        {0, "W1", 2, {0, 0, 1, 2}},  // the active page is asked again in the search
        {1, "XX", 0, {1, 0, 1, 2}},  // no page shows it
        {1, "", 0, {1, 0, 1, 2}},
    };
    for (const auto& c : cases) {
        // A new view for each case, so that its log of asks starts empty.
        FakeView view = ThreePages(c.active);
        // A copy, because the procedure takes the caller's string by reference and may rewrite it,
        // while the case is const.
        std::string cell = c.cell;
        EXPECT_EQ(FindPageOfCell(view, cell), c.page) << c.cell;
        EXPECT_EQ(view.asked, c.asked) << c.cell;
    }
}

// The search starts with "7Z", passes pages 0 and 1, and on page 2 comes back with the cell
// changed to "7D". The selection must then use the changed cell, so the caller has to pass on the
// same string.
TEST(FindPageOfCellTest, ARewrittenCellReachesTheCallerAndTheSelection) {
    FakeView view = ThreePages(0);
    std::string cell = "7Z";
    EXPECT_EQ(FindPageOfCell(view, cell), 2);
    EXPECT_EQ(cell, "7D");
    // The page has to be made active first, since the selection looks at the active page alone.
    view.active = 2;
    SelectCellOnActivePage(view, cell);
    EXPECT_EQ(view.sections[2].selected, std::vector<std::string>{"7D"});
}

TEST(SelectCellOnActivePageTest, OnlyTheActivePageIsAsked) {
    FakeView view = ThreePages(1);
    std::string cell = "ABN";
    SelectCellOnActivePage(view, cell);
    // "W1" is on page 2 while page 1 is active: the one ask finds nothing and no other page is
    // tried, so the second call selects nothing.
    cell = "W1";
    SelectCellOnActivePage(view, cell);
    EXPECT_EQ(view.sections[1].selected, std::vector<std::string>{"ABN"});
    EXPECT_TRUE(view.sections[2].selected.empty());
    EXPECT_EQ(view.asked, (std::vector<std::int16_t>{1, 1}));
}

// Places are given as left, top, width, height. The control's place on the page adds the section's
// corner to its own: 450 + 120 = 570 and 5850 + 75 = 5925. The viewer then gets the height 285
// before the width 1200.
TEST(AlignControlInViewerTest, TheControlsPlaceOnThePageHeightBeforeWidth) {
    QWidget section;
    QWidget control(&section);
    SetPlace(section, {450, 5850, 5865, 5865});
    SetPlace(control, {120, 75, 1200, 285});
    viewstest::RecordingViewer viewer;
    AlignControlInViewer(&viewer, section, control);
    // Without a viewer the call must simply return.
    AlignControlInViewer(nullptr, section, control);
    EXPECT_EQ(viewer.aligned, (std::vector<std::vector<std::int32_t>>{{570, 5925, 285, 1200}}));
}

class ViewPrintoutsTest : public reporttest::ReportTest {};

TEST_F(ViewPrintoutsTest, EachPrintoutAnswersItsCanvasWhenItDrew) {
    FakeView view = ThreePages(0);
    view.data = Read(reporttest::BakeryLines());
    // The last argument of each call asks for a preview, so no printer is needed here.
    const std::shared_ptr<Canvora93::clsCanvas> canvases[] = {
        RunFormPrintout(view, true),
        RunExceptionReport(view, true),
        RunSetupDetails(view, true),
        RunAuditReport(view, false, true),
        RunRecordTransaction(view, true, true),
    };
    for (const auto& canvas : canvases) {
        ASSERT_NE(canvas, nullptr);
        EXPECT_GT(canvas->PageCount(), 0);
    }
}

// A print that cannot start is told with its own cause (here a PDF file's folder that refuses
// it), not as nothing printed; a preview on such a printer draws its pages all the same.
TEST_F(ViewPrintoutsTest, APrintThatCannotStartToldWithItsCauseAnErrorWithoutAStatement) {
    FakeView view = ThreePages(0);
    view.data = Read(reporttest::BakeryLines());
    // The same printer refuses every print below, and its error is what each printout has to pass
    // on unchanged.
    Canvora93::RecordedPrinter refused;
    refused.installed = false;
    refused.failing = true;
    refused.failure = platform::Error(
        platform::kErrPermissionDenied,
        "The file /home/kim/Quorvan.pdf cannot be written: its folder /home/kim may not be "
        "written to.");
    // Stays in scope to the end of the test, so that every printout in the loop gets its output
    // from this factory.
    platform::ScopedService<Canvora93::CanvasOutputFactory> output{
        std::make_unique<Canvora93::RecordingOutputFactory>(refused)};
    // Gives the five printouts one signature, with any further flag fixed, so that the loop can
    // run each as a print and then as a preview.
    const std::function<std::shared_ptr<Canvora93::clsCanvas>(bool)> printouts[] = {
        [&](bool preview) { return RunFormPrintout(view, preview); },
        [&](bool preview) { return RunExceptionReport(view, preview); },
        [&](bool preview) { return RunSetupDetails(view, preview); },
        [&](bool preview) { return RunAuditReport(view, true, preview); },
        [&](bool preview) { return RunRecordTransaction(view, false, preview); },
    };
    for (const auto& printout : printouts) {
        try {
            printout(false);
            // Reached only if the print did not throw. It records a failure without leaving the
            // loop, so the remaining printouts are still tried.
            ADD_FAILURE() << "a print that could not start was not told";
        } catch (const platform::Error& error) {
            // Number and text are both compared, so a general message in place of the printer's
            // own would fail.
            EXPECT_EQ(error.Number(), refused.failure.Number());
            EXPECT_EQ(error.Description(), refused.failure.Description());
        }
        // Runs on the same view right after the refused print, so the failure must not have spoilt
        // the view for the next printout.
        const auto preview = printout(true);
        ASSERT_NE(preview, nullptr);
        EXPECT_GT(preview->PageCount(), 0);
    }

    // From here Data() answers null. Even a preview must then stop with an error, as there is no
    // statement to draw.
    view.data.reset();
    try {
        RunAuditReport(view, true, true);
        ADD_FAILURE() << "printed without a statement";
    } catch (const platform::Error& error) {
        EXPECT_EQ(error.Number(), platform::kErrObjectNotSet);
    }
}

}  // namespace
