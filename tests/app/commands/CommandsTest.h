#pragma once
// What the command tests share: a main window stand-in that records what the commands ask of
// it, scripted file dialogs, a program folder of the test's own and statements read from the
// model fixtures.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/MainWindowParts.h"
#include "app/commands/ICommandHost.h"
#include "app/commands/MainCommands.h"
#include "data/model/CData.h"
#include "tests/support/ScopedProgramFolder.h"
#include "tests/support/ScriptedFileDialogs.h"
#include "tests/support/UiTest.h"

namespace apptest {

// The window and its parts in one fake: what the commands ask of either is recorded in order.
class FakeCommandHost : public Quorvan::ICommandHost, public Quorvan::MainWindowParts {
public:
    std::shared_ptr<Quorvan93::CData> Data() const override { return data; }
    bool DataShown() const override { return data != nullptr; }
    void SetData(std::shared_ptr<Quorvan93::CData> next) override {
        data = std::move(next);
        calls.push_back("SetData");
    }
    void ShowErrorList() override { calls.push_back("ShowErrorList"); }
    void InitPrintDisclaimer() override { calls.push_back("InitPrintDisclaimer"); }
    void ShowAbout() override { calls.push_back("ShowAbout"); }
    bool PreviewHasReport() override { return keepsReport; }
    void PreviewBASForm() override { calls.push_back("PreviewBASForm"); }
    void PreviewJournal(bool contra) override {
        calls.push_back(contra ? "PreviewJournal(contra)" : "PreviewJournal");
    }
    void PreviewAudit(bool detailed) override {
        calls.push_back(detailed ? "PreviewAudit(detail)" : "PreviewAudit(summary)");
    }
    void PreviewException() override { calls.push_back("PreviewException"); }
    void PreviewSetupDetails() override { calls.push_back("PreviewSetupDetails"); }
    std::int32_t HelpContextID() const override { return helpTopic; }
    void HelpContextID(std::int32_t value) override { helpTopic = value; }
    void TriggerHelp() override { calls.push_back("Help " + std::to_string(helpTopic)); }
    platform::FileDialogs& FileDialog() override { return dialogs; }

    std::shared_ptr<Quorvan93::CData> data;
    bool keepsReport = false;
    std::int32_t helpTopic = 0;
    std::vector<std::string> calls;
    testsupport::ScriptedFileDialogs dialogs;
};

class CommandsTest : public testsupport::UiTest {
protected:
    std::filesystem::path Home() const { return folder_.path(); }
    std::filesystem::path DataFolder() const { return Home() / "Data"; }
    std::filesystem::path SetupFolder() const { return Home() / "Setup"; }

    // A statement read from a model fixture, or from a file holding `text`.
    static std::shared_ptr<Quorvan93::CData> Statement(const std::filesystem::path& file) {
        auto data = std::make_shared<Quorvan93::CData>();
        EXPECT_TRUE(data->ReadFile(file.string())) << file;
        return data;
    }
    std::filesystem::path WriteFixture(const std::string& name, const std::string& text) const {
        const auto path = Home() / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    static std::filesystem::path ModelFixture(const std::string& name) {
        return testsupport::FixturePath("model/" + name);
    }
    static std::string FileText(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    testsupport::TempFolder folder_;
    testsupport::ScopedProgramFolder home_{folder_.path()};
    FakeCommandHost host;
    Quorvan::MainCommands commands{host, host};
};

}  // namespace apptest
