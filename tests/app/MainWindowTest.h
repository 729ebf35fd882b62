#pragma once
// What the main window's tests share: a program folder of the test's own holding the example
// business's setup, fake window parts whose view is a fake per form type, both recording what
// the window asks, and the statements the tests attach.

#include <QAction>
#include <QToolButton>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/MainWindowParts.h"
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

    // The window's parts: the view is a FakeView of `pages` pages (or as `viewMade` says), and
    // what the window asks of the other parts is counted or recorded in the test's fields.
    class FakeParts : public Quorvan::MainWindowParts {
    public:
        explicit FakeParts(MainWindowTest& test) : test_(test) {}

        Panora93::IView* CreateView(const std::string& progId, QWidget* parent) override {
            test_.progIds.push_back(progId);
            if (test_.viewMade == ViewMade::None) return nullptr;
            if (test_.viewMade == ViewMade::Fails) throw std::runtime_error("no view");
            test_.view = new testsupport::FakeView(parent, test_.pages, test_.pageSize);
            return test_.view;
        }
        void ShowWelcome() override { ++test_.welcomes; }
        void ShowStartDisclaimer() override { ++test_.disclaimers; }
        void PersistSettings() override { ++test_.persists; }
        void LogErrors(const std::shared_ptr<Quorvan93::CData>& data) override {
            if (data) ++test_.errorLogs;
        }
        bool BackupData() override { return test_.backupResult; }
        std::string SelectFile() override {
            ++test_.fileDialogs;
            return test_.chosenFile;
        }
        void OpenLinkDialog(const std::string& cell, platform::Currency amount,
                            const std::shared_ptr<Quorvan93::CData>&) override {
            test_.linkCell = cell;
            test_.linkAmount = amount;
        }

    private:
        MainWindowTest& test_;
    };

    // A statement read from a file; the read's own boxes are left out of the test's record.
    std::shared_ptr<Quorvan93::CData> Read(const std::filesystem::path& file) {
        auto data = std::make_shared<Quorvan93::CData>();
        EXPECT_TRUE(data->ReadFile(file.string()));
        ui().boxes.clear();
        return data;
    }

    std::unique_ptr<Quorvan::frmMain> Window() {
        auto window = std::make_unique<Quorvan::frmMain>(parts);
        window->show();
        return window;
    }

    enum class ViewMade { Fake, None, Fails };
    ViewMade viewMade = ViewMade::Fake;
    int pages = 2;
    Panora93::PageSize pageSize{11400, 16000};
    testsupport::FakeView* view = nullptr;
    std::vector<std::string> progIds;
    int welcomes = 0;
    int disclaimers = 0;
    int persists = 0;
    int errorLogs = 0;
    bool backupResult = true;
    int fileDialogs = 0;
    std::string chosenFile;
    std::string linkCell;
    platform::Currency linkAmount;
    FakeParts parts{*this};

private:
    testsupport::TempFolder folder_;
    testsupport::ScopedProgramFolder home_{folder_.path() / "home"};
};

}  // namespace apptest
