// A new file at a free name (FileSaver::Create), in a folder of the user's own, written whole or
// not left at all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/FileCreationMask.h"
#include "platform/FileSaver.h"
#include "platform/FileSystemCalls.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/UiTest.h"
#include "tests/support/WithoutAccessOverride.h"

namespace {

namespace fs = std::filesystem;

std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::size_t EntriesIn(const fs::path& folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator{}));
}

mode_t UsersMask() { return platform::FileCreationMask(); }

}  // namespace

TEST(NewFile, IsWrittenWholeAndKept) {
    testsupport::TempFolder folder;
    platform::FileSaver file;
    ASSERT_TRUE(file.Create(folder.path(), "Printout", ".pdf"));
    EXPECT_EQ(file.Path(), folder.path() / "Printout.pdf");
    EXPECT_TRUE(file.Write("%PDF-"));
    EXPECT_TRUE(file.Write(std::string(100000, 'x')));
    EXPECT_TRUE(file.Commit());
    EXPECT_EQ(file.ErrorNumber(), 0);
    EXPECT_EQ(FileText(folder.path() / "Printout.pdf"), "%PDF-" + std::string(100000, 'x'));
}

// The file systems a new file is made on: every call there, and those without some (a FAT stick
// or a CIFS share makes no nameless file and no hard link), played by switching the calls off.
struct FileSystem {
    const char* what;
    unsigned missing;
};
constexpr FileSystem kFileSystems[] = {
    {"a file system with every call", 0},
    {"no nameless file nor hard link (FAT, CIFS)",
     platform::FileSystemAbility::NamelessFiles | platform::FileSystemAbility::HardLinks},
    {"nameless files but no hard link",
     static_cast<unsigned>(platform::FileSystemAbility::HardLinks)},
    {"no nameless file, hard links",
     static_cast<unsigned>(platform::FileSystemAbility::NamelessFiles)},
    {"no nameless file nor rename without replacing, hard links",
     platform::FileSystemAbility::NamelessFiles |
         platform::FileSystemAbility::RenameWithoutReplacing},
};

// On every file system: until it is kept no name shows the file, hidden or not, half-written or
// empty (a kill meanwhile leaves nothing); kept, it appears whole at the first name free by then,
// passing a name taken while it was written, and nothing else is left.
TEST(NewFile, AppearsOnlyWholeAtTheFirstNameFreeWhenKept) {
    for (const FileSystem& fileSystem : kFileSystems) {
        SCOPED_TRACE(fileSystem.what);
        const platform::WithoutFileSystemAbilities lacking(fileSystem.missing);
        testsupport::TempFolder folder;
        platform::FileSaver file;
        ASSERT_TRUE(file.Create(folder.path(), "Printout", ".pdf"));
        const std::string whole = "%PDF-" + std::string(70000, 'x');
        EXPECT_TRUE(file.Write(whole.substr(0, 5)));
        EXPECT_TRUE(fs::is_empty(folder.path()));
        std::ofstream(folder.path() / "Printout.pdf") << "taken meanwhile";
        EXPECT_TRUE(file.Write(whole.substr(5)));
        EXPECT_TRUE(file.Commit());
        EXPECT_EQ(file.Path(), folder.path() / "Printout (2).pdf");
        EXPECT_EQ(FileText(folder.path() / "Printout (2).pdf"), whole);
        EXPECT_EQ(FileText(folder.path() / "Printout.pdf"), "taken meanwhile");
        EXPECT_EQ(EntriesIn(folder.path()), 2u);
        EXPECT_EQ(fs::status(folder.path() / "Printout (2).pdf").permissions(),
                  static_cast<fs::perms>(0666 & ~UsersMask()));
    }
}

// A program killed while it writes a new file (a print job under way), on every file system,
// leaves nothing in the folder, no hidden temporary either.
TEST(NewFile, AProgramKilledWhileItWritesLeavesNothing) {
    for (const FileSystem& fileSystem : kFileSystems) {
        SCOPED_TRACE(fileSystem.what);
        const platform::WithoutFileSystemAbilities lacking(fileSystem.missing);
        testsupport::TempFolder folder;
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            platform::FileSaver file;
            const char written =
                file.Create(folder.path(), "Printout", ".pdf") && file.Write("%PDF-half") ? 'y'
                                                                                          : 'n';
            [[maybe_unused]] const auto told = ::write(ready[1], &written, 1);
            for (;;) ::pause();
        }
        ASSERT_GT(child, 0);
        char written = 0;
        EXPECT_EQ(::read(ready[0], &written, 1), 1);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(ready[0]);
        ::close(ready[1]);
        EXPECT_EQ(written, 'y');
        EXPECT_TRUE(fs::is_empty(folder.path())) << fs::directory_iterator(folder.path())->path();
    }
}

// Where the file system can put no file at a free name without replacing what stands there (no
// link, no rename that replaces nothing), the file is not made, nothing is left, and the failure
// says so, not that the folder may not be written to.
TEST(NewFile, AFileSystemThatCannotPutAFileAtAFreeNameIsToldAsSuch) {
    const platform::WithoutFileSystemAbilities lacking(
        platform::FileSystemAbility::NamelessFiles | platform::FileSystemAbility::HardLinks |
        platform::FileSystemAbility::RenameWithoutReplacing);
    testsupport::TempFolder folder;
    platform::FileSaver file;
    ASSERT_TRUE(file.Create(folder.path(), "Printout", ".pdf"));
    EXPECT_TRUE(file.Write("%PDF-"));
    EXPECT_FALSE(file.Commit());
    EXPECT_TRUE(fs::is_empty(folder.path()));
    EXPECT_EQ(file.Failure(platform::kErrDeviceIO).Description(),
              "Device I/O error: the file " + (folder.path() / "Printout.pdf").string() +
                  " cannot be written: the file system of its folder " + folder.path().string() +
                  " can neither link a file nor rename one without replacing another, so no new "
                  "file can be put at a free name there.");
}

// The hidden temporary of a commit killed half-way, where the file system makes no nameless
// file, is removed by the next new file in that folder; a hidden file of the user's is kept.
TEST(NewFile, TheNextNewFileRemovesALeftoverOfAKilledCommit) {
    const platform::WithoutFileSystemAbilities lacking(platform::FileSystemAbility::NamelessFiles |
                                                       platform::FileSystemAbility::HardLinks);
    testsupport::TempFolder folder;
    std::ofstream(folder.path() / ".new file.quorvan-tmp-Ab12Cd") << "left by a kill";
    std::ofstream(folder.path() / ".notes") << "the user's";
    platform::FileSaver file;
    ASSERT_TRUE(file.Create(folder.path(), "Printout", ".pdf"));
    EXPECT_TRUE(file.Write("%PDF-"));
    EXPECT_TRUE(file.Commit());
    EXPECT_FALSE(fs::exists(folder.path() / ".new file.quorvan-tmp-Ab12Cd"));
    EXPECT_EQ(FileText(folder.path() / ".notes"), "the user's");
    EXPECT_EQ(EntriesIn(folder.path()), 2u);
}

// A file that is not kept is no printout: it goes, and only it, not what stands at its name by
// then.
TEST(NewFile, AFileNotKeptIsRemovedAndNothingElse) {
    testsupport::TempFolder folder;
    {
        platform::FileSaver file;
        ASSERT_TRUE(file.Create(folder.path(), "Printout", ".pdf"));
        EXPECT_TRUE(file.Write("half"));
    }
    EXPECT_TRUE(fs::is_empty(folder.path()));
    {
        platform::FileSaver file;
        ASSERT_TRUE(file.Create(folder.path(), "Printout", ".pdf"));
        std::ofstream(folder.path() / "other") << "laid since";
        fs::rename(folder.path() / "other", folder.path() / "Printout.pdf");
        file.Discard();
    }
    EXPECT_EQ(FileText(folder.path() / "Printout.pdf"), "laid since");
}

// A write the system refuses half-way (here past the largest file the process may write, as a
// full disk refuses it) leaves no cut file behind, and its failure names the file and the cause.
TEST(NewFile, AWriteThatFailsLeavesNoFileAndSaysWhy) {
    testsupport::TempFolder folder;
    platform::FileSaver file;
    ASSERT_TRUE(file.Create(folder.path(), "Printout", ".pdf"));
    {
        testsupport::FileSizeLimit limit(4096);
        EXPECT_FALSE(file.Write(std::string(10000, 'x')));
    }
    EXPECT_EQ(file.ErrorNumber(), EFBIG);
    EXPECT_FALSE(file.Commit());
    EXPECT_TRUE(fs::is_empty(folder.path()));
    EXPECT_EQ(file.Failure(platform::kErrDeviceIO).Description(),
              "Device I/O error: the file " + (folder.path() / "Printout.pdf").string() +
                  " cannot be written (File too large).");
}

// What keeps a file from being made is told with the file and its folder: a folder missing, one
// that may not be written to, another user's link on the way in a shared folder, another user's
// folder. A folder that may be written to but not listed takes the file all the same.
TEST(NewFile, AFileThatCannotBeMadeNamesItsFolderAndTheCause) {
    testsupport::TempFolder folder;
    const uid_t other = ::geteuid() + 1000;
    const auto missing = folder.path() / "missing";
    const auto unwritable = folder.path() / "unwritable";
    const auto unlisted = folder.path() / "unlisted";
    const auto shared = folder.path() / "shared";
    fs::create_directories(unwritable);
    fs::create_directories(unlisted);
    fs::create_directories(shared / "theirs");
    ASSERT_EQ(::chmod(unwritable.c_str(), 0500), 0);
    ASSERT_EQ(::chmod(unlisted.c_str(), 0300), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    ASSERT_EQ(::chmod((shared / "theirs").c_str(), 0777), 0);
    fs::create_symlink(unlisted, shared / "link");
    const bool asRoot = ::lchown((shared / "link").c_str(), other, other) == 0 &&
                        ::chown((shared / "theirs").c_str(), other, other) == 0;
    const auto named = [](const fs::path& in) { return (in / "Printout.pdf").string(); };
    const struct Case {
        fs::path folder;
        bool needsAnotherUser;
        std::string description;
    } cases[] = {
        {missing, false,
         "Path not found: the file " + named(missing) + " cannot be written: the folder " +
             missing.string() + " does not exist."},
        {unwritable, false,
         "The file " + named(unwritable) + " cannot be written: its folder " + unwritable.string() +
             " may not be written to."},
        {shared / "link", true,
         "The file " + named(shared / "link") + " cannot be written: it leads through " +
             (shared / "link").string() + ", another user's symbolic link in the shared folder " +
             shared.string() +
             ", which is not followed: there any user may lay a link that leads to a file of "
             "yours."},
        {shared / "theirs", true,
         "The file " + named(shared / "theirs") + " cannot be written: the folder " +
             (shared / "theirs").string() + " belongs to another user."},
    };
    testsupport::WithoutAccessOverride asAUser;
    if (std::ofstream(unwritable / "probe").is_open())
        GTEST_SKIP() << "this user writes past the permissions";
    bool passedOver = false;
    for (const Case& c : cases) {
        if (c.needsAnotherUser && !asRoot) {
            passedOver = true;
            continue;
        }
        SCOPED_TRACE(c.folder);
        platform::FileSaver file;
        EXPECT_FALSE(file.Create(c.folder, "Printout", ".pdf"));
        EXPECT_FALSE(file.IsOpen());
        EXPECT_NE(file.ErrorNumber(), 0);
        EXPECT_EQ(file.Failure(platform::kErrPathNotFound).Description(), c.description);
    }
    EXPECT_EQ(EntriesIn(shared / "theirs"), 0u);

    platform::FileSaver file;
    ASSERT_TRUE(file.Create(unlisted, "Printout", ".pdf"));
    EXPECT_TRUE(file.Write("%PDF-"));
    EXPECT_TRUE(file.Commit());
    EXPECT_EQ(FileText(unlisted / "Printout.pdf"), "%PDF-");
    if (passedOver) GTEST_SKIP() << "the cases of another user's link and folder need root";
}
