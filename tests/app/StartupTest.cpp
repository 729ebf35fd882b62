// Start-up: the command line's file read and attached, a missing file offered for browsing,
// a second instance refused, a failure during start-up ending the program.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSysInfo>
#include <QToolButton>
#include <fstream>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/CommandLine.h"
#include "app/InstanceLock.h"
#include "app/modMain.h"
#include "app/notices/CLibPicture.h"
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CCompany.h"
#include "platform/ProcessLock.h"
#include "tests/app/MainWindowTest.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/SharedHome.h"
#include "tests/support/WithoutAccessOverride.h"

namespace apptest {
namespace {

using platform::MsgAnswer;

TEST(CommandLineTest, TheFieldCountBetweenQuotesDecidesThePath) {
    struct Case {
        const char* line;
        const char* path;
    };
    const Case cases[] = {
        {"/data/bas.txt", "/data/bas.txt"},
        {" /data/my bas.txt ", " /data/my bas.txt "},  // unquoted: unchanged
        {"\"/data/my bas.txt\"", "/data/my bas.txt"},  // quoted: the same file
        {"\" /data/bas.txt \"", "/data/bas.txt"},      // 2 fields: trimmed
        {"\"/data/bas.txt", "\"/data/bas.txt"},        // only a leading quote
        {" /data/bas.txt \"-x\"", "/data/bas.txt"},    // text before the first quote
        {"\" a \" \"b\" \"c\" \"d\"", " a "},          // 8 fields: not trimmed
        {"\" a \" \"b\" \"c\"", "a"},                  // 6 fields: trimmed
    };
    for (const Case& c : cases) EXPECT_EQ(Quorvan::DataFilePath(c.line), c.path) << c.line;
}

class StartupTest : public MainWindowTest {
protected:
    Quorvan::StartupOutcome Start(const std::string& commandLine) {
        return Quorvan::Main(commandLine, parts, lock);
    }
    Quorvan::InstanceLock lock{QString::fromStdString((Scratch() / "Quorvan.lock").string())};
};

TEST_F(StartupTest, AnEmptyCommandLineOpensTheWindowWithoutData) {
    auto outcome = Start("");
    ASSERT_NE(outcome.window, nullptr);
    EXPECT_EQ(outcome.window->Data(), nullptr);
    EXPECT_TRUE(outcome.window->isVisible());
    EXPECT_TRUE(ui().boxes.empty());
    EXPECT_EQ(disclaimers, 1);
    EXPECT_EQ(ui().Pointer(), platform::kPointerDefault);
}

// The one picture holder is made at start, the window's picture buttons show its pictures, and
// the window's unload lets it go.
TEST_F(StartupTest, ThePictureHolderLivesFromStartToUnload) {
    auto outcome = Start("");
    ASSERT_NE(outcome.window, nullptr);
    const auto holder = Quorvan::LibPicture();
    ASSERT_NE(holder, nullptr);
    const std::pair<const char*, const QPixmap*> buttons[] = {
        {"cmdHelpOverview", &holder->HelpPicture()},
        {"cmdCheck", &holder->CheckPicture()},
        {"cmdPrint", &holder->PreviewPicture()},
        {"cmdJournal", &holder->TransPicture()},
    };
    for (const auto& [name, picture] : buttons) {
        const QToolButton& button = *outcome.window->Button(name);
        EXPECT_EQ(button.icon().pixmap(picture->size()).toImage(), picture->toImage()) << name;
    }
    outcome.window->Unload();
    EXPECT_EQ(Quorvan::LibPicture(), nullptr);
}

TEST_F(StartupTest, TheNamedFileIsReadAndAttached) {
    auto outcome = Start("\"" + ExampleFile().string() + "\"");
    ASSERT_NE(outcome.window, nullptr);
    ASSERT_NE(outcome.window->Data(), nullptr);
    EXPECT_EQ(outcome.window->Data()->Company()->CompanyName(), "Wattlebrook Joinery Pty Ltd");
    EXPECT_TRUE(outcome.window->ShowsData());
    EXPECT_EQ(fileDialogs, 0);
    EXPECT_EQ(ui().Pointer(), platform::kPointerDefault);
}

TEST_F(StartupTest, AMissingFileIsOfferedForBrowsing) {
    const std::string missing = (Scratch() / "gone.txt").string();
    std::ofstream(Scratch() / "empty.txt") << "";
    struct Case {
        MsgAnswer answer;
        std::string chosen;
        int dialogs;
        bool windowStays;
        bool data;
    };
    const Case cases[] = {
        {MsgAnswer::No, "", 0, true, false},
        {MsgAnswer::Yes, "", 1, true, false},                                   // dialog cancelled
        {MsgAnswer::Yes, ExampleFile().string(), 1, true, true},                // found elsewhere
        {MsgAnswer::Yes, (Scratch() / "empty.txt").string(), 1, false, false},  // unreadable
    };
    for (const Case& c : cases) {
        fileDialogs = 0;
        chosenFile = c.chosen;
        ui().boxes.clear();
        ui().Script({c.answer, MsgAnswer::Ok, MsgAnswer::Ok});
        auto outcome = Start(missing);
        ASSERT_FALSE(ui().boxes.empty());
        EXPECT_EQ(ui().boxes[0].request.text,
                  "Cannot find the " + missing + " file. Do you want to find the file yourself? ");
        EXPECT_EQ(ui().boxes[0].pointerWhileShown, platform::kPointerDefault);
        EXPECT_EQ(fileDialogs, c.dialogs);
        ASSERT_EQ(outcome.window != nullptr, c.windowStays) << c.chosen;
        if (outcome.window) {
            EXPECT_EQ(outcome.window->Data() != nullptr, c.data) << c.chosen;
        }
        EXPECT_EQ(persists, 0);  // no exit questions, no settings stored
    }
}

TEST_F(StartupTest, ASecondInstanceIsRefused) {
    Quorvan::InstanceLock first{QString::fromStdString((Scratch() / "held.lock").string())};
    ASSERT_FALSE(first.AnotherRuns());
    Quorvan::InstanceLock second{QString::fromStdString((Scratch() / "held.lock").string())};
    auto outcome = Quorvan::Main(ExampleFile().string(), parts, second);
    EXPECT_EQ(outcome.window, nullptr);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(OnlyBoxText(), "Quorvan is already running.\r\nCannot load a second copy.");
    EXPECT_EQ(disclaimers, 0);
}

// The number of a process that has ended.
pid_t EndedProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// Only a running copy blocks a start: a lock file left behind, whatever it holds, does not.
TEST_F(StartupTest, ALockFileLeftBehindLetsTheProgramStart) {
    const std::string host = QSysInfo::machineHostName().toStdString();
    const struct Case {
        const char* what;
        std::string content;
    } cases[] = {
        {"empty", ""},
        {"garbled", std::string("\x01\xfe not a process\r\n\0\x7f", 20)},
        {"an ended copy's", std::to_string(EndedProcess()) + "\nQuorvan\n" + host + "\n"},
        {"naming a live process that holds no lock",
         std::to_string(getpid()) + "\nQuorvan\n" + host + "\n"},
    };
    for (const Case& c : cases) {
        const auto path = Scratch() / "left.lock";
        std::ofstream(path, std::ios::binary) << c.content;
        Quorvan::InstanceLock left{QString::fromStdString(path.string())};
        ui().boxes.clear();
        auto outcome = Quorvan::Main("", parts, left);
        EXPECT_NE(outcome.window, nullptr) << c.what;
        EXPECT_TRUE(ui().boxes.empty()) << c.what;
    }
}

// Another process holding the lock is a running copy; once it dies, killed or not, the lock is
// free.
TEST_F(StartupTest, ALockHeldByAnotherProcessBlocksUntilItDies) {
    const auto path = Scratch() / "running.lock";
    platform::ProcessLock childLock{path};
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        const char taken = childLock.Take() == platform::ProcessLock::State::Held ? 'y' : 'n';
        [[maybe_unused]] const auto written = write(ready[1], &taken, 1);
        for (;;) pause();
    }
    ASSERT_GT(child, 0);
    char taken = 0;
    ASSERT_EQ(read(ready[0], &taken, 1), 1);
    close(ready[0]);
    close(ready[1]);
    EXPECT_EQ(taken, 'y');

    Quorvan::InstanceLock blocked{QString::fromStdString(path.string())};
    auto refused = Quorvan::Main("", parts, blocked);
    EXPECT_EQ(refused.window, nullptr);
    EXPECT_EQ(OnlyBoxText(), "Quorvan is already running.\r\nCannot load a second copy.");

    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ui().boxes.clear();
    Quorvan::InstanceLock after{QString::fromStdString(path.string())};
    auto started = Quorvan::Main("", parts, after);
    EXPECT_NE(started.window, nullptr);
    EXPECT_TRUE(ui().boxes.empty());
}

// A lock that cannot be made is no second copy: the message says why, and where.
TEST_F(StartupTest, ALockThatCannotBeMadeIsNamedNotTakenForASecondCopy) {
    const auto notAFolder = Scratch() / "runtime";
    std::ofstream(notAFolder) << "a file where the folder should be";
    const QString path = QString::fromStdString((notAFolder / "Quorvan.lock").string());
    Quorvan::InstanceLock locked{path};
    auto outcome = Quorvan::Main(ExampleFile().string(), parts, locked);
    EXPECT_EQ(outcome.window, nullptr);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(OnlyBoxText(), "Quorvan cannot start: its lock file " + path.toStdString() +
                                 " could not be used, because " + notAFolder.string() +
                                 " is not a folder.\r\nThe lock file is kept in the folder "
                                 "XDG_RUNTIME_DIR names where that folder is the user's alone, or "
                                 "else in the folder .cache/Quorvan of the user's home, or else "
                                 "in a folder of the user's alone in /tmp.");
    EXPECT_EQ(disclaimers, 0);

    Quorvan::InstanceLock missing{QString::fromStdString((Scratch() / "none" / "q.lock").string())};
    EXPECT_EQ(missing.Take(), Quorvan::InstanceLock::Outcome::CannotLock);
    EXPECT_NE(missing.Problem().toStdString().find("does not exist"), std::string::npos);
}

// What a lock left behind in the user's own folder may be, none of it a running copy's: each
// lets the program start, with no message.
TEST_F(StartupTest, ALockFileThatIsNoRunningCopysLetsTheProgramStart) {
    const struct Case {
        const char* what;
        void (*place)(const std::filesystem::path& lock);
    } cases[] = {
        {"a folder",
         [](const std::filesystem::path& lock) { std::filesystem::create_directory(lock); }},
        {"the user's own file of mode 000",
         [](const std::filesystem::path& lock) {
             std::ofstream(lock) << "";
             std::filesystem::permissions(lock, std::filesystem::perms::none);
         }},
    };
    for (const Case& c : cases) {
        const auto path = Scratch() / c.what;
        c.place(path);
        testsupport::WithoutAccessOverride asAUser;
        Quorvan::InstanceLock left{QString::fromStdString(path.string())};
        ui().boxes.clear();
        auto outcome = Quorvan::Main("", parts, left);
        EXPECT_NE(outcome.window, nullptr) << c.what;
        EXPECT_TRUE(ui().boxes.empty()) << c.what << ": " << ui().Texts().front();
    }
}

// The lock is kept where no other user can lay anything at its name first: in the session's
// folder only where that is the user's alone, and otherwise in a folder of the program's in the
// user's home, made the user's alone; never at a name in the temporary folder, which another
// user may have taken, nor the working folder.
TEST_F(StartupTest, TheLockIsKeptWhereNoOtherUserCanTakeItsName) {
    namespace fs = std::filesystem;
    testsupport::TempFolder home;
    testsupport::TempFolder shared;
    fs::permissions(shared.path(), fs::perms::all | fs::perms::sticky_bit);
    testsupport::TempFolder others;
    ASSERT_EQ(chown(others.path().c_str(), 4242, 4242), 0);
    const testsupport::ScopedEnvironment homeVariable("HOME", home.path().string());
    const testsupport::ScopedEnvironment temporary("TMPDIR", shared.path().string());
    // Another user's folder where the lock was once kept in the temporary folder.
    const auto taken = shared.path() / ("Quorvan-" + std::to_string(getuid()));
    fs::create_directory(taken);
    fs::permissions(taken, fs::perms::all);
    ASSERT_EQ(chown(taken.c_str(), 4242, 4242), 0);
    // Another user's copy holding its lock in a shared session folder.
    platform::ProcessLock othersCopy{shared.path() / "Quorvan.lock"};
    ASSERT_EQ(othersCopy.Take(), platform::ProcessLock::State::Held);
    const auto own = home.path() / ".cache" / "Quorvan";
    // A relative session folder names a folder of the user's alone in the working folder, which
    // is no session's.
    const fs::path workingBefore = fs::current_path();
    fs::current_path(home.path());
    fs::create_directory(home.path() / "run");
    fs::permissions(home.path() / "run", fs::perms::owner_all);
    const struct Case {
        const char* what = nullptr;
        std::optional<std::string> runtime;
    } cases[] = {
        {"no session folder", std::nullopt},
        {"an empty one", ""},
        {"a relative one", "run"},
        {"a folder everyone may write to", shared.path().string()},
        {"another user's folder", others.path().string()},
        {"a missing one", (home.path() / "missing").string()},
    };
    for (const Case& c : cases) {
        const auto session = c.runtime
                                 ? testsupport::ScopedEnvironment("XDG_RUNTIME_DIR", *c.runtime)
                                 : testsupport::ScopedEnvironment("XDG_RUNTIME_DIR");
        testsupport::WithoutAccessOverride asAUser;
        Quorvan::InstanceLock lock;
        EXPECT_EQ(lock.Take(), Quorvan::InstanceLock::Outcome::Taken)
            << c.what << ": " << lock.Problem().toStdString();
        EXPECT_EQ(lock.Path().toStdString(), (own / "Quorvan.lock").string()) << c.what;
        EXPECT_EQ(fs::status(own).permissions(), fs::perms::owner_all) << c.what;
        Quorvan::InstanceLock second;
        EXPECT_EQ(second.Take(), Quorvan::InstanceLock::Outcome::AnotherRuns) << c.what;
    }
    fs::current_path(workingBefore);

    // A session folder of the user's alone is used as it is.
    testsupport::TempFolder runtime;
    {
        const testsupport::ScopedEnvironment session("XDG_RUNTIME_DIR", runtime.path().string());
        Quorvan::InstanceLock lock;
        EXPECT_EQ(lock.Take(), Quorvan::InstanceLock::Outcome::Taken);
        EXPECT_EQ(lock.Path().toStdString(), (runtime.path() / "Quorvan.lock").string());
    }

    const testsupport::ScopedEnvironment noSession("XDG_RUNTIME_DIR");
    // Without a HOME that names a folder, the system's user list names the home.
    for (const char* named : {"", "relative/home"}) {
        const testsupport::ScopedEnvironment homeless("HOME", named);
        EXPECT_TRUE(fs::path(Quorvan::InstanceLock().Path().toStdString()).is_absolute()) << named;
    }
}

// With the home a shared folder with the sticky bit and no session folder, another user may lay
// `.cache` (a folder of theirs, or their link to a folder of the user's) or the program's folder
// below it, or the home may be theirs: the start is not stopped, the lock goes to a folder of the
// user's alone in the shared temporary folder, found the same by a second start, and nothing is
// made in their folders nor through their link.
TEST_F(StartupTest, AnotherUserCannotStopTheStart) {
    namespace fs = std::filesystem;
    using testsupport::kOtherUser;
    if (!testsupport::MayLayAnotherUsersFiles()) GTEST_SKIP() << testsupport::kNeedsRoot;
    const struct Case {
        const char* what;
        // Lays the home out; answers the folder of the other user's that must stay as it is.
        fs::path (*lay)(const fs::path& home, const fs::path& mine);
    } cases[] = {
        {"their .cache",
         [](const fs::path& home, const fs::path&) {
             fs::create_directory(home / ".cache");
             fs::permissions(home / ".cache", fs::perms::all);
             EXPECT_EQ(chown((home / ".cache").c_str(), kOtherUser, kOtherUser), 0);
             return home / ".cache";
         }},
        {"their link at .cache",
         [](const fs::path& home, const fs::path& mine) {
             fs::create_symlink(mine, home / ".cache");
             EXPECT_EQ(lchown((home / ".cache").c_str(), kOtherUser, kOtherUser), 0);
             return mine;
         }},
        {"their folder at .cache/Quorvan",
         [](const fs::path& home, const fs::path&) {
             fs::create_directories(home / ".cache" / "Quorvan");
             EXPECT_EQ(chown((home / ".cache" / "Quorvan").c_str(), kOtherUser, kOtherUser), 0);
             return home / ".cache" / "Quorvan";
         }},
        {"a home of theirs",
         [](const fs::path& home, const fs::path&) {
             EXPECT_EQ(chown(home.c_str(), kOtherUser, kOtherUser), 0);
             return home;
         }},
    };
    const testsupport::ScopedEnvironment noSession("XDG_RUNTIME_DIR");
    const auto held = [](const fs::path& in) {
        std::vector<fs::path> names;
        for (const auto& entry : fs::recursive_directory_iterator(in)) names.push_back(entry);
        return names;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const testsupport::SharedHome shared;
        const fs::path theirs = c.lay(shared.home, shared.mine);
        const auto before = held(theirs);
        testsupport::TempFolder temporary;
        fs::permissions(temporary.path(), fs::perms::all | fs::perms::sticky_bit);
        Quorvan::InstanceLock lock{temporary.path()};
        ASSERT_EQ(lock.Take(), Quorvan::InstanceLock::Outcome::Taken)
            << lock.Problem().toStdString();
        const fs::path kept = fs::path(lock.Path().toStdString()).parent_path();
        EXPECT_EQ(kept, temporary.path() / ("quorvan-" + std::to_string(geteuid())));
        struct stat status {};
        ASSERT_EQ(lstat(kept.c_str(), &status), 0);
        EXPECT_TRUE(S_ISDIR(status.st_mode));
        EXPECT_EQ(status.st_uid, geteuid());
        EXPECT_EQ(status.st_mode & 0777, 0700u);
        Quorvan::InstanceLock second{temporary.path()};
        EXPECT_EQ(second.Path(), lock.Path());
        EXPECT_EQ(second.Take(), Quorvan::InstanceLock::Outcome::AnotherRuns);
        EXPECT_EQ(held(theirs), before);
    }
}

// Another user lays the user's folder's name in the shared temporary folder before a start, which
// then keeps its lock in the next name of the run; they take their folder away while that copy
// runs. A second start finds the first name free and makes its folder there: it still finds the
// running copy, and is refused; once that copy has ended, a start is not stopped.
TEST_F(StartupTest, OneCopyRunsThoughAnotherUserTakesAwayTheNameTheFirstPassedOver) {
    namespace fs = std::filesystem;
    using testsupport::kOtherUser;
    if (!testsupport::MayLayAnotherUsersFiles()) GTEST_SKIP() << testsupport::kNeedsRoot;
    const testsupport::ScopedEnvironment noSession("XDG_RUNTIME_DIR");
    const testsupport::SharedHome shared;
    // Their .cache, so that the lock goes to the shared temporary folder.
    fs::create_directory(shared.home / ".cache");
    ASSERT_EQ(chown((shared.home / ".cache").c_str(), kOtherUser, kOtherUser), 0);
    testsupport::TempFolder temporary;
    fs::permissions(temporary.path(), fs::perms::all | fs::perms::sticky_bit);
    const fs::path first = temporary.path() / ("quorvan-" + std::to_string(geteuid()));
    fs::create_directory(first);
    ASSERT_EQ(chown(first.c_str(), kOtherUser, kOtherUser), 0);

    auto running = std::make_unique<Quorvan::InstanceLock>(temporary.path());
    ASSERT_EQ(running->Take(), Quorvan::InstanceLock::Outcome::Taken)
        << running->Problem().toStdString();
    EXPECT_EQ(fs::path(running->Path().toStdString()).parent_path(),
              temporary.path() / ("quorvan-" + std::to_string(geteuid()) + "-1"));
    fs::remove(first);

    Quorvan::InstanceLock second{temporary.path()};
    EXPECT_EQ(fs::path(second.Path().toStdString()).parent_path(), first);
    EXPECT_EQ(second.Take(), Quorvan::InstanceLock::Outcome::AnotherRuns);

    running.reset();
    Quorvan::InstanceLock after{temporary.path()};
    EXPECT_EQ(after.Take(), Quorvan::InstanceLock::Outcome::Taken);
    Quorvan::InstanceLock another{temporary.path()};
    EXPECT_EQ(another.Take(), Quorvan::InstanceLock::Outcome::AnotherRuns);
}

// A backup given as the data file (a file manager's Open With) opens as the backup it is, with
// its values, as File > Restore Data opens it: never as a statement of zeros, which leaving
// would then save over the good backup.
TEST_F(StartupTest, ABackupGivenAsTheDataFileOpensWithItsValues) {
    const auto backup =
        testsupport::FixturePath("e2e/backup-ias-j-varied-instalments/statement.bak");
    auto outcome = Start("\"" + backup.string() + "\"");
    ASSERT_NE(outcome.window, nullptr);
    const auto data = outcome.window->Data();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(ui().boxes.empty());
    EXPECT_TRUE(data->IsBackup());
    EXPECT_EQ(data->Values()->Item("9")->Value(), "24,140");
    EXPECT_EQ(data->Values()->Item("W1")->Value(), "72,380");
    // Leaving is a restored backup's: no setup of the business is saved from it.
    EXPECT_EQ(outcome.window->Button("cmdExit")->text(), "E&xit");
    outcome.window->Unload();
}

// A data file that is there but is no file is said to be what it is, not offered for browsing
// as missing; a named pipe is not waited on.
TEST_F(StartupTest, ADataFileThatIsNoFileIsSaidToBeWhatItIs) {
    const auto pipe = Scratch() / "pipe.txt";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const struct Case {
        std::string path;
        std::string what;
    } cases[] = {
        {Scratch().string(), "a folder"},
        {pipe.string(), "a named pipe"},
        {"/dev/null", "a device"},
    };
    for (const Case& c : cases) {
        ui().boxes.clear();
        auto outcome = Start(c.path);
        ASSERT_NE(outcome.window, nullptr) << c.path;
        EXPECT_EQ(outcome.window->Data(), nullptr) << c.path;
        EXPECT_EQ(OnlyBoxText(), testsupport::ErrorBoxText(platform::kErrPathFileAccess,
                                                           "Path/File access error: " + c.path +
                                                               " is " + c.what + ", not a file.",
                                                           "CData:ReadFile"))
            << c.path;
        outcome.window->Unload();
    }
}

TEST_F(StartupTest, AFailureDuringStartUpEndsTheProgramWithTheCriticalMessage) {
    viewMade = ViewMade::Fails;
    auto outcome = Start(ExampleFile().string());
    EXPECT_EQ(outcome.window, nullptr);
    EXPECT_EQ(outcome.exitCode, 1);
    ASSERT_EQ(ui().boxes.size(), 1u);
    EXPECT_EQ(ui().boxes[0].request.text,
              "Critical error in Quorvan module.\r\nBuilding system information.");
    EXPECT_EQ(ui().boxes[0].request.title, "Brenmoor Quorvan for windows");
}

}  // namespace
}  // namespace apptest
