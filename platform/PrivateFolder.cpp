#include "platform/PrivateFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace platform {

namespace {

constexpr mode_t kPrivate = 0700;

// Why a folder cannot be used, beyond the rule's own faults: what the system answered on the
// way to it.
enum class Cause {
    Missing,
    Unreachable,     // the system's error
    Unmade,          // the system's error
    Unopened,        // the system's error
    Unchangeable,    // the user's own, open to others, and it cannot be made private
    LinkNotAFolder,  // a folder of the program's own, where only a folder will do
    AnotherUsersLink,
    LeadsNowhere,
};

// The one sentence for each cause, naming the folder.
std::string Told(const std::filesystem::path& folder, Cause cause, int error = 0) {
    const std::string name = folder.string();
    const std::string reason = std::strerror(error);
    switch (cause) {
        case Cause::Missing:
            return "the folder " + name + " does not exist";
        case Cause::Unreachable:
            return "the folder " + name + " cannot be reached (" + reason + ")";
        case Cause::Unmade:
            return "the folder " + name + " cannot be made (" + reason + ")";
        case Cause::Unopened:
            return "the folder " + name + " cannot be opened (" + reason + ")";
        case Cause::Unchangeable:
            return "the folder " + name + " may be used by other users, and that cannot be changed";
        case Cause::LinkNotAFolder:
            return name + " is a symbolic link, not a folder";
        case Cause::AnotherUsersLink:
            return name + " is another user's symbolic link";
        case Cause::LeadsNowhere:
            return name + " is a symbolic link that leads nowhere";
    }
    return {};
}

std::string Told(const std::filesystem::path& folder, FolderFault fault) {
    const std::string name = folder.string();
    switch (fault) {
        case FolderFault::None:
            return {};
        case FolderFault::NotAFolder:
            return name + " is not a folder";
        case FolderFault::AnotherUsers:
            return "the folder " + name + " belongs to another user";
        case FolderFault::OpenToOthers:
            return "the folder " + name + " may be written to by other users";
    }
    return {};
}

// A path without its trailing separator and its "." and ".." parts, as names are compared.
std::filesystem::path Plain(const std::filesystem::path& path) {
    std::filesystem::path plain = path.lexically_normal();
    if (!plain.has_filename() && plain.has_parent_path() && plain != plain.root_path())
        plain = plain.parent_path();
    return plain;
}

// The folder the way starts from: the home where `folder` lies below it, else the nearest folder
// above `folder` that is there.
std::filesystem::path StartOf(const std::filesystem::path& folder,
                              const std::filesystem::path& home) {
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

// The home is the user's own as the folders below it are; the way to it, and the links on that
// way (a home under a link the system made, as /home may be), are the system's.
std::string HomeProblem(const std::filesystem::path& home) {
    struct stat found {};
    if (::stat(home.c_str(), &found) != 0)
        return errno == ENOENT ? Told(home, Cause::Missing) : Told(home, Cause::Unreachable, errno);
    return Told(home, FaultOf(found, ::geteuid(), FolderNeed::Own));
}

// Whether the folder at `folder` is the user's alone, looked at through the folder itself,
// opened without following a link.
bool IsUsersAlone(const std::filesystem::path& folder, uid_t user) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat status {};
    const bool alone =
        ::fstat(fd, &status) == 0 && FaultOf(status, user, FolderNeed::Alone) == FolderFault::None;
    ::close(fd);
    return alone;
}

// The name of the user's folder numbered `number` in a shared folder.
std::string UsersFolderName(uid_t user, unsigned long number) {
    const std::string base = "quorvan-" + std::to_string(user);
    return number == 0 ? base : base + "-" + std::to_string(number);
}

// The number of `name` in the run of the user's folders; -1 where it is none of them.
long UsersFolderNumber(const std::string& name, uid_t user) {
    const std::string base = UsersFolderName(user, 0);
    if (name == base) return 0;
    if (!name.starts_with(base + "-")) return -1;
    const std::string digits = name.substr(base.size() + 1);
    if (digits.empty() || digits.size() > 9 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    const long number = std::stol(digits);
    return number > 0 && std::to_string(number) == digits ? number : -1;
}

}  // namespace

FolderFault FaultOf(const struct stat& status, uid_t user, FolderNeed need) {
    if (!S_ISDIR(status.st_mode)) return FolderFault::NotAFolder;
    if (status.st_uid != user) return FolderFault::AnotherUsers;
    if (need == FolderNeed::Alone && (status.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return FolderFault::OpenToOthers;
    return FolderFault::None;
}

std::string FolderProblem(const std::filesystem::path& folder, FolderNeed need) {
    struct stat found {};
    if (::lstat(folder.c_str(), &found) != 0)
        return errno == ENOENT ? Told(folder, Cause::Missing)
                               : Told(folder, Cause::Unreachable, errno);
    const uid_t user = ::geteuid();
    if (S_ISLNK(found.st_mode)) {
        if (found.st_uid != user) return Told(folder, Cause::AnotherUsersLink);
        if (::stat(folder.c_str(), &found) != 0) return Told(folder, Cause::LeadsNowhere);
    }
    return Told(folder, FaultOf(found, user, need));
}

std::string OwnFolderProblem(const std::filesystem::path& folder, bool make) {
    const std::filesystem::path plain = Plain(folder);
    const std::filesystem::path home = Plain(HomeFolder());
    if (!home.empty() && plain == home) return HomeProblem(home);
    std::filesystem::path reached = StartOf(plain, home);
    if (reached == home) {
        if (std::string problem = HomeProblem(home); !problem.empty()) return problem;
    }
    for (const auto& part : plain.lexically_relative(reached)) {
        reached /= part;
        struct stat found {};
        if (make && ::lstat(reached.c_str(), &found) != 0 && errno == ENOENT &&
            ::mkdir(reached.c_str(), kPrivate) != 0 && errno != EEXIST)
            return Told(reached, Cause::Unmade, errno);
        if (std::string problem = FolderProblem(reached, FolderNeed::Own); !problem.empty())
            return problem;
    }
    return {};
}

std::string OwnFileProblem(const std::filesystem::path& file) {
    const std::filesystem::path folder =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    if (std::string problem = OwnFolderProblem(folder, true); !problem.empty()) return problem;
    struct stat found {};
    if (::lstat(file.c_str(), &found) != 0 || found.st_uid == ::geteuid()) return {};
    if (S_ISLNK(found.st_mode)) return Told(file, Cause::AnotherUsersLink);
    return "the file " + file.string() + " belongs to another user";
}

std::string MakePrivateFolder(const std::filesystem::path& folder) {
    if (folder.has_parent_path()) {
        if (std::string problem = OwnFolderProblem(folder.parent_path(), true); !problem.empty())
            return problem;
    }
    if (::mkdir(folder.c_str(), kPrivate) != 0 && errno != EEXIST)
        return Told(folder, Cause::Unmade, errno);
    // Looked at through the folder itself, opened without following a link, so that what is
    // checked is what is used.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat status {};
    if (fd < 0) {
        const int error = errno;
        if (::lstat(folder.c_str(), &status) != 0) return Told(folder, Cause::Unopened, error);
        if (S_ISLNK(status.st_mode)) return Told(folder, Cause::LinkNotAFolder);
        if (const FolderFault fault = FaultOf(status, ::geteuid(), FolderNeed::Own);
            fault != FolderFault::None)
            return Told(folder, fault);
        return Told(folder, Cause::Unopened, error);
    }
    std::string problem;
    if (::fstat(fd, &status) != 0) {
        problem = Told(folder, Cause::Unopened, errno);
    } else if (const FolderFault fault = FaultOf(status, ::geteuid(), FolderNeed::Alone);
               fault == FolderFault::OpenToOthers) {
        if (::fchmod(fd, kPrivate) != 0) problem = Told(folder, Cause::Unchangeable);
    } else {
        problem = Told(folder, fault);
    }
    ::close(fd);
    return problem;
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
    if (runtime && std::filesystem::path(runtime).is_absolute() &&
        FolderProblem(runtime, FolderNeed::Alone).empty())
        return runtime;
    return {};
}

// Another user may lay anything at these names first: a file, a named pipe, a link of theirs, a
// folder of theirs. None of it is followed or entered: each name is looked at through the folder
// opened without following a link, and one that is not the user's alone is passed over, as is a
// folder of the user's own that others may write in (they may have laid something in it). The
// folder is sticky, so what the user made there stays the user's. Each name passed over is one
// that other user had to lay, so the search ends. What another user can still do is take away a
// name of theirs that a start passed over: a later start then makes the folder there, so what
// every start must find (the lock of a running copy) is looked for in every folder of the run
// (UsersFoldersIn); no start is stopped by it.
std::filesystem::path UsersFolderIn(const std::filesystem::path& shared, std::string& problem) {
    const uid_t user = ::geteuid();
    for (unsigned long number = 0;; ++number) {
        const std::filesystem::path folder = shared / UsersFolderName(user, number);
        if (::mkdir(folder.c_str(), kPrivate) != 0 && errno != EEXIST) {
            problem = Told(folder, Cause::Unmade, errno);
            return {};
        }
        if (IsUsersAlone(folder, user)) return folder;
    }
}

std::vector<std::filesystem::path> UsersFoldersIn(const std::filesystem::path& shared) {
    const uid_t user = ::geteuid();
    std::vector<std::pair<long, std::filesystem::path>> found;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(shared, ec)) {
        const long number = UsersFolderNumber(entry.path().filename().string(), user);
        if (number >= 0 && IsUsersAlone(entry.path(), user)) found.emplace_back(number, entry);
    }
    std::sort(found.begin(), found.end());
    std::vector<std::filesystem::path> folders;
    folders.reserve(found.size());
    for (auto& [number, folder] : found) folders.push_back(std::move(folder));
    return folders;
}

std::filesystem::path UsersCacheFolder(const std::filesystem::path& shared) {
    if (const char* named = std::getenv("XDG_CACHE_HOME");
        named && std::filesystem::path(named).is_absolute() &&
        OwnFolderProblem(named, true).empty())
        return named;
    if (const auto home = HomeFolder();
        !home.empty() && OwnFolderProblem(home / ".cache", true).empty())
        return home / ".cache";
    std::string problem;
    const auto folder = UsersFolderIn(shared, problem);
    if (folder.empty() || !MakePrivateFolder(folder / "cache").empty()) return {};
    return folder / "cache";
}

void KeepCachesOwn(const std::filesystem::path& shared) {
    const auto folder = UsersCacheFolder(shared);
    // A file, below which nothing can be made, by root either.
    ::setenv("XDG_CACHE_HOME", folder.empty() ? "/dev/null" : folder.c_str(), 1);
}

}  // namespace platform
