#include "platform/PrivateFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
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
    std::error_code ec;
    if (folder.has_parent_path() && !std::filesystem::exists(folder.parent_path(), ec))
        std::filesystem::create_directories(folder.parent_path(), ec);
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

bool IsUsersOwnFolder(const struct stat& status, uid_t user) {
    return S_ISDIR(status.st_mode) && status.st_uid == user &&
           (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool IsUsersOwnFolder(const std::filesystem::path& folder) {
    struct stat status {};
    return ::lstat(folder.c_str(), &status) == 0 && IsUsersOwnFolder(status, ::geteuid());
}

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && std::filesystem::path(home).is_absolute())
        return home;
    if (const passwd* user = ::getpwuid(::geteuid());
        user && user->pw_dir && std::filesystem::path(user->pw_dir).is_absolute())
        return user->pw_dir;
    return {};
}

std::filesystem::path UsersRuntimeFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && std::filesystem::path(runtime).is_absolute() && IsUsersOwnFolder(runtime))
        return runtime;
    return {};
}

}  // namespace platform
