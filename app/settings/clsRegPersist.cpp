#include "app/settings/clsRegPersist.h"

#include <QSettings>
#include <algorithm>
#include <cctype>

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

// The user's store of this program (QSettings::setPath moves it, as tests do).
QSettings OpenStore() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, clsRegPersist::kOrganisation,
                     clsRegPersist::kApplicationName);
}

template <class Box>
void PersistCheckBox(QSettings& store, const char* section, const Box* box) {
    if (box) StoreText(store, section, kDoNotShow, box->DoNotShowAgain() ? "1" : "0");
}

// Ticked only by a stored 1; anything else leaves the box clear.
template <class Box>
void RetrieveCheckBox(const QSettings& store, const char* section, Box* box) {
    if (box) box->DoNotShowAgain(StoredNumber(store, section, kDoNotShow) == 1.0);
}

void PersistWindow(QSettings& store, const char* section, const QWidget* window, KeepState keep) {
    if (window) Quorvan::PersistWindow(store, section, *window, keep);
}

void RetrieveWindow(const QSettings& store, const char* section, QWidget* window, KeepState keep) {
    if (window) Quorvan::RetrieveWindow(store, section, *window, keep);
}

bool ReadsAsTrue(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (text == "true") return true;
    const auto number = platform::TryTextToDouble(text);
    return number && *number != 0;
}

}  // namespace

void clsRegPersist::Persist(const SettingsWindows& windows) {
    platform::BusyPointer busy;
    QSettings store = OpenStore();
    StoreText(store, "App", "HasRun", "True");
    StoreText(store, "App", "Version", kVersion);
    StoreText(store, "App", "Path", platform::ProgramFolder().string());
    PersistWindow(store, "Main Window", windows.mainWindow, KeepState::Yes);
    PersistWindow(store, "Preview Window", windows.preview, KeepState::Yes);
    PersistWindow(store, "Setup Window", windows.codeLink, KeepState::No);
    PersistWindow(store, "Error Window", windows.errors, KeepState::No);
    PersistCheckBox(store, "Welcome Window", windows.welcome);
    PersistCheckBox(store, "Disclaimer Window", windows.disclaimer);
    PersistCheckBox(store, "Startup Disclaimer Window", windows.startDisclaimer);
}

void clsRegPersist::Retrieve(const SettingsWindows& windows) {
    platform::BusyPointer busy;
    const QSettings store = OpenStore();
    RetrieveWindow(store, "Main Window", windows.mainWindow, KeepState::Yes);
    RetrieveWindow(store, "Error Window", windows.errors, KeepState::No);
    RetrieveWindow(store, "Setup Window", windows.codeLink, KeepState::No);
    RetrieveWindow(store, "Preview Window", windows.preview, KeepState::Yes);
    RetrieveCheckBox(store, "Welcome Window", windows.welcome);
    RetrieveCheckBox(store, "Disclaimer Window", windows.disclaimer);
    RetrieveCheckBox(store, "Startup Disclaimer Window", windows.startDisclaimer);
}

bool clsRegPersist::HasRun() {
    const auto text = StoredText(OpenStore(), "App", "HasRun");
    return text && ReadsAsTrue(*text);
}

}  // namespace Quorvan
