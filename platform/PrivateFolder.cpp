#include "platform/PrivateFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

constexpr mode_t kPrivate = 0700;

// Why what stands at `folder` could not be opened as a folder of the user's own.
std::string Unopened(const std::filesystem::path& folder, int error) {
    const std::string name = folder.string();
    struct stat found {};
    if (::lstat(folder.c_str(), &found) == 0) {
        if (S_ISLNK(found.st_mode)) return name + " is a symbolic link, not a folder";
        if (!S_ISDIR(found.st_mode)) return name + " is not a folder";
        if (found.st_uid != ::geteuid()) return "the folder " + name + " belongs to another user";
    }
    return "the folder " + name + " cannot be opened (" + std::strerror(error) + ")";
}

}  // namespace

std::string MakePrivateFolder(const std::filesystem::path& folder) {
    const std::string name = folder.string();
    if (::mkdir(folder.c_str(), kPrivate) != 0 && errno != EEXIST)
        return "the folder " + name + " cannot be made (" + std::strerror(errno) + ")";
    // Looked at through the folder itself, opened without following a link, so that what is
    // checked is what is used.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return Unopened(folder, errno);
    struct stat status {};
    std::string problem;
    if (::fstat(fd, &status) != 0)
        problem = "the folder " + name + " cannot be looked at (" + std::strerror(errno) + ")";
    else if (status.st_uid != ::geteuid())
        problem = "the folder " + name + " belongs to another user";
    else if ((status.st_mode & 0777) != kPrivate && ::fchmod(fd, kPrivate) != 0)
        problem = "the folder " + name + " may be used by other users, and that cannot be changed";
    ::close(fd);
    return problem;
}

}  // namespace platform
