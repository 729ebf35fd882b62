// What the commands open through the main window: the child windows and the print preview,
// each reached through its hook; a piece not wired in opens nothing.
#include "app/frmMain.h"
#include "platform/Error.h"

namespace Quorvan {

namespace {

using Printout = MainWindowHooks::Printout;

template <class Hook, class... Args>
void CallIfWired(const Hook& hook, Args... args) {
    if (hook) hook(args...);
}

}  // namespace

void frmMain::ShowErrorList() { CallIfWired(mHooks.showErrorList); }
void frmMain::InitPrintDisclaimer() { CallIfWired(mHooks.initPrintDisclaimer); }
void frmMain::ShowAbout() { CallIfWired(mHooks.showAbout); }
bool frmMain::PreviewHasReport() { return mHooks.previewHasReport && mHooks.previewHasReport(); }
void frmMain::PreviewBASForm() { CallIfWired(mHooks.preview, Printout::BASForm); }
void frmMain::PreviewJournal(bool bolContraAcct) {
    CallIfWired(mHooks.preview, bolContraAcct ? Printout::JournalContra : Printout::Journal);
}
void frmMain::PreviewAudit(bool bolDetailed) {
    CallIfWired(mHooks.preview, bolDetailed ? Printout::AuditDetail : Printout::AuditSummary);
}
void frmMain::PreviewException() { CallIfWired(mHooks.preview, Printout::Exception); }
void frmMain::PreviewSetupDetails() { CallIfWired(mHooks.preview, Printout::SetupDetails); }

platform::FileDialogs& frmMain::FileDialog() {
    // A command that needs a file before the program gave its dialogs fails as a dialog would.
    if (!mHooks.fileDialogs) throw platform::Error(5, "No file dialog is available.");
    return *mHooks.fileDialogs;
}

}  // namespace Quorvan
