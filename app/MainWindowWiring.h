#pragma once
// The one place where the main window's pieces are joined: the hooks the program gives the
// window lead to the commands, the window settings, the notices, the error list, the print
// preview and the link dialog. The child windows are made once, as the window loads (the link
// dialog when first opened), with the window as their Qt parent (so they go with it), and are
// reused for every statement.

#include <QPointer>
#include <memory>
#include <string>

#include "app/MainWindowHooks.h"
#include "app/errorlist/ErrorListHost.h"
#include "app/links/LinkDialogHost.h"
#include "app/preview/PreviewHost.h"
#include "app/settings/clsRegPersist.h"

namespace Quorvan {

class MainCommands;
class frmAbout;
class frmCode;
class frmDisclaimer;
class frmErrors;
class frmPreview;
class frmWelcome;

class MainWindowWiring : public ErrorListHost, public PreviewHost {
public:
    MainWindowWiring();
    ~MainWindowWiring() override;
    MainWindowWiring(const MainWindowWiring&) = delete;
    MainWindowWiring& operator=(const MainWindowWiring&) = delete;

    // Hooks for one main window; this object must outlive it.
    MainWindowHooks Hooks(std::shared_ptr<platform::FileDialogs> fileDialogs);

    // What the window's load made; none before it.
    MainCommands* Commands() const { return commands_.get(); }
    frmErrors* Errors() const;
    frmPreview* Preview() const;

    // The error list's and the preview's host.
    void SelectCell(std::string& cell) override;
    void SetFocus() override;
    Panora93::IView* View() override;

private:
    // The link dialog's host: the main window's cell and help topic.
    class LinkHost : public LinkDialogHost {
    public:
        explicit LinkHost(MainWindowWiring& wiring) : wiring_(wiring) {}
        void SelectCell(std::string cell) override;
        std::int32_t HelpContextID() const override;

    private:
        MainWindowWiring& wiring_;
    };

    void LoadChildWindows(frmMain& window);
    void ConnectCommands();
    frmCode& LinkDialog();
    SettingsWindows Windows() const;
    void UnloadChildWindows();

    QPointer<frmMain> window_;
    std::unique_ptr<MainCommands> commands_;
    clsRegPersist settings_;
    LinkHost linkHost_{*this};
    QPointer<frmErrors> errors_;
    QPointer<frmPreview> preview_;
    QPointer<frmCode> linkDialog_;
    QPointer<frmWelcome> welcome_;
    QPointer<frmDisclaimer> printDisclaimer_;
    QPointer<frmDisclaimer> startDisclaimer_;
    QPointer<frmAbout> about_;
};

}  // namespace Quorvan
