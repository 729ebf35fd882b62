#pragma once
// The one place where the main window's pieces are joined: the window's parts lead to the
// commands, the window settings, the notices, the error list, the print preview and the link
// dialog. The child windows are made once, the error list and the start's notices as the window
// loads, the others when first needed, with the window as their Qt parent (so they go with it),
// and are reused for every statement.

#include <QPointer>
#include <memory>
#include <string>

#include "app/ChildWindowHost.h"
#include "app/MainWindowParts.h"
#include "app/settings/clsRegPersist.h"

namespace Quorvan {

class MainCommands;
class frmAbout;
class frmCode;
class frmDisclaimer;
class frmErrors;
class frmPreview;
class frmWelcome;

class MainWindowWiring : public MainWindowParts, public ChildWindowHost {
public:
    // The file dialogs the commands show. This object must outlive the window it is given to.
    explicit MainWindowWiring(std::shared_ptr<platform::FileDialogs> fileDialogs);
    ~MainWindowWiring() override;
    MainWindowWiring(const MainWindowWiring&) = delete;
    MainWindowWiring& operator=(const MainWindowWiring&) = delete;

    // What the window's load made; none before it. The preview: none before it is first needed.
    MainCommands* Commands() const { return commands_.get(); }
    frmErrors* Errors() const;
    frmPreview* Preview() const;

    // The window's parts.
    void LoadChildWindows(frmMain& window) override;
    void RetrieveSettings() override;
    void PersistSettings() override;
    bool BackupData() override;
    std::string SelectFile() override;
    void LogErrors(const std::shared_ptr<Quorvan93::CData>& data) override;
    void ShowWelcome() override;
    void ShowStartDisclaimer() override;
    void OpenLinkDialog(const std::string& cell, platform::Currency amount,
                        const std::shared_ptr<Quorvan93::CData>& data) override;
    void UnloadChildWindows() override;
    void ShowErrorList() override;
    void InitPrintDisclaimer() override;
    void ShowAbout() override;
    bool PreviewHasReport() override;
    void PreviewBASForm() override;
    void PreviewJournal(bool bolContraAcct) override;
    void PreviewAudit(bool bolDetailed) override;
    void PreviewException() override;
    void PreviewSetupDetails() override;
    platform::FileDialogs& FileDialog() override;

    // The child windows' host.
    void SelectCell(std::string& cell) override;
    void SetFocus() override;
    Panora93::IView* View() override;
    bool CommandMayStart() override;
    std::int32_t HelpContextID() const override;

private:
    void ConnectCommands();
    frmCode& LinkDialog();
    frmPreview& PreviewWindow();
    frmDisclaimer& PrintDisclaimer();
    SettingsWindows Windows() const;

    std::shared_ptr<platform::FileDialogs> fileDialogs_;
    QPointer<frmMain> window_;
    std::unique_ptr<MainCommands> commands_;
    clsRegPersist settings_;
    QPointer<frmErrors> errors_;
    QPointer<frmPreview> preview_;
    QPointer<frmCode> linkDialog_;
    QPointer<frmWelcome> welcome_;
    QPointer<frmDisclaimer> printDisclaimer_;
    QPointer<frmDisclaimer> startDisclaimer_;
    QPointer<frmAbout> about_;
};

}  // namespace Quorvan
