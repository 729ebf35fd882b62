#pragma once
// The real main window as the program wires it (error list, preview, link dialog, commands),
// with a settings store of the test's own in which the notices are ticked off and the link
// dialog has a stored size.

#include <QSettings>
#include <QStandardPaths>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/MainWindowWiring.h"
#include "tests/app/MainWindowTest.h"
#include "tests/support/ScriptedFileDialogs.h"

namespace apptest {

inline void MoveSettingsStore(const std::filesystem::path& folder) {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QString::fromStdString(folder.string()));
}

// The program's wiring; a test that sets `makeView` has its views made by it instead of the
// statement views' own factory.
class TestWiring : public Quorvan::MainWindowWiring {
public:
    using MainWindowWiring::MainWindowWiring;
    Panora93::IView* CreateView(const std::string& progId, QWidget* parent) override {
        return makeView ? makeView(parent) : MainWindowWiring::CreateView(progId, parent);
    }
    std::function<Panora93::IView*(QWidget* parent)> makeView;
};

class MainWindowWiringTest : public MainWindowTest {
protected:
    MainWindowWiringTest() {
        MoveSettingsStore(Scratch() / "settings");
        // The notices are ticked off in the store, so none stops the test modally; their
        // staying away shows the stored settings reached them.
        QSettings store(QSettings::IniFormat, QSettings::UserScope, "Brenmoor", "Brenmoor Quorvan");
        for (const char* box : {"Welcome Window", "Disclaimer Window", "Startup Disclaimer Window"})
            store.setValue(QString(box) + "/Do not show again", "1");
        store.setValue("Setup Window/Width", "0.5");
        store.setValue("Setup Window/Height", "0.25");
        store.sync();
        window = std::make_unique<Quorvan::frmMain>(wiring);
        window->show();
    }
    ~MainWindowWiringTest() override {
        window.reset();
        MoveSettingsStore(
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString());
    }

    std::shared_ptr<testsupport::ScriptedFileDialogs> dialogs =
        std::make_shared<testsupport::ScriptedFileDialogs>();
    TestWiring wiring{dialogs};
    std::unique_ptr<Quorvan::frmMain> window;
};

}  // namespace apptest
