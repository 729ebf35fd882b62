#include "platform/FileErrors.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/LinkFollowing.h"

namespace platform {

namespace {

Error Naming(long number, const std::string& text) {
    return Error(number, Error::StandardDescription(number) + ": " + text);
}

bool IsAccessDenied(int error) { return error == EACCES || error == EPERM || error == EROFS; }

bool IsDiskFull(int error) { return error == ENOSPC || error == EDQUOT; }

// The first folder on the way to `file` that is missing or no folder, with why; empty where
// every one is a folder.
std::string FolderInTheWay(const std::filesystem::path& file) {
    std::filesystem::path folder;
    for (const auto& part : file.parent_path()) {
        folder /= part;
        const std::string name = folder.string();
        struct stat found {};
        if (::stat(folder.c_str(), &found) == 0) {
            if (S_ISDIR(found.st_mode)) continue;
            return name + " is " + FileTypeName(found.st_mode & S_IFMT) + ", not a folder";
        }
        const int error = errno;
        if (::lstat(folder.c_str(), &found) == 0 && S_ISLNK(found.st_mode))
            return name + " is a symbolic link that leads nowhere";
        if (error == ENOENT) return "the folder " + name + " does not exist";
        return "the folder " + name + " cannot be reached (" + std::strerror(error) + ")";
    }
    return {};
}

// "the file X cannot be written: " and the cause; where X is a symbolic link, the cause is told
// of the file it leads to, which is named.
Error NotWritten(long number, const std::filesystem::path& path,
                 const std::filesystem::path& written, const std::string& cause,
                 const std::string& causeOfLink) {
    const std::string text = "the file " + path.string() + " cannot be written: ";
    if (written == path) return Naming(number, text + cause + ".");
    return Naming(number,
                  text + "it is a symbolic link to " + written.string() + ", " + causeOfLink + ".");
}

// A name whose folder is missing, or no folder: which one, and why.
Error FolderNotFound(const std::filesystem::path& path, int error) {
    const auto written = FollowLinks(path);
    const std::string inTheWay = FolderInTheWay(written);
    if (inTheWay.empty())
        return Naming(kErrPathNotFound, "the file " + path.string() + " cannot be written (" +
                                            std::strerror(error) + ").");
    return NotWritten(kErrPathNotFound, path, written, inTheWay, "and " + inTheWay);
}

// What stands at the name is no file (a device, a named pipe, a socket) and is not replaced.
Error NoFileToReplace(const std::filesystem::path& path, long otherwise) {
    const auto written = FollowLinks(path);
    struct stat found {};
    if (written.empty() || ::lstat(written.c_str(), &found) != 0 || S_ISREG(found.st_mode))
        return Error(otherwise);
    const std::string what = FileTypeName(found.st_mode & S_IFMT) + ", not a file";
    return NotWritten(kErrPathFileAccess, path, written, "it is " + what, "which is " + what);
}

// A file is written beside itself and put in place by a rename, so what refuses it is the
// folder of the file it stands for (through a link, the folder the link leads to), not the file.
Error FolderNotWritable(const std::filesystem::path& path) {
    const auto followed = FollowLinks(path);
    const auto written = followed.empty() ? path : followed;
    std::error_code ec;
    const auto canonical = std::filesystem::weakly_canonical(written, ec);
    const std::string folder = (ec ? written : canonical).parent_path().string();
    const std::string text = "The file " + path.string() + " cannot be written: ";
    if (written == path)
        return Error(kErrPermissionDenied,
                     text + "its folder " + folder + " may not be written to.");
    return Error(kErrPermissionDenied, text + "it is a symbolic link to " + written.string() +
                                           ", whose folder " + folder + " may not be written to.");
}

// Another user's link in a shared folder, which is not followed (LinkFollowing.h).
Error LinkNotFollowed(const std::filesystem::path& path, const std::filesystem::path& link) {
    const std::string why = "another user's symbolic link in the shared folder " +
                            link.parent_path().string() +
                            ", which is not followed: there any user may lay a link that leads "
                            "to a file of yours";
    const std::string text = "The file " + path.string() + " cannot be written: ";
    if (link == path) return Error(kErrPermissionDenied, text + "it is " + why + ".");
    return Error(kErrPermissionDenied,
                 text + "it leads through " + link.string() + ", " + why + ".");
}

// A folder stands where the file would go: at the name itself, or at the end of its link.
Error FolderInPlace(const std::filesystem::path& path) {
    const auto written = FollowLinks(path);
    if (written.empty() || written == path)
        return Naming(kErrPathFileAccess, "a folder is in the way of the file " + path.string());
    return NotWritten(kErrPathFileAccess, path, written, "it is a folder, not a file",
                      "which is a folder, not a file");
}

// A name longer than the file system takes, or a path longer than the system takes.
Error NameTooLong(const std::filesystem::path& path) {
    return Naming(kErrPathNotFound, "the file " + path.string() +
                                        " cannot be written: its name is longer than the file "
                                        "system takes.");
}

}  // namespace

Error CannotRead(const std::filesystem::path& path, const FileRefusal& refusal) {
    if (refusal.fileType != 0)
        return Naming(kErrPathFileAccess, path.string() + " " + refusal.Cause() + ".");
    switch (refusal.errorNumber) {
        case ELOOP:
            return LinkLoop(path);
        case ENOENT:
        case ENOTDIR:
            return Naming(kErrFileNotFound, path.string());
        case EACCES:
        case EPERM:
            return Naming(kErrPermissionDenied, path.string());
        default:
            return Naming(kErrPathFileAccess, path.string() + " " + refusal.Cause() + ".");
    }
}

Error CannotRead(const std::filesystem::path& path) {
    FileRefusal refusal;
    const int fd = OpenToRead(path, refusal);
    if (fd >= 0) ::close(fd);
    return CannotRead(path, refusal);
}

Error LinkLoop(const std::filesystem::path& path) {
    return Naming(kErrPathNotFound, path.string() +
                                        " is a symbolic link that leads round in a loop, never "
                                        "to a file.");
}

Error CannotWrite(const std::filesystem::path& path, int error, long otherwise) {
    if (IsAccessDenied(error)) {
        if (const auto link = UnfollowedLink(path); !link.empty())
            return LinkNotFollowed(path, link);
        return FolderNotWritable(path);
    }
    if (IsDiskFull(error)) return Error(kErrDiskFull);
    if (error == ELOOP) return LinkLoop(path);
    if (error == EISDIR) return FolderInPlace(path);
    if (error == ENOENT || error == ENOTDIR) return FolderNotFound(path, error);
    if (error == ENAMETOOLONG) return NameTooLong(path);
    if (error == EEXIST) return NoFileToReplace(path, otherwise);
    return Error(otherwise);
}

}  // namespace platform
