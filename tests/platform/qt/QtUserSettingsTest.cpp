// The user's settings file of the program: written where the way to it is the user's own, and
// never through another user's link or into another user's folder, even in a shared home.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QSettings>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/FileErrors.h"
#include "platform/qt/QtRegistryStore.h"
#include "platform/qt/QtUserSettings.h"
#include "tests/support/ChildUnderFileSizeLimit.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/UiTest.h"

namespace {

namespace fs = std::filesystem;

std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A home that is a shared folder with the sticky bit, with no XDG_CONFIG_HOME: the settings go
// to .config under it.
struct SharedHome {
    testsupport::TempFolder folder;
    fs::path home = folder.path() / "home";
    fs::path mine = folder.path() / "mine";
    fs::path config = home / ".config";
    fs::path file = config / "Brenmoor" / "Brenmoor Quorvan.ini";
    std::optional<testsupport::ScopedEnvironment> homeFolder;
    testsupport::ScopedEnvironment noConfigHome{"XDG_CONFIG_HOME"};

    SharedHome() {
        fs::create_directories(home);
        fs::create_directories(mine);
        EXPECT_EQ(::chmod(home.c_str(), 01777), 0);
        std::ofstream(mine / "notes.txt") << "my notes";
        homeFolder.emplace("HOME", home.string());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromStdString(config.string()));
    }
};

constexpr uid_t kOtherUser = 4242;

}  // namespace

TEST(QtUserSettings, AreWrittenAndReadBackInAFolderOfTheUsersOwn) {
    SharedHome shared;
    {
        platform::QtUserSettings settings("Brenmoor", "Brenmoor Quorvan");
        settings.SetText("Main Window", "Width", "9000");
        EXPECT_EQ(settings.Save(), std::nullopt);
    }
    platform::QtUserSettings again("Brenmoor", "Brenmoor Quorvan");
    EXPECT_EQ(again.Text("Main Window", "Width"), "9000");
    struct stat made {};
    ASSERT_EQ(::stat(shared.config.c_str(), &made), 0);
    EXPECT_EQ(made.st_uid, ::geteuid());
    EXPECT_EQ(made.st_mode & 0777, 0700u);
}

// Another user lays the way to the settings file before the program runs: the file as a link to
// a file of the user's, `.config` as a link to a folder of the user's, or `.config` as a folder of
// theirs. The settings are not written there, the user's file keeps its text, and saving says
// why, naming the file.
TEST(QtUserSettings, AreNeverWrittenThroughAnotherUsersLinkNorInTheirFolder) {
    const struct Case {
        const char* what;
        std::function<bool(const SharedHome&)> lay;
        std::function<std::string(const SharedHome&)> why;
    } cases[] = {
        {"the settings file, a link to a file of the user's",
         [](const SharedHome& shared) {
             fs::create_directories(shared.file.parent_path());
             fs::create_symlink(shared.mine / "notes.txt", shared.file);
             return ::chmod(shared.config.c_str(), 0777) == 0 &&
                    ::chmod(shared.file.parent_path().c_str(), 0777) == 0 &&
                    ::lchown(shared.file.c_str(), kOtherUser, kOtherUser) == 0 &&
                    ::chown(shared.file.parent_path().c_str(), kOtherUser, kOtherUser) == 0 &&
                    ::chown(shared.config.c_str(), kOtherUser, kOtherUser) == 0;
         },
         [](const SharedHome& shared) {
             return "the folder " + shared.config.string() + " belongs to another user";
         }},
        {".config, a link to a folder of the user's",
         [](const SharedHome& shared) {
             fs::create_symlink(shared.mine, shared.config);
             return ::lchown(shared.config.c_str(), kOtherUser, kOtherUser) == 0;
         },
         [](const SharedHome& shared) {
             return shared.config.string() + " is another user's symbolic link";
         }},
        {".config, a folder of theirs open to all",
         [](const SharedHome& shared) {
             fs::create_directories(shared.config);
             return ::chmod(shared.config.c_str(), 0777) == 0 &&
                    ::chown(shared.config.c_str(), kOtherUser, kOtherUser) == 0;
         },
         [](const SharedHome& shared) {
             return "the folder " + shared.config.string() + " belongs to another user";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SharedHome shared;
        if (!c.lay(shared)) GTEST_SKIP() << "nothing of another user's can be laid here";
        {
            platform::QtUserSettings settings("Brenmoor", "Brenmoor Quorvan");
            EXPECT_EQ(settings.Text("App", "HasRun"), std::nullopt);
            settings.SetText("App", "HasRun", "True");
            const auto failure = settings.Save();
            ASSERT_TRUE(failure.has_value());
            EXPECT_EQ(failure->Description(), "The file " + shared.file.string() +
                                                  " cannot be written: " + c.why(shared) + ".");
            settings.SetText("App", "Version", "5.0");
        }
        EXPECT_EQ(FileText(shared.mine / "notes.txt"), "my notes");
        EXPECT_EQ(std::distance(fs::directory_iterator(shared.mine), fs::directory_iterator{}), 1);
        // The registry file beside it is refused as well.
        platform::QtRegistryStore registry(
            QString::fromStdString((shared.config / "Brenmoor" / "Registry.ini").string()));
        EXPECT_EQ(registry.CreateKey("HKEY_CURRENT_USER\\Brenmoor"),
                  platform::RegistryStore::kBadKey);
        EXPECT_EQ(FileText(shared.mine / "notes.txt"), "my notes");
    }
}

// A settings file the system refuses half-way (here past the largest file the process may
// write, in a child process as the program runs) is told as a setup's or a printout's write is
// told, with its cause; the file keeps what it held, and nothing is left beside it.
TEST(QtUserSettings, AFailedSaveIsToldAsEveryFileIs) {
    SharedHome shared;
    {
        platform::QtUserSettings settings("Brenmoor", "Brenmoor Quorvan");
        settings.SetText("App", "HasRun", "True");
        ASSERT_EQ(settings.Save(), std::nullopt);
    }
    const std::string before = FileText(shared.file);
    const std::string told = testsupport::InAChildUnderFileSizeLimit(before.size() + 10, [] {
        platform::QtUserSettings settings("Brenmoor", "Brenmoor Quorvan");
        settings.SetText("Main Window", "Title", std::string(200, 'x'));
        const auto failure = settings.Save();
        return failure ? failure->Description() : std::string("saved");
    });
    EXPECT_EQ(told,
              platform::CannotWrite(shared.file, EFBIG, platform::kErrDeviceIO).Description());
    EXPECT_EQ(told, "Device I/O error: the file " + shared.file.string() +
                        " cannot be written (File too large).");
    EXPECT_EQ(FileText(shared.file), before);
    EXPECT_EQ(
        std::distance(fs::directory_iterator(shared.file.parent_path()), fs::directory_iterator{}),
        1);
}
