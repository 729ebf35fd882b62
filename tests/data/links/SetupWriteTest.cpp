/*
 * Checks how a statement is saved: the backup through CData::WriteFile, the setups through
 * CData::WriteFileSetups. The tests that need content fill the statement with LinkSome, save, and
 * then look at the files on disk, their text, mode and owner, and at the boxes the user got.
 * Failures are staged with a tiny file system, a limit on file size, a protected folder or refused
 * mode changes. A first save and a save over an existing file differ, so several tests put an
 * earlier file in place before they save.
 */
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

#include "data/model/Internal.h"
#include "tests/data/links/SetupTest.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Immutable.h"
#include "tests/support/RefusedModeChanges.h"

using namespace Quorvan93;

namespace {

class SetupWriteTest : public linktests::SetupTest {
protected:
    void LinkSome(CData& statement) {
        // The records come first because a link whose record is unknown does not survive being
        // read back.
        records->Add("GST10", "D0");
        records->Add("P1", "D2");
        for (const char* account : {"400", "410", "500"}) records->Add(account, "D3");
        records->Add("600", "D6");
        auto link = [&](const char* cell, const char* code, const char* section) {
            statement.Links()->Item(cell)->Add(cell, code, section);
        };
        // 7D is linked before G1 so that a file in the order of the cells can be told from one in
        // the order of linking, and T1 gets two accounts so that the order within a cell shows
        // too.
        link("7D", "600", "D6");
        link("G1", "GST10", "D0");
        link("W1", "P1", "D2");
        link("T1", "400", "D3");
        link("T1", "500", "D3");
        link("7A", "410", "D3");
    }
};

// Runs `body` in a child process that sees a file system of one page at `folder`, and answers
// the child's exit status; nothing when this system lets no process mount one.
std::optional<int> OnASmallDisk(const std::filesystem::path& folder,
                                const std::function<int()>& body) {
    // A mount and a full disk must not touch the test process, so the work runs in a child, which
    // answers by its exit status.
    const pid_t child = fork();
    // The private remount has to come before the tmpfs: a new mount namespace can still share
    // mount events with the one it was copied from, and the small disk would then appear outside
    // the child.
    if (child == 0) {
        // The mount stays inside the child's own mount namespace.
        const bool mounted = unshare(CLONE_NEWNS) == 0 &&
                             mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                             mount("quorvan-test", folder.c_str(), "tmpfs", 0, "size=4k") == 0;
        std::fflush(nullptr);
        // 77 is kept for a mount that was refused, so body must not return it. _exit leaves
        // without running destructors, which keeps the child from tearing down its copy of the
        // fixture, temporary folder included.
        _exit(mounted ? body() : 77);
    }
    int status = 0;
    // A fork that failed, a lost child or one ended by a signal counts as 1, a failure, so that a
    // crash in body is not taken for a system without mounts.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 1;
    if (WEXITSTATUS(status) == 77) return std::nullopt;
    return WEXITSTATUS(status);
}

TEST_F(SetupWriteTest, ARewrittenFileKeepsItsPermissionsLessTheWriteBits) {
    using std::filesystem::perms;
    const auto backup = Home() / "Statement.bak";
    const auto setup = Home() / "Business.bas";
    // Both files must exist beforehand: a backup saved for the first time stays writable. Their
    // mode goes from 0640 to 0440.
    for (const auto& file : {backup, setup}) {
        Write(file, "earlier\r\n");
        std::filesystem::permissions(file,
                                     perms::owner_read | perms::owner_write | perms::group_read);
    }
    EXPECT_TRUE(data->WriteFile(backup.string()));
    EXPECT_TRUE(data->WriteFileSetups(setup.string()));
    for (const auto& file : {backup, setup})
        EXPECT_EQ(std::filesystem::status(file).permissions() & perms::all,
                  perms::owner_read | perms::group_read)
            << file;
}

// A save where the file system refuses to change a file's mode (a network share, a removable
// disk) is a save all the same: the backup written over an earlier one and both setups are in
// place and told as saved, read-only where the file being written could be made so.
TEST_F(SetupWriteTest, ASaveWhereTheFileSystemRefusesModesIsToldAsSaved) {
    LinkSome(*data);
    const auto backup = Home() / "Statement.bak";
    // When only changes by name are refused, one through the open descriptor still makes the file
    // read-only; when both are refused, the save succeeds and the file stays writable.
    const struct Case {
        const char* what;
        bool byDescriptorToo;
        bool readOnly;
    } cases[] = {
        {"a mode changed by name refused", false, true},
        {"every change of mode refused", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui().boxes.clear();
        // The first round leaves the backup read-only, and Write could not open it again without
        // the rights of root, so it is removed.
        std::filesystem::remove(backup);
        Write(backup, "the earlier backup\r\n");
        bool wroteBackup = false;
        SetupWrites setups;
        const bool ran = testsupport::WithModeChangesRefused(c.byDescriptorToo, [&] {
            wroteBackup = data->WriteFile(backup.string());
            setups = data->WriteFileSetups();
        });
        if (!ran) GTEST_SKIP() << "this system lets no test refuse a change of mode";
        EXPECT_TRUE(wroteBackup);
        EXPECT_TRUE(setups.AllWritten());
        EXPECT_EQ(ui().Texts(), std::vector<std::string>{});
        for (const auto& file :
             {backup, SetupFolder() / "NoAbn.bas", SetupFolder() / "Default.bas"}) {
            EXPECT_NE(Contents(file).find("L0\tT1\t400\tD3\r\n"), std::string::npos) << file;
            EXPECT_EQ(IsReadOnly(file), c.readOnly) << file;
        }
    }
}

// A setup or backup of a user's that root saves stays the user's, with its group and bits, so
// that the user reads and saves it again as before.
TEST_F(SetupWriteTest, AUsersFileSavedByRootStaysTheUsers) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root saves over another user's file";
    const uid_t user = 4321;
    const gid_t group = 4322;
    const auto backup = Home() / "Statement.bak";
    const auto setup = SetupFolder() / "NoAbn.bas";
    const auto lastSaved = SetupFolder() / "Default.bas";
    for (const auto& file : {backup, setup, lastSaved}) {
        Write(file, "the user's\r\n");
        ASSERT_EQ(::chown(file.c_str(), user, group), 0);
        ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    }
    LinkSome(*data);

    EXPECT_TRUE(data->WriteFile(backup.string()));
    EXPECT_TRUE(data->WriteFileSetups().AllWritten());

    for (const auto& file : {backup, setup, lastSaved}) {
        struct stat written {};
        // lstat looks at the name itself, so a symbolic link put in place of the file would not
        // pass for it.
        ASSERT_EQ(::lstat(file.c_str(), &written), 0);
        EXPECT_EQ(written.st_uid, user) << file;
        EXPECT_EQ(written.st_gid, group) << file;
        // Read-only, as every save of a file that was there leaves it.
        EXPECT_EQ(written.st_mode & 07777, 0440U) << file;
        EXPECT_NE(Contents(file).find("L0\tT1\t400\tD3\r\n"), std::string::npos) << file;
    }
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(SetupWriteTest, ABackupReachedThroughALinkReplacesTheFileItPointsTo) {
    const auto kept = Home() / "Archive" / "Statement.bak";
    Write(kept, "earlier\r\n");
    const auto link = Home() / "Latest.bak";
    std::filesystem::create_symlink("Archive/Statement.bak", link);
    LinkSome(*data);

    EXPECT_TRUE(data->WriteFile(link.string()));

    // The save must replace the file behind the link; replacing the name it was given would leave
    // a plain file here and the archive as it was.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_NE(Contents(kept).find("L0\tT1\t400\tD3\r\n"), std::string::npos);
    EXPECT_TRUE(IsReadOnly(kept));
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(SetupWriteTest, AWriteToAFullDiskSaysTheDiskIsFull) {
    const auto disk = Home() / "Disk";
    std::filesystem::create_directories(disk);
    LinkSome(*data);
    // Checks of the test framework made in the child would be lost to the parent, so the body
    // reports by its exit status, 0 only if all three of its conditions hold.
    const auto status = OnASmallDisk(disk, [&] {
        const auto backup = disk / "Statement.bak";
        // Written before the filler, which would otherwise leave no room for it.
        Write(backup, "the earlier backup\r\n");
        // Fill the disk to its last byte.
        std::FILE* filler = std::fopen((disk / "filler").c_str(), "wb");
        while (std::fputc('x', filler) != EOF && std::fflush(filler) == 0) continue;
        std::fclose(filler);
        const bool wrote = data->WriteFile(backup.string());
        const bool saysFull = ui().Texts() == std::vector<std::string>{testsupport::ErrorBoxText(
                                                  61,
                                                  "Disk full: the file " + backup.string() +
                                                      " cannot be written (No space left on "
                                                      "device).",
                                                  "CData:WriteFile")};
        const bool intact = Contents(backup) == "the earlier backup\r\n";
        if (!wrote && saysFull && intact) return 0;
        // The boxes of this save are in the child's memory only, so they are printed before it
        // ends.
        for (const auto& text : ui().Texts()) std::fprintf(stderr, "box: %s\n", text.c_str());
        return 1;
    });
    if (!status) GTEST_SKIP() << "this system lets no test mount a small file system";
    EXPECT_EQ(*status, 0);
}

// Both setups go to the write-protected folder and fail alike: the user is told once, of each
// file and its folder.
TEST_F(SetupWriteTest, AWriteProtectedSetupFolderIsSaidOnce) {
    LinkSome(*data);
    std::filesystem::create_directories(SetupFolder());
    bool wrote = true;
    {
        // The protection ends with this scope, so that the folder can be changed again when the
        // test is over.
        testsupport::Immutable folder(SetupFolder());
        if (!folder.Held()) GTEST_SKIP() << "this file system keeps no folder from being written";
        wrote = static_cast<bool>(data->WriteFileSetups());
    }
    EXPECT_FALSE(wrote);
    // Named: the file, and its folder as the cause.
    const auto folder = std::filesystem::path(SetupFolder()).lexically_normal();
    const auto refused = [&](const char* name) {
        return "The file " + (SetupFolder() / name).string() + " cannot be written: its folder " +
               folder.string() + " may not be written to.";
    };
    EXPECT_EQ(ui().Texts(),
              std::vector<std::string>{"Could not write to write-protected file.\r\n\r\n" +
                                       refused("NoAbn.bas") + "\r\n\r\n" + refused("Default.bas")});
}

TEST_F(SetupWriteTest, ASetupGoesToTheBusinessFileAndToTheLastSaved) {
    LinkSome(*data);

    EXPECT_TRUE(data->WriteFileSetups());
    EXPECT_TRUE(data->WriteFileSetups());  // over the read-only files of the first save

    for (const char* name : {"NoAbn.bas", "Default.bas"}) {
        const auto path = SetupFolder() / name;
        ASSERT_TRUE(std::filesystem::exists(path)) << name;
        EXPECT_TRUE(IsReadOnly(path)) << name;
        const auto text = Contents(path);
        EXPECT_NE(text.find("L0\tG1\tGST10\tD0\r\n"), std::string::npos) << name;
        EXPECT_LT(text.find("L0\tG1\t"), text.find("L0\t7D\t")) << name;
        for (const char* absent : {"H1\t", "H5\t", "V0\t"})
            EXPECT_EQ(text.find(absent), std::string::npos) << name << " " << absent;
    }
    EXPECT_TRUE(ui().boxes.empty());
    EXPECT_EQ(ui().Pointer(), platform::kPointerDefault);
}

// Unlike a backup, a setup gets the missing folders on its path made for it. The chosen file takes
// the place of the business's setup, not of the last saved one, so Default.bas is written as well.
TEST_F(SetupWriteTest, AChosenSetupFileGetsItsFoldersFirst) {
    const auto chosen = Home() / "Exports" / "2026" / "Mine.bas";
    EXPECT_TRUE(data->WriteFileSetups(chosen.string()));
    EXPECT_TRUE(std::filesystem::exists(chosen));
    EXPECT_TRUE(std::filesystem::exists(SetupFolder() / "Default.bas"));
}

TEST_F(SetupWriteTest, ASetupReadsBackToTheSameLinks) {
    LinkSome(*data);
    const auto file = Home() / "Business.bas";
    ASSERT_TRUE(data->WriteFileSetups(file.string()));

    auto restored = std::make_shared<CData>();
    // The second statement shares the fake records; without them it would drop the links it reads.
    Internal::UseRecords(*restored->Links(), records);
    restored->AllowUpdates(false);
    restored->ReadFileSetups(file.string(), true);

    EXPECT_EQ(AllLinks(*restored), AllLinks(*data));
    // Two statements without links would be equal as well.
    EXPECT_NE(AllLinks(*restored), "");
    EXPECT_TRUE(restored->AllowUpdates());
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(SetupWriteTest, ABackupStaysWritableUntilItIsWrittenAgain) {
    LinkSome(*data);
    const auto backup = Home() / "Statement.bak";
    EXPECT_TRUE(data->WriteFile(backup.string()));
    EXPECT_FALSE(IsReadOnly(backup));
    EXPECT_TRUE(data->WriteFile(backup.string()));
    EXPECT_TRUE(IsReadOnly(backup));
    EXPECT_NE(Contents(backup).find("L0\tT1\t400\tD3\r\nL0\tT1\t500\tD3\r\n"), std::string::npos);
}

TEST_F(SetupWriteTest, AFailedWriteLeavesThePreviousFileAndSaysSo) {
    const auto backup = Home() / "Statement.bak";
    const auto setup = Home() / "Business.bas";
    // Written before the limit of 8 bytes applies, since both texts are longer than that.
    Write(backup, "the earlier backup\r\n");
    Write(setup, "the earlier setup\r\n");
    LinkSome(*data);

    bool wroteBackup = true;
    bool wroteSetup = true;
    {
        testsupport::FileSizeLimit limit(8);
        wroteBackup = data->WriteFile(backup.string());
        wroteSetup = static_cast<bool>(data->WriteFileSetups(setup.string()));
    }

    EXPECT_FALSE(wroteBackup);
    EXPECT_FALSE(wroteSetup);
    EXPECT_EQ(Contents(backup), "the earlier backup\r\n");
    EXPECT_EQ(Contents(setup), "the earlier setup\r\n");
    // Default.bas did not exist before, so a failed save must not leave a part of it. The entries
    // counted at the end are the two earlier files and the Setup folder.
    EXPECT_FALSE(std::filesystem::exists(SetupFolder() / "Default.bas"));
    const auto failed = [](const std::filesystem::path& file) {
        return "Device I/O error: the file " + file.string() +
               " cannot be written (File too large).";
    };
    // The two setups failed alike: the user is told once, of each file.
    EXPECT_EQ(ui().Texts(),
              (std::vector<std::string>{
                  testsupport::ErrorBoxText(57, failed(backup), "CData:WriteFile"),
                  testsupport::ErrorBoxText(
                      57, failed(setup) + "\r\n\r\n" + failed(SetupFolder() / "Default.bas"),
                      "CData:WriteFileSetup")}));
    // No temporary file is left beside them.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Home()), {}), 3);
}

TEST_F(SetupWriteTest, ABackupIntoAMissingFolderFails) {
    const auto backup = Home() / "Nowhere" / "Statement.bak";
    // WriteFile makes no folders: a missing one is error 76, and the box names both the file and
    // the folder.
    EXPECT_FALSE(data->WriteFile(backup.string()));
    EXPECT_EQ(OnlyBoxText(),
              testsupport::ErrorBoxText(76,
                                        "Path not found: the file " + backup.string() +
                                            " cannot be written: the folder " +
                                            (Home() / "Nowhere").string() + " does not exist.",
                                        "CData:WriteFile"));
}

}  // namespace
