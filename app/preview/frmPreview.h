#pragma once
// The "Print Preview" window: shows one of the five printouts page by page and prints it on
// the printer the user picks. It draws nothing itself: the view of the statement draws the
// printout on a canvas, once with the preview flag on for the pages shown here and again with
// it off for the printer. The main window creates it once; closing only hides it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ChildWindow.h"
#include "platform/PrintDialog.h"

class QPushButton;
class QScrollBar;
class QToolButton;

namespace Canvora93 {
class clsCanvas;
}
namespace Panora93 {
class IView;
}
namespace Widgora93 {
class BASBack;
}

namespace Quorvan {

class ChildWindowHost;
class PreviewPage;

class frmPreview : public ChildWindow {
    Q_OBJECT

public:
    // What is shown or was last asked for.
    enum ReportType : int {
        kNoReport = -1,
        kJournal = 0,
        kBASForm = 1,
        kAudit = 2,
        kException = 3,
        kSetupDetails = 4,
    };

    // mainWindow owns the window; dialog is the print dialog (the Qt one when none).
    frmPreview(QWidget* mainWindow, ChildWindowHost& host,
               std::unique_ptr<platform::PrintDialog> dialog = {});
    ~frmPreview() override;

    // True when a printout is shown and the user keeps it rather than make a new one;
    // otherwise the preview is closed and the answer is false.
    bool HasReport();

    // Each asks the view for its printout: with bolPreview the pages are shown here, without
    // it the printout goes to the printer. Answers whether the view drew it.
    bool PrintJournal(bool bolPreview, bool bolContraAcct);
    bool PrintBASForm(bool bolPreview);
    bool PrintAudit(bool bolPreview, bool bolDetailed);
    bool PrintException(bool bolPreview);
    bool PrintSetupDetails(bool bolPreview);

    // Copies the canvas's pages into the window's own pages, one under the other.
    void LoadPages(const std::shared_ptr<Canvora93::clsCanvas>& canvas);
    // The Print button: the print dialog, then the printout on the printer chosen.
    void PrintCommand();
    // Takes the printout down and hides the window.
    void Close();

    ReportType CurrentReport() const { return mReportType; }
    int HelpTopic() const { return helpTopic_; }
    // The pages loaded, the first one always there.
    const std::vector<PreviewPage*>& Pages() const { return pages_; }
    int PageCount() const { return mPageCount; }
    QScrollBar& VScroll() const { return *vScroll_; }
    QScrollBar& HScroll() const { return *hScroll_; }

protected:
    void LayOut() override;
    void CloseRequested() override;

private:
    using Request = std::function<std::shared_ptr<Canvora93::clsCanvas>(Panora93::IView&)>;

    void CreateControls();
    void CreateKeys();
    // The five entry points: the tag names the entry point in the error box.
    bool RunPrintout(const char* tag, ReportType type, int helpTopic, bool bolPreview,
                     const Request& request);
    void SayWherePrinted(const Canvora93::clsCanvas& canvas);
    // The print dialog; the chosen printer becomes the program's printer.
    bool SelectPrinter(const std::string& title);
    bool PrintAgain();
    // Whatever the next printout brings, nothing of the one before stays on screen.
    void ClearPages();
    void DropPages();
    void StackPages();
    void SetPreviewScrollRanges();
    void ScrollTo();
    void StepVertically(int steps);

    ChildWindowHost& host_;
    std::unique_ptr<platform::PrintDialog> dialog_;
    ReportType mReportType = kNoReport;
    int mPageCount = 0;
    bool mDetailed = false;
    bool mContraAcct = false;
    // The printer in force before the print dialog; none when it was not an installed one.
    std::optional<std::string> mPreviousPrinter;
    int helpTopic_ = 0;

    Widgora93::BASBack* fraContainer_ = nullptr;
    QScrollBar* hScroll_ = nullptr;
    QScrollBar* vScroll_ = nullptr;
    Widgora93::BASBack* fraPreview_ = nullptr;
    std::vector<PreviewPage*> pages_;
    QToolButton* cmdHelpOverview_ = nullptr;
    QToolButton* cmdPrint_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
};

}  // namespace Quorvan
