// The toolkit's own settings (the file dialog's history, written by Qt when a dialog closes)
// follow the rule of every file the program writes: in a shared home, nothing is written through
// another user's link nor made in another user's folder.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "platform/qt/QtUserSettings.h"
#include "platform/qt/ToolkitSettings.h"
#include "tests/support/SharedHome.h"

namespace apptest {
namespace {

namespace fs = std::filesystem;

using testsupport::kOtherUser;

// Everything under `folder`, by path: owner, mode, and a file's text or a link's target.
std::map<std::string, std::string> Listing(const fs::path& folder) {
    std::map<std::string, std::string> listed;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        struct stat status {};
        if (::lstat(entry.path().c_str(), &status) != 0) continue;
        std::string held = std::to_string(status.st_uid) + " " + std::to_string(status.st_mode);
        if (S_ISLNK(status.st_mode)) {
            held += " -> " + fs::read_symlink(entry.path()).string();
        } else if (S_ISREG(status.st_mode)) {
            std::ifstream in(entry.path(), std::ios::binary);
            held += " " + std::string(std::istreambuf_iterator<char>(in), {});
        }
        listed[entry.path().string()] = held;
    }
    return listed;
}

// Where the toolkit writes its file when told a settings folder of no name, which root may
// write.
constexpr const char* kRootsToolkitFile = "/QtProject.conf";

// What the file at `path` holds, or nothing where none stands there.
std::optional<std::string> HeldAt(const fs::path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The settings of a shared home (no XDG_CONFIG_HOME): both Qt's and the program's under
// `.config`, where a program started with this home finds them before it moves the toolkit's;
// put back afterwards as the other tests keep them.
struct SharedHome : testsupport::SharedHome {
    QString toolkitBefore =
        QSettings(QSettings::NativeFormat, QSettings::UserScope, "x").fileName();
    QString programBefore = QSettings(QSettings::IniFormat, QSettings::UserScope, "x").fileName();

    SharedHome() {
        for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope,
                               QString::fromStdString(config.string()));
    }
    ~SharedHome() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QFileInfo(toolkitBefore).path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QFileInfo(programBefore).path());
    }
    SharedHome(const SharedHome&) = delete;
    SharedHome& operator=(const SharedHome&) = delete;
};

// A run as the program makes it: the toolkit's settings placed at the start, a file dialog opened
// on a folder of the user's and closed, and the program's settings saved.
void OpenADialogAndSave(const SharedHome& shared) {
    platform::KeepToolkitSettingsOwn();
    {
        QFileDialog dialog(nullptr, "Backup Data", QString::fromStdString(shared.mine.string()));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.show();
        dialog.close();
    }
    platform::QtUserSettings settings("Brenmoor", "Brenmoor Quorvan");
    settings.SetText("App", "HasRun", "True");
    settings.Save();
}

// In a settings folder of the user's alone, the dialog keeps its history as Qt writes it: the
// run is one that writes the toolkit's file.
TEST(ToolkitSettings, AreKeptInTheUsersOwnSettingsFolder) {
    SharedHome shared;
    OpenADialogAndSave(shared);
    std::ifstream in(shared.config / "QtProject.conf");
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(text.find("[FileDialog]"), std::string::npos) << text;
    EXPECT_NE(text.find(shared.mine.string()), std::string::npos) << text;
}

// Another user lays `.config` in the shared home before the run (a folder of theirs open to all,
// holding nothing or their link at the toolkit's file to a file of the user's), or their link at
// that name in the user's own `.config` that others may write in: after the run, nothing that
// stood under the home or in the user's folder has changed, and nothing is made in a folder of
// theirs.
TEST(ToolkitSettings, WriteNothingOfAnotherUsers) {
    if (!testsupport::MayLayAnotherUsersFiles()) GTEST_SKIP() << testsupport::kNeedsRoot;
    const struct Case {
        const char* what;
        bool theirConfig;  // `.config` theirs, else the user's own
        bool theirLink;    // their link at the toolkit's file, to a file of the user's
    } cases[] = {
        {"their .config, open to all", true, false},
        {"their .config with their link at the toolkit's file", true, true},
        {"their link at the toolkit's file in the user's own .config, open to all", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SharedHome shared;
        fs::create_directory(shared.config);
        ASSERT_EQ(::chmod(shared.config.c_str(), 0777), 0);
        const fs::path link = shared.config / "QtProject.conf";
        if (c.theirLink) {
            fs::create_symlink(shared.mine / "notes.txt", link);
            ASSERT_EQ(::lchown(link.c_str(), kOtherUser, kOtherUser), 0);
        }
        if (c.theirConfig) {
            ASSERT_EQ(::chown(shared.config.c_str(), kOtherUser, kOtherUser), 0);
        }
        const auto before = Listing(shared.folder.path());
        const auto rootBefore = HeldAt(kRootsToolkitFile);
        OpenADialogAndSave(shared);
        const auto after = Listing(shared.folder.path());
        // Nowhere is somewhere for root: not the toolkit's file at the top of the file system.
        EXPECT_EQ(HeldAt(kRootsToolkitFile), rootBefore);
        for (const auto& [name, held] : before) {
            const auto now = after.find(name);
            EXPECT_TRUE(now != after.end() && now->second == held) << name;
        }
        for (const auto& [name, held] : after) {
            struct stat folder {};
            ASSERT_EQ(::stat(fs::path(name).parent_path().c_str(), &folder), 0);
            EXPECT_TRUE(before.count(name) == 1 || folder.st_uid == ::geteuid())
                << name << " made in a folder of another user's";
        }
    }
}

}  // namespace
}  // namespace apptest
