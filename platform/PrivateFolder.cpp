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

std::string Reason(int error) { return std::strerror(error); }

// A path without its trailing separator and its "." and ".." parts, as names are compared.
std::filesystem::path Plain(const std::filesystem::path& path) {
    std::filesystem::path plain = path.lexically_normal();
    if (!plain.has_filename() && plain.has_parent_path() && plain != plain.root_path())
        plain = plain.parent_path();
    return plain;
}

// The folder the check starts from, taken as it stands: the home where `folder` lies below it,
// else the nearest folder above `folder` that is there.
std::filesystem::path StartOf(const std::filesystem::path& folder) {
    const std::filesystem::path home = Plain(HomeFolder());
    if (!home.empty()) {
        const std::filesystem::path below = folder.lexically_relative(home);
        if (!below.empty() && below != "." && *below.begin() != "..") return home;
    }
    std::filesystem::path start = folder.parent_path();
    struct stat found {};
    while (start.has_relative_path() && ::lstat(start.c_str(), &found) != 0)
        start = start.parent_path();
    return start.empty() ? std::filesystem::path(".") : start;
}

// Why the folder at `name`, the next on the way, is not the user's own; makes it when missing
// and `make`.
std::string StepProblem(const std::filesystem::path& name, bool make) {
    const std::string shown = name.string();
    struct stat found {};
    if (::lstat(name.c_str(), &found) != 0) {
        if (errno != ENOENT)
            return "the folder " + shown + " cannot be reached (" + Reason(errno) + ")";
        if (!make) return "the folder " + shown + " does not exist";
        if (::mkdir(name.c_str(), kPrivate) != 0 && errno != EEXIST)
            return "the folder " + shown + " cannot be made (" + Reason(errno) + ")";
        if (::lstat(name.c_str(), &found) != 0)
            return "the folder " + shown + " cannot be reached (" + Reason(errno) + ")";
    }
    const uid_t user = ::geteuid();
    if (S_ISLNK(found.st_mode)) {
        if (found.st_uid != user) return shown + " is another user's symbolic link";
        if (::stat(name.c_str(), &found) != 0)
            return shown + " is a symbolic link that leads nowhere";
    }
    if (!S_ISDIR(found.st_mode)) return shown + " is not a folder";
    if (found.st_uid != user) return "the folder " + shown + " belongs to another user";
    return {};
}

}  // namespace

std::string OwnFolderProblem(const std::filesystem::path& folder, bool make) {
    const std::filesystem::path plain = Plain(folder);
    std::filesystem::path reached = StartOf(plain);
    for (const auto& part : plain.lexically_relative(reached)) {
        reached /= part;
        if (std::string problem = StepProblem(reached, make); !problem.empty()) return problem;
    }
    return {};
}

std::string OwnFileProblem(const std::filesystem::path& file) {
    const std::filesystem::path folder =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    if (std::string problem = OwnFolderProblem(folder, true); !problem.empty()) return problem;
    struct stat found {};
    if (::lstat(file.c_str(), &found) == 0 && S_ISLNK(found.st_mode) && found.st_uid != ::geteuid())
        return file.string() + " is another user's symbolic link";
    return {};
}

std::string MakePrivateFolder(const std::filesystem::path& folder) {
    const std::string name = folder.string();
    if (folder.has_parent_path()) {
        if (std::string problem = OwnFolderProblem(folder.parent_path(), true); !problem.empty())
            return problem;
    }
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
