// The lock of a running copy: only a live process holds it; what a folder of the user's own may
// hold at its name is the lock, and anything else is named, never waited on or followed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "platform/PrivateFolder.h"
#include "platform/ProcessLock.h"
#include "tests/support/EndsWithin.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/UiTest.h"
#include "tests/support/WithoutAccessOverride.h"

namespace {

namespace fs = std::filesystem;
using State = platform::ProcessLock::State;

// A user number nobody here runs as.
constexpr uid_t kOtherUser = 4242;

struct Case {
    const char* what;
    void (*place)(const fs::path& lock);
    // Why the lock cannot be taken; empty where what stands there is taken as the lock.
    const char* problem;
};

const Case kLeftAtTheName[] = {
    {"an empty file", [](const fs::path& lock) { std::ofstream(lock) << ""; }, ""},
    {"an empty folder", [](const fs::path& lock) { fs::create_directory(lock); }, ""},
    {"a folder holding a file",
     [](const fs::path& lock) {
         fs::create_directory(lock);
         std::ofstream(lock / "kept") << "the user's";
     },
     ""},
    {"the user's own file of mode 000",
     [](const fs::path& lock) {
         std::ofstream(lock) << "";
         fs::permissions(lock, fs::perms::none);
     },
     ""},
    {"the user's own folder of mode 000",
     [](const fs::path& lock) {
         fs::create_directory(lock);
         fs::permissions(lock, fs::perms::none);
     },
     ""},
    {"a symbolic link", [](const fs::path& lock) { fs::create_symlink("/etc/passwd", lock); },
     "it is a symbolic link, not a lock file"},
    {"a link that leads nowhere", [](const fs::path& lock) { fs::create_symlink("gone", lock); },
     "it is a symbolic link, not a lock file"},
    {"a named pipe", [](const fs::path& lock) { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); },
     "it is a named pipe, not a lock file"},
    {"another user's file of mode 0600",
     [](const fs::path& lock) {
         std::ofstream(lock) << "";
         fs::permissions(lock, fs::perms::owner_read | fs::perms::owner_write);
         ASSERT_EQ(::chown(lock.c_str(), kOtherUser, kOtherUser), 0);
     },
     "it belongs to another user and may not be read"},
};

// What the user's own folder holds at the name is taken as the lock, without waiting, and held
// against a second taker, a folder keeping what it holds; what can be no lock is named as the
// cause, and left as it is.
TEST(ProcessLockTest, WhatStandsAtTheNameIsTheLockOrNamed) {
    for (const Case& c : kLeftAtTheName) {
        testsupport::TempFolder folder;
        const auto path = folder.path() / "Quorvan.lock";
        c.place(path);
        struct stat before {};
        ASSERT_EQ(::lstat(path.c_str(), &before), 0) << c.what;
        testsupport::WithoutAccessOverride asAUser;
        const bool named = *c.problem != 0;
        const auto taken = testsupport::EndsWithin(std::chrono::seconds(5), [&] {
            platform::ProcessLock lock(path);
            return lock.Take() == (named ? State::CannotOpen : State::Held) ? 0 : 1;
        });
        EXPECT_EQ(taken, 0) << c.what;
        platform::ProcessLock first(path);
        if (named) {
            EXPECT_EQ(first.Take(), State::CannotOpen) << c.what;
            EXPECT_EQ(first.Problem(), c.problem) << c.what;
        } else {
            EXPECT_EQ(first.Take(), State::Held) << c.what << ": " << first.Problem();
            platform::ProcessLock second(path);
            EXPECT_EQ(second.Take(), State::HeldElsewhere) << c.what;
        }
        struct stat after {};
        ASSERT_EQ(::lstat(path.c_str(), &after), 0) << c.what;
        EXPECT_EQ(after.st_ino, before.st_ino) << c.what;
        if (std::string_view(c.what) == "a folder holding a file") {
            EXPECT_TRUE(fs::exists(path / "kept"));
        }
    }
}

TEST(ProcessLockTest, ALockThatCannotBeTakenNamesTheCause) {
    testsupport::TempFolder folder;
    const auto notAFolder = folder.path() / "runtime";
    std::ofstream(notAFolder) << "a file";
    platform::ProcessLock inAFile(notAFolder / "Quorvan.lock");
    EXPECT_EQ(inAFile.Take(), State::CannotOpen);
    EXPECT_EQ(inAFile.Problem(), notAFolder.string() + " is not a folder");

    platform::ProcessLock nowhere(folder.path() / "none" / "Quorvan.lock");
    EXPECT_EQ(nowhere.Take(), State::CannotOpen);
    EXPECT_EQ(nowhere.Problem(),
              "the folder " + (folder.path() / "none").string() + " does not exist");

    const auto readOnly = folder.path() / "read-only";
    fs::create_directory(readOnly);
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
    testsupport::WithoutAccessOverride asAUser;
    if (std::ofstream(readOnly / "probe").is_open())
        GTEST_SKIP() << "this user writes past the permissions";
    platform::ProcessLock unwritable(readOnly / "Quorvan.lock");
    EXPECT_EQ(unwritable.Take(), State::CannotOpen);
    EXPECT_EQ(unwritable.Problem(), "the folder " + readOnly.string() + " may not be written to");
}

// The folder of the user's own in a shared place is made private, made so again, and refused,
// with the cause, where it is not the user's.
TEST(PrivateFolderTest, IsTheUsersOwnAndNoOneElses) {
    testsupport::TempFolder shared;
    const auto folder = shared.path() / "Quorvan-0";
    EXPECT_EQ(platform::MakePrivateFolder(folder), "");
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    fs::permissions(folder, fs::perms::all);
    EXPECT_EQ(platform::MakePrivateFolder(folder), "");
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);

    ASSERT_EQ(::chown(folder.c_str(), kOtherUser, kOtherUser), 0);
    EXPECT_EQ(platform::MakePrivateFolder(folder),
              "the folder " + folder.string() + " belongs to another user");
    fs::remove(folder);
    fs::create_symlink(shared.path(), folder);
    EXPECT_EQ(platform::MakePrivateFolder(folder),
              folder.string() + " is a symbolic link, not a folder");

    // The folders above a missing one are made too (a home without .cache).
    const auto deeper = shared.path() / "home" / ".cache" / "Quorvan";
    EXPECT_EQ(platform::MakePrivateFolder(deeper), "");
    EXPECT_EQ(fs::status(deeper).permissions(), fs::perms::owner_all);
}

// In a home that is a shared folder with the sticky bit, another user may lay `.config` or
// `.cache` before the program first runs: as a folder of theirs, or as a link of theirs to a
// folder of the user's. Nothing of the program's is made in such a folder nor through such a
// link; the user's own folders and links are used as they stand, and missing ones are made the
// user's alone.
TEST(PrivateFolderTest, AFolderTheProgramChoosesIsTheUsersOwnAllTheWayFromTheHome) {
    testsupport::TempFolder folder;
    const auto home = folder.path() / "home";
    const auto mine = folder.path() / "mine";
    fs::create_directories(home);
    fs::create_directories(mine);
    ASSERT_EQ(::chmod(home.c_str(), 01777), 0);
    testsupport::ScopedEnvironment homeFolder("HOME", home.string());
    const auto config = home / ".config";
    const auto settings = config / "Brenmoor";
    const struct Case {
        const char* what;
        void (*lay)(const fs::path& config, const fs::path& mine);
        bool needsAnotherUser;
        std::string problem;
    } cases[] = {
        {"nothing", [](const fs::path&, const fs::path&) {}, false, ""},
        {"the user's own folder",
         [](const fs::path& config, const fs::path&) { fs::create_directory(config); }, false, ""},
        {"the user's own link to a folder of theirs",
         [](const fs::path& config, const fs::path& mine) { fs::create_symlink(mine, config); },
         false, ""},
        {"another user's folder, open to all",
         [](const fs::path& config, const fs::path&) {
             fs::create_directory(config);
             ASSERT_EQ(::chmod(config.c_str(), 0777), 0);
             ASSERT_EQ(::chown(config.c_str(), kOtherUser, kOtherUser), 0);
         },
         true, "the folder " + config.string() + " belongs to another user"},
        {"another user's link to a folder of the user's",
         [](const fs::path& config, const fs::path& mine) {
             fs::create_symlink(mine, config);
             ASSERT_EQ(::lchown(config.c_str(), kOtherUser, kOtherUser), 0);
         },
         true, config.string() + " is another user's symbolic link"},
        {"a file", [](const fs::path& config, const fs::path&) { std::ofstream(config) << ""; },
         false, config.string() + " is not a folder"},
    };
    const bool asRoot = ::geteuid() == 0;
    for (const Case& c : cases) {
        if (c.needsAnotherUser && !asRoot) continue;
        SCOPED_TRACE(c.what);
        c.lay(config, mine);
        EXPECT_EQ(platform::OwnFolderProblem(settings, false),
                  c.problem.empty()
                      ? "the folder " + (fs::exists(config) ? settings : config).string() +
                            " does not exist"
                      : c.problem);
        EXPECT_EQ(platform::OwnFolderProblem(settings, true), c.problem);
        EXPECT_EQ(platform::MakePrivateFolder(config / "Quorvan"), c.problem);
        if (c.problem.empty()) {
            EXPECT_EQ(fs::status(settings).permissions(), fs::perms::owner_all);
            EXPECT_EQ(platform::OwnFileProblem(settings / "Brenmoor Quorvan.ini"), "");
        }
        EXPECT_TRUE(c.problem.empty() || fs::is_empty(mine)) << "nothing made through the link";
        fs::remove_all(config);
        fs::remove_all(mine);
        fs::create_directories(mine);
    }
    // The settings file itself, where another user's link stands at its name.
    fs::create_directories(settings);
    ASSERT_EQ(::chmod(settings.c_str(), 0777), 0);
    fs::create_symlink(mine / "notes.txt", settings / "Brenmoor Quorvan.ini");
    if (::lchown((settings / "Brenmoor Quorvan.ini").c_str(), kOtherUser, kOtherUser) == 0) {
        EXPECT_EQ(
            platform::OwnFileProblem(settings / "Brenmoor Quorvan.ini"),
            (settings / "Brenmoor Quorvan.ini").string() + " is another user's symbolic link");
    }
    // The home itself, where a folder the program chooses is the home (no documents folder).
    if (asRoot) {
        ASSERT_EQ(::chown(home.c_str(), kOtherUser, kOtherUser), 0);
        EXPECT_EQ(platform::OwnFolderProblem(home, false),
                  "the folder " + home.string() + " belongs to another user");
    }
}

// A folder is the user's alone when it is a folder of the user's that neither its group nor
// others may write to, whoever looks: told from what the system says of it.
TEST(PrivateFolderTest, AFolderIsTheUsersAloneOnlyWhenNoOtherUserMayWriteInIt) {
    constexpr uid_t kUser = 1000;
    const struct Case {
        mode_t mode;
        uid_t owner;
        bool alone;
    } cases[] = {
        {S_IFDIR | 0700, kUser, true},   {S_IFDIR | 0755, kUser, true},
        {S_IFDIR | 0500, kUser, true},   {S_IFDIR | 0770, kUser, false},
        {S_IFDIR | 0702, kUser, false},  {S_IFDIR | 0777, kUser, false},
        {S_IFDIR | 01777, kUser, false}, {S_IFDIR | 0700, kOtherUser, false},
        {S_IFDIR | 0700, 0, false},      {S_IFLNK | 0777, kUser, false},
        {S_IFREG | 0600, kUser, false},  {S_IFIFO | 0600, kUser, false},
    };
    for (const Case& c : cases) {
        struct stat status {};
        status.st_mode = c.mode;
        status.st_uid = c.owner;
        EXPECT_EQ(platform::IsUsersOwnFolder(status, kUser), c.alone)
            << std::oct << c.mode << " of " << std::dec << c.owner;
    }
}

}  // namespace
