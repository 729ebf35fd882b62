#include "platform/LinkFollowing.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

bool IsLinkFollowed(uid_t user, uid_t linkOwner, uid_t folderOwner, mode_t folderMode) {
    const bool shared = (folderMode & S_ISVTX) != 0 && (folderMode & (S_IWGRP | S_IWOTH)) != 0;
    return !shared || linkOwner == user || linkOwner == folderOwner;
}

namespace {

// Whether the link with this status, standing at `link`, is followed. A folder that cannot be
// looked at is taken as a shared one, so that doubt never follows a link.
bool IsFollowed(const std::filesystem::path& link, const struct stat& linkStatus) {
    const std::filesystem::path folder = link.has_parent_path() ? link.parent_path() : ".";
    struct stat folderStatus {};
    if (::stat(folder.c_str(), &folderStatus) != 0) return linkStatus.st_uid == ::geteuid();
    return IsLinkFollowed(::geteuid(), linkStatus.st_uid, folderStatus.st_uid,
                          folderStatus.st_mode);
}

struct LinkWalk {
    std::filesystem::path end;
    std::filesystem::path unfollowed;
    int error = 0;
};

LinkWalk WalkLinks(std::filesystem::path path) {
    constexpr int kMaxLinks = 40;  // the system's own limit on a chain of links
    for (int link = 0; link < kMaxLinks; ++link) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return {path, {}, 0};
        if (!IsFollowed(path, status)) return {{}, path, EACCES};
        std::error_code ec;
        const std::filesystem::path next = std::filesystem::read_symlink(path, ec);
        if (ec) return {path, {}, 0};
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return {{}, {}, ELOOP};
}

}  // namespace

std::filesystem::path FollowLinks(std::filesystem::path path) {
    const LinkWalk walk = WalkLinks(std::move(path));
    if (walk.error != 0) errno = walk.error;
    return walk.end;
}

std::filesystem::path UnfollowedLink(const std::filesystem::path& path) {
    return WalkLinks(path).unfollowed;
}

}  // namespace platform
