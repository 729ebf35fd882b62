#include "app/MainWindowWiring.h"

#include <QAction>
#include <QToolButton>

#include "app/WindowParts.h"
#include "app/commands/MainCommands.h"
#include "app/errorlist/frmErrors.h"
#include "app/frmMain.h"
#include "app/links/frmCode.h"
#include "app/notices/frmAbout.h"
#include "app/notices/frmDisclaimer.h"
#include "app/notices/frmWelcome.h"
#include "app/preview/frmPreview.h"

namespace Quorvan {

namespace {

using Command = void (MainCommands::*)();

// Which command each menu item and button runs. The Help menu's "Quorvan Help" is the
// window's own F1 item and is left out here.
struct CommandControl {
    const char* name;
    Command command;
};

constexpr CommandControl kMenuCommands[] = {
    {"mnuOpen", &MainCommands::RestoreData},
    {"mnuCheck", &MainCommands::CheckForm},
    {"mnuOpenSetup", &MainCommands::ImportSetupFile},
    {"mnuSaveSetup", &MainCommands::SaveSetupFile},
    {"mnuBASForm", &MainCommands::PrintForm},
    {"mnuJournal", &MainCommands::TransactionReport},
    {"mnuAuditReportS", &MainCommands::AuditReportSummary},
    {"mnuAuditReportD", &MainCommands::AuditReportDetail},
    {"mnuExceptionReport", &MainCommands::ExceptionReport},
    {"mnuSetupDetails", &MainCommands::SetupDetailsReport},
    {"mnuQuorvanOverview", &MainCommands::QuorvanOverview},
    {"mnuStepsToComplete", &MainCommands::StepsToComplete},
    {"mnuAbout", &MainCommands::AboutQuorvan},
};

constexpr CommandControl kButtonCommands[] = {
    {"cmdCheck", &MainCommands::CheckForm},
    {"cmdPrint", &MainCommands::PrintForm},
    {"cmdJournal", &MainCommands::TransactionReport},
    {"cmdHelpOverview", &MainCommands::HelpOverview},
};

}  // namespace

MainWindowWiring::MainWindowWiring(std::shared_ptr<platform::FileDialogs> fileDialogs)
    : fileDialogs_(std::move(fileDialogs)) {}
MainWindowWiring::~MainWindowWiring() = default;

frmErrors* MainWindowWiring::Errors() const { return errors_; }
frmPreview* MainWindowWiring::Preview() const { return preview_; }

// Called first thing in the window's load, so that the window settings retrieved right after find
// every child window in place.
void MainWindowWiring::LoadChildWindows(frmMain& window) {
    window_ = &window;
    commands_ = std::make_unique<MainCommands>(window, *this);
    errors_ = new frmErrors(&window);
    errors_->Parent(this);
    welcome_ = new frmWelcome(&window);
    startDisclaimer_ = new frmDisclaimer(&window);
    ConnectCommands();
}

// Every command starts at the window's guard (CommandMayStart).
void MainWindowWiring::ConnectCommands() {
    const auto guarded = [window = window_.data(), commands = commands_.get()](auto command) {
        return [window, commands, command] {
            if (window->CommandMayStart()) (commands->*command)();
        };
    };
    for (const CommandControl& item : kMenuCommands)
        QObject::connect(window_->MenuItem(item.name), &QAction::triggered, window_,
                         guarded(item.command));
    QObject::connect(window_->MenuItem("mnuSave"), &QAction::triggered, window_,
                     guarded(&MainCommands::BackupData));
    for (const CommandControl& button : kButtonCommands)
        QObject::connect(window_->Button(button.name), &QToolButton::clicked, window_,
                         guarded(button.command));
}

// The link dialog, the print preview, the print disclaimer and the About box are made when first
// needed, not with the window: most runs never open them, and the start is the sooner for it.
// Each takes its stored size or choice then.
frmCode& MainWindowWiring::LinkDialog() {
    if (!linkDialog_) {
        linkDialog_ = new frmCode(window_);
        settings_.Retrieve({.codeLink = linkDialog_});
    }
    return *linkDialog_;
}

frmPreview& MainWindowWiring::PreviewWindow() {
    if (!preview_) {
        preview_ = new frmPreview(window_, *this);
        settings_.Retrieve({.preview = preview_});
    }
    return *preview_;
}

frmDisclaimer& MainWindowWiring::PrintDisclaimer() {
    if (!printDisclaimer_) {
        printDisclaimer_ = new frmDisclaimer(window_);
        settings_.Retrieve({.disclaimer = printDisclaimer_});
    }
    return *printDisclaimer_;
}

SettingsWindows MainWindowWiring::Windows() const {
    SettingsWindows windows;
    windows.mainWindow = window_;
    windows.preview = preview_;
    windows.codeLink = linkDialog_;
    windows.errors = errors_;
    windows.welcome = welcome_;
    windows.disclaimer = printDisclaimer_;
    windows.startDisclaimer = startDisclaimer_;
    return windows;
}

void MainWindowWiring::RetrieveSettings() { settings_.Retrieve(Windows()); }
void MainWindowWiring::PersistSettings() { settings_.Persist(Windows()); }
bool MainWindowWiring::BackupData() { return commands_->BackupData(); }
std::string MainWindowWiring::SelectFile() { return commands_->SelectFile(); }
void MainWindowWiring::LogErrors(const std::shared_ptr<Quorvan93::CData>& data) {
    errors_->LogErrors(data);
}
void MainWindowWiring::ShowWelcome() { welcome_->Offer(); }
void MainWindowWiring::ShowStartDisclaimer() { startDisclaimer_->Init(); }

void MainWindowWiring::OpenLinkDialog(const std::string& cell, platform::Currency /*amount*/,
                                      const std::shared_ptr<Quorvan93::CData>& data) {
    LinkDialog().ShowFor(cell, data, *this);
}

void MainWindowWiring::ShowErrorList() {
    errors_->show();
    errors_->raise();
    errors_->activateWindow();
}
void MainWindowWiring::InitPrintDisclaimer() { PrintDisclaimer().Init(); }
void MainWindowWiring::ShowAbout() {
    if (!about_) about_ = new frmAbout(window_->windowIcon(), window_);
    about_->exec();
}

// A preview never made shows no printout, so there is none to keep.
bool MainWindowWiring::PreviewHasReport() { return preview_ && preview_->HasReport(); }
void MainWindowWiring::PreviewBASForm() { PreviewWindow().PrintBASForm(true); }
void MainWindowWiring::PreviewJournal(bool bolContraAcct) {
    PreviewWindow().PrintJournal(true, bolContraAcct);
}
void MainWindowWiring::PreviewAudit(bool bolDetailed) {
    PreviewWindow().PrintAudit(true, bolDetailed);
}
void MainWindowWiring::PreviewException() { PreviewWindow().PrintException(true); }
void MainWindowWiring::PreviewSetupDetails() { PreviewWindow().PrintSetupDetails(true); }
platform::FileDialogs& MainWindowWiring::FileDialog() {
    return fileDialogs_ ? *fileDialogs_ : MainWindowParts::FileDialog();
}

void MainWindowWiring::UnloadChildWindows() {
    if (preview_) preview_->Close();
    if (errors_) errors_->hide();
    if (linkDialog_) linkDialog_->hide();
}

void MainWindowWiring::SelectCell(std::string& cell) {
    if (window_ && window_->CommandMayStart()) window_->SelectCell(cell);
}

// The window takes back its own focus, the field the user was last in, not the focus itself.
void MainWindowWiring::SetFocus() {
    if (window_) BringForward(*window_);
}

Panora93::IView* MainWindowWiring::View() { return window_ ? window_->View() : nullptr; }

bool MainWindowWiring::CommandMayStart() { return !window_ || window_->CommandMayStart(); }

std::int32_t MainWindowWiring::HelpContextID() const {
    return window_ ? window_->HelpContextID() : 0;
}

}  // namespace Quorvan
