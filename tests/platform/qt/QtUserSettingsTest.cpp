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
#include "tests/support/SharedHome.h"
#include "tests/support/UiTest.h"

namespace {

namespace fs = std::filesystem;

std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The settings of a shared home (no XDG_CONFIG_HOME): under .config.
struct SharedHome : testsupport::SharedHome {
    fs::path file = config / "Brenmoor" / "Brenmoor Quorvan.ini";

    SharedHome() {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromStdString(config.string()));
    }
};

using testsupport::kNeedsRoot;
using testsupport::kOtherUser;
using testsupport::MayLayAnotherUsersFiles;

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

// In a settings folder of the user's own that others may write in, another user may lay a
// settings file of theirs: it is not read as the user's, nor replaced.
TEST(QtUserSettings, AnotherUsersFileIsNeitherReadNorReplaced) {
    if (!MayLayAnotherUsersFiles()) GTEST_SKIP() << kNeedsRoot;
    SharedHome shared;
    fs::create_directories(shared.file.parent_path());
    ASSERT_EQ(::chmod(shared.file.parent_path().c_str(), 0777), 0);
    const std::string theirs = "[App]\nHasRun=True\nVersion=9.9\n";
    std::ofstream(shared.file) << theirs;
    ASSERT_EQ(::chmod(shared.file.c_str(), 0666), 0);
    ASSERT_EQ(::chown(shared.file.c_str(), kOtherUser, kOtherUser), 0);
    platform::QtUserSettings settings("Brenmoor", "Brenmoor Quorvan");
    EXPECT_EQ(settings.Text("App", "Version"), std::nullopt);
    settings.SetText("App", "Version", "5.0");
    const auto failure = settings.Save();
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->Description(), "The file " + shared.file.string() +
                                          " cannot be written: the file " + shared.file.string() +
                                          " belongs to another user.");
    EXPECT_EQ(FileText(shared.file), theirs);
}

// The settings are the user's alone once written, whatever mode the file had before: a new file
// and one that others could read and write alike.
TEST(QtUserSettings, AreWrittenForTheUserAlone) {
    SharedHome shared;
    for (const bool before : {false, true}) {
        SCOPED_TRACE(before ? "a file open to all" : "no file");
        if (before) {
            std::ofstream(shared.file) << "[App]\nHasRun=True\n";
            ASSERT_EQ(::chmod(shared.file.c_str(), 0666), 0);
        }
        platform::QtUserSettings settings("Brenmoor", "Brenmoor Quorvan");
        settings.SetText("App", "Version", "5.0");
        EXPECT_EQ(settings.Save(), std::nullopt);
        EXPECT_EQ(fs::status(shared.file).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write);
    }
    platform::QtUserSettings again("Brenmoor", "Brenmoor Quorvan");
    EXPECT_EQ(again.Text("App", "HasRun"), "True");
}

// The settings file is made the user's alone before it is written, not only after: a save that
// fails leaves the file it kept the user's alone too.
TEST(QtUserSettings, AreMadeTheUsersAloneBeforeTheWrite) {
    SharedHome shared;
    fs::create_directories(shared.file.parent_path());
    const std::string held = "[App]\nHasRun=True\n";
    std::ofstream(shared.file) << held;
    ASSERT_EQ(::chmod(shared.file.c_str(), 0666), 0);
    const std::string told = testsupport::InAChildUnderFileSizeLimit(held.size() + 10, [] {
        platform::QtUserSettings settings("Brenmoor", "Brenmoor Quorvan");
        settings.SetText("Main Window", "Title", std::string(200, 'x'));
        const auto failure = settings.Save();
        return failure ? failure->Description() : std::string("saved");
    });
    EXPECT_NE(told, "saved");
    EXPECT_EQ(FileText(shared.file), held);
    EXPECT_EQ(fs::status(shared.file).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

// The registry file is used only where its way is the user's own: every write (a value set, a
// value deleted, a key deleted) is refused in a folder that became another user's, and the file
// keeps what it held; nor is it read there, so that another user's keys choose nothing.
TEST(QtRegistryStore, IsNeitherReadNorWrittenWhereTheWayIsNotTheUsersOwn) {
    if (!MayLayAnotherUsersFiles()) GTEST_SKIP() << kNeedsRoot;
    SharedHome shared;
    const fs::path folder = shared.config / "Brenmoor";
    const fs::path file = folder / "Registry.ini";
    const std::string key = "HKEY_CURRENT_USER\\Brenmoor\\Quorvan";
    platform::QtRegistryStore registry(QString::fromStdString(file.string()));
    ASSERT_EQ(registry.CreateKey(key + "\\Kept"), platform::RegistryStore::kCreated);
    ASSERT_TRUE(registry.SetValue(key, {"Folder", platform::kRegText, "mine"}));
    ASSERT_EQ(::chmod(folder.c_str(), 0777), 0);
    ASSERT_EQ(::chown(folder.c_str(), kOtherUser, kOtherUser), 0);
    const std::string held = FileText(file);
    EXPECT_FALSE(registry.KeyExists(key + "\\Kept"));
    EXPECT_TRUE(registry.Values(key).empty());

    EXPECT_FALSE(registry.SetValue(key, {"Folder", platform::kRegText, "theirs"}));
    EXPECT_EQ(FileText(file), held) << "a value set";
    EXPECT_FALSE(registry.DeleteValue(key, "Folder"));
    EXPECT_EQ(FileText(file), held) << "a value deleted";
    EXPECT_FALSE(registry.DeleteKey(key + "\\Kept"));
    EXPECT_EQ(FileText(file), held) << "a key deleted";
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
