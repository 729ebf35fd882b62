#include "platform/FileSaver.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/FileCreationMask.h"
#include "platform/FileErrors.h"
#include "platform/FileSystemCalls.h"
#include "platform/LinkFollowing.h"
#include "platform/PrivateFolder.h"
#include "platform/TemporaryNames.h"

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
void TakeOverAttributes(int fd, const std::filesystem::path& target, FileSaver::Access access) {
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
    if (access == FileSaver::Access::ReadOnly) bits &= ~static_cast<mode_t>(0222);
    [[maybe_unused]] const int set = ::fchmod(fd, bits);
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// After a new name is made the folder itself is synced, so that a power cut keeps it. A file
// system that cannot sync a folder keeps the file all the same; nothing to report.
void SyncFolder(int folder) { [[maybe_unused]] const int synced = ::fsync(folder); }

std::string NumberedName(const std::string& stem, const std::string& extension, int number) {
    if (number == 1) return stem + extension;
    return stem + " (" + std::to_string(number) + ")" + extension;
}

// The name every hidden temporary of a new file is made after, whatever the file's own name,
// so that the leftover of a commit killed half-way is found by the next new file in its folder.
constexpr const char* kNewFileName = "new file";

// The path of a folder held open, as the system tells it.
std::filesystem::path HeldFolderPath(int folder) {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(folder), ec);
}

}  // namespace

FileSaver::~FileSaver() { Discard(); }

void FileSaver::Fail(int errorNumber) {
    if (errorNumber_ == 0) errorNumber_ = errorNumber != 0 ? errorNumber : EIO;
}

void FileSaver::CloseDescriptors() {
    if (descriptor_ >= 0) ::close(descriptor_);
    if (folderDescriptor_ >= 0) ::close(folderDescriptor_);
    descriptor_ = folderDescriptor_ = -1;
}

void FileSaver::RemoveTemporary() {
    if (temporary_.empty()) return;
    ::unlink(temporary_.c_str());
    temporary_.clear();
}

void FileSaver::Discard() {
    CloseDescriptors();
    RemoveTemporary();
}

bool FileSaver::Open(const std::filesystem::path& target) {
    Discard();
    errorNumber_ = 0;
    folderProblem_.clear();
    unplaceable_ = false;
    replacing_ = true;
    path_ = target;
    target_ = FollowLinks(target);
    if (target_.empty()) {
        Fail(errno);
        return false;
    }
    if (!IsReplaceable(target_)) {
        Fail(EEXIST);
        return false;
    }
    return OpenTemporaryBeside(target_);
}

bool FileSaver::OpenTemporaryBeside(const std::filesystem::path& target) {
    const int fd = MakeHiddenTemporary(FolderOf(target), target.filename().string());
    if (fd < 0) return false;
    descriptor_ = fd;
    return true;
}

// A hidden temporary in `folder`, named after `name` (TemporaryNames.h), held while it is
// written so that no other write takes it for a leftover; -1 where it cannot be made (the
// failure kept).
int FileSaver::MakeHiddenTemporary(const std::filesystem::path& folder, const std::string& name) {
    const std::size_t longest = LongestName(folder);
    if (name.size() > longest) {
        Fail(ENAMETOOLONG);
        return -1;
    }
    const std::string prefix = TemporaryPrefix(name, longest);
    std::string pattern = TemporaryPattern(folder, prefix);
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        Fail(errno);
        return -1;
    }
    temporary_ = pattern;
    ::flock(fd, LOCK_EX);
    RemoveStaleTemporaries(folder, prefix);
    return fd;
}

bool FileSaver::Create(const std::filesystem::path& folder, const std::string& stem,
                       const std::string& extension) {
    Discard();
    errorNumber_ = 0;
    folderProblem_.clear();
    unplaceable_ = false;
    replacing_ = false;
    stem_ = stem;
    extension_ = extension;
    path_ = folder / NumberedName(stem, extension, 1);
    const std::filesystem::path followed = FollowLinks(folder);
    if (followed.empty()) {
        Fail(errno);
        return false;
    }
    // Only a way to the folder: a folder the user may write to but not list takes the file all
    // the same.
    const int folderDescriptor = ::open(followed.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folderDescriptor < 0) {
        Fail(errno);
        return false;
    }
    folderDescriptor_ = folderDescriptor;
    folderProblem_ = OwnFolderProblem(folder, false);
    if (!folderProblem_.empty()) {
        Fail(EACCES);
        CloseDescriptors();
        return false;
    }
    if (OpenNamelessIn(folderDescriptor)) return true;
    CloseDescriptors();
    return false;
}

// Without a name nothing of a write killed half-way is left behind. Where the file system makes
// no such file (a FAT stick, a CIFS share), the bytes are held in memory, as nameless, until
// Commit: a hidden temporary in the folder would outlive a program killed meanwhile, and a
// printout's job lasts as long as its drawing.
bool FileSaver::OpenNamelessIn(int folder) {
    const int made = OpenNameless(folder, 0666);
    if (made >= 0) {
        descriptor_ = made;
        namelessInFolder_ = true;
        return true;
    }
    if (!IsNamelessRefused(errno)) {
        Fail(errno);
        return false;
    }
    const int held = ::memfd_create("quorvan-new-file", MFD_CLOEXEC);
    if (held < 0) {
        Fail(errno);
        return false;
    }
    descriptor_ = held;
    namelessInFolder_ = false;
    return true;
}

bool FileSaver::Write(std::string_view bytes) {
    if (descriptor_ < 0) Fail(EBADF);
    if (errorNumber_ != 0) return false;
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            Fail(written < 0 ? errno : EIO);
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool FileSaver::StartOver() {
    if (errorNumber_ != 0) return false;
    if (::ftruncate(descriptor_, 0) != 0 || ::lseek(descriptor_, 0, SEEK_SET) != 0) {
        Fail(errno);
        return false;
    }
    return true;
}

bool FileSaver::WrittenSoFar(std::string& bytes) {
    bytes.clear();
    if (errorNumber_ != 0) return false;
    char block[65536];
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(descriptor_, block, sizeof block, at);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            if (got < 0) Fail(errno);
            return got == 0;
        }
        bytes.append(block, static_cast<std::size_t>(got));
        at += got;
    }
}

bool FileSaver::Commit(Access access) {
    if (descriptor_ < 0) {
        Fail(EBADF);
        Discard();
        return false;
    }
    if (errorNumber_ == 0 && replacing_) TakeOverAttributes(descriptor_, target_, access);
    if (errorNumber_ == 0 && ::fsync(descriptor_) != 0) Fail(errno);
    if (errorNumber_ == 0 && !(replacing_ ? CommitReplacing(access) : CommitAtFreeName()))
        Fail(errno);
    const bool committed = errorNumber_ == 0;
    Discard();
    return committed;
}

bool FileSaver::CommitReplacing(Access) {
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) return false;
    temporary_.clear();
    const int folder = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        SyncFolder(folder);
        ::close(folder);
    }
    return true;
}

// Each name taken (by a file, a folder or a link, wherever it leads) is passed by; the run
// ends, as the names at it are as many as the folder holds. The nameless file is linked at the
// name; where the file system makes no link, it is copied into a hidden temporary that is
// renamed to the name, by a rename that replaces nothing, or else linked there.
bool FileSaver::CommitAtFreeName() {
    if (namelessInFolder_) {
        const std::string nameless = "/proc/self/fd/" + std::to_string(descriptor_);
        if (PlaceAtFreeName([&](const std::string& name) {
                return LinkAt(AT_FDCWD, nameless.c_str(), folderDescriptor_, name.c_str(),
                              AT_SYMLINK_FOLLOW);
            }))
            return true;
        if (!IsLinkRefused(errno)) return false;
    }
    return CommitCopyAtFreeName();
}

bool FileSaver::PlaceAtFreeName(const std::function<int(const std::string&)>& place) {
    for (int number = 1;; ++number) {
        const std::string name = NumberedName(stem_, extension_, number);
        if (place(name) == 0) {
            path_ = path_.parent_path() / name;
            SyncFolder(folderDescriptor_);
            return true;
        }
        if (errno != EEXIST) return false;
    }
}

bool FileSaver::CommitCopyAtFreeName() {
    const std::filesystem::path folder = HeldFolderPath(folderDescriptor_);
    if (folder.empty()) return false;
    const int copy = MakeHiddenTemporary(folder, kNewFileName);
    if (copy < 0) return false;
    const auto fail = [&](int error) {
        ::close(copy);
        errno = error;
        return false;
    };
    // A new file gets the bits any new file of the user's gets, as the nameless one had.
    [[maybe_unused]] const int set = ::fchmod(copy, 0666 & ~FileCreationMask());
    char block[65536];
    for (off_t at = 0;;) {
        const ssize_t got = ::pread(descriptor_, block, sizeof block, at);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return fail(errno);
        if (got == 0) break;
        for (ssize_t put = 0; put < got;) {
            const ssize_t written = ::write(copy, block + put, static_cast<std::size_t>(got - put));
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return fail(written < 0 ? errno : EIO);
            put += written;
        }
        at += got;
    }
    if (::fsync(copy) != 0) return fail(errno);
    const bool placed = PlaceAtFreeName([&](const std::string& name) {
        if (RenameWithoutReplacing(AT_FDCWD, temporary_.c_str(), folderDescriptor_, name.c_str()) ==
            0) {
            temporary_.clear();
            return 0;
        }
        if (!IsRenameFlagRefused(errno)) return -1;
        if (LinkAt(AT_FDCWD, temporary_.c_str(), folderDescriptor_, name.c_str(), 0) == 0) {
            RemoveTemporary();
            return 0;
        }
        if (IsLinkRefused(errno)) unplaceable_ = true;
        return -1;
    });
    const int error = errno;
    ::close(copy);
    errno = error;
    return placed;
}

Error FileSaver::Failure(long otherwise) const {
    if (!folderProblem_.empty()) return NotUsersOwnWay(path_, folderProblem_);
    if (unplaceable_) return NoFreeNameOnFileSystem(path_, otherwise);
    return CannotWrite(path_, errorNumber_, otherwise);
}

std::optional<Error> SaveFile(const std::filesystem::path& target, std::string_view bytes,
                              long otherwise) {
    FileSaver saver;
    if (saver.Open(target) && saver.Write(bytes) && saver.Commit()) return std::nullopt;
    return saver.Failure(otherwise);
}

}  // namespace platform
