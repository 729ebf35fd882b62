#include "platform/FileOpening.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/LinkFollowing.h"

namespace platform {

namespace {

// The reason of a failed open, with the type of what stands at the name where that tells more
// (a socket cannot be opened at all).
FileRefusal RefusalOfFailedOpen(const std::filesystem::path& path, int error) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        return {0, static_cast<unsigned>(status.st_mode & S_IFMT)};
    if (error == ELOOP) return TooManyLinksAt(path);
    return {error, 0};
}

// How a name that goes through more symbolic links than the system follows is told.
std::string TooManyLinksCause(bool linksEnd, bool linksOnTheWay) {
    const std::string more =
        "more symbolic links than the system follows (" + std::to_string(kMostLinksFollowed) + ")";
    if (linksOnTheWay)
        return linksEnd ? "leads through " + more
                        : "leads through a symbolic link that leads round in a loop";
    return linksEnd ? "is a symbolic link that leads through " + more
                    : "is a symbolic link that leads round in a loop, never to a file";
}

}  // namespace

std::string FileTypeName(unsigned fileType) {
    switch (fileType) {
        case S_IFREG:
            return "a file";
        case S_IFDIR:
            return "a folder";
        case S_IFIFO:
            return "a named pipe";
        case S_IFCHR:
        case S_IFBLK:
            return "a device";
        case S_IFSOCK:
            return "a socket";
        case S_IFLNK:
            return "a symbolic link";
        default:
            return "no file";
    }
}

std::string FileRefusal::Cause() const {
    if (!sharedFolderCause.empty()) return sharedFolderCause;
    if (fileType != 0) return "is " + FileTypeName(fileType) + ", not a file";
    switch (errorNumber) {
        case ENOENT:
        case ENOTDIR:
            return "could not be found";
        case EACCES:
        case EPERM:
            return "may not be read";
        case ELOOP:
            return TooManyLinksCause(linksEnd, linksOnTheWay);
        default:
            return std::string("could not be opened (") + std::strerror(errorNumber) + ")";
    }
}

FileRefusal TooManyLinksAt(const std::filesystem::path& path) {
    struct stat status {};
    const bool ownLink = ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
    return {ELOOP, 0, !LinksLeadRound(path), !ownLink};
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, FileRefusal& refusal,
                                         PickedBy pickedBy) {
    const int fd = OpenToRead(path, refusal, 0, pickedBy);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    char block[16384];
    for (ssize_t got; (got = ::read(fd, block, sizeof block)) != 0;) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            refusal = {errno, 0};
            ::close(fd);
            return std::nullopt;
        }
        bytes.append(block, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

bool SomethingAt(const std::filesystem::path& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    return std::filesystem::exists(status) || ec.value() == ELOOP || ec.value() == EACCES;
}

int OpenToRead(const std::filesystem::path& path, FileRefusal& refusal, int flags,
               PickedBy pickedBy) {
    refusal = {};
    if (auto why = UnfollowedLinkRefusal(path); !why.empty()) {
        refusal = {EACCES, 0};
        refusal.sharedFolderCause = std::move(why);
        return -1;
    }
    // What is no regular file is refused before it is opened: opening a device may do more
    // than open it.
    struct stat status {};
    const int found =
        (flags & O_NOFOLLOW) != 0 ? ::lstat(path.c_str(), &status) : ::stat(path.c_str(), &status);
    if (found == 0 && !S_ISREG(status.st_mode)) {
        refusal.fileType = status.st_mode & S_IFMT;
        return -1;
    }
    // Without waiting, should the name have come to lead to a named pipe since.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | flags);
    if (fd < 0) {
        refusal = RefusalOfFailedOpen(path, errno);
        return -1;
    }
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        refusal.fileType = status.st_mode & S_IFMT;
        if (refusal.fileType == 0 || refusal.fileType == S_IFREG) refusal = {EIO, 0};
        ::close(fd);
        return -1;
    }
    // The owner of the file opened, whatever stood at the name when it was looked at.
    if (auto why = OthersFileRefusal(path, status.st_uid, pickedBy); !why.empty()) {
        ::close(fd);
        refusal = {EACCES, 0};
        refusal.sharedFolderCause = std::move(why);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

}  // namespace platform
