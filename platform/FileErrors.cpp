#include "platform/FileErrors.h"

#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

Error Naming(long number, const std::string& text) {
    return Error(number, Error::StandardDescription(number) + ": " + text);
}

bool IsAccessDenied(int error) { return error == EACCES || error == EPERM || error == EROFS; }

bool IsDiskFull(int error) { return error == ENOSPC || error == EDQUOT; }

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
        // A file is written beside itself and put in place by a rename, so what refuses it is
        // its folder, not the file.
        std::error_code ec;
        const auto written = std::filesystem::weakly_canonical(path, ec);
        const auto folder = (ec ? path : written).parent_path();
        return Error(kErrPermissionDenied, "The file " + path.string() +
                                               " cannot be written: its folder " + folder.string() +
                                               " may not be written to.");
    }
    if (IsDiskFull(error)) return Error(kErrDiskFull);
    if (error == ELOOP) return LinkLoop(path);
    if (error == EISDIR)
        return Naming(kErrPathFileAccess, "a folder is in the way of the file " + path.string());
    return Error(otherwise);
}

}  // namespace platform
