#pragma once
// What the main window's tests share: a program folder of the test's own holding the example
// business's setup, a fake view per form type that records what the window asks, and the
// statements the tests attach.

#include <QAction>
#include <QToolButton>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/MainWindowHooks.h"
#include "app/frmMain.h"
#include "data/model/CData.h"
#include "tests/app/FakeView.h"
#include "tests/support/ScopedProgramFolder.h"
#include "tests/support/UiTest.h"

namespace apptest {

inline std::filesystem::path ExampleFile() {
    return std::filesystem::path(QUORVAN_EXAMPLES_DIR) / "wattlebrook-joinery.txt";
}

class MainWindowTest : public testsupport::UiTest {
protected:
    MainWindowTest() {
        std::filesystem::create_directories(Home() / "Setup");
        for (const auto& entry : std::filesystem::directory_iterator(
                 std::filesystem::path(QUORVAN_EXAMPLES_DIR) / "Setup"))
            std::filesystem::copy_file(entry.path(), Home() / "Setup" / entry.path().filename());
    }

    std::filesystem::path Home() const { return folder_.path() / "home"; }
    std::filesystem::path Scratch() const { return folder_.path(); }

    // Hooks whose view is a FakeView of `pages` pages and which count what the window calls.
    Quorvan::MainWindowHooks Hooks() {
        Quorvan::MainWindowHooks hooks;
        hooks.createView = [this](const std::string& progId, QWidget* parent) {
            progIds.push_back(progId);
            view = new testsupport::FakeView(parent, pages, pageSize);
            return view;
        };
        hooks.showWelcome = [this] { ++welcomes; };
        hooks.persistSettings = [this] { ++persists; };
        hooks.logErrors = [this](const std::shared_ptr<Quorvan93::CData>& data) {
            if (data) ++errorLogs;
        };
        hooks.backupData = [this] { return backupResult; };
        return hooks;
    }

    // A statement read from a file; the read's own boxes are left out of the test's record.
    std::shared_ptr<Quorvan93::CData> Read(const std::filesystem::path& file) {
        auto data = std::make_shared<Quorvan93::CData>();
        EXPECT_TRUE(data->ReadFile(file.string()));
        ui().boxes.clear();
        return data;
    }

    std::unique_ptr<Quorvan::frmMain> Window() {
        auto window = std::make_unique<Quorvan::frmMain>(Hooks());
        window->show();
        return window;
    }

    int pages = 2;
    Panora93::PageSize pageSize{11400, 16000};
    testsupport::FakeView* view = nullptr;
    std::vector<std::string> progIds;
    int welcomes = 0;
    int persists = 0;
    int errorLogs = 0;
    bool backupResult = true;

private:
    testsupport::TempFolder folder_;
    testsupport::ScopedProgramFolder home_{folder_.path() / "home"};
};

}  // namespace apptest
