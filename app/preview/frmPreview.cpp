#include "app/preview/frmPreview.h"

#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <algorithm>
#include <optional>

#include "app/ButtonPictures.h"
#include "app/ChildWindowHost.h"
#include "app/WindowParts.h"
#include "app/preview/PreviewLayout.h"
#include "app/preview/PreviewPage.h"
#include "app/preview/PreviewScroll.h"
#include "controls/BASBack.h"
#include "controls/WheelScroll.h"
#include "platform/ErrorBox.h"
#include "platform/PrinterService.h"
#include "platform/Ui.h"
#include "platform/qt/QtPrintDialog.h"
#include "tools/clsCanvas.h"
#include "tools/clsPrinters.h"
#include "views/contracts/IView.h"

namespace Quorvan {

namespace {

using platform::ControlRow;
using platform::TwipRect;
using namespace PreviewDesign;

// Help topics of the printouts.
constexpr int kJournalTopic = 115;
constexpr int kBASFormTopic = 137;
constexpr int kAuditDetailTopic = 125;
constexpr int kAuditSummaryTopic = 120;
constexpr int kExceptionTopic = 130;
constexpr int kSetupDetailsTopic = 136;

// The installed printer of exactly this name; none when there is none.
std::optional<std::string> FindPrinter(const std::string& name) {
    for (const auto& installed : platform::CurrentPrinters().PrinterNames())
        if (installed == name) return installed;
    return std::nullopt;
}

}  // namespace

frmPreview::frmPreview(QWidget* mainWindow, ChildWindowHost& host,
                       std::unique_ptr<platform::PrintDialog> dialog)
    : ChildWindow(mainWindow, kWindow, FirstPlace::CentredOnOwner),
      host_(host),
      dialog_(dialog ? std::move(dialog) : std::make_unique<platform::QtPrintDialog>(this)) {
    CreateControls();
    CreateKeys();
    LayOut();
}

frmPreview::~frmPreview() = default;

void frmPreview::CreateControls() {
    fraContainer_ = platform::MakeControl<Widgora93::BASBack>(*this, kContainer);
    fraContainer_->HasBorder(true);

    hScroll_ = platform::MakeControl<QScrollBar>(*fraContainer_, kHScroll);
    hScroll_->setOrientation(Qt::Horizontal);
    vScroll_ = platform::MakeControl<QScrollBar>(*fraContainer_, kVScroll);
    for (QScrollBar* bar : {hScroll_, vScroll_}) {
        bar->setRange(0, 0);
        connect(bar, &QScrollBar::valueChanged, this, &frmPreview::ScrollTo);
    }

    new Widgora93::WheelScroll(*fraContainer_, *vScroll_, *hScroll_);

    fraPreview_ = platform::MakeControl<Widgora93::BASBack>(*fraContainer_, kPreviewArea);
    pages_.push_back(new PreviewPage(0, fraPreview_));

    cmdHelpOverview_ = NewPictureButton(*this, kHelp, HelpPicture());
    connect(cmdHelpOverview_, &QToolButton::clicked, this,
            [this] { platform::CurrentUi().ShowHelp(helpTopic_); });
    // With no printer installed, printing writes a PDF file: there is always somewhere to
    // print to.
    cmdPrint_ = NewPictureButton(*this, kPrint, PrintPicture());
    connect(cmdPrint_, &QToolButton::clicked, this, &frmPreview::PrintCommand);
    cmdClose_ = platform::MakeControl<QPushButton>(*this, kClose);
    connect(cmdClose_, &QPushButton::clicked, this, &frmPreview::Close);
}

void frmPreview::CreateKeys() {
    // The window sees these keys before its controls; the horizontal bar has none.
    const std::vector<std::pair<int, std::function<void()>>> keys{
        {Qt::Key_PageUp, [this] { StepVertically(-vScroll_->pageStep()); }},
        {Qt::Key_PageDown, [this] { StepVertically(vScroll_->pageStep()); }},
        {Qt::Key_Up, [this] { StepVertically(-1); }},
        {Qt::Key_Down, [this] { StepVertically(1); }},
        {Qt::Key_Escape, [this] { Close(); }},
        {Qt::Key_F1, [this] { platform::CurrentUi().ShowHelp(helpTopic_); }},
    };
    for (const auto& [key, action] : keys) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this, action);
    }
}

bool frmPreview::HasReport() {
    if (mReportType != kNoReport) {
        if (isMinimized()) showNormal();
        raise();
        activateWindow();
        platform::MessageRequest question;
        question.text =
            "A report is already being viewed. Are you sure you wish to generate the new report?";
        question.buttons = platform::MsgButtons::YesNo;
        if (platform::CurrentUi().ShowMessage(question) == platform::MsgAnswer::No) return true;
    }
    Close();
    return false;
}

bool frmPreview::PrintJournal(bool bolPreview, bool bolContraAcct) {
    // Printing from the preview repeats the voucher previewed.
    if (bolPreview) mContraAcct = bolContraAcct;
    return RunPrintout("frmPreview:PrintJournal", kJournal, kJournalTopic, bolPreview,
                       [&](Panora93::IView& view) {
                           return view.PrintRecordTransaction(mContraAcct, bolPreview);
                       });
}

bool frmPreview::PrintBASForm(bool bolPreview) {
    return RunPrintout("frmPreview:PrintBASForm", kBASForm, kBASFormTopic, bolPreview,
                       [&](Panora93::IView& view) { return view.PrintBASForm(bolPreview); });
}

bool frmPreview::PrintAudit(bool bolPreview, bool bolDetailed) {
    mDetailed = bolDetailed;
    return RunPrintout(
        "frmPreview:PrintAudit", kAudit, bolDetailed ? kAuditDetailTopic : kAuditSummaryTopic,
        bolPreview,
        [&](Panora93::IView& view) { return view.PrintAuditReport(bolDetailed, bolPreview); });
}

bool frmPreview::PrintException(bool bolPreview) {
    return RunPrintout(
        "frmPreview:PrintException", kException, kExceptionTopic, bolPreview,
        [&](Panora93::IView& view) { return view.PrintExceptionReport(bolPreview); });
}

bool frmPreview::PrintSetupDetails(bool bolPreview) {
    return RunPrintout("frmPreview:PrintSetupDetails", kSetupDetails, kSetupDetailsTopic,
                       bolPreview,
                       [&](Panora93::IView& view) { return view.PrintSetupDetails(bolPreview); });
}

// A preview request first drops the printout shown before, its first page's picture included, so
// that a printout that draws nothing leaves an empty page area rather than the previous report.
bool frmPreview::RunPrintout(const char* tag, ReportType type, int helpTopic, bool bolPreview,
                             const Request& request) {
    // A long report takes a while to draw and its pages a while to take in: the hourglass shows
    // from the request until the window shows them, not only while the report draws.
    std::optional<platform::BusyPointer> busy;
    if (bolPreview) {
        busy.emplace();
        hide();
        ClearPages();
    }
    mReportType = type;
    helpTopic_ = helpTopic;
    std::shared_ptr<Canvora93::clsCanvas> canvas;
    const bool drawn = platform::Guarded(tag, [&] {
        Panora93::IView* view = host_.View();
        if (!view) throw platform::Error(platform::kErrObjectNotSet);
        canvas = request(*view);
        // A printout the view could not draw was not printed: that is no success.
        if (!bolPreview && !canvas) throw Canvora93::PrinterError();
    });
    if (!bolPreview) {
        if (drawn) SayWherePrinted(*canvas);
        return drawn;
    }
    if (!drawn) {
        mReportType = kNoReport;
        return false;
    }
    LoadPages(canvas);
    canvas.reset();
    show();
    raise();
    activateWindow();
    return mPageCount > 0;
}

// Without a printer the printout becomes a PDF file; the user is told where to find it.
void frmPreview::SayWherePrinted(const Canvora93::clsCanvas& canvas) {
    const std::string file = canvas.PrintFile();
    if (file.empty()) return;
    platform::ShowMessage(
        "No printer is installed. The printout was written to the file:\r\n" + file,
        platform::MsgButtons::Ok, platform::MsgIcon::Information);
}

void frmPreview::LoadPages(const std::shared_ptr<Canvora93::clsCanvas>& canvas) {
    platform::Guarded("frmPreview:LoadPages", [&] {
        if (!canvas) throw platform::Error(platform::kErrObjectNotSet);
        const std::int32_t count = canvas->PageCount();
        for (std::int32_t index = 0; index < count; ++index) {
            const auto picture = canvas->Picture(index + 1);
            if (!picture) throw platform::Error(platform::kErrObjectNotSet);
            if (index > 0) pages_.push_back(new PreviewPage(index, fraPreview_));
            PreviewPage& page = *pages_.back();
            page.ShowPicture(picture->Image(), picture->Width(), picture->Height());
            page.show();
        }
        mPageCount = count;
        hScroll_->setValue(0);
        vScroll_->setValue(0);
        ScrollTo();
        SetPreviewScrollRanges();
    });
}

void frmPreview::ClearPages() {
    DropPages();
    pages_.front()->ClearPicture();
    pages_.front()->hide();
    mPageCount = 0;
    hScroll_->setValue(0);
    vScroll_->setValue(0);
    SetPreviewScrollRanges();
}

void frmPreview::DropPages() {
    while (pages_.size() > 1) {
        delete pages_.back();
        pages_.pop_back();
    }
}

void frmPreview::StackPages() {
    for (size_t index = 1; index < pages_.size(); ++index) {
        const TwipRect& before = pages_[index - 1]->Place();
        pages_[index]->MoveTo(before.left, before.top + before.height);
    }
    // A long report has hundreds of pages: only those in sight keep a drawing.
    for (PreviewPage* page : pages_)
        if (!fraPreview_->rect().intersects(page->geometry())) page->DropDrawing();
}

void frmPreview::ScrollTo() {
    pages_.front()->MoveTo(-hScroll_->value() * TwipsPerStep(),
                           -vScroll_->value() * TwipsPerStep());
    StackPages();
}

void frmPreview::StepVertically(int steps) {
    vScroll_->setValue(
        std::clamp(vScroll_->value() + steps, vScroll_->minimum(), vScroll_->maximum()));
}

void frmPreview::SetPreviewScrollRanges() {
    const TwipRect& first = pages_.front()->Place();
    const auto ranges = ScrollRangesFor({first.width, first.height, mPageCount,
                                         platform::PlaceOf(*fraContainer_).height,
                                         platform::PlaceOf(*fraPreview_).width});
    vScroll_->setRange(0, ranges.verticalMaximum);
    vScroll_->setPageStep(ranges.verticalLargeChange);
    hScroll_->setRange(0, ranges.horizontalMaximum);
    hScroll_->setPageStep(ranges.horizontalLargeChange);
}

// The system's default printer is never touched: the chosen printer is the program's for this one
// print. When the printer in force before was no installed one there is nothing to put back, and
// the chosen one stays.
void frmPreview::PrintCommand() {
    if (!host_.CommandMayStart()) return;
    Canvora93::clsPrinters printers;
    if (!SelectPrinter("Print...")) return;
    if (PrintAgain()) Close();
    // The printer in force before the dialog is the program's printer again, whether or not
    // the printout went out.
    if (mPreviousPrinter) printers.SetDefault(*mPreviousPrinter);
}

bool frmPreview::PrintAgain() {
    switch (mReportType) {
        case kJournal:
            return PrintJournal(false, mContraAcct);
        case kBASForm:
            return PrintBASForm(false);
        case kAudit:
            return PrintAudit(false, mDetailed);
        case kException:
            return PrintException(false);
        case kSetupDetails:
            return PrintSetupDetails(false);
        case kNoReport:
            break;
    }
    return false;
}

bool frmPreview::SelectPrinter(const std::string& title) {
    return platform::Guarded("frmPreview:SelectPrinter", false, [&] {
        auto& printers = platform::CurrentPrinters();
        mPreviousPrinter = FindPrinter(printers.DefaultPrinter());
        const auto chosen = dialog_->Show({title, printers.DefaultPrinter()});
        if (!chosen) return false;
        // The printout goes to the chosen printer: it is the program's printer until the
        // print is done.
        if (!chosen->empty()) printers.SetDefaultPrinter(*chosen);
        return true;
    });
}

void frmPreview::Close() {
    DropPages();
    mReportType = kNoReport;
    hide();
}

void frmPreview::LayOut() {
    const PreviewLayout l =
        LayOutPreview(platform::PixelsToTwips(width()), platform::PixelsToTwips(height()));
    const std::pair<QWidget*, TwipRect> places[] = {
        {fraContainer_, l.container}, {vScroll_, l.vScroll}, {hScroll_, l.hScroll},
        {fraPreview_, l.previewArea}, {cmdPrint_, l.print},  {cmdHelpOverview_, l.help},
        {cmdClose_, l.close},
    };
    for (const auto& [widget, place] : places) platform::Place(*widget, place);
    SetPreviewScrollRanges();
}

void frmPreview::CloseRequested() { Close(); }

}  // namespace Quorvan
