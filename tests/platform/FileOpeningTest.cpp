// Every reader opens its file the one way: a regular file only, never waiting on what the name
// leads to, and what it is not is said, naming it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/FileErrors.h"
#include "platform/FileOpening.h"
#include "platform/LineFile.h"
#include "platform/LineReader.h"
#include "platform/SharedFolders.h"
#include "tests/support/EndsWithin.h"
#include "tests/support/UiTest.h"
#include "tests/support/WithoutAccessOverride.h"

namespace {

namespace fs = std::filesystem;
using platform::Error;

constexpr std::chrono::seconds kNoWaiting{5};

// A named pipe that nobody writes: an open that waits for a writer waits for good.
fs::path Pipe(const fs::path& folder) {
    const auto pipe = folder / "pipe.txt";
    EXPECT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    return pipe;
}

TEST(FileOpeningTest, AReaderOpensANamedPipeWithoutWaitingAndRefusesIt) {
    testsupport::TempFolder folder;
    const auto pipe = Pipe(folder.path());
    const auto refused = testsupport::EndsWithin(kNoWaiting, [&] {
        platform::LineReader reader;
        return reader.Open(pipe) ? 1 : 0;
    });
    ASSERT_EQ(refused, 0) << "the open waited on the pipe, or took it for a file";
    platform::LineReader reader;
    EXPECT_FALSE(reader.Open(pipe));
    EXPECT_EQ(reader.Refusal().fileType, static_cast<unsigned>(S_IFIFO));
}

// One message for each thing a name may lead to other than a file to read, naming it.
TEST(FileOpeningTest, WhatCannotBeReadIsNamedWithWhatItIs) {
    testsupport::TempFolder folder;
    const auto file = folder.path() / "file.txt";
    std::ofstream(file) << "H0\r\n";
    const auto loop = folder.path() / "loop.txt";
    fs::create_symlink("loop.txt", loop);
    const auto missing = folder.path() / "missing.txt";
    const auto pipe = Pipe(folder.path());
    const struct Case {
        fs::path path;
        long number;
        std::string description;
    } cases[] = {
        {missing, platform::kErrFileNotFound, "File not found: " + missing.string()},
        {folder.path(), platform::kErrPathFileAccess,
         "Path/File access error: " + folder.path().string() + " is a folder, not a file."},
        {pipe, platform::kErrPathFileAccess,
         "Path/File access error: " + pipe.string() + " is a named pipe, not a file."},
        {"/dev/null", platform::kErrPathFileAccess,
         "Path/File access error: /dev/null is a device, not a file."},
        {loop, platform::kErrPathNotFound,
         "Path not found: " + loop.string() +
             " is a symbolic link that leads round in a loop, never to a file."},
    };
    for (const Case& c : cases) {
        const Error error = platform::CannotRead(c.path);
        EXPECT_EQ(error.Number(), c.number) << c.path;
        EXPECT_EQ(error.Description(), c.description) << c.path;
        EXPECT_TRUE(platform::SomethingAt(c.path) || c.path == missing) << c.path;
    }
    EXPECT_FALSE(platform::SomethingAt(missing));

    platform::LineReader reader;
    EXPECT_TRUE(reader.Open(file));
    EXPECT_FALSE(reader.Refusal());

    // A file there that may not be read.
    fs::permissions(file, fs::perms::none);
    testsupport::WithoutAccessOverride asAUser;
    if (std::ifstream(file).is_open()) GTEST_SKIP() << "this user reads past the permissions";
    EXPECT_FALSE(reader.Open(file));
    EXPECT_EQ(reader.Refusal().Cause(), "may not be read");
    EXPECT_EQ(platform::CannotRead(file, reader.Refusal()).Description(),
              "Permission denied: " + file.string());
}

// The reader's own refusal tells a chain of one link more than the system follows as such, and
// only links that lead round as a loop: the setup and stored-amount reads name a file by it.
TEST(FileOpeningTest, AReadersRefusalTellsAChainPastTheSystemsLimitFromALoop) {
    testsupport::TempFolder folder;
    const auto at = [&](const std::string& name) { return folder.path() / name; };
    // 41 links, each to the one before it, the first to `end`.
    const auto chain = [&](const std::string& name, const std::string& end) {
        fs::create_symlink(end, at(name + "-1"));
        for (int n = 2; n <= 41; ++n)
            fs::create_symlink(name + "-" + std::to_string(n - 1),
                               at(name + "-" + std::to_string(n)));
        return at(name + "-41");
    };
    std::ofstream(at("end.txt")) << "H0\r\n";
    fs::create_directories(at("Data"));
    std::ofstream(at("Data") / "x.txt") << "H0\r\n";
    fs::create_symlink("loop.txt", at("loop.txt"));
    const std::string tooMany = "more symbolic links than the system follows (40)";
    const struct Case {
        fs::path path;
        std::string cause;
    } cases[] = {
        {chain("file-link", "end.txt"), "is a symbolic link that leads through " + tooMany},
        {chain("folder-link", "Data") / "x.txt", "leads through " + tooMany},
        {at("loop.txt"), "is a symbolic link that leads round in a loop, never to a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        platform::LineReader reader;
        EXPECT_FALSE(reader.Open(c.path));
        EXPECT_EQ(reader.Refusal().errorNumber, ELOOP);
        EXPECT_EQ(reader.Refusal().Cause(), c.cause);
    }
}

// What the writer would not follow or take the place of in a shared folder (the sticky bit, any
// user may write), no reader takes either: another user's link on the way, whoever picked the
// name, and another user's file where the program picked the name by itself. A file the user
// picked is theirs to read, and the user's own file or the folder owner's is taken. A refusal is
// told in the words of the refused write.
TEST(FileOpeningTest, WhatAnotherUserLaidInASharedFolderIsNotReadWhereTheWriteWouldNotTakeIt) {
    using platform::PickedBy;
    testsupport::TempFolder folder;
    const uid_t other = ::geteuid() + 1000;
    const auto sharedFolder = [&](const std::string& name) {
        const auto shared = folder.path() / name;
        fs::create_directories(shared);
        EXPECT_EQ(::chmod(shared.c_str(), 01777), 0);
        return shared;
    };
    const auto fileAt = [](const fs::path& name) {
        std::ofstream(name) << "H0\r\n";
        return name;
    };
    const auto shared = sharedFolder("Setup");
    const auto mine = fileAt(folder.path() / "mine.bas");
    const auto theirLink = shared / "their-link.bas";
    fs::create_symlink(mine, theirLink);
    const auto theirFile = fileAt(shared / "their-file.bas");
    const auto myLink = folder.path() / "my-link.bas";
    fs::create_symlink(theirFile, myLink);
    const auto ownersFolder = sharedFolder("Owners");
    const auto ownersFile = fileAt(ownersFolder / "owners.bas");
    const auto plainFolder = folder.path() / "Plain";
    fs::create_directories(plainFolder);
    const auto plainFile = fileAt(plainFolder / "theirs.bas");
    if (::lchown(theirLink.c_str(), other, other) != 0 ||
        ::chown(theirFile.c_str(), other, other) != 0)
        GTEST_SKIP() << "no link or file of another user's can be made here";
    ASSERT_EQ(::chown(ownersFolder.c_str(), other, other), 0);
    ASSERT_EQ(::chown(ownersFile.c_str(), other, other), 0);
    ASSERT_EQ(::chown(plainFile.c_str(), other, other), 0);

    const std::string linkWhy = "another user's symbolic link in the shared folder " +
                                shared.string() +
                                ", which is not followed: there any user may lay a link that "
                                "leads to a file of yours.";
    const std::string fileWhy = "another user's file in the shared folder " + shared.string() +
                                ", where only its owner may replace it.";
    const auto refused = [](const fs::path& name, const std::string& it) {
        return "The file " + name.string() + " cannot be read: it " + it;
    };
    const struct Case {
        fs::path name;
        PickedBy pickedBy;
        std::string refusal;  // empty where the file is read
    } cases[] = {
        {theirLink, PickedBy::User, refused(theirLink, "is " + linkWhy)},
        {theirLink, PickedBy::Program, refused(theirLink, "is " + linkWhy)},
        {theirFile, PickedBy::User, ""},
        {theirFile, PickedBy::Program, refused(theirFile, "is " + fileWhy)},
        {myLink, PickedBy::Program,
         refused(myLink, "is a symbolic link to " + theirFile.string() + ", " + fileWhy)},
        {mine, PickedBy::Program, ""},
        {ownersFile, PickedBy::Program, ""},
        {plainFile, PickedBy::Program, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.string() +
                     (c.pickedBy == PickedBy::User ? " picked by the user" : " by the program"));
        platform::LineReader reader;
        EXPECT_EQ(reader.Open(c.name, c.pickedBy), c.refusal.empty());
        if (c.refusal.empty()) continue;
        EXPECT_EQ(reader.Refusal().errorNumber, EACCES);
        const Error error = platform::CannotRead(c.name, reader.Refusal());
        EXPECT_EQ(error.Number(), platform::kErrPermissionDenied);
        EXPECT_EQ(error.Description(), c.refusal);
    }

    // The link refused by the read is the one the write refuses, in the same words.
    platform::LineWriter writer;
    EXPECT_FALSE(writer.Open(theirLink));
    EXPECT_EQ(platform::CannotWrite(theirLink, writer.ErrorNumber(), platform::kErrDeviceIO)
                  .Description(),
              "The file " + theirLink.string() + " cannot be written: it is " + linkWhy);
}

}  // namespace
