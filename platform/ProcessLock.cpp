#include "platform/ProcessLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/FileOpening.h"

namespace platform {

namespace {

// Opened for reading only, so a lock file that may not be written still locks; closed on exec,
// so a program this one starts never keeps the lock after it ends; never through a symbolic
// link; and without waiting, whatever stands at the name.
constexpr int kLockFlags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;

// How long a start waits for another start's look at the lock folder: a few steps of the
// other's, or a folder some other program holds, which is then passed by.
constexpr int kFolderTries = 50;
constexpr useconds_t kFolderPause = 10000;

std::string Reason(int error) { return std::strerror(error); }

bool IsAccessDenied(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// Two starts that both find what must be taken over must not part on two lock files, the
// second removing the file the first just made and locked: the one looks at the lock and takes
// it over while holding the folder.
class FolderHold {
public:
    explicit FolderHold(int folder) : folder_(folder) {
        for (int tries = 0; tries < kFolderTries; ++tries) {
            if (::flock(folder_, LOCK_EX | LOCK_NB) == 0) {
                held_ = true;
                return;
            }
            if (errno != EWOULDBLOCK) return;
            ::usleep(kFolderPause);
        }
    }
    ~FolderHold() {
        if (held_) ::flock(folder_, LOCK_UN);
    }
    FolderHold(const FolderHold&) = delete;
    FolderHold& operator=(const FolderHold&) = delete;

private:
    int folder_;
    bool held_ = false;
};

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

std::filesystem::path ProcessLock::Folder() const {
    return path_.has_parent_path() ? path_.parent_path() : std::filesystem::path(".");
}

ProcessLock::~ProcessLock() {
    if (fd_ >= 0) ::close(fd_);
}

int ProcessLock::Refuse(int error, std::string problem) {
    errorNumber_ = error;
    problem_ = std::move(problem);
    return -1;
}

ProcessLock::State ProcessLock::Take() {
    if (fd_ >= 0) return State::Held;
    errorNumber_ = 0;
    problem_.clear();
    const std::filesystem::path folderPath = Folder();
    const std::string folderName = folderPath.string();
    const int folder = ::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        const int error = errno;
        if (error == ENOENT)
            Refuse(error, "the folder " + folderName + " does not exist");
        else if (error == ENOTDIR)
            Refuse(error, folderName + " is not a folder");
        else
            Refuse(error, "the folder " + folderName + " cannot be opened (" + Reason(error) + ")");
        return State::CannotOpen;
    }
    int fd = -1;
    {
        const FolderHold hold(folder);
        fd = OpenLock(folder);
    }
    ::close(folder);
    if (fd < 0) return State::CannotOpen;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(fd);
        return State::HeldElsewhere;
    }
    // Held; or, on a file system without file locks, no second copy can be told, and the
    // start goes on rather than being refused for good.
    fd_ = fd;
    return State::Held;
}

int ProcessLock::OpenLock(int folder) {
    const std::string name = path_.filename().string();
    const std::string folderName = Folder().string();
    // A few rounds: what was taken over is made again, and a file made by another start
    // meanwhile is opened as it stands.
    constexpr int kRounds = 4;
    for (int round = 0; round < kRounds; ++round) {
        struct stat found {};
        if (::fstatat(folder, name.c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT)
                return Refuse(errno, "it cannot be looked at (" + Reason(errno) + ")");
            const int made = ::openat(folder, name.c_str(), kLockFlags | O_CREAT | O_EXCL, 0600);
            if (made >= 0) return made;
            if (errno == EEXIST) continue;
            if (IsAccessDenied(errno))
                return Refuse(errno, "the folder " + folderName + " may not be written to");
            return Refuse(errno, "it cannot be made (" + Reason(errno) + ")");
        }
        const bool own = found.st_uid == ::geteuid();
        const bool folderLock = S_ISDIR(found.st_mode);
        if (own && (S_ISREG(found.st_mode) || folderLock)) {
            const int flags = kLockFlags | (folderLock ? O_DIRECTORY : 0);
            int fd = ::openat(folder, name.c_str(), flags);
            // The user's own lock file that may not be read: made readable again, the same
            // file, so that a copy that holds it still counts.
            if (fd < 0 && errno == EACCES &&
                ::fchmodat(folder, name.c_str(), folderLock ? 0700 : 0600, 0) == 0)
                fd = ::openat(folder, name.c_str(), flags);
            if (fd < 0) return Refuse(errno, "it cannot be opened (" + Reason(errno) + ")");
            struct stat opened {};
            if (::fstat(fd, &opened) == 0 && SameFile(opened, found)) return fd;
            ::close(fd);
            continue;
        }
        // What no running copy can hold: a link, a named pipe, a device or socket, or another
        // user's file or (empty) folder. It is removed, and a lock file made in its place.
        if (::unlinkat(folder, name.c_str(), folderLock ? AT_REMOVEDIR : 0) != 0 &&
            errno != ENOENT) {
            return Refuse(errno, "it is " + FileTypeName(found.st_mode & S_IFMT) +
                                     (own ? "" : " of another user") +
                                     ", which cannot be removed (" + Reason(errno) + ")");
        }
    }
    return Refuse(EAGAIN, "it kept changing while it was being taken");
}

}  // namespace platform
