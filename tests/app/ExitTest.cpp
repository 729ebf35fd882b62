// The exit questions: the setup saved first, the backup offered while a statement is shown,
// the window settings kept only when the exit goes ahead.
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "app/StatementAtExit.h"
#include "tests/app/MainWindowTest.h"
#include "tests/support/StoredAmountBoxes.h"
#include "tests/support/WithoutAccessOverride.h"

namespace apptest {
namespace {

using platform::MsgAnswer;
using Quorvan::frmMain;
using Mode = frmMain::UnloadMode;

constexpr const char* kBusinessSetup = "53004085260001.bas";
constexpr const char* kSavedLead = "Setup and link information has been saved.\r\n\r\n";
constexpr const char* kRecommend =
    "We recommend that you also save your activity statement data before\r\n"
    "exiting Quorvan. Backing up activity statement data allows you to recall\r\n"
    "activity statement data at a later time.\r\n\r\n"
    "Do you wish to backup your activity statement data?";

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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

// The question says that the links changed in the restored statement are kept in its backup,
// not in the business's setup.
TEST_F(ExitTest, AStatementFromABackupSavesNoSetup) {
    auto window = Window();
    window->SetData(
        Read(testsupport::FixturePath("e2e/backup-ias-j-varied-instalments/statement.bak")));
    ui().Script({MsgAnswer::No});
    EXPECT_FALSE(window->QueryUnload(Mode::FormControlMenu));
    EXPECT_EQ(OnlyBoxText(),
              "This statement was restored from a backup: the links changed in it are\r\n"
              "kept in its backup, not in the business's setup, which leaving does not\r\n"
              "save (File > Setup & Links > Save Setup & Links does).\r\n\r\n" +
                  std::string(kRecommend));
    EXPECT_FALSE(std::filesystem::exists(DefaultSetup()));
}

// One failure, one box: the save's own, then the question, which says what was saved and what
// was not, and claims nothing as saved where nothing was.
TEST_F(ExitTest, ASetupThatCouldNotBeSavedIsToldOnceAndWhatWasSavedIsSaid) {
    struct Case {
        const char* what;
        void (*block)(const std::filesystem::path& setup);
        std::string told;
        std::string question;
    };
    const Case cases[] = {
        {"a file where the Setup folder should be",
         [](const std::filesystem::path& setup) {
             std::filesystem::remove_all(setup);
             std::ofstream(setup) << "in the way";
         },
         "An error has occured while trying to save the setup.\r\n\r\nPath not found: the "
         "folder " +
             (Home() / "Setup").string() + " is a file, not a folder",
         kRecommend},
        {"a named pipe where the Setup folder should be",
         [](const std::filesystem::path& setup) {
             std::filesystem::remove_all(setup);
             ASSERT_EQ(::mkfifo(setup.c_str(), 0600), 0);
         },
         "An error has occured while trying to save the setup.\r\n\r\nPath not found: the "
         "folder " +
             (Home() / "Setup").string() + " is a named pipe, not a folder",
         kRecommend},
        {"a folder where the business's setup should be",
         [](const std::filesystem::path& setup) {
             std::filesystem::remove(setup / kBusinessSetup);
             std::filesystem::create_directory(setup / kBusinessSetup);
         },
         "a folder is in the way of the file",
         "The setup file 53004085260001.bas has not been saved.\r\n"
         "Setup and link information has been saved in Default.bas.\r\n\r\n" +
             std::string(kRecommend)},
        {"a folder where the last saved setup should be",
         [](const std::filesystem::path& setup) {
             std::filesystem::remove(setup / "Default.bas");
             std::filesystem::create_directory(setup / "Default.bas");
         },
         "a folder is in the way of the file",
         "The setup file Default.bas has not been saved.\r\n"
         "Setup and link information has been saved in 53004085260001.bas.\r\n\r\n" +
             std::string(kRecommend)},
    };
    for (const Case& c : cases) {
        auto window = Window();
        window->SetData(Read(ExampleFile()));
        c.block(Home() / "Setup");
        ui().Script({MsgAnswer::Ok, MsgAnswer::No});
        EXPECT_FALSE(window->QueryUnload(Mode::FormControlMenu)) << c.what;
        const auto texts = ui().Texts();
        ASSERT_EQ(texts.size(), 2u) << c.what;
        EXPECT_NE(texts[0].find(c.told), std::string::npos) << texts[0];
        EXPECT_EQ(texts[1], c.question) << c.what;
        ui().boxes.clear();
        std::filesystem::remove_all(Home() / "Setup");
        std::filesystem::create_directory(Home() / "Setup");
    }
}

// A setup refused at reading is left as it was: the question says so, names the file and
// where the links went, and never calls the refused file saved.
TEST_F(ExitTest, ASetupRefusedAtReadingIsNamedAsNotSaved) {
    const auto setup = Home() / "Setup" / kBusinessSetup;
    const std::string whole = Contents(setup);
    struct Case {
        const char* what;
        std::string contents;
    };
    const Case cases[] = {
        {"cut short", whole.substr(0, whole.size() / 2)},
        {"a data file in its place", Contents(ExampleFile())},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        std::filesystem::permissions(setup, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
        { std::ofstream(setup, std::ios::binary) << c.contents; }
        std::filesystem::remove(DefaultSetup());
        auto window = Window();
        window->SetData(Read(ExampleFile()));
        ui().Script({MsgAnswer::No});
        EXPECT_FALSE(window->QueryUnload(Mode::FormControlMenu)) << c.what;
        EXPECT_EQ(OnlyBoxText(),
                  "The setup file 53004085260001.bas is damaged and has not been saved.\r\n"
                  "Setup and link information has been saved in Default.bas.\r\n\r\n" +
                      std::string(kRecommend))
            << c.what;
        EXPECT_EQ(Contents(setup), c.contents) << c.what;
        EXPECT_TRUE(std::filesystem::exists(DefaultSetup())) << c.what;
        ui().boxes.clear();
    }
}

// A setup refused because it may not be read: the exit says so, not that it is damaged.
TEST_F(ExitTest, ASetupThatMayNotBeReadIsNamedWithWhyAtTheExit) {
    const auto setup = Home() / "Setup" / kBusinessSetup;
    std::filesystem::remove(DefaultSetup());
    std::filesystem::permissions(setup, std::filesystem::perms::none);
    testsupport::WithoutAccessOverride asAUser;
    if (std::ifstream(setup).is_open()) GTEST_SKIP() << "this user reads past the permissions";
    auto window = Window();
    window->SetData(Read(ExampleFile()));  // the read's own box, naming the file, cleared
    ui().Script({MsgAnswer::No});
    EXPECT_FALSE(window->QueryUnload(Mode::FormControlMenu));
    EXPECT_EQ(OnlyBoxText(),
              "The setup file 53004085260001.bas has not been saved: it may not be read.\r\n"
              "Setup and link information has been saved in Default.bas.\r\n\r\n" +
                  std::string(kRecommend));
}

// The business's setup cut inside a line (a copy stopped short) and "Default.bas", its last
// save, holding its 22 links: the statement opens with none, and the exit, saving "Default.bas"
// with none, keeps it first as it stood and says where, before the question.
TEST_F(ExitTest, TheLastSavedLinksAreKeptWhereTheExitSavesNone) {
    const auto setup = Home() / "Setup" / kBusinessSetup;
    const std::string whole = Contents(setup);
    std::filesystem::copy_file(setup, DefaultSetup(),
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::permissions(setup, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    { std::ofstream(setup, std::ios::binary) << whole.substr(0, whole.find("\nL0\t") + 6); }
    auto window = Window();
    window->SetData(Read(ExampleFile()));
    ui().Script({MsgAnswer::No});
    EXPECT_FALSE(window->QueryUnload(Mode::FormControlMenu));
    const auto kept = Home() / "Setup" / "Default kept.bas";
    ASSERT_EQ(ui().boxes.size(), 2U);
    EXPECT_EQ(ui().boxes[0].request.text, testsupport::KeptBox(DefaultSetup(), 22, {}));
    EXPECT_EQ(ui().boxes[1].request.text,
              "The setup file 53004085260001.bas is damaged and has not been saved.\r\n"
              "Setup and link information has been saved in Default.bas.\r\n\r\n" +
                  std::string(kRecommend));
    EXPECT_EQ(Contents(kept), whole);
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
