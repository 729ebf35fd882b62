#include "platform/ProcessLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

ProcessLock::~ProcessLock() {
    if (fd_ >= 0) ::close(fd_);
}

ProcessLock::State ProcessLock::Take() {
    if (fd_ >= 0) return State::Held;
    errorNumber_ = 0;
    // Opened for reading only, so a lock file that may not be written still locks; closed on
    // exec, so a program this one starts never keeps the lock after it ends; never through a
    // symbolic link, which another user could lay in a shared temporary folder.
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        errorNumber_ = errno;
        return State::CannotOpen;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(fd);
        return State::HeldElsewhere;
    }
    // Held; or, on a file system without file locks, no second copy can be told, and the
    // start goes on rather than being refused for good.
    fd_ = fd;
    return State::Held;
}

}  // namespace platform
