#pragma once
// A home that is a shared folder with the sticky bit (as /tmp is), where another user may lay
// folders, files and links before the program runs. HOME names it and XDG_CONFIG_HOME is unset,
// so the settings go to `.config` under it; `mine` is a folder of the user's elsewhere, holding a
// file of the user's that nothing may write through a link. Laying another user's files needs
// root (chown); a test that cannot skips aloud with kNeedsRoot.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "tests/support/ScopedEnvironment.h"
#include "tests/support/UiTest.h"

namespace testsupport {

// A user number nobody here runs as.
constexpr uid_t kOtherUser = 4242;

inline bool MayLayAnotherUsersFiles() { return ::geteuid() == 0; }

constexpr const char* kNeedsRoot = "another user's files can be laid only by root";

struct SharedHome {
    TempFolder folder;
    std::filesystem::path home = folder.path() / "home";
    std::filesystem::path mine = folder.path() / "mine";
    std::filesystem::path config = home / ".config";
    std::optional<ScopedEnvironment> homeFolder;
    ScopedEnvironment noConfigHome{"XDG_CONFIG_HOME"};

    SharedHome() {
        std::filesystem::create_directories(home);
        std::filesystem::create_directories(mine);
        EXPECT_EQ(::chmod(home.c_str(), 01777), 0);
        std::ofstream(mine / "notes.txt") << "my notes";
        homeFolder.emplace("HOME", home.string());
    }
};

}  // namespace testsupport
