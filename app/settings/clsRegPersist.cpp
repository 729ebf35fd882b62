/*
 * Carries window placement and the check box choices from one run to the next through a per-user
 * store, with one section for each window. Persist and Retrieve each open the store anew and go
 * through the same windows, so a section name or KeepState changed in one has to change in the
 * other. Persist puts in all its texts before it calls Save. HasRun reads back a mark that Persist
 * leaves.
 */
#include "app/settings/clsRegPersist.h"

#include "app/notices/frmDisclaimer.h"
#include "app/notices/frmWelcome.h"
#include "app/settings/StoredValues.h"
#include "app/settings/WindowPlacement.h"
#include "platform/ProgramFolder.h"
#include "platform/Regional.h"
#include "platform/Ui.h"

namespace Quorvan {

namespace {

constexpr const char* kDoNotShow = "Do not show again";

// The user's store of this program.
platform::QtUserSettings OpenStore() {
    return {clsRegPersist::kOrganisation, clsRegPersist::kApplicationName};
}

template <class Box>
void PersistCheckBox(platform::QtUserSettings& store, const char* section, const Box* box) {
    // Both states are written, so a box that is now clear replaces a 1 kept from an earlier run.
    if (box) store.SetText(section, kDoNotShow, box->DoNotShowAgain() ? "1" : "0");
}

// Ticked only by a stored 1; anything else leaves the box clear.
template <class Box>
void RetrieveCheckBox(const platform::QtUserSettings& store, const char* section, Box* box) {
    if (box) box->DoNotShowAgain(StoredNumber(store, section, kDoNotShow) == 1.0);
}

void PersistIfGiven(platform::QtUserSettings& store, const char* section, const QWidget* window,
                    KeepState keep) {
    if (window) PersistWindow(store, section, *window, keep);
}

void RetrieveIfGiven(const platform::QtUserSettings& store, const char* section, QWidget* window,
                     KeepState keep) {
    if (window) RetrieveWindow(store, section, *window, keep);
}

// Takes the word in any letter case or any number but zero: "TRUE", "1" and "-1" read as true, "0"
// and other words as false.
bool ReadsAsTrue(const std::string& text) {
    if (platform::EqualsNoCase(text, "true")) return true;
    const auto number = platform::TryTextToDouble(text);
    return number && *number != 0;
}

}  // namespace

void clsRegPersist::Persist(const SettingsWindows& windows) {
    platform::BusyPointer busy;
    platform::QtUserSettings store = OpenStore();
    // The mark HasRun looks for; its text has to stay one that ReadsAsTrue accepts.
    store.SetText("App", "HasRun", "True");
    store.SetText("App", "Version", kVersion);
    store.SetText("App", "Path", platform::ProgramFolder().string());
    PersistIfGiven(store, "Main Window", windows.mainWindow, KeepState::Yes);
    PersistIfGiven(store, "Preview Window", windows.preview, KeepState::Yes);
    PersistIfGiven(store, "Setup Window", windows.codeLink, KeepState::No);
    PersistIfGiven(store, "Error Window", windows.errors, KeepState::No);
    PersistCheckBox(store, "Welcome Window", windows.welcome);
    PersistCheckBox(store, "Disclaimer Window", windows.disclaimer);
    PersistCheckBox(store, "Startup Disclaimer Window", windows.startDisclaimer);
    // A failed save is told to the user, not to the caller: Persist returns nothing and ends
    // normally either way.
    if (const auto failure = store.Save())
        platform::ShowMessage("The program's settings were not saved. " + failure->Description(),
                              platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
}

void clsRegPersist::Retrieve(const SettingsWindows& windows) {
    platform::BusyPointer busy;
    const platform::QtUserSettings store = OpenStore();
    // The order differs from Persist's without harm, since each window has a section of its own.
    RetrieveIfGiven(store, "Main Window", windows.mainWindow, KeepState::Yes);
    RetrieveIfGiven(store, "Error Window", windows.errors, KeepState::No);
    RetrieveIfGiven(store, "Setup Window", windows.codeLink, KeepState::No);
    RetrieveIfGiven(store, "Preview Window", windows.preview, KeepState::Yes);
    RetrieveCheckBox(store, "Welcome Window", windows.welcome);
    RetrieveCheckBox(store, "Disclaimer Window", windows.disclaimer);
    RetrieveCheckBox(store, "Startup Disclaimer Window", windows.startDisclaimer);
}

bool clsRegPersist::HasRun() {
    const auto text = OpenStore().Text("App", "HasRun");
    // With no entry stored there is no text to read, and the answer is false.
    return text && ReadsAsTrue(*text);
}

}  // namespace Quorvan
