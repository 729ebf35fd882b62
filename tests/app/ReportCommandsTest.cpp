// Every report command of the main window, from the menu and from the buttons, asks the view for
// its own printout and shows it in the preview.
#include <string>

#include "app/preview/frmPreview.h"
#include "tests/app/WiredMainWindowTest.h"

namespace apptest {
namespace {

using platform::MsgAnswer;
using Report = Quorvan::frmPreview::ReportType;

TEST_F(MainWindowWiringTest, EachReportCommandShowsItsOwnReport) {
    testsupport::FakeView* shown = nullptr;
    wiring.makeView = [&](QWidget* parent) {
        shown = new testsupport::FakeView(parent, 2, {11400, 16000});
        return shown;
    };
    window->SetData(Read(ExampleFile()));
    ASSERT_NE(shown, nullptr);

    struct Case {
        const char* control;
        bool menu;
        const char* printout;
        Report report;
    };
    const Case cases[] = {
        {"mnuBASForm", true, "BAS form", Report::kBASForm},
        {"mnuJournal", true, "journal", Report::kJournal},
        {"mnuAuditReportS", true, "audit summary", Report::kAudit},
        {"mnuAuditReportD", true, "audit detailed", Report::kAudit},
        {"mnuExceptionReport", true, "exception", Report::kException},
        {"mnuSetupDetails", true, "setup details", Report::kSetupDetails},
        {"cmdPrint", false, "BAS form", Report::kBASForm},
        {"cmdJournal", false, "journal", Report::kJournal},
    };
    for (const Case& c : cases) {
        shown->printouts.clear();
        // No to the offer of the error list and to the journal's question.
        ui().Script({MsgAnswer::No, MsgAnswer::No});
        if (c.menu)
            window->MenuItem(c.control)->trigger();
        else
            window->Button(c.control)->click();
        EXPECT_EQ(shown->printouts, std::vector<std::string>{c.printout}) << c.control;
        ASSERT_NE(wiring.Preview(), nullptr) << c.control;
        EXPECT_EQ(wiring.Preview()->CurrentReport(), c.report) << c.control;
        wiring.Preview()->Close();
    }
}

}  // namespace
}  // namespace apptest
