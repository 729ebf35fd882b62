#include "platform/FileErrors.h"

#include <cerrno>
#include <system_error>

namespace platform {

Error CannotRead(const std::filesystem::path& path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec.value() == ELOOP) return LinkLoop(path);
    const long number = std::filesystem::exists(status) || ec.value() == EACCES
                            ? kErrPermissionDenied
                            : kErrFileNotFound;
    return Error(number, Error::StandardDescription(number) + ": " + path.string());
}

Error LinkLoop(const std::filesystem::path& path) {
    return Error(kErrPathNotFound, Error::StandardDescription(kErrPathNotFound) + ": " +
                                       path.string() +
                                       " is a symbolic link that leads round in a loop, never "
                                       "to a file.");
}

}  // namespace platform
