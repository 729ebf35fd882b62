#pragma once
// The commands of the main window: backup and restore of the statement, import and save of
// the setup, the error list, the printed form and the reports, help and About, with the file
// dialog routine behind them. The wiring creates one with the window as host and itself as the
// window's parts (the child windows and the file dialogs the commands open); each button and
// menu item calls one member (the tables in MainWindowWiring.cpp). File commands catch their
// own errors and tell the user in a sentence of their own.

#include <string>

#include "app/MainWindowParts.h"
#include "app/commands/ICommandHost.h"

namespace Quorvan {

// What the file dialog routine is asked for. There is no flag for the full path: every caller
// asked for it, and the dialog always answers the full path.
struct FileNameRequest {
    bool bolSave = false;
    // The folder to start in; created when it does not exist.
    std::string strFolder;
    // The name offered, or a pattern ("*.bak").
    std::string strFile;
    std::string strExt;
    std::string strTitle;
    // Description and pattern pairs, each joined by "|" ("Data File (*.bak)|*.bak").
    std::string strFilter;
    // Offer a backup of the statement shown before the dialog opens.
    bool bolOfferBackup = false;
    bool bolMustExist = false;
    bool bolConfirmOverwrite = false;
};

class MainCommands {
public:
    // Help topics of the help commands.
    static constexpr int kTopicOverview = 57;
    static constexpr int kTopicHelpButton = 60;
    static constexpr int kTopicStepsToComplete = 76;

    MainCommands(ICommandHost& host, MainWindowParts& parts) : host_(host), parts_(parts) {}

    // The file dialog routine: the chosen file's full path, or an empty text when nothing was
    // chosen (cancelled, declined, a missing file, a failed backup offered first).
    std::string GetFileName(const FileNameRequest& request);
    // The start-up's "Locate File" dialog in the program folder.
    std::string SelectFile();

    // File menu. BackupData answers whether the backup was written.
    bool BackupData();
    void RestoreData();
    void ImportSetupFile();
    void SaveSetupFile();
    // Check Form, the Check button: the error list, not modal.
    void CheckForm();
    // Asks to open the error list when the statement has findings; True when it was opened.
    bool OfferErrorList();

    // Reports menu and the Print and Transaction buttons.
    void PrintForm();
    void TransactionReport();
    void AuditReportSummary();
    void AuditReportDetail();
    void ExceptionReport();
    void SetupDetailsReport();

    // Help menu and the Help button.
    void QuorvanHelp();
    void QuorvanOverview();
    void StepsToComplete();
    void HelpOverview();
    void AboutQuorvan();

private:
    std::string AskForFile(const FileNameRequest& request);
    void OpenHelp(int topic);

    ICommandHost& host_;
    MainWindowParts& parts_;
};

}  // namespace Quorvan
