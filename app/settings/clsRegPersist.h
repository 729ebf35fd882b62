#pragma once
// Per-user window settings: the sizes and states of four windows of the main program and the
// three "Do not show again" choices, kept in the user's settings store under the application
// "Brenmoor Quorvan" (an INI file, ~/.config/Brenmoor/Brenmoor Quorvan.ini), and whether the
// program was ever closed normally on this account.
//
// The main window's load calls Retrieve once its child windows exist (a window made later, on
// first use, is retrieved alone then, and one never made is passed over by Persist); the exit
// calls Persist once the exit is no longer cancelled. HasRun is asked at no start: the offer to
// upgrade older setups goes by whether the older version's setup files are found, which a user's
// first start may find too.
// A stored value that cannot be used (not a number, out of range) is passed over and the
// window keeps its default, so one damaged entry never stops a start.

#include <QWidget>

namespace Quorvan {

class frmWelcome;
class frmDisclaimer;

// The windows whose settings are kept. A window not given (null) is passed over.
struct SettingsWindows {
    QWidget* mainWindow = nullptr;
    QWidget* preview = nullptr;
    QWidget* codeLink = nullptr;
    QWidget* errors = nullptr;
    frmWelcome* welcome = nullptr;
    frmDisclaimer* disclaimer = nullptr;
    frmDisclaimer* startDisclaimer = nullptr;
};

class clsRegPersist {
public:
    static constexpr const char* kApplicationName = "Brenmoor Quorvan";
    static constexpr const char* kOrganisation = "Brenmoor";
    static constexpr const char* kVersion = "5.0";

    // Writes every setting: the program's keys, the four windows, then the three check boxes.
    void Persist(const SettingsWindows& windows);
    // Sizes, centres and sets the state of the windows and their check boxes from the store;
    // what is not stored keeps the window as it is.
    void Retrieve(const SettingsWindows& windows);
    // True once the program has been closed normally on this account.
    bool HasRun();
};

}  // namespace Quorvan
