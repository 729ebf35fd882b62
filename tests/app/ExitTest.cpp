// The exit questions: the setup saved first, the backup offered while a statement is shown,
// the window settings kept only when the exit goes ahead.
#include <fstream>
#include <memory>

#include "app/StatementAtExit.h"
#include "tests/app/MainWindowTest.h"

namespace apptest {
namespace {

using platform::MsgAnswer;
using Quorvan::frmMain;
using Mode = frmMain::UnloadMode;

constexpr const char* kSavedLead = "Setup and link information has been saved.\r\n\r\n";
constexpr const char* kRecommend =
    "We recommend that you also save your activity statement data before\r\n"
    "exiting Quorvan. Backing up activity statement data allows you to recall\r\n"
    "activity statement data at a later time.\r\n\r\n"
    "Do you wish to backup your activity statement data?";

class ExitTest : public MainWindowTest {
protected:
    std::filesystem::path DefaultSetup() const { return Home() / "Setup" / "Default.bas"; }
};

TEST_F(ExitTest, WithoutAStatementNothingIsAskedAndTheSettingsAreKept) {
    auto window = Window();
    EXPECT_FALSE(window->QueryUnload(Mode::FormControlMenu));
    EXPECT_TRUE(ui().boxes.empty());
    EXPECT_EQ(persists, 1);
}

TEST_F(ExitTest, TheBackupPromptDecidesTheExit) {
    struct Case {
        MsgAnswer answer;
        bool backupWritten;
        bool cancelled;
    };
    const Case cases[] = {
        {MsgAnswer::No, false, false},
        {MsgAnswer::Yes, true, false},
        {MsgAnswer::Yes, false, true},  // dialog cancelled or the write failed
        {MsgAnswer::Cancel, false, true},
    };
    for (const Case& c : cases) {
        persists = 0;
        backupResult = c.backupWritten;
        std::filesystem::remove(DefaultSetup());
        auto window = Window();
        window->SetData(Read(ExampleFile()));
        ui().Script({c.answer});
        EXPECT_EQ(window->QueryUnload(Mode::FormControlMenu), c.cancelled);
        ASSERT_EQ(ui().boxes.size(), 1u);
        const auto& prompt = ui().boxes[0].request;
        EXPECT_EQ(prompt.title, "Backup Activity Statement Data");
        EXPECT_EQ(prompt.buttons, platform::MsgButtons::YesNoCancel);
        EXPECT_EQ(prompt.text, std::string(kSavedLead) + kRecommend);
        // The setup is saved before the question, whatever the answer.
        EXPECT_TRUE(std::filesystem::exists(DefaultSetup()));
        EXPECT_EQ(persists, c.cancelled ? 0 : 1);
        ui().boxes.clear();
    }
}

TEST_F(ExitTest, AStatementFromABackupSavesNoSetup) {
    auto window = Window();
    window->SetData(
        Read(testsupport::FixturePath("e2e/backup-ias-j-varied-instalments/statement.bak")));
    ui().Script({MsgAnswer::No});
    EXPECT_FALSE(window->QueryUnload(Mode::FormControlMenu));
    EXPECT_EQ(OnlyBoxText(), kRecommend);
    EXPECT_FALSE(std::filesystem::exists(DefaultSetup()));
}

TEST_F(ExitTest, ASetupThatCouldNotBeSavedIsNotClaimedAsSaved) {
    auto window = Window();
    window->SetData(Read(ExampleFile()));
    // A file where the Setup folder should be: nothing can be written under it.
    std::filesystem::remove_all(Home() / "Setup");
    std::ofstream(Home() / "Setup") << "in the way";
    ui().Script({MsgAnswer::Ok, MsgAnswer::Ok, MsgAnswer::No});
    EXPECT_FALSE(window->QueryUnload(Mode::FormControlMenu));
    ASSERT_FALSE(ui().boxes.empty());
    EXPECT_EQ(ui().boxes.back().request.text, kRecommend);
}

TEST_F(ExitTest, TheCloseModeDecidesWhetherTheQuestionsAreAskedAndMayStopIt) {
    struct Case {
        Mode mode;
        bool asked;
        bool cancelled;  // with Cancel answered
    };
    const Case cases[] = {
        {Mode::FormCode, false, false},
        {Mode::AppWindows, true, false},
        {Mode::FormControlMenu, true, true},
        {Mode::AppTaskManager, true, true},
    };
    for (const Case& c : cases) {
        auto window = Window();
        window->SetData(Read(ExampleFile()));
        ui().Script({MsgAnswer::Cancel});
        EXPECT_EQ(window->QueryUnload(c.mode), c.cancelled) << static_cast<int>(c.mode);
        EXPECT_EQ(ui().boxes.size(), c.asked ? 1u : 0u) << static_cast<int>(c.mode);
        ui().boxes.clear();
    }
}

TEST_F(ExitTest, TheExitCommandClosesTheWindowOnlyWhenTheQuestionsAllowIt) {
    auto window = Window();
    window->SetData(Read(ExampleFile()));
    const std::weak_ptr<Quorvan93::CData> statement = window->Data();
    ui().Script({MsgAnswer::Cancel});
    window->ExitCommand();
    EXPECT_TRUE(window->isVisible());
    ui().Script({MsgAnswer::No});
    window->ExitCommand();
    EXPECT_FALSE(window->isVisible());
    // Closing from code asked nothing a second time.
    EXPECT_EQ(ui().boxes.size(), 2u);
    EXPECT_EQ(window->Data(), nullptr);
    // The program ends with the window: its statement is left to the process's end rather
    // than freed record by record, and only until another is kept in its place.
    EXPECT_FALSE(statement.expired());
    Quorvan::KeepToProcessEnd(nullptr);
    EXPECT_TRUE(statement.expired());
}

}  // namespace
}  // namespace apptest
