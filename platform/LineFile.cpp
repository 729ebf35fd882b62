#include "platform/LineFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string_view>

#include "platform/Cp1252.h"
#include "platform/FileCreationMask.h"
#include "platform/FileOpening.h"
#include "platform/LinkFollowing.h"
#include "platform/TemporaryNames.h"
#include "platform/Utf8.h"

namespace platform {

namespace {

// Only a regular file is replaced: a device, a named pipe or a socket at the name, or at the
// end of its links, is no file to put a written one in place of. A folder there is left to the
// rename, which refuses it. Nothing at the name (or nothing to be looked at) is no obstacle here.
bool IsReplaceable(const std::filesystem::path& file) {
    struct stat found {};
    if (::lstat(file.c_str(), &found) != 0) return true;
    return S_ISREG(found.st_mode) || S_ISDIR(found.st_mode);
}

// The owner, group and permission bits the written file gets: the old file's, or, for a new
// file, those any new file of this user gets; without the write bits where it is to be read-only.
// Only the entry the rename replaces tells what the old file was, never what a link there leads
// to: a link laid at the name since the write began (in a shared folder, by another user) leads
// to a file that is none of this one's, and gives nothing. So a user's file stays theirs whoever
// writes it (root may give it back); a user who may not give it keeps its group where they are
// in it, so that the bits mean for it what they meant before. All is set before the file is put
// in place, so nothing can fail once it stands there. A file system that keeps no owners or
// modes (a share, a removable disk) refuses them: the file is written all the same, with the
// bits it was made with, the user's alone (mkstemp).
void TakeOverAttributes(int fd, const std::filesystem::path& target, LineWriter::Access access) {
    struct stat old {};
    mode_t bits = 0;
    if (::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            [[maybe_unused]] const int grouped = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
        }
        bits = old.st_mode & 0777;
    } else {
        bits = 0666 & ~FileCreationMask();
    }
    if (access == LineWriter::Access::ReadOnly) bits &= ~static_cast<mode_t>(0222);
    [[maybe_unused]] const int set = ::fchmod(fd, bits);
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// After a rename the folder itself is synced, so that a power cut keeps the new name.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // A file system that cannot sync a folder keeps the file all the same; nothing to report.
    [[maybe_unused]] const int synced = ::fsync(fd);
    ::close(fd);
}

}  // namespace

LineWriter::~LineWriter() { Discard(); }

void LineWriter::Fail() {
    if (!failed_) errorNumber_ = errno;
    failed_ = true;
}

bool LineWriter::Open(const std::filesystem::path& target) {
    Discard();
    failed_ = false;
    errorNumber_ = 0;
    target_ = FollowLinks(target);
    if (target_.empty()) {
        Fail();
        return false;
    }
    if (!IsReplaceable(target_)) {
        errno = EEXIST;
        Fail();
        return false;
    }
    const std::filesystem::path folder = FolderOf(target_);
    const std::string name = target_.filename().string();
    const std::size_t longest = LongestName(folder);
    if (name.size() > longest) {
        errno = ENAMETOOLONG;
        Fail();
        return false;
    }
    const std::string prefix = TemporaryPrefix(name, longest);
    std::string pattern = TemporaryPattern(folder, prefix);
    const int fd = mkstemp(pattern.data());
    if (fd < 0) {
        Fail();
        return false;
    }
    temporary_ = pattern;
    ::flock(fd, LOCK_EX);
    RemoveStaleTemporaries(folder, prefix);
    utf8_ = lineTooLong_ = false;
    lineBytes_ = 0;
    // Read as well as written: a file that turns to UTF-8 is read back to be written again.
    file_ = fdopen(fd, "w+b");
    if (!file_) {
        Fail();
        ::close(fd);
        Discard();
        return false;
    }
    return true;
}

void LineWriter::Write(const std::string& text) {
    if (!file_) {
        failed_ = true;
        return;
    }
    // A write that failed is not put in place: nothing more need go into it.
    if (failed_) return;
    if (!utf8_ && !FitsCp1252(text)) BecomeUtf8();
    if (utf8_)
        WriteBytes(text);
    else
        WriteBytes(Utf8ToCp1252(text));
}

void LineWriter::WriteBytes(std::string_view bytes) {
    CountLineBytes(bytes);
    if (!failed_ && std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) Fail();
}

void LineWriter::CountLineBytes(std::string_view bytes) {
    // A CR or an LF ends a line for the reader, as CR LF does.
    for (;;) {
        const std::size_t end = bytes.find_first_of("\r\n");
        lineBytes_ += std::min(end, bytes.size());
        if (lineBytes_ > LineReader::kMaxLineBytes && !lineTooLong_) {
            lineTooLong_ = true;
            errno = EFBIG;
            Fail();
        }
        if (end == std::string_view::npos) return;
        lineBytes_ = 0;
        bytes.remove_prefix(end + 1);
    }
}

void LineWriter::BecomeUtf8() {
    utf8_ = true;
    std::string written;
    if (std::fflush(file_) != 0 || std::fseek(file_, 0, SEEK_SET) != 0) return Fail();
    char block[4096];
    for (std::size_t got; (got = std::fread(block, 1, sizeof block, file_)) > 0;)
        written.append(block, got);
    if (std::ferror(file_) != 0 || std::fseek(file_, 0, SEEK_SET) != 0) return Fail();
    // Every byte of the code page stands for one character, so the text goes over whole; it is
    // at least as long as the bytes were, so it covers them.
    if (std::fwrite(kUtf8Mark.data(), 1, kUtf8Mark.size(), file_) != kUtf8Mark.size())
        return Fail();
    lineBytes_ = 0;
    WriteBytes(Cp1252ToUtf8(written));
}

void LineWriter::WriteLine(const std::string& text) { Write(text + "\r\n"); }

bool LineWriter::Commit(Access access) {
    if (!file_) return false;
    if (!failed_ && std::fflush(file_) != 0) Fail();
    if (!failed_) TakeOverAttributes(fileno(file_), target_, access);
    if (!failed_ && ::fsync(fileno(file_)) != 0) Fail();
    if (std::fclose(file_) != 0) Fail();
    file_ = nullptr;
    if (!failed_ && ::rename(temporary_.c_str(), target_.c_str()) != 0) Fail();
    if (failed_) {
        Discard();
        return false;
    }
    temporary_.clear();
    SyncFolder(FolderOf(target_));
    return true;
}

void LineWriter::Discard() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    if (!temporary_.empty()) {
        std::error_code ec;
        std::filesystem::remove(temporary_, ec);
        temporary_.clear();
    }
}

}  // namespace platform
