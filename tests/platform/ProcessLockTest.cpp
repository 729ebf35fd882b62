// The lock of a running copy: only a live process holds it; what a folder of the user's own may
// hold at its name is the lock, and anything else is named, never waited on or followed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "platform/PrivateFolder.h"
#include "platform/ProcessLock.h"
#include "tests/support/EndsWithin.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/SharedHome.h"
#include "tests/support/UiTest.h"
#include "tests/support/WithoutAccessOverride.h"

namespace {

namespace fs = std::filesystem;
using State = platform::ProcessLock::State;

using testsupport::kNeedsRoot;
using testsupport::kOtherUser;
using testsupport::MayLayAnotherUsersFiles;

std::ptrdiff_t EntriesIn(const fs::path& folder) {
    return std::distance(fs::directory_iterator(folder), fs::directory_iterator{});
}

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
};

// What needs a second user, laid only where this user may give a file away (as root).
const Case kLaidByAnotherUser[] = {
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
void ExpectTakenOrNamed(const Case& c) {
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

TEST(ProcessLockTest, WhatStandsAtTheNameIsTheLockOrNamed) {
    for (const Case& c : kLeftAtTheName) ExpectTakenOrNamed(c);
}

TEST(ProcessLockTest, AnotherUsersFileAtTheNameIsNamed) {
    if (!MayLayAnotherUsersFiles()) GTEST_SKIP() << kNeedsRoot;
    for (const Case& c : kLaidByAnotherUser) ExpectTakenOrNamed(c);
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

// The folder of the user's own in a shared place is made private, and made so again; a link
// at its name is refused.
TEST(PrivateFolderTest, IsTheUsersOwnAndNoOneElses) {
    testsupport::TempFolder shared;
    const auto folder = shared.path() / "Quorvan-0";
    EXPECT_EQ(platform::MakePrivateFolder(folder), "");
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    fs::permissions(folder, fs::perms::all);
    EXPECT_EQ(platform::MakePrivateFolder(folder), "");
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    fs::remove(folder);
    fs::create_symlink(shared.path(), folder);
    EXPECT_EQ(platform::MakePrivateFolder(folder),
              folder.string() + " is a symbolic link, not a folder");

    // The folders above a missing one are made too (a home without .cache).
    const auto deeper = shared.path() / "home" / ".cache" / "Quorvan";
    EXPECT_EQ(platform::MakePrivateFolder(deeper), "");
    EXPECT_EQ(fs::status(deeper).permissions(), fs::perms::owner_all);
}

TEST(PrivateFolderTest, AnotherUsersFolderIsRefusedWithTheCause) {
    if (!MayLayAnotherUsersFiles()) GTEST_SKIP() << kNeedsRoot;
    testsupport::TempFolder shared;
    const auto folder = shared.path() / "Quorvan-0";
    fs::create_directory(folder);
    ASSERT_EQ(::chown(folder.c_str(), kOtherUser, kOtherUser), 0);
    EXPECT_EQ(platform::MakePrivateFolder(folder),
              "the folder " + folder.string() + " belongs to another user");
}

// The settings' folder of a shared home.
struct SharedHome : testsupport::SharedHome {
    fs::path settings = config / "Brenmoor";
};

struct LaidConfig {
    const char* what;
    void (*lay)(const fs::path& config, const fs::path& mine);
    // Why the settings' folder cannot be used, from `.config`; none where it can.
    std::string (*problem)(const fs::path& config);
};

// What is laid at `.config`: the folders the program chooses below it are the user's own, made
// so where missing, or refused with the cause, and nothing is made through a link nor in a folder
// that is not the user's.
void ExpectOwnOrRefused(const LaidConfig& c) {
    SCOPED_TRACE(c.what);
    SharedHome shared;
    c.lay(shared.config, shared.mine);
    const std::string problem = c.problem ? c.problem(shared.config) : "";
    EXPECT_EQ(platform::OwnFolderProblem(shared.settings, false),
              problem.empty()
                  ? "the folder " +
                        (fs::exists(shared.config) ? shared.settings : shared.config).string() +
                        " does not exist"
                  : problem);
    EXPECT_EQ(platform::OwnFolderProblem(shared.settings, true), problem);
    EXPECT_EQ(platform::MakePrivateFolder(shared.config / "Quorvan"), problem);
    if (problem.empty()) {
        EXPECT_EQ(fs::status(shared.settings).permissions(), fs::perms::owner_all);
        EXPECT_EQ(platform::OwnFileProblem(shared.settings / "Brenmoor Quorvan.ini"), "");
    } else {
        EXPECT_EQ(EntriesIn(shared.mine), 1) << "nothing made through the link";
        EXPECT_TRUE(fs::is_symlink(shared.config) || !fs::is_directory(shared.config) ||
                    fs::is_empty(shared.config))
            << "nothing made in their folder";
    }
}

// In a home that is a shared folder with the sticky bit, the user's own folders and links at
// `.config` are used as they stand, and missing ones are made the user's alone.
TEST(PrivateFolderTest, AFolderTheProgramChoosesIsTheUsersOwnAllTheWayFromTheHome) {
    const LaidConfig cases[] = {
        {"nothing", [](const fs::path&, const fs::path&) {}, nullptr},
        {"the user's own folder",
         [](const fs::path& config, const fs::path&) { fs::create_directory(config); }, nullptr},
        {"the user's own link to a folder of theirs",
         [](const fs::path& config, const fs::path& mine) { fs::create_symlink(mine, config); },
         nullptr},
        {"a file", [](const fs::path& config, const fs::path&) { std::ofstream(config) << ""; },
         [](const fs::path& config) { return config.string() + " is not a folder"; }},
    };
    for (const LaidConfig& c : cases) ExpectOwnOrRefused(c);
}

// There another user may lay `.config` before the program first runs: as a folder of theirs, or
// as a link of theirs to a folder of the user's. Nothing of the program's is made in such a
// folder nor through such a link.
TEST(PrivateFolderTest, NothingIsMadeInAnotherUsersFolderNorThroughTheirLink) {
    if (!MayLayAnotherUsersFiles()) GTEST_SKIP() << kNeedsRoot;
    const LaidConfig cases[] = {
        {"another user's folder, open to all",
         [](const fs::path& config, const fs::path&) {
             fs::create_directory(config);
             ASSERT_EQ(::chmod(config.c_str(), 0777), 0);
             ASSERT_EQ(::chown(config.c_str(), kOtherUser, kOtherUser), 0);
         },
         [](const fs::path& config) {
             return "the folder " + config.string() + " belongs to another user";
         }},
        {"another user's link to a folder of the user's",
         [](const fs::path& config, const fs::path& mine) {
             fs::create_symlink(mine, config);
             ASSERT_EQ(::lchown(config.c_str(), kOtherUser, kOtherUser), 0);
         },
         [](const fs::path& config) {
             return config.string() + " is another user's symbolic link";
         }},
    };
    for (const LaidConfig& c : cases) ExpectOwnOrRefused(c);
}

// The settings file itself, where another user's link or file stands at its name in a folder of
// the user's that others may write in: neither is the user's to read nor to write through.
TEST(PrivateFolderTest, AnotherUsersLinkOrFileAtTheFilesNameIsRefused) {
    if (!MayLayAnotherUsersFiles()) GTEST_SKIP() << kNeedsRoot;
    SharedHome shared;
    const auto file = shared.settings / "Brenmoor Quorvan.ini";
    fs::create_directories(shared.settings);
    ASSERT_EQ(::chmod(shared.settings.c_str(), 0777), 0);
    fs::create_symlink(shared.mine / "notes.txt", file);
    ASSERT_EQ(::lchown(file.c_str(), kOtherUser, kOtherUser), 0);
    EXPECT_EQ(platform::OwnFileProblem(file), file.string() + " is another user's symbolic link");
    fs::remove(file);
    std::ofstream(file) << "[App]\nHasRun=True\n";
    ASSERT_EQ(::chown(file.c_str(), kOtherUser, kOtherUser), 0);
    EXPECT_EQ(platform::OwnFileProblem(file),
              "the file " + file.string() + " belongs to another user");
}

// The home is judged as the folders below it are: nothing is made in a home of another user's.
// A home reached through a link the system made is judged by the folder it leads to.
TEST(PrivateFolderTest, NothingIsMadeInAHomeOfAnotherUsers) {
    if (!MayLayAnotherUsersFiles()) GTEST_SKIP() << kNeedsRoot;
    SharedHome shared;
    ASSERT_EQ(::chmod(shared.home.c_str(), 0777), 0);
    ASSERT_EQ(::chown(shared.home.c_str(), kOtherUser, kOtherUser), 0);
    const std::string theirs = "the folder " + shared.home.string() + " belongs to another user";
    EXPECT_EQ(platform::OwnFolderProblem(shared.home, false), theirs);
    EXPECT_EQ(platform::OwnFolderProblem(shared.settings, true), theirs);
    EXPECT_EQ(platform::OwnFileProblem(shared.settings / "Brenmoor Quorvan.ini"), theirs);
    EXPECT_EQ(platform::MakePrivateFolder(shared.home / ".cache" / "Quorvan"), theirs);
    EXPECT_TRUE(fs::is_empty(shared.home));

    const auto linked = shared.folder.path() / "linked";
    fs::create_symlink(shared.mine, linked);
    ASSERT_EQ(::lchown(linked.c_str(), kOtherUser, kOtherUser), 0);
    const testsupport::ScopedEnvironment linkedHome("HOME", linked.string());
    EXPECT_EQ(platform::OwnFolderProblem(linked, false), "");
    EXPECT_EQ(platform::OwnFolderProblem(linked / ".config" / "Brenmoor", true), "");
    EXPECT_TRUE(fs::is_directory(shared.mine / ".config" / "Brenmoor"));
}

// A folder is the user's own when it is a folder of the user's, and the user's alone when also
// neither its group nor others may write to it, whoever looks: told from what the system says of
// it.
TEST(PrivateFolderTest, AFolderIsTheUsersAloneOnlyWhenNoOtherUserMayWriteInIt) {
    constexpr uid_t kUser = 1000;
    using platform::FolderFault;
    const struct Case {
        mode_t mode;
        uid_t owner;
        FolderFault own;
        FolderFault alone;
    } cases[] = {
        {S_IFDIR | 0700, kUser, FolderFault::None, FolderFault::None},
        {S_IFDIR | 0755, kUser, FolderFault::None, FolderFault::None},
        {S_IFDIR | 0500, kUser, FolderFault::None, FolderFault::None},
        {S_IFDIR | 0770, kUser, FolderFault::None, FolderFault::OpenToOthers},
        {S_IFDIR | 0702, kUser, FolderFault::None, FolderFault::OpenToOthers},
        {S_IFDIR | 0777, kUser, FolderFault::None, FolderFault::OpenToOthers},
        {S_IFDIR | 01777, kUser, FolderFault::None, FolderFault::OpenToOthers},
        {S_IFDIR | 0700, kOtherUser, FolderFault::AnotherUsers, FolderFault::AnotherUsers},
        {S_IFDIR | 0700, 0, FolderFault::AnotherUsers, FolderFault::AnotherUsers},
        {S_IFLNK | 0777, kUser, FolderFault::NotAFolder, FolderFault::NotAFolder},
        {S_IFREG | 0600, kUser, FolderFault::NotAFolder, FolderFault::NotAFolder},
        {S_IFIFO | 0600, kUser, FolderFault::NotAFolder, FolderFault::NotAFolder},
    };
    for (const Case& c : cases) {
        struct stat status {};
        status.st_mode = c.mode;
        status.st_uid = c.owner;
        EXPECT_EQ(platform::FaultOf(status, kUser, platform::FolderNeed::Own), c.own)
            << std::oct << c.mode << " of " << std::dec << c.owner;
        EXPECT_EQ(platform::FaultOf(status, kUser, platform::FolderNeed::Alone), c.alone)
            << std::oct << c.mode << " of " << std::dec << c.owner;
    }
}

// Where the user's home holds nothing the user can use, a folder of the user's alone in the
// shared temporary folder is found, the same by every start; whatever another user laid at its
// names first is passed over, never followed nor entered.
TEST(PrivateFolderTest, AFolderOfTheUsersAloneIsFoundInASharedFolder) {
    testsupport::TempFolder shared;
    ASSERT_EQ(::chmod(shared.path().c_str(), 01777), 0);
    const std::string base = "quorvan-" + std::to_string(::geteuid());
    const auto named = [&](int number) {
        return shared.path() / (number == 0 ? base : base + "-" + std::to_string(number));
    };
    std::string problem;
    EXPECT_EQ(platform::UsersFolderIn(shared.path(), problem), named(0));
    EXPECT_EQ(fs::status(named(0)).permissions(), fs::perms::owner_all);
    EXPECT_EQ(platform::UsersFolderIn(shared.path(), problem), named(0)) << "found again";
    fs::remove(named(0));

    // Laid at the first names: a file, a link to a folder of the user's, a named pipe, a folder
    // of the user's own that others may write in.
    std::ofstream(named(0)) << "";
    fs::create_symlink(shared.path(), named(1));
    ASSERT_EQ(::mkfifo(named(2).c_str(), 0600), 0);
    fs::create_directory(named(3));
    fs::permissions(named(3), fs::perms::all);
    EXPECT_EQ(platform::UsersFolderIn(shared.path(), problem), named(4));
    EXPECT_EQ(fs::status(named(4)).permissions(), fs::perms::owner_all);
    EXPECT_EQ(platform::UsersFolderIn(shared.path(), problem), named(4)) << "found again";
    EXPECT_EQ(problem, "");

    testsupport::TempFolder unwritable;
    ASSERT_EQ(::chmod(unwritable.path().c_str(), 0500), 0);
    testsupport::WithoutAccessOverride asAUser;
    EXPECT_EQ(platform::UsersFolderIn(unwritable.path(), problem), fs::path());
    EXPECT_EQ(problem, "the folder " + (unwritable.path() / base).string() +
                           " cannot be made (Permission denied)");
}

TEST(PrivateFolderTest, AnotherUsersFolderInTheSharedFolderIsPassedOver) {
    if (!MayLayAnotherUsersFiles()) GTEST_SKIP() << kNeedsRoot;
    testsupport::TempFolder shared;
    ASSERT_EQ(::chmod(shared.path().c_str(), 01777), 0);
    const auto theirs = shared.path() / ("quorvan-" + std::to_string(::geteuid()));
    fs::create_directory(theirs);
    ASSERT_EQ(::chmod(theirs.c_str(), 0700), 0);
    ASSERT_EQ(::chown(theirs.c_str(), kOtherUser, kOtherUser), 0);
    std::string problem;
    EXPECT_EQ(platform::UsersFolderIn(shared.path(), problem), theirs.string() + "-1");
    EXPECT_TRUE(fs::is_empty(theirs));
}

}  // namespace
