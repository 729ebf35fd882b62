#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/Cp1252.h"
#include "platform/FileCreationMask.h"
#include "platform/FileErrors.h"
#include "platform/LineFile.h"
#include "platform/LinkFollowing.h"
#include "platform/ProgramFolder.h"
#include "platform/Utf8.h"
#include "tests/support/EndsWithin.h"
#include "tests/support/FolderNames.h"
#include "tests/support/Immutable.h"
#include "tests/support/ScopedProgramFolder.h"
#include "tests/support/UiTest.h"
#include "tests/support/WithoutAccessOverride.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

TEST(Cp1252, RoundTripsTheCodePage) {
    EXPECT_EQ(Cp1252ToUtf8("Caf\xE9 \x80 \x96"), "Café € –");
    EXPECT_EQ(Utf8ToCp1252("Café € –"), "Caf\xE9 \x80 \x96");
    EXPECT_EQ(Utf8ToCp1252("日"), "?");
    EXPECT_EQ(Utf8ToCp1252("a\xFF"
                           "b"),
              "a?b");
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(LineFile, WritesCrLfInTheCodePageAndReadsEveryLineEnd) {
    testsupport::TempFolder folder;
    const fs::path file = folder.path() / "out.bas";
    LineWriter writer;
    ASSERT_TRUE(writer.Open(file));
    writer.WriteLine("H0\tCafé");
    writer.WriteLine("");
    writer.Write("end");
    EXPECT_FALSE(fs::exists(file)) << "nothing is in place before the commit";
    ASSERT_TRUE(writer.Commit());
    EXPECT_EQ(ReadBytes(file), "H0\tCaf\xE9\r\n\r\nend");

    std::ofstream(folder.path() / "mixed.txt", std::ios::binary) << "a\r\nb\nc\rd\xE9\r";
    LineReader reader;
    ASSERT_TRUE(reader.Open(folder.path() / "mixed.txt"));
    std::vector<std::string> lines;
    while (auto line = reader.ReadLine()) lines.push_back(*line);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c", "dé"}));
    EXPECT_EQ(reader.Damage(), LineReader::Fault::None);
    EXPECT_FALSE(reader.Open(folder.path() / "missing.txt"));
    EXPECT_FALSE(reader.Open(folder.path()));
}

namespace {

std::vector<std::string> LinesOf(const fs::path& path) {
    LineReader reader;
    std::vector<std::string> lines;
    if (!reader.Open(path)) return lines;
    while (auto line = reader.ReadLine()) lines.push_back(*line);
    return lines;
}

}  // namespace

// A file whose text the code page carries is written in it, byte for byte; one that holds a
// character the code page lacks is written as UTF-8 behind the byte order mark, the lines
// written before that character too. Either reads back as it was written.
TEST(LineFile, TextTheCodePageLacksIsWrittenAsMarkedUtf8) {
    const std::string mark = "\xEF\xBB\xBF";
    // A backup's worth of lines the code page carries, more than any buffer holds, before the
    // first character it lacks: every one of them is written again as UTF-8.
    std::vector<std::string> longLines;
    std::string longBytes = mark;
    for (int i = 0; i < 500; ++i) {
        longLines.push_back("D3\t1-" + std::to_string(1000 + i) + "\tCaf\xC3\xA9 \xE2\x82\xAC");
        longBytes += longLines.back() + "\r\n";
    }
    longLines.push_back("D2\tWages \xC4\x81-wiki");
    longBytes += longLines.back() + "\r\n";
    const struct {
        std::vector<std::string> lines;
        std::string bytes;
    } cases[] = {
        {{"H0\tCaf\xC3\xA9 \xE2\x82\xAC", "D2\tx\xC2\x81"}, "H0\tCaf\xE9 \x80\r\nD2\tx\x81\r\n"},
        {{"H0\tCaf\xC3\xA9", "D2\tWages \xC4\x81-wiki", "D3\t\xE2\x82\xAC 5"},
         mark + "H0\tCaf\xC3\xA9\r\nD2\tWages \xC4\x81-wiki\r\nD3\t\xE2\x82\xAC 5\r\n"},
        {{"\xE6\x97\xA5\xF0\x9F\x98\x80"}, mark + "\xE6\x97\xA5\xF0\x9F\x98\x80\r\n"},
        {longLines, longBytes},
    };
    testsupport::TempFolder folder;
    const fs::path file = folder.path() / "out.bas";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.back());
        LineWriter writer;
        ASSERT_TRUE(writer.Open(file));
        for (const auto& line : c.lines) writer.WriteLine(line);
        ASSERT_TRUE(writer.Commit());
        EXPECT_EQ(ReadBytes(file), c.bytes);
        EXPECT_EQ(LinesOf(file), c.lines);
    }
}

// No line longer than the reader takes goes into a file, as it is written (a line the code
// page holds in fewer bytes than UTF-8 counts as UTF-8 once the file turns to it): the write
// fails and says so, and the file in place stays as it was.
TEST(LineFile, ALineLongerThanTheReaderTakesFailsTheWrite) {
    const std::size_t limit = LineReader::kMaxLineBytes;
    std::string accented;
    while (accented.size() < limit + 2) accented += "\xC3\xA9";
    const struct {
        std::vector<std::string> lines;
        bool written;
    } cases[] = {
        {{std::string(limit, 'x'), "next"}, true},
        {{"H0", std::string(limit + 1, 'x')}, false},
        {{accented}, true},
        {{accented, "\xC4\x81"}, false},
    };
    testsupport::TempFolder folder;
    const fs::path file = folder.path() / "out.bak";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.size());
        std::ofstream(file, std::ios::binary) << "earlier";
        LineWriter writer;
        ASSERT_TRUE(writer.Open(file));
        for (const auto& line : c.lines) writer.WriteLine(line);
        EXPECT_EQ(writer.Commit(), c.written);
        EXPECT_EQ(writer.LineTooLong(), !c.written);
        if (c.written) {
            EXPECT_EQ(LinesOf(file), c.lines);
        } else {
            EXPECT_EQ(writer.ErrorNumber(), EFBIG);
            EXPECT_EQ(ReadBytes(file), "earlier");
        }
    }
}

TEST(LineFile, AWriterThatIsNotCommittedLeavesTheOldFileAndNoTemporary) {
    testsupport::TempFolder folder;
    const fs::path file = folder.path() / "setup.bas";
    std::ofstream(file, std::ios::binary) << "good";
    {
        LineWriter writer;
        ASSERT_TRUE(writer.Open(file));
        writer.WriteLine("half");
    }
    EXPECT_EQ(ReadBytes(file), "good");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);

    LineWriter unopened;
    unopened.WriteLine("x");
    EXPECT_FALSE(unopened.Commit());
    LineWriter inMissingFolder;
    EXPECT_FALSE(inMissingFolder.Open(folder.path() / "no" / "such.bas"));
}

namespace {

fs::perms PermissionsOf(const fs::path& path) {
    return fs::status(path).permissions() & fs::perms::all;
}

bool WriteOneLine(const fs::path& target, const std::string& text) {
    LineWriter writer;
    if (!writer.Open(target)) return false;
    writer.WriteLine(text);
    return writer.Commit();
}

}  // namespace

TEST(LineFile, ARewrittenFileKeepsItsPermissionBits) {
    testsupport::TempFolder folder;
    using fs::perms;
    for (const perms bits :
         {perms::owner_read | perms::owner_write,
          perms::owner_read | perms::owner_write | perms::group_read, perms::owner_read}) {
        const fs::path file = folder.path() / "backup.bak";
        std::ofstream(file) << "old";
        fs::permissions(file, bits);
        ASSERT_TRUE(WriteOneLine(file, "new"));
        EXPECT_EQ(ReadBytes(file), "new\r\n");
        EXPECT_EQ(PermissionsOf(file), bits);
        fs::remove(file);
    }

    // A new file gets what any file of this user gets.
    const mode_t mask = ::umask(0022);
    ASSERT_TRUE(WriteOneLine(folder.path() / "new.bas", "x"));
    ::umask(mask);
    EXPECT_EQ(PermissionsOf(folder.path() / "new.bas"),
              perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
}

// The mask of new files is read as the system holds it, for each mask a user may set, and a new
// written file gets the bits it leaves.
TEST(FileCreationMask, IsReadAsTheSystemHoldsIt) {
    testsupport::TempFolder folder;
    const mode_t saved = ::umask(0);
    for (const mode_t mask : {0, 02, 022, 027, 077, 0277, 0777}) {
        SCOPED_TRACE(mask);
        ::umask(mask);
        EXPECT_EQ(FileCreationMask(), mask);
        const auto file = folder.path() / ("new" + std::to_string(mask) + ".bas");
        ASSERT_TRUE(WriteOneLine(file, "x"));
        struct stat written {};
        ASSERT_EQ(::stat(file.c_str(), &written), 0);
        EXPECT_EQ(written.st_mode & 0777, 0666 & ~mask);
        EXPECT_EQ(::umask(mask), mask) << "the mask stays as it was set";
    }
    ::umask(saved);
}

TEST(LineFile, WritingThroughASymbolicLinkReplacesTheFileItPointsTo) {
    testsupport::TempFolder folder;
    fs::create_directories(folder.path() / "real" / "deeper");
    const fs::path file = folder.path() / "real" / "deeper" / "backup.bak";
    std::ofstream(file) << "old";
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    // A relative link to a relative link, each read from its own folder.
    fs::create_symlink("deeper/backup.bak", folder.path() / "real" / "inner.bak");
    fs::create_symlink("real/inner.bak", folder.path() / "outer.bak");

    ASSERT_TRUE(WriteOneLine(folder.path() / "outer.bak", "new"));

    EXPECT_TRUE(fs::is_symlink(folder.path() / "outer.bak"));
    EXPECT_TRUE(fs::is_symlink(folder.path() / "real" / "inner.bak"));
    EXPECT_EQ(ReadBytes(file), "new\r\n");
    EXPECT_EQ(PermissionsOf(file), fs::perms::owner_read | fs::perms::owner_write);
    // A link to a file not there yet makes that file.
    fs::create_symlink("real/later.bak", folder.path() / "later-link.bak");
    ASSERT_TRUE(WriteOneLine(folder.path() / "later-link.bak", "made"));
    EXPECT_EQ(ReadBytes(folder.path() / "real" / "later.bak"), "made\r\n");
    // A loop of links is refused.
    fs::create_symlink("loop-b", folder.path() / "loop-a");
    fs::create_symlink("loop-a", folder.path() / "loop-b");
    LineWriter looping;
    EXPECT_FALSE(looping.Open(folder.path() / "loop-a"));
    EXPECT_EQ(looping.ErrorNumber(), ELOOP);
}

TEST(LineFile, AFailureKeepsTheSystemsErrorNumber) {
    testsupport::TempFolder folder;
    LineWriter inMissingFolder;
    EXPECT_FALSE(inMissingFolder.Open(folder.path() / "no" / "such.bas"));
    EXPECT_EQ(inMissingFolder.ErrorNumber(), ENOENT);

    LineWriter full;
    // The temporary file is renamed over a folder of the same name, which fails.
    fs::create_directories(folder.path() / "taken" / "inside");
    ASSERT_TRUE(full.Open(folder.path() / "taken"));
    EXPECT_EQ(full.ErrorNumber(), 0);
    full.WriteLine("x");
    EXPECT_FALSE(full.Commit());
    EXPECT_NE(full.ErrorNumber(), 0);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

// A write that cannot start names the file and the cause: the folder on its way that is
// missing or no folder, or what stands at its name that is no file to replace, which is left as
// it is. Where the name is a link, the file it leads to is named.
TEST(LineFile, AWriteThatCannotStartNamesTheFileAndTheCause) {
    testsupport::TempFolder folder;
    const auto at = [&](const char* name) { return folder.path() / name; };
    const std::string pathNotFound = "Path not found: the file ";
    const std::string noFile = "Path/File access error: the file ";
    fs::create_symlink(at("gone") / "Data" / "BASMar26.bak", at("into-missing.bak"));
    ASSERT_EQ(::mkfifo(at("pipe-folder").c_str(), 0600), 0);
    std::ofstream(at("file-folder")) << "a file";
    fs::create_symlink("nowhere", at("dangling-folder"));
    ASSERT_EQ(::mkfifo(at("pipe.bak").c_str(), 0600), 0);
    fs::create_symlink("pipe.bak", at("to-pipe.bak"));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(at("socket.bak").string().size(), sizeof(address.sun_path));
    std::strncpy(address.sun_path, at("socket.bak").c_str(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    // A device of the folder's own where the system lets one be made (as /dev/null is).
    const bool device = ::mknod(at("device").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    fs::create_symlink("device", at("to-device.bak"));
    const struct Case {
        fs::path path;
        std::string description;
    } cases[] = {
        {at("into-missing.bak"), pathNotFound + at("into-missing.bak").string() +
                                     " cannot be written: it is a symbolic link to " +
                                     (at("gone") / "Data" / "BASMar26.bak").string() +
                                     ", and the folder " + at("gone").string() +
                                     " does not exist."},
        {at("pipe-folder") / "BASMar26.bak",
         pathNotFound + (at("pipe-folder") / "BASMar26.bak").string() + " cannot be written: " +
             at("pipe-folder").string() + " is a named pipe, not a folder."},
        {at("file-folder") / "Setup" / "Default.bas",
         pathNotFound + (at("file-folder") / "Setup" / "Default.bas").string() +
             " cannot be written: " + at("file-folder").string() + " is a file, not a folder."},
        {at("dangling-folder") / "x.bas",
         pathNotFound + (at("dangling-folder") / "x.bas").string() + " cannot be written: " +
             at("dangling-folder").string() + " is a symbolic link that leads nowhere."},
        {at("pipe.bak"),
         noFile + at("pipe.bak").string() + " cannot be written: it is a named pipe, not a file."},
        {at("to-pipe.bak"), noFile + at("to-pipe.bak").string() +
                                " cannot be written: it is a symbolic link to " +
                                at("pipe.bak").string() + ", which is a named pipe, not a file."},
        {at("socket.bak"),
         noFile + at("socket.bak").string() + " cannot be written: it is a socket, not a file."},
        {at("to-device.bak"), noFile + at("to-device.bak").string() +
                                  " cannot be written: it is a symbolic link to " +
                                  at("device").string() + ", which is a device, not a file."},
    };
    for (const Case& c : cases) {
        if (!device && c.path == at("to-device.bak")) continue;
        struct stat before {};
        const bool standing = ::stat(c.path.c_str(), &before) == 0;
        LineWriter writer;
        EXPECT_FALSE(writer.Open(c.path)) << c.path;
        const auto error = CannotWrite(c.path, writer.ErrorNumber(), kErrDeviceIO);
        EXPECT_EQ(error.Description(), c.description) << c.path;
        struct stat after {};
        if (standing) {
            ASSERT_EQ(::stat(c.path.c_str(), &after), 0) << c.path;
            EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT) << c.path;
            EXPECT_EQ(after.st_ino, before.st_ino) << c.path;
        }
    }
    ::close(socket);
    EXPECT_FALSE(fs::exists(at("gone")));
}

TEST(ProgramFolder, ComesFromTheEnvironmentAndCreatesItsFolders) {
    testsupport::TempFolder folder;
    {
        testsupport::ScopedProgramFolder home(folder.path());
        EXPECT_EQ(ProgramFolder(), folder.path());
        EXPECT_EQ(ProgramSubFolder("Setup"), folder.path() / "Setup");
        EXPECT_TRUE(fs::is_directory(folder.path() / "Setup"));
    }
    EXPECT_TRUE(fs::is_directory(ProgramFolder()));
}

// A write killed half-way leaves its hidden temporary behind; the next write of the same file
// removes those nobody is writing any more, in the folder of the file it writes (through a link,
// the folder the link leads to), and nothing else: not a hidden file of the user's however like
// a temporary its name looks, nor another file's temporary.
TEST(LineFile, AWriteRemovesOnlyItsOwnFilesLeftoverTemporaries) {
    testsupport::TempFolder folder;
    const auto documents = folder.path() / "Documents";
    const auto setup = folder.path() / "Setup";
    fs::create_directories(documents);
    fs::create_directories(setup);
    fs::create_symlink(documents / "wattlebrook.bas", setup / "53004085260001.bas");
    const std::vector<fs::path> stale = {
        documents / ".wattlebrook.bas.quorvan-tmp-Ab12Cd",
        documents / ".wattlebrook.bas.quorvan-tmp-000000",
        setup / ".Default.bas.quorvan-tmp-x9Y8z7",
    };
    const std::vector<fs::path> kept = {
        // Hidden files of the user's that only look like temporaries.
        documents / ".notes.bas.backup",
        documents / ".wattlebrook.bas.orig01",
        documents / ".bashrc.bak.200101",
        documents / ".profile.bak.backup",
        setup / ".Default.bas.backup",
        setup / ".mine.bas.v2copy",
        setup / ".BASMar26.bak.backup",
        setup / ".old.bak.200101",
        // Another file's temporaries, and names with the mark but not mkstemp's six characters.
        documents / ".notes.bas.quorvan-tmp-Ab12Cd",
        setup / ".53004085260001.bas.quorvan-tmp-Ab12Cd",
        documents / ".wattlebrook.bas.quorvan-tmp-Ab12C",
        documents / ".wattlebrook.bas.quorvan-tmp-Ab12Cd7",
        documents / ".wattlebrook.bas.quorvan-tmp-Ab-2Cd",
        documents / "wattlebrook.bas.quorvan-tmp-Ab12Cd",
        // A write of the same file in progress, which holds a lock on its temporary.
        documents / ".wattlebrook.bas.quorvan-tmp-InUse1",
    };
    for (const auto& name : stale) std::ofstream(name) << "half";
    for (const auto& name : kept) std::ofstream(name) << "keep";
    // A link at a temporary's name is no file of ours either: it stays, and what it leads to.
    const auto link = documents / ".wattlebrook.bas.quorvan-tmp-Link01";
    fs::create_symlink(kept.front(), link);
    const int inUse = ::open(kept.back().c_str(), O_RDONLY);
    ASSERT_EQ(::flock(inUse, LOCK_EX), 0);

    ASSERT_TRUE(WriteOneLine(setup / "53004085260001.bas", "new"));
    ASSERT_TRUE(WriteOneLine(setup / "Default.bas", "new"));
    ::close(inUse);

    for (const auto& name : stale) EXPECT_FALSE(fs::exists(name)) << name;
    for (const auto& name : kept) EXPECT_EQ(ReadBytes(name), "keep") << name;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(documents / "wattlebrook.bas"), "new\r\n");
    EXPECT_TRUE(fs::is_symlink(setup / "53004085260001.bas"));
}

// A file of another user's that carries a temporary's name is none of this user's leftovers, in
// a shared folder with the sticky bit as in a folder its group may write to: root, or a member of
// the group, leaves it as it is, whatever its bits.
TEST(LineFile, AWriteLeavesAnotherUsersFileWithATemporarysName) {
    const uid_t other = ::geteuid() + 1000;
    for (const mode_t folderBits : {01777, 0770}) {
        SCOPED_TRACE(folderBits);
        testsupport::TempFolder folder;
        const auto shared = folder.path() / "shared";
        fs::create_directories(shared);
        ASSERT_EQ(::chmod(shared.c_str(), folderBits), 0);
        const auto theirs = shared / ".x.bak.quorvan-tmp-AAAAAA";
        std::ofstream(theirs) << "theirs";
        ASSERT_EQ(::chmod(theirs.c_str(), 0600), 0);
        if (::chown(theirs.c_str(), other, other) != 0)
            GTEST_SKIP() << "no file of another user's can be made here";
        ASSERT_TRUE(WriteOneLine(shared / "x.bak", "new"));
        EXPECT_EQ(ReadBytes(theirs), "theirs");
        EXPECT_EQ(ReadBytes(shared / "x.bak"), "new\r\n");
    }
}

// Something other than a file at a temporary's name (a named pipe nobody writes, which an open
// would wait on for good) is none of ours: the write goes on past it and leaves it be.
TEST(LineFile, AWriteIsNotHeldByANamedPipeAtATemporarysName) {
    for (const auto& [pipeName, target] :
         {std::pair<std::string, std::string>{".Business.bas.quorvan-tmp-AAAAAA", "Business.bas"},
          {".BASJun26.bak.quorvan-tmp-ZZZZZZ", "BASJun26.bak"}}) {
        testsupport::TempFolder folder;
        const auto pipe = folder.path() / pipeName;
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        const fs::path file = folder.path() / target;
        const auto written = testsupport::EndsWithin(
            std::chrono::seconds(5), [&] { return WriteOneLine(file, "new") ? 0 : 1; });
        EXPECT_EQ(written, 0) << pipeName << ": the write waited on the pipe, or failed";
        EXPECT_EQ(ReadBytes(folder.path() / target), "new\r\n") << target;
        EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe))) << pipeName;
        // Nothing else is left beside them: no temporary of a write held half-way.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2)
            << pipeName;
    }
}

// In a folder with the sticky bit that its group or other users may write to (the temporary
// folder), another user may lay a symbolic link at a name this user is about to write, leading
// to a file of this user's: such a link is followed only where this user or the folder's owner
// made it. Elsewhere a link of anyone's is followed, since whoever may lay it there may replace
// the file there as well. Root is held to the rule as any user.
TEST(LinkFollowing, ALinkInASharedFolderIsFollowedOnlyWhereTheUserOrTheFoldersOwnerMadeIt) {
    constexpr uid_t kRoot = 0;
    constexpr uid_t kMe = 1000;
    constexpr uid_t kOther = 2000;
    const struct Case {
        const char* folder;
        uid_t user;
        mode_t mode;
        uid_t folderOwner;
        uid_t linkOwner;
        bool followed;
    } cases[] = {
        {"another user's link in the temporary folder", kMe, 01777, kRoot, kOther, false},
        {"another user's link where the group may write", kMe, 01770, kMe, kOther, false},
        {"another user's link in root's temporary folder", kRoot, 01777, kRoot, kOther, false},
        {"the user's own link", kMe, 01777, kRoot, kMe, true},
        {"the folder owner's link", kMe, 01777, kOther, kOther, true},
        {"no sticky bit", kMe, 0777, kMe, kOther, true},
        {"sticky, written by its owner alone", kMe, 01755, kMe, kOther, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsLinkFollowed(c.user, c.linkOwner, c.folderOwner, S_IFDIR | c.mode), c.followed)
            << c.folder;
}

// The writer keeps that rule: the user's own link in a shared folder is followed, and the file
// it leads to replaced; another user's link (made where this user may give a link away) is not,
// the write is refused naming it, also where it is reached through a link of the user's own,
// and the file it leads to stays as it was. The rule holds for every link on the way, as the
// system's does: a link standing as a folder of the name as well as the name itself.
TEST(LineFile, AnotherUsersLinkInASharedFolderIsNotFollowed) {
    testsupport::TempFolder folder;
    const auto victim = folder.path() / "victim.txt";
    std::ofstream(victim, std::ios::binary) << "mine";
    const auto shared = folder.path() / "tmp";
    fs::create_directories(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);

    const auto own = shared / "own.bak";
    fs::create_symlink(victim, own);
    ASSERT_TRUE(WriteOneLine(own, "new"));
    EXPECT_EQ(ReadBytes(victim), "new\r\n");
    EXPECT_TRUE(fs::is_symlink(own));
    const auto ownFolder = shared / "own-folder";
    fs::create_symlink(folder.path(), ownFolder);
    EXPECT_EQ(FollowLinks(ownFolder / "victim.txt"), victim);
    ASSERT_TRUE(WriteOneLine(ownFolder / "victim.txt", "newer"));
    EXPECT_EQ(ReadBytes(victim), "newer\r\n");

    std::ofstream(victim, std::ios::binary) << "mine";
    const auto laid = shared / "x.bak";
    fs::create_symlink(victim, laid);
    if (::lchown(laid.c_str(), ::geteuid() + 1000, static_cast<gid_t>(-1)) != 0)
        GTEST_SKIP() << "no link of another user's can be made here";
    const auto mine = folder.path() / "mine.bak";
    fs::create_symlink(laid, mine);
    const auto laidFolder = shared / "maldir";
    fs::create_symlink(folder.path(), laidFolder);
    ASSERT_EQ(::lchown(laidFolder.c_str(), ::geteuid() + 1000, static_cast<gid_t>(-1)), 0);
    const auto mineToLaidFolder = folder.path() / "mine-folder";
    fs::create_symlink(laidFolder, mineToLaidFolder);
    const std::string why = "another user's symbolic link in the shared folder " + shared.string() +
                            ", which is not followed: there any user may lay a link that leads "
                            "to a file of yours.";
    const struct Case {
        fs::path name;
        std::string description;
    } cases[] = {
        {laid, "The file " + laid.string() + " cannot be written: it is " + why},
        {mine, "The file " + mine.string() + " cannot be written: it leads through " +
                   laid.string() + ", " + why},
        {laidFolder / "victim.txt", "The file " + (laidFolder / "victim.txt").string() +
                                        " cannot be written: it leads through " +
                                        laidFolder.string() + ", " + why},
        {mineToLaidFolder / "victim.txt", "The file " + (mineToLaidFolder / "victim.txt").string() +
                                              " cannot be written: it leads through " +
                                              laidFolder.string() + ", " + why},
    };
    for (const Case& c : cases) {
        LineWriter writer;
        EXPECT_FALSE(writer.Open(c.name)) << c.name;
        EXPECT_EQ(writer.ErrorNumber(), EACCES);
        EXPECT_EQ(CannotWrite(c.name, writer.ErrorNumber(), kErrDeviceIO).Description(),
                  c.description);
    }
    EXPECT_EQ(ReadBytes(victim), "mine");
    EXPECT_TRUE(fs::is_symlink(laid));
}

namespace {

using testsupport::NamesIn;

}  // namespace

// A name as long as the file system takes is written, as a shorter one is, though its temporary
// cannot carry the whole name and the mark: only a name longer than the file system takes is
// refused, naming it.
TEST(LineFile, ANameAsLongAsTheFileSystemTakesIsWritten) {
    testsupport::TempFolder folder;
    const auto longest = static_cast<std::size_t>(::pathconf(folder.path().c_str(), _PC_NAME_MAX));
    std::string accented;
    while (accented.size() + 2 <= longest - 5) accented += "\xC3\xA9";
    const std::vector<std::string> names = {
        std::string(longest - 24, 'a') + ".bak",  // the longest whose temporary has it whole
        std::string(longest - 23, 'b') + ".bak",
        std::string(longest - 4, 'c') + ".bak",
        accented + std::string(longest - 4 - accented.size(), 'd') + ".bas",
    };
    for (const auto& name : names) {
        SCOPED_TRACE(name.size());
        ASSERT_LE(name.size(), longest);
        ASSERT_TRUE(WriteOneLine(folder.path() / name, "new"));
        EXPECT_EQ(ReadBytes(folder.path() / name), "new\r\n");
        EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{name});
        fs::remove(folder.path() / name);
    }

    const auto tooLong = folder.path() / (std::string(longest - 3, 'f') + ".bak");
    LineWriter writer;
    EXPECT_FALSE(writer.Open(tooLong));
    EXPECT_EQ(CannotWrite(tooLong, writer.ErrorNumber(), kErrDeviceIO).Description(),
              "Path not found: the file " + tooLong.string() +
                  " cannot be written: its name is longer than the file system takes.");
    EXPECT_TRUE(NamesIn(folder.path()).empty());
}

// The leftover of a write of a long name, killed half-way, is removed by the next write of that
// name, and nothing else: not the leftover of another long name with the same head, nor a file
// whose name only looks like one.
TEST(LineFile, AWriteOfALongNameRemovesOnlyItsOwnLeftovers) {
    testsupport::TempFolder folder;
    const auto longest = static_cast<std::size_t>(::pathconf(folder.path().c_str(), _PC_NAME_MAX));
    // Long enough that the temporary carries only the name's head, which would end inside a
    // character were it cut at a byte count.
    std::string head = "x";
    while (head.size() + 2 <= longest - 5) head += "\xC3\xA9";
    head.resize(longest - 5, 'y');
    const auto first = folder.path() / (head + "1.bak");
    const auto second = folder.path() / (head + "2.bak");
    for (const auto& target : {first, second}) {
        const auto killed = testsupport::EndsWithin(std::chrono::seconds(5), [&] {
            LineWriter writer;
            if (!writer.Open(target)) return 1;
            writer.WriteLine("half");
            _exit(0);
        });
        ASSERT_EQ(killed, 0) << target;
    }
    const auto leftovers = NamesIn(folder.path());
    ASSERT_EQ(leftovers.size(), 2U);
    for (const auto& leftover : leftovers) EXPECT_TRUE(IsUtf8(leftover)) << leftover;
    // Files of the user's with names like a leftover's: one character short, or with one that
    // mkstemp never makes.
    std::vector<std::string> kept = {leftovers[0].substr(0, leftovers[0].size() - 1),
                                     leftovers[0].substr(0, leftovers[0].size() - 1) + "-"};
    for (const auto& name : kept) std::ofstream(folder.path() / name) << "keep";

    ASSERT_TRUE(WriteOneLine(first, "new"));
    ASSERT_TRUE(WriteOneLine(second, "new"));
    ASSERT_TRUE(WriteOneLine(first, "newer"));

    kept.push_back(first.filename().string());
    kept.push_back(second.filename().string());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(NamesIn(folder.path()), kept);
}

// A write through a symbolic link that cannot go where the link leads names where it leads: the
// file it leads to and that file's folder, which may not be written to, or a folder in place of
// the file.
TEST(LineFile, AWriteThroughALinkThatCannotGoOnNamesWhereItLeads) {
    testsupport::TempFolder folder;
    const auto data = folder.path() / "Data";
    const auto readOnly = folder.path() / "read-only";
    fs::create_directories(data);
    fs::create_directories(readOnly);
    fs::create_directories(folder.path() / "Folder");
    std::ofstream(readOnly / "there.bak") << "old";
    fs::create_symlink(readOnly / "there.bak", data / "linkro.bak");
    fs::create_symlink("../read-only/new.bak", data / "linknew.bak");
    fs::create_symlink(folder.path() / "Folder", data / "linkfolder.bak");
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec |
                                  fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    const std::string protectedBy =
        ", whose folder " + readOnly.string() + " may not be written to.";
    const struct Case {
        fs::path link;
        std::string description;
    } cases[] = {
        {data / "linkro.bak", "The file " + (data / "linkro.bak").string() +
                                  " cannot be written: it is a symbolic link to " +
                                  (readOnly / "there.bak").string() + protectedBy},
        {data / "linknew.bak", "The file " + (data / "linknew.bak").string() +
                                   " cannot be written: it is a symbolic link to " +
                                   (data / "../read-only/new.bak").string() + protectedBy},
        {data / "linkfolder.bak",
         "Path/File access error: the file " + (data / "linkfolder.bak").string() +
             " cannot be written: it is a symbolic link to " + (folder.path() / "Folder").string() +
             ", which is a folder, not a file."},
    };
    testsupport::WithoutAccessOverride asAUser;
    if (std::ofstream(readOnly / "probe").is_open())
        GTEST_SKIP() << "this user writes past the permissions";
    for (const Case& c : cases) {
        LineWriter writer;
        if (writer.Open(c.link)) {
            writer.WriteLine("new");
            EXPECT_FALSE(writer.Commit()) << c.link;
        }
        EXPECT_EQ(CannotWrite(c.link, writer.ErrorNumber(), kErrDeviceIO).Description(),
                  c.description);
    }
    EXPECT_EQ(ReadBytes(readOnly / "there.bak"), "old");
}

// The system follows a chain of as many as 40 links, and so does the writer: only a longer one
// is told as a loop. The system's own open of each chain is the rule here.
TEST(LineFile, AChainOfAsManyLinksAsTheSystemFollowsIsWrittenThrough) {
    testsupport::TempFolder folder;
    const auto file = folder.path() / "end.bak";
    std::ofstream(file) << "old";
    const auto link = [&](int n) { return folder.path() / ("link-" + std::to_string(n)); };
    fs::create_symlink("end.bak", link(1));
    for (int n = 2; n <= 41; ++n) fs::create_symlink(link(n - 1).filename(), link(n));
    for (const int links : {40, 41}) {
        SCOPED_TRACE(links);
        const bool systemFollows = std::ifstream(link(links)).is_open();
        EXPECT_EQ(systemFollows, links == 40);
        LineWriter writer;
        if (!systemFollows) {
            EXPECT_FALSE(writer.Open(link(links)));
            EXPECT_EQ(writer.ErrorNumber(), ELOOP);
            continue;
        }
        ASSERT_TRUE(writer.Open(link(links)));
        writer.WriteLine("through");
        ASSERT_TRUE(writer.Commit());
        EXPECT_EQ(ReadBytes(file), "through\r\n");
        EXPECT_TRUE(fs::is_symlink(link(links)));
    }
}

// The written file takes owner, group and bits only from the entry it replaces: another user's
// file stays theirs where the user (root) may give it back, and a link laid at the name while it
// was being written (in a shared folder, by another user) gives nothing of what it leads to.
TEST(LineFile, TheWrittenFileTakesTheOwnerOfTheFileItReplacesNotOfWhatALinkLeadsTo) {
    testsupport::TempFolder folder;
    const uid_t other = ::geteuid() + 1000;
    const auto theirs = folder.path() / "theirs.txt";
    std::ofstream(theirs) << "theirs";
    ASSERT_EQ(::chmod(theirs.c_str(), 0666), 0);
    if (::chown(theirs.c_str(), other, other) != 0)
        GTEST_SKIP() << "no file of another user's can be made here";
    const auto shared = folder.path() / "tmp";
    fs::create_directories(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const struct Case {
        const char* what;
        std::function<void(const fs::path&)> lay;
        uid_t owner;
        mode_t bits;
    } cases[] = {
        {"a link to another user's file, laid after the write began",
         [&](const fs::path& name) {
             fs::create_symlink(theirs, name);
             ASSERT_EQ(::lchown(name.c_str(), other, other), 0);
         },
         ::geteuid(), 0644},
        {"another user's file",
         [&](const fs::path& name) {
             std::ofstream(name) << "old";
             ASSERT_EQ(::chmod(name.c_str(), 0640), 0);
             ASSERT_EQ(::chown(name.c_str(), other, other), 0);
         },
         other, 0640},
    };
    const mode_t mask = ::umask(022);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto name = shared / (std::string(c.what).substr(0, 7) + ".bak");
        LineWriter writer;
        ASSERT_TRUE(writer.Open(name));
        c.lay(name);
        writer.WriteLine("new");
        ASSERT_TRUE(writer.Commit());
        struct stat written {};
        ASSERT_EQ(::lstat(name.c_str(), &written), 0);
        EXPECT_TRUE(S_ISREG(written.st_mode));
        EXPECT_EQ(written.st_uid, c.owner);
        EXPECT_EQ(written.st_gid, c.owner == other ? other : ::getegid());
        EXPECT_EQ(written.st_mode & 07777, c.bits);
        EXPECT_EQ(ReadBytes(name), "new\r\n");
    }
    ::umask(mask);
    struct stat kept {};
    ASSERT_EQ(::stat(theirs.c_str(), &kept), 0);
    EXPECT_EQ(kept.st_uid, other);
    EXPECT_EQ(kept.st_mode & 07777, 0666U);
    EXPECT_EQ(ReadBytes(theirs), "theirs");
}

// Another user's file in a shared folder with the sticky bit cannot be replaced by this user:
// that is what the failure says, not that the folder may not be written to, which it may.
TEST(LineFile, AnotherUsersFileInASharedFolderIsToldAsSuch) {
    testsupport::TempFolder folder;
    const uid_t other = ::geteuid() + 1000;
    const auto shared = folder.path() / "tmp";
    fs::create_directories(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    const auto theirs = shared / "theirs.bak";
    std::ofstream(theirs) << "theirs";
    if (::chown(theirs.c_str(), other, other) != 0 || ::chown(shared.c_str(), other, other) != 0)
        GTEST_SKIP() << "no file of another user's can be made here";
    const auto link = folder.path() / "to-theirs.bak";
    fs::create_symlink(theirs, link);
    const std::string why = "another user's file in the shared folder " + shared.string() +
                            ", where only its owner may replace it.";
    const struct Case {
        fs::path name;
        std::string description;
    } cases[] = {
        {theirs, "The file " + theirs.string() + " cannot be written: it is " + why},
        {link, "The file " + link.string() + " cannot be written: it is a symbolic link to " +
                   theirs.string() + ", " + why},
    };
    testsupport::WithoutAccessOverride asAUser(true);
    for (const Case& c : cases) {
        LineWriter writer;
        ASSERT_TRUE(writer.Open(c.name)) << c.name;
        writer.WriteLine("new");
        EXPECT_FALSE(writer.Commit()) << c.name;
        EXPECT_EQ(CannotWrite(c.name, writer.ErrorNumber(), kErrDeviceIO).Description(),
                  c.description);
    }
    EXPECT_EQ(ReadBytes(theirs), "theirs");
}

// Whatever the system's reason, a write that failed names its file and says why in the system's
// words, where it has any: also for a cause the others do not cover, and one told after what
// stood at the name changed (no file to replace when the write began, a file again when it is
// told).
TEST(LineFile, EveryWriteFailureNamesItsFile) {
    testsupport::TempFolder folder;
    const auto file = folder.path() / "Setup" / "Default.bas";
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "a file";
    const std::string named = "the file " + file.string() + " cannot be written";
    const struct Case {
        int error;
        std::string description;
    } cases[] = {
        {0, "Path not found: " + named + "."},
        {EIO, "Path not found: " + named + " (Input/output error)."},
        {EXDEV, "Path not found: " + named + " (Invalid cross-device link)."},
        {EBUSY, "Path not found: " + named + " (Device or resource busy)."},
        {EFBIG, "Path not found: " + named + " (File too large)."},
        {EMLINK, "Path not found: " + named + " (Too many links)."},
        {ENOSPC, "Disk full: " + named + " (No space left on device)."},
        {EDQUOT, "Disk full: " + named + " (Disk quota exceeded)."},
        {EEXIST, "Path not found: " + named + " (File exists)."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CannotWrite(file, c.error, kErrPathNotFound).Description(), c.description)
            << c.error;
}

// A refusal is told as what it is. A file the system keeps from being replaced (immutable, as
// root may make it) in a folder that may be written to is refused itself, not its folder. A
// chain of more links than the system follows that ends at a file is too many links, not a loop;
// and where the links are those of a folder on the name's way, the name is not called a link.
TEST(LineFile, ARefusalIsToldAsWhatItIs) {
    testsupport::TempFolder folder;
    const auto at = [&](const std::string& name) { return folder.path() / name; };
    const auto chain = [&](const std::string& name, const fs::path& end) {
        fs::create_symlink(end, at(name + "-1"));
        for (int n = 2; n <= kMostLinksFollowed + 1; ++n)
            fs::create_symlink(name + "-" + std::to_string(n - 1),
                               at(name + "-" + std::to_string(n)));
        return at(name + "-" + std::to_string(kMostLinksFollowed + 1));
    };
    std::ofstream(at("kept.bak")) << "kept";
    fs::create_symlink("kept.bak", at("to-kept.bak"));
    std::ofstream(at("end.bak")) << "end";
    const auto fileChain = chain("file-link", "end.bak");
    fs::create_directories(at("Data"));
    std::ofstream(at("Data") / "x.bak") << "x";
    const auto folderChain = chain("folder-link", "Data") / "x.bak";
    fs::create_symlink("loop-b", at("loop-a"));
    fs::create_symlink("loop-a", at("loop-b"));
    const std::string pathNotFound = "Path not found: ";
    const std::string tooMany = "more symbolic links than the system follows (40).";
    const struct Case {
        fs::path name;
        bool written;
        std::string description;
        bool ofTheImmutableFile = false;
    } cases[] = {
        {at("kept.bak"), true,
         "The file " + at("kept.bak").string() + " cannot be written: it may not be replaced.",
         true},
        {at("to-kept.bak"), true,
         "The file " + at("to-kept.bak").string() +
             " cannot be written: it is a symbolic link to " + at("kept.bak").string() +
             ", which may not be replaced.",
         true},
        {fileChain, true,
         pathNotFound + fileChain.string() + " is a symbolic link that leads through " + tooMany},
        {fileChain, false,
         pathNotFound + fileChain.string() + " is a symbolic link that leads through " + tooMany},
        {folderChain, true, pathNotFound + folderChain.string() + " leads through " + tooMany},
        {folderChain, false, pathNotFound + folderChain.string() + " leads through " + tooMany},
        {at("loop-a") / "x.bak", true,
         pathNotFound + (at("loop-a") / "x.bak").string() +
             " leads through a symbolic link that leads round in a loop."},
        {at("loop-a"), false,
         pathNotFound + at("loop-a").string() +
             " is a symbolic link that leads round in a loop, never to a file."},
    };
    const testsupport::Immutable kept(at("kept.bak"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.ofTheImmutableFile && !kept.Held()) {
            std::cout << "no file can be made immutable here: " << c.name << " left out\n";
            continue;
        }
        if (!c.written) {
            EXPECT_EQ(CannotRead(c.name).Description(), c.description);
            continue;
        }
        LineWriter writer;
        if (writer.Open(c.name)) {
            writer.WriteLine("new");
            EXPECT_FALSE(writer.Commit());
        }
        EXPECT_EQ(CannotWrite(c.name, writer.ErrorNumber(), kErrDeviceIO).Description(),
                  c.description);
    }
    EXPECT_EQ(ReadBytes(at("kept.bak")), "kept");
}
