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
    preview_ = new frmPreview(&window, *this);
    welcome_ = new frmWelcome(&window);
    printDisclaimer_ = new frmDisclaimer(&window);
    startDisclaimer_ = new frmDisclaimer(&window);
    about_ = new frmAbout(window.windowIcon(), &window);
    ConnectCommands();
}

void MainWindowWiring::ConnectCommands() {
    MainCommands* commands = commands_.get();
    for (const CommandControl& item : kMenuCommands)
        QObject::connect(window_->MenuItem(item.name), &QAction::triggered, window_,
                         [commands, command = item.command] { (commands->*command)(); });
    QObject::connect(window_->MenuItem("mnuSave"), &QAction::triggered, window_,
                     [commands] { commands->BackupData(); });
    for (const CommandControl& button : kButtonCommands)
        QObject::connect(window_->Button(button.name), &QToolButton::clicked, window_,
                         [commands, command = button.command] { (commands->*command)(); });
}

// The link dialog is made when first opened, not with the window: most runs never open it, and
// its grid is costly to make. It takes its stored size then.
frmCode& MainWindowWiring::LinkDialog() {
    if (!linkDialog_) {
        linkDialog_ = new frmCode(window_);
        SettingsWindows stored;
        stored.codeLink = linkDialog_;
        settings_.Retrieve(stored);
    }
    return *linkDialog_;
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

bool MainWindowWiring::HasRun() { return settings_.HasRun(); }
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
void MainWindowWiring::InitPrintDisclaimer() { printDisclaimer_->Init(); }
void MainWindowWiring::ShowAbout() { about_->exec(); }

bool MainWindowWiring::PreviewHasReport() { return preview_->HasReport(); }
void MainWindowWiring::PreviewBASForm() { preview_->PrintBASForm(true); }
void MainWindowWiring::PreviewJournal(bool bolContraAcct) {
    preview_->PrintJournal(true, bolContraAcct);
}
void MainWindowWiring::PreviewAudit(bool bolDetailed) { preview_->PrintAudit(true, bolDetailed); }
void MainWindowWiring::PreviewException() { preview_->PrintException(true); }
void MainWindowWiring::PreviewSetupDetails() { preview_->PrintSetupDetails(true); }
platform::FileDialogs& MainWindowWiring::FileDialog() {
    return fileDialogs_ ? *fileDialogs_ : MainWindowParts::FileDialog();
}

void MainWindowWiring::UnloadChildWindows() {
    if (preview_) preview_->Close();
    if (errors_) errors_->hide();
    if (linkDialog_) linkDialog_->hide();
}

void MainWindowWiring::SelectCell(std::string& cell) {
    if (window_) window_->SelectCell(cell);
}

// The window takes back its own focus, the field the user was last in, not the focus itself.
void MainWindowWiring::SetFocus() {
    if (window_) BringForward(*window_);
}

Panora93::IView* MainWindowWiring::View() { return window_ ? window_->View() : nullptr; }

std::int32_t MainWindowWiring::HelpContextID() const {
    return window_ ? window_->HelpContextID() : 0;
}

}  // namespace Quorvan
