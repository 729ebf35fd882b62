#include "platform/FileErrors.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/LinkFollowing.h"
#include "platform/SharedFolders.h"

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
    return Naming(number, text + "it " + WhereItLeads(path, written) + ", " + causeOfLink + ".");
}

// Any other failure, named by the system's reason where there is one.
Error NotWrittenFor(long number, const std::filesystem::path& path, int error) {
    const std::string text = "the file " + path.string() + " cannot be written";
    if (error == 0) return Naming(number, text + ".");
    return Naming(number, text + " (" + std::strerror(error) + ").");
}

// A name whose folder is missing, or no folder: which one, and why. A folder of the name as it
// is given (a link that leads nowhere among them) is told first, then one on the way its links
// lead to.
Error FolderNotFound(const std::filesystem::path& path, int error) {
    if (const std::string given = FolderInTheWay(path); !given.empty())
        return NotWritten(kErrPathNotFound, path, path, given, given);
    const auto written = FollowLinks(path);
    const std::string inTheWay = FolderInTheWay(written);
    if (inTheWay.empty()) return NotWrittenFor(kErrPathNotFound, path, error);
    return NotWritten(kErrPathNotFound, path, written, inTheWay, "and " + inTheWay);
}

// What stands at the name is no file (a device, a named pipe, a socket) and is not replaced.
// What stands there by the time this is told may be a file again; the failure is named all the
// same.
Error NoFileToReplace(const std::filesystem::path& path, long otherwise) {
    const auto written = FollowLinks(path);
    struct stat found {};
    if (written.empty() || ::lstat(written.c_str(), &found) != 0 || S_ISREG(found.st_mode))
        return NotWrittenFor(otherwise, path, EEXIST);
    const std::string what = FileTypeName(found.st_mode & S_IFMT) + ", not a file";
    return NotWritten(kErrPathFileAccess, path, written, "it is " + what, "which is " + what);
}

// Whether `file` is another user's, in a folder with the sticky bit that is not this user's
// either: only its owner (or the folder's) may take its name, so nothing is put in its place.
bool IsOthersInStickyFolder(const std::filesystem::path& file,
                            const std::filesystem::path& folder) {
    struct stat fileStatus {};
    struct stat folderStatus {};
    if (::lstat(file.c_str(), &fileStatus) != 0 || ::stat(folder.c_str(), &folderStatus) != 0)
        return false;
    const uid_t user = ::geteuid();
    return (folderStatus.st_mode & S_ISVTX) != 0 && fileStatus.st_uid != user &&
           folderStatus.st_uid != user;
}

// Whether the file at `file` stands in `folder` and is refused though the folder may be written
// to: a file the system keeps from being replaced (immutable, or only to be added to).
bool IsKeptInWritableFolder(const std::filesystem::path& file,
                            const std::filesystem::path& folder) {
    struct stat fileStatus {};
    return ::lstat(file.c_str(), &fileStatus) == 0 &&
           ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

// A file is written beside itself and put in place by a rename, so what refuses it is mostly the
// folder of the file it stands for (through a link, the folder the link leads to): the file
// itself only where it is another user's in a shared folder, or where the system keeps it from
// being replaced in a folder that may be written to.
Error FolderNotWritable(const std::filesystem::path& path) {
    const auto followed = FollowLinks(path);
    const auto written = followed.empty() ? path : followed;
    const std::string folder = FolderHolding(written).string();
    const std::string text = "The file " + path.string() + " cannot be written: ";
    if (IsOthersInStickyFolder(written, folder))
        return Error(kErrPermissionDenied,
                     text + "it " + OthersFileCause(path, written, folder) + ".");
    if (IsKeptInWritableFolder(written, folder)) {
        if (written == path) return Error(kErrPermissionDenied, text + "it may not be replaced.");
        return Error(kErrPermissionDenied,
                     text + "it " + WhereItLeads(path, written) + ", which may not be replaced.");
    }
    if (written == path)
        return Error(kErrPermissionDenied,
                     text + "its folder " + folder + " may not be written to.");
    return Error(kErrPermissionDenied, text + "it " + WhereItLeads(path, written) +
                                           ", whose folder " + folder + " may not be written to.");
}

// Another user's link in a shared folder, which is not followed (LinkFollowing.h).
Error LinkNotFollowed(const std::filesystem::path& path, const std::filesystem::path& link) {
    return Error(kErrPermissionDenied, "The file " + path.string() + " cannot be written: it " +
                                           UnfollowedLinkCause(path, link) + ".");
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
            return TooManyLinks(path);
        case ENOENT:
        case ENOTDIR:
            return Naming(kErrFileNotFound, path.string());
        case EACCES:
        case EPERM:
            // What another user laid in a shared folder is told as the refused write tells it.
            if (!refusal.sharedFolderCause.empty())
                return Error(kErrPermissionDenied, "The file " + path.string() +
                                                       " cannot be read: it " +
                                                       refusal.sharedFolderCause + ".");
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

Error TooManyLinks(const std::filesystem::path& path) {
    return Naming(kErrPathNotFound, path.string() + " " + TooManyLinksAt(path).Cause() + ".");
}

Error CannotWrite(const std::filesystem::path& path, int error, long otherwise) {
    if (IsAccessDenied(error)) {
        if (const auto link = UnfollowedLink(path); !link.empty())
            return LinkNotFollowed(path, link);
        return FolderNotWritable(path);
    }
    if (IsDiskFull(error)) return NotWrittenFor(kErrDiskFull, path, error);
    if (error == ELOOP) return TooManyLinks(path);
    if (error == EISDIR) return FolderInPlace(path);
    if (error == ENOENT || error == ENOTDIR) return FolderNotFound(path, error);
    if (error == ENAMETOOLONG) return NameTooLong(path);
    if (error == EEXIST) return NoFileToReplace(path, otherwise);
    return NotWrittenFor(otherwise, path, error);
}

Error NoFreeNameOnFileSystem(const std::filesystem::path& path, long otherwise) {
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    return Naming(otherwise, "the file " + path.string() +
                                 " cannot be written: the file system of " + "its folder " +
                                 folder.string() +
                                 " can neither link a file nor rename one without replacing "
                                 "another, so no new file can be put at a free name there.");
}

Error NotUsersOwnWay(const std::filesystem::path& path, const std::string& problem) {
    return Error(kErrPermissionDenied,
                 "The file " + path.string() + " cannot be written: " + problem + ".");
}

Error LineTooLongToRead(const std::filesystem::path& path) {
    return Error(kErrDeviceIO, "The file " + path.string() +
                                   " has not been written: one of its lines would be longer than "
                                   "any record of a Brenmoor Quorvan file.");
}

}  // namespace platform
