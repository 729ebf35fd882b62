// The lock of a running copy: only a live process holds it, and what else stands at its name is
// taken over, never waited on, and never makes a start impossible unless it truly is.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/PrivateFolder.h"
#include "platform/ProcessLock.h"
#include "tests/support/EndsWithin.h"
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
};

const Case kLeftAtTheName[] = {
    {"a symbolic link", [](const fs::path& lock) { fs::create_symlink("/etc/passwd", lock); }},
    {"a link that leads nowhere", [](const fs::path& lock) { fs::create_symlink("gone", lock); }},
    {"an empty folder", [](const fs::path& lock) { fs::create_directory(lock); }},
    {"a folder holding a file",
     [](const fs::path& lock) {
         fs::create_directory(lock);
         std::ofstream(lock / "kept") << "the user's";
     }},
    {"the user's own file of mode 000",
     [](const fs::path& lock) {
         std::ofstream(lock) << "";
         fs::permissions(lock, fs::perms::none);
     }},
    {"another user's file of mode 0600",
     [](const fs::path& lock) {
         std::ofstream(lock) << "";
         fs::permissions(lock, fs::perms::owner_read | fs::perms::owner_write);
         ASSERT_EQ(::chown(lock.c_str(), kOtherUser, kOtherUser), 0);
     }},
    {"a named pipe", [](const fs::path& lock) { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }},
};

// Whatever a lock file left at the name is, the lock is taken, without waiting, and held
// against a second taker; a folder of the user's own keeps what it holds.
TEST(ProcessLockTest, WhatStandsAtTheNameIsTakenOver) {
    for (const Case& c : kLeftAtTheName) {
        testsupport::TempFolder folder;
        const auto path = folder.path() / "Quorvan.lock";
        c.place(path);
        testsupport::WithoutAccessOverride asAUser;
        const auto taken = testsupport::EndsWithin(std::chrono::seconds(5), [&] {
            platform::ProcessLock lock(path);
            return lock.Take() == State::Held ? 0 : 1;
        });
        EXPECT_EQ(taken, 0) << c.what;
        platform::ProcessLock first(path);
        EXPECT_EQ(first.Take(), State::Held) << c.what << ": " << first.Problem();
        platform::ProcessLock second(path);
        EXPECT_EQ(second.Take(), State::HeldElsewhere) << c.what;
        struct stat status {};
        ASSERT_EQ(::lstat(path.c_str(), &status), 0) << c.what;
        EXPECT_TRUE(S_ISREG(status.st_mode) || S_ISDIR(status.st_mode)) << c.what;
        EXPECT_EQ(status.st_uid, ::geteuid()) << c.what;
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
}

}  // namespace
