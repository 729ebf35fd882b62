// The statement's headers come before Qt's.
#include "data/model/CData.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QScrollBar>
#include <QTest>
#include <fstream>

#include "app/preview/PreviewPage.h"
#include "app/preview/PreviewScroll.h"
#include "app/preview/frmPreview.h"
#include "platform/PrintDialog.h"
#include "platform/PrinterService.h"
#include "platform/Regional.h"
#include "platform/qt/Twips.h"
#include "tests/app/RecordingChildHost.h"
#include "tests/app/WindowTestStatement.h"
#include "tests/app/X11Keys.h"
#include "tests/app/preview/PrintoutView.h"
#include "tests/support/UiTest.h"
#include "tests/support/X11.h"
#include "tools/QtCanvasOutput.h"
#include "tools/RecordingCanvas.h"

namespace {

using Quorvan::frmPreview;
using Outcome = apptest::PrintoutView::Outcome;

// Stands in for the print dialog. Each call is logged as "title|printer" before the outcome is
// decided, so a dialog that fails still counts as asked. With no answer set it returns no value,
// which the preview takes as a cancel.
class ScriptedChoice : public platform::PrintDialog {
public:
    std::optional<std::string> Show(const platform::PrintDialogRequest& request) override {
        asked.push_back(request.title + "|" + request.printer);
        if (fails) throw platform::Error(5);
        return answer;
    }

    std::optional<std::string> answer;
    bool fails = false;
    std::vector<std::string> asked;
};

// Every canvas prints into a PDF file of its own, as a PDF printer does, and remembers which
// printer was the program's when it was made.
class PdfPrinterFactory : public Canvora93::CanvasOutputFactory {
public:
    explicit PdfPrinterFactory(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::shared_ptr<Canvora93::CanvasOutput> NewOutput() override {
        // Read at the moment the output is made, so the entry proves that the chosen printer was
        // already the program's default when the print's canvas was created, and not only later.
        printers.push_back(platform::CurrentPrinters().DefaultPrinter());
        // The size is read before the new entry goes in, so the files are named job1.pdf, job2.pdf
        // and so on.
        files.push_back(folder_ / ("job" + std::to_string(files.size() + 1) + ".pdf"));
        return std::make_shared<Canvora93::QtCanvasOutput>(files.back());
    }

    std::vector<std::string> printers;
    std::vector<std::filesystem::path> files;

private:
    std::filesystem::path folder_;
};

// Reads at most the given number of bytes and cuts the result to what was there: 3 bytes in the
// file for a length of 5 give a string of 3, and a file that cannot be opened gives an empty one.
std::string Head(const std::filesystem::path& file, size_t length) {
    std::ifstream in(file, std::ios::binary);
    std::string head(length, '\0');
    in.read(head.data(), static_cast<std::streamsize>(length));
    return head.substr(0, static_cast<size_t>(in.gcount()));
}

// The pointer the user interface showed when the watched window was shown.
class PointerAtShow : public QObject {
public:
    explicit PointerAtShow(const platform::Ui& ui) : ui_(ui) {}
    // Stays at -1 when no show event came, so a window that was not shown cannot pass for one
    // shown with some pointer.
    int pointer = -1;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) pointer = ui_.Pointer();
        // Returning false lets the event travel on to the window; the filter only looks, and it
        // does so before the window handles the event.
        return false;
    }

private:
    const platform::Ui& ui_;
};

// Holds the statement, the view over it, the replaced services and the preview window. The window
// is declared last and so is destroyed first, while the host, view and services it works with are
// still alive. A test may replace a service again with a local ScopedService before its first call
// of Window().
class PreviewTest : public testsupport::UiTest {
protected:
    // Builds the window on first use and returns the same one afterwards. The raw pointer to the
    // scripted dialog is kept before ownership passes to the window, so it is valid only as long
    // as the window lives.
    frmPreview& Window() {
        if (!window_) {
            auto choice = std::make_unique<ScriptedChoice>();
            choice_ = choice.get();
            host_.view = &view;
            window_ = std::make_unique<frmPreview>(nullptr, host_, std::move(choice));
        }
        return *window_;
    }
    // Shortcuts reach an active window only.
    void Activate() {
        Window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    }
    ScriptedChoice& choice() {
        // Makes sure the window exists, as the dialog is created along with it; without this call
        // the pointer would still be null.
        Window();
        return *choice_;
    }
    // Each page must start exactly where the one before ends, with the same left edge: pages of
    // height h lie at 0, h, 2h and so on, all shifted alike when scrolled. With a single page
    // there is nothing to compare.
    void ExpectStacked() {
        const auto& pages = Window().Pages();
        for (size_t i = 1; i < pages.size(); ++i) {
            EXPECT_EQ(pages[i]->Place().top,
                      pages[i - 1]->Place().top + pages[i - 1]->Place().height)
                << "page " << i + 1;
            EXPECT_EQ(pages[i]->Place().left, pages[i - 1]->Place().left);
        }
    }
    std::string DefaultPrinter() { return platform::CurrentPrinters().DefaultPrinter(); }
    apptest::RecordingChildHost& host() { return host_; }

    testsupport::TempFolder folder;
    // The statement must be long enough for an exception report of three pages or more, which the
    // first test asserts and the scrolling tests need to have something to scroll.
    apptest::WindowTestStatement statement{"reports/wholesale-many-unlinked.txt"};
    apptest::PrintoutView view{statement.data()};
    platform::ScopedService<platform::PrinterService> printers{
        std::make_unique<platform::FixedPrinterService>(
            std::vector<std::string>{"Office Laser", "PDF Writer"}, "Office Laser")};
    platform::ScopedService<Canvora93::CanvasOutputFactory> output{
        std::make_unique<Canvora93::RecordingOutputFactory>()};

private:
    apptest::RecordingChildHost host_;
    ScriptedChoice* choice_ = nullptr;
    std::unique_ptr<frmPreview> window_;
};

TEST_F(PreviewTest, ShowsThePagesOneUnderTheOther) {
    EXPECT_TRUE(Window().PrintException(true));

    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Window().CurrentReport(), frmPreview::kException);
    EXPECT_EQ(Window().HelpTopic(), 130);
    EXPECT_EQ(view.requests, std::vector<std::string>{"exceptions preview"});
    ASSERT_GE(Window().PageCount(), 3);
    EXPECT_EQ(static_cast<int>(Window().Pages().size()), Window().PageCount());
    EXPECT_EQ(Window().Pages()[0]->Place().top, 0);
    EXPECT_GT(Window().Pages()[0]->Place().height, 0);
    ExpectStacked();
    EXPECT_TRUE(ui().boxes.empty());
}

// The pages of a long report take a while to take in after it is drawn: the hourglass shows
// from the request until the window shows them, and the arrow is back after.
TEST_F(PreviewTest, TheHourglassShowsFromTheRequestUntilThePagesAreShown) {
    PointerAtShow seen(ui());
    Window().installEventFilter(&seen);
    // Cleared after the window was built, so that only pointer changes made by the request itself
    // are judged.
    ui().pointerHistory.clear();
    EXPECT_TRUE(Window().PrintAudit(true, true));
    Window().removeEventFilter(&seen);

    EXPECT_EQ(seen.pointer, platform::kPointerHourglass);
    ASSERT_GE(ui().pointerHistory.size(), 2u);
    // Every change but the last must be the hourglass. Nested steps may set it again, but an arrow
    // in between would make the pointer flicker before the pages are there.
    for (size_t i = 0; i + 1 < ui().pointerHistory.size(); ++i)
        EXPECT_EQ(ui().pointerHistory[i], platform::kPointerHourglass) << "change " << i;
    EXPECT_EQ(ui().Pointer(), platform::kPointerDefault);
}

TEST_F(PreviewTest, ScrollingMovesEveryPageByTwentyPixelsAStep) {
    Window().PrintException(true);
    QScrollBar& bar = Window().VScroll();
    const auto& first = Window().Pages()[0]->Place();
    const int container = platform::PlaceOf(*Window().findChild<QWidget*>("fraContainer")).height;
    // A step is 300 twips, which is 20 pixels at 15 twips to the pixel. The bar's end is the part
    // of the stacked pages that does not fit into the frame, counted in such steps.
    EXPECT_EQ(bar.maximum(),
              platform::ToLong((first.height * Window().PageCount() - container) / 300.0));
    EXPECT_GT(Window().HScroll().maximum(), 0) << "the page is wider than the designed area";

    bar.setValue(1);
    EXPECT_EQ(Window().Pages()[0]->geometry().top(), -20);
    ExpectStacked();

    Activate();
    QTest::keyClick(&Window(), Qt::Key_PageDown);
    // The minimum covers a printout whose end is less than a page step away. Page Up then leads
    // back to 1, or to 0 if the bar had stopped at its end, so one Up reaches 0 in both cases.
    EXPECT_EQ(bar.value(), std::min(1 + bar.pageStep(), bar.maximum()));
    QTest::keyClick(&Window(), Qt::Key_PageUp);
    QTest::keyClick(&Window(), Qt::Key_Up);
    EXPECT_EQ(bar.value(), 0);
    QTest::keyClick(&Window(), Qt::Key_Up);
    EXPECT_EQ(bar.value(), 0) << "not beyond the top";
    QTest::keyClick(&Window(), Qt::Key_Down);
    EXPECT_EQ(bar.value(), 1);

    // The window becomes taller than all pages together and wider than one, so both bars must lose
    // their range.
    Window().resize(platform::TwipsToPixels(14000), platform::TwipsToPixels(60000));
    EXPECT_EQ(Window().HScroll().maximum(), 0) << "a page narrower than the area";
    EXPECT_EQ(bar.maximum(), 0) << "a printout shorter than the frame";
}

// The wheel rolled over a page, as the X server sends it, scrolls the pages as the bar does.
class PreviewWheelOnX11 : public PreviewTest {};

TEST_F(PreviewWheelOnX11, WheelOverThePageScrollsIt) {
    QUORVAN_NEEDS_X11();
    if (!apptest::XdotoolInstalled()) GTEST_SKIP() << "xdotool is not installed";
    Window().PrintException(true);
    Window().move(0, 0);
    Activate();
    QScrollBar& bar = Window().VScroll();
    ASSERT_GT(bar.maximum(), 0);
    // The middle of the frame lies on the first page.
    QWidget& frame = *Window().findChild<QWidget*>("fraContainer");
    // X11 reports the wheel as mouse buttons: 5 rolls down and 4 rolls up.
    ASSERT_TRUE(apptest::ClickOnX11(frame, 5));
    // The event comes from the X server in its own time, so the test waits up to five seconds for
    // the bar to move instead of reading it at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar.value() > 0; }, 5000));
    // How many steps one notch makes is left open; only the tie of 20 pixels to each step is
    // checked.
    EXPECT_EQ(Window().Pages()[0]->geometry().top(), -20 * bar.value());
    ASSERT_TRUE(apptest::ClickOnX11(frame, 4));
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.value() == 0; }, 5000)) << bar.value();
}

TEST(PreviewScrollRangesTest, RoundsEachReachToTheNearestStepHalvesToEven) {
    struct Case {
        Quorvan::PreviewExtent extent;
        Quorvan::PreviewScrollRanges ranges;
    };
    // Second row: two pages of 3000 make 6000, less the frame's 5250 leaves 750, or 2.5 steps,
    // which rounds to 2; across, 8000 less 7250 is 750 again and gives 2. In the row with no pages
    // the width of 12000 exceeds 9000, yet the bar gets no range. The row of zeros shows that both
    // page steps stay at 1 when there is nothing to scroll.
    const std::vector<Case> cases{
        // 450 twips below the frame are 1.5 steps, 750 are 2.5, a frame of 5550 is 18.5 and
        // one of 5250 17.5: each rounds to the even neighbour.
        {{8000, 3000, 2, 5550, 9000}, {2, 18, 0, 1}},
        {{8000, 3000, 2, 5250, 7250}, {2, 18, 2, 1}},
        // The horizontal bar pages by one page's share of the vertical reach.
        {{8000, 6900, 1, 6000, 9000}, {3, 20, 0, 3}},
        {{8000, 3000, 1, 6000, 9000}, {0, 20, 0, 1}},
        {{12000, 3000, 0, 6000, 9000}, {0, 20, 0, 1}},
        {{0, 0, 0, 0, 0}, {0, 1, 0, 1}},
    };
    for (const auto& c : cases) {
        const auto ranges = Quorvan::ScrollRangesFor(c.extent);
        EXPECT_EQ(ranges.verticalMaximum, c.ranges.verticalMaximum);
        EXPECT_EQ(ranges.verticalLargeChange, c.ranges.verticalLargeChange);
        EXPECT_EQ(ranges.horizontalMaximum, c.ranges.horizontalMaximum);
        EXPECT_EQ(ranges.horizontalLargeChange, c.ranges.horizontalLargeChange);
    }
}

TEST_F(PreviewTest, AsksBeforeReplacingTheShownPrintout) {
    EXPECT_FALSE(Window().HasReport()) << "nothing shown: no question";
    EXPECT_TRUE(ui().boxes.empty());

    Window().PrintBASForm(true);
    const size_t pages = Window().Pages().size();
    ui().Script({platform::MsgAnswer::No});
    // The result tells whether the shown report stays. True after No means the caller must not
    // draw a new one; after Yes the preview is closed and the result is false, which clears the
    // way.
    EXPECT_TRUE(Window().HasReport());
    ASSERT_EQ(ui().boxes.size(), 1u);
    EXPECT_EQ(ui().boxes[0].request.text,
              "A report is already being viewed. Are you sure you wish to generate the new "
              "report?");
    EXPECT_EQ(ui().boxes[0].request.buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(Window().CurrentReport(), frmPreview::kBASForm);
    EXPECT_EQ(Window().HelpTopic(), 137);
    EXPECT_EQ(Window().Pages().size(), pages);
    EXPECT_TRUE(Window().isVisible());

    ui().Script({platform::MsgAnswer::Yes});
    EXPECT_FALSE(Window().HasReport());
    EXPECT_FALSE(Window().isVisible());
    EXPECT_EQ(Window().CurrentReport(), frmPreview::kNoReport);
    EXPECT_EQ(view.requests.size(), 1u) << "nothing new was drawn";
}

TEST_F(PreviewTest, PrintingRepeatsThePrintoutPreviewedWithItsChoices) {
    struct Case {
        std::function<void(frmPreview&)> preview;
        std::string printed;
        int topic;
    };
    // The window's members take the preview flag first and the choice second, the reverse of the
    // view's. PrintJournal(true, false) is thus a preview without the contra account, and its
    // print has to be "voucher print". The two audit forms differ in their help topic as well.
    const std::vector<Case> cases{
        {[](frmPreview& w) { w.PrintJournal(true, true); }, "voucher-contra print", 115},
        {[](frmPreview& w) { w.PrintJournal(true, false); }, "voucher print", 115},
        {[](frmPreview& w) { w.PrintAudit(true, true); }, "audit-detail print", 125},
        {[](frmPreview& w) { w.PrintAudit(true, false); }, "audit-summary print", 120},
        {[](frmPreview& w) { w.PrintBASForm(true); }, "form print", 137},
        {[](frmPreview& w) { w.PrintSetupDetails(true); }, "setup print", 136},
    };
    choice().answer = "PDF Writer";
    for (const auto& c : cases) {
        // Emptied for each case, so that entry 0 is the preview and entry 1 the print made from
        // it.
        view.requests.clear();
        c.preview(Window());
        EXPECT_EQ(Window().HelpTopic(), c.topic) << c.printed;
        Window().PrintCommand();
        ASSERT_EQ(view.requests.size(), 2u);
        EXPECT_EQ(view.requests[1], c.printed);
        EXPECT_FALSE(Window().isVisible()) << "printed: the preview is closed";
    }
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(PreviewTest, PrintsToTheChosenPdfPrinterAndPutsTheProgramsPrinterBack) {
    auto factory = std::make_unique<PdfPrinterFactory>(folder.path());
    // The reference is taken before the factory is moved into the service, which owns it from then
    // on; it may be used while pdfOutput is in scope.
    PdfPrinterFactory& pdf = *factory;
    platform::ScopedService<Canvora93::CanvasOutputFactory> pdfOutput(std::move(factory));
    choice().answer = "PDF Writer";

    Window().PrintSetupDetails(true);
    Window().PrintCommand();

    EXPECT_EQ(choice().asked, std::vector<std::string>{"Print...|Office Laser"});
    EXPECT_EQ(pdf.printers, (std::vector<std::string>{"Office Laser", "PDF Writer"}))
        << "the preview drew for the program's printer, the print went to the chosen one";
    // The preview wrote job1.pdf and the print job2.pdf, so the last file is the print. A PDF file
    // begins with these five characters.
    EXPECT_EQ(Head(pdf.files.back(), 5), "%PDF-");
    EXPECT_EQ(DefaultPrinter(), "Office Laser");
    EXPECT_FALSE(Window().isVisible());
    EXPECT_EQ(Window().CurrentReport(), frmPreview::kNoReport);
    EXPECT_TRUE(ui().boxes.empty());
}

// Without a printer the print becomes a PDF file, and the user learns where it is.
TEST_F(PreviewTest, APrintWithoutAPrinterSaysWhereItsFileIs) {
    Canvora93::RecordedPrinter noPrinter;
    noPrinter.installed = false;
    noPrinter.printFile = (folder.path() / "Quorvan 2026-12-14 10-00-00.pdf").string();
    // Both services are replaced before the first call of choice() builds the window, so the
    // preview meets a program without printers from the start.
    platform::ScopedService<platform::PrinterService> none{
        std::make_unique<platform::FixedPrinterService>(std::vector<std::string>{}, "")};
    platform::ScopedService<Canvora93::CanvasOutputFactory> pdf{
        std::make_unique<Canvora93::RecordingOutputFactory>(noPrinter)};
    choice().answer = "";  // the PDF file the dialog offers

    Window().PrintBASForm(true);
    EXPECT_TRUE(ui().boxes.empty()) << "a preview writes no file";
    Window().PrintCommand();

    EXPECT_EQ(OnlyBoxText(), "No printer is installed. The printout was written to the file:\r\n" +
                                 noPrinter.printFile);
    EXPECT_FALSE(Window().isVisible());
}

// Print starts where the main window's commands start: a figure being typed is finished
// first, and when the user stays in its field nothing is printed, no printer asked for.
TEST_F(PreviewTest, PrintStartsAtTheMainWindowsGuard) {
    choice().answer = "PDF Writer";
    Window().PrintBASForm(true);
    host().commandsGoOn = false;
    Window().PrintCommand();
    // The start is counted even when the host refuses it, which shows that the guard was asked and
    // not passed over; the second, allowed print brings the count to 2.
    EXPECT_EQ(host().commandStarts, 1);
    EXPECT_TRUE(choice().asked.empty());
    EXPECT_EQ(view.requests, std::vector<std::string>{"form preview"});
    EXPECT_TRUE(Window().isVisible());

    host().commandsGoOn = true;
    Window().PrintCommand();
    EXPECT_EQ(host().commandStarts, 2);
    EXPECT_EQ(view.requests, (std::vector<std::string>{"form preview", "form print"}));
}

TEST_F(PreviewTest, CancelOrAFailedDialogPrintsNothingAndKeepsThePreview) {
    Window().PrintBASForm(true);
    // No answer has been set yet, so the scripted dialog returns no value.
    Window().PrintCommand();  // cancelled
    EXPECT_TRUE(ui().boxes.empty());

    choice().fails = true;
    Window().PrintCommand();
    // The message names the class and method in which the failure was caught, and the test relies
    // on that part of the text alone.
    EXPECT_NE(OnlyBoxText().find("frmPreview:SelectPrinter"), std::string::npos);

    // The preview is the only request in both cases: the printer is chosen before anything is
    // drawn for printing.
    EXPECT_EQ(view.requests, std::vector<std::string>{"form preview"});
    EXPECT_TRUE(Window().isVisible());
    EXPECT_EQ(Window().CurrentReport(), frmPreview::kBASForm);
    EXPECT_EQ(DefaultPrinter(), "Office Laser");
}

TEST_F(PreviewTest, APrintThatFailedIsReportedAndKeepsThePreview) {
    choice().answer = "PDF Writer";
    // A view that returns no canvas and one that throws must end alike for the user: one message,
    // the preview still open and the program's printer restored, also when an exception cuts the
    // print short.
    for (Outcome outcome : {Outcome::Nothing, Outcome::Fails}) {
        ui().boxes.clear();
        view.printOutcome = outcome;
        Window().PrintAudit(true, false);
        Window().PrintCommand();

        EXPECT_NE(OnlyBoxText().find("frmPreview:PrintAudit"), std::string::npos);
        EXPECT_TRUE(Window().isVisible());
        EXPECT_EQ(Window().CurrentReport(), frmPreview::kAudit);
        EXPECT_GE(Window().PageCount(), 1);
        EXPECT_EQ(DefaultPrinter(), "Office Laser") << "the program's printer is back";
    }
}

TEST_F(PreviewTest, APrintoutThatDrewNothingLeavesNoPageOfTheOneBefore) {
    Window().PrintBASForm(true);
    ASSERT_TRUE(Window().Pages()[0]->HasPicture());

    view.previewOutcome = Outcome::Nothing;
    // Asks as the main window would before a new report. The boxes are emptied next, so that a
    // question raised here is not mistaken for the error message.
    Window().HasReport();
    ui().boxes.clear();
    EXPECT_FALSE(Window().PrintException(true));
    EXPECT_NE(OnlyBoxText().find("frmPreview:LoadPages"), std::string::npos);
    // One page object remains although the printout has none: Pages() keeps its first page as an
    // empty sheet, while PageCount() counts pages of the printout. Code that loops over Pages()
    // must not take its size for the printout's length.
    EXPECT_EQ(Window().Pages().size(), 1u);
    EXPECT_FALSE(Window().Pages()[0]->HasPicture());
    EXPECT_EQ(Window().PageCount(), 0);
    EXPECT_EQ(Window().VScroll().maximum(), 0);
    EXPECT_EQ(Window().HScroll().maximum(), 0);

    ui().boxes.clear();
    view.previewOutcome = Outcome::Fails;
    Window().HasReport();
    ui().boxes.clear();
    EXPECT_FALSE(Window().PrintSetupDetails(true));
    // Here the view throws, so the error is reported by the print member itself; the missing
    // canvas above was noticed only in LoadPages. After a throw the window is hidden and no report
    // is current.
    EXPECT_NE(OnlyBoxText().find("frmPreview:PrintSetupDetails"), std::string::npos);
    EXPECT_FALSE(Window().isVisible());
    EXPECT_EQ(Window().CurrentReport(), frmPreview::kNoReport);
    EXPECT_FALSE(Window().Pages()[0]->HasPicture());
}

TEST_F(PreviewTest, ClosingDropsThePagesAndTheNextPrintoutStartsAtTheTopLeft) {
    // Escape, the window's own close and the Close button must all clean up in the same way, so
    // each is run on a fresh printout.
    for (auto close : std::vector<std::function<void(frmPreview&)>>{
             [](frmPreview& w) { QTest::keyClick(&w, Qt::Key_Escape); },
             [](frmPreview& w) { w.close(); },
             [](frmPreview& w) {
                 QTest::mouseClick(w.findChild<QWidget*>("cmdClose"), Qt::LeftButton);
             }}) {
        Window().PrintException(true);
        // Both bars are moved off zero, or a position left over from the closed printout would go
        // unnoticed in the checks after the loop.
        Window().VScroll().setValue(3);
        Window().HScroll().setValue(2);
        // Escape is handled as a shortcut and would not arrive in a window that is not active.
        Activate();
        close(Window());
        EXPECT_FALSE(Window().isVisible());
        EXPECT_EQ(Window().Pages().size(), 1u);
        EXPECT_EQ(Window().CurrentReport(), frmPreview::kNoReport);
    }
    Window().PrintException(true);
    EXPECT_EQ(Window().VScroll().value(), 0);
    EXPECT_EQ(Window().HScroll().value(), 0);
    EXPECT_EQ(Window().Pages()[0]->Place().top, 0);
    EXPECT_EQ(Window().Pages()[0]->Place().left, 0);

    Activate();
    QTest::keyClick(&Window(), Qt::Key_F1);
    // F1 opens the topic of the report shown, here 130 for the exception report, and it is the
    // only help request of the whole test.
    EXPECT_EQ(ui().helpTopics, std::vector<int>{130});
}

}  // namespace
