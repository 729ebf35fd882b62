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

std::string Reason(int error) { return std::strerror(error); }

// Why the lock could not be made in its folder, from the system's error.
std::string FolderProblem(const std::string& folder, int error) {
    switch (error) {
        case ENOENT:
            return "the folder " + folder + " does not exist";
        case EACCES:
        case EPERM:
        case EROFS:
            return "the folder " + folder + " may not be written to";
        default:
            return "the folder " + folder + " cannot be used (" + Reason(error) + ")";
    }
}

}  // namespace

std::filesystem::path ProcessLock::Folder() const {
    return path_.has_parent_path() ? path_.parent_path() : std::filesystem::path(".");
}

ProcessLock::~ProcessLock() { Release(); }

void ProcessLock::Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

int ProcessLock::Refuse(std::string problem) {
    problem_ = std::move(problem);
    return -1;
}

ProcessLock::State ProcessLock::Take() {
    if (fd_ >= 0) return State::Held;
    problem_.clear();
    const int fd = OpenLock();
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

int ProcessLock::OpenLock() {
    struct stat found {};
    const bool standing = ::lstat(path_.c_str(), &found) == 0;
    if (!standing && errno != ENOENT) {
        const std::string folder = Folder().string();
        if (errno == ENOTDIR) return Refuse(folder + " is not a folder");
        return Refuse("the folder " + folder + " cannot be used (" + Reason(errno) + ")");
    }
    const unsigned type = found.st_mode & S_IFMT;
    if (standing && type != S_IFREG && type != S_IFDIR)
        return Refuse("it is " + FileTypeName(type) + ", not a lock file");
    const bool folderLock = standing && type == S_IFDIR;
    // Two starts that both find nothing make and open the one file, and its lock tells them
    // apart.
    const int flags = kLockFlags | (folderLock ? O_DIRECTORY : O_CREAT);
    int fd = ::open(path_.c_str(), flags, 0600);
    const bool own = standing && found.st_uid == ::geteuid();
    if (fd < 0 && errno == EACCES && own && ::chmod(path_.c_str(), folderLock ? 0700 : 0600) == 0)
        fd = ::open(path_.c_str(), flags, 0600);
    if (fd >= 0) return fd;
    if (!standing) return Refuse(FolderProblem(Folder().string(), errno));
    if (errno == EACCES && !own) return Refuse("it belongs to another user and may not be read");
    return Refuse("it cannot be opened (" + Reason(errno) + ")");
}

}  // namespace platform
