#include "platform/LinkFollowing.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <deque>

namespace platform {

bool IsLinkFollowed(uid_t user, uid_t linkOwner, uid_t folderOwner, mode_t folderMode) {
    const bool shared = (folderMode & S_ISVTX) != 0 && (folderMode & (S_IWGRP | S_IWOTH)) != 0;
    return !shared || linkOwner == user || linkOwner == folderOwner;
}

namespace {

// Whether the link with this status, standing in `folder`, is followed. A folder that cannot be
// looked at is taken as a shared one, so that doubt never follows a link.
bool IsFollowed(const std::filesystem::path& folder, const struct stat& linkStatus) {
    struct stat folderStatus {};
    if (::stat(folder.empty() ? "." : folder.c_str(), &folderStatus) != 0)
        return linkStatus.st_uid == ::geteuid();
    return IsLinkFollowed(::geteuid(), linkStatus.st_uid, folderStatus.st_uid,
                          folderStatus.st_mode);
}

struct LinkWalk {
    std::filesystem::path end;
    std::filesystem::path unfollowed;
    int error = 0;
};

// The names still to be walked, first to last.
using Names = std::deque<std::filesystem::path>;

void PushFront(Names& names, const std::filesystem::path& path) {
    Names front(path.begin(), path.end());
    names.insert(names.begin(), front.begin(), front.end());
}

std::filesystem::path Joined(std::filesystem::path folder, const Names& names) {
    for (const auto& name : names) folder /= name;
    return folder;
}

// Walks the name a part at a time, as the system does when it opens it, so that every link on
// the way (a folder's as well as the file's own) is asked the rule before it is followed. What
// the walk has reached is kept as a path whose every link has been followed already: a link is
// replaced by what it holds, and ".." is left for the system to take from the folder it was
// reached as, as it does. The end need not exist, nor the folders after the first missing one.
LinkWalk WalkLinks(const std::filesystem::path& path, int mostLinks = kMostLinksFollowed) {
    int followed = 0;
    std::filesystem::path reached;
    Names names(path.begin(), path.end());
    while (!names.empty()) {
        const std::filesystem::path name = names.front();
        names.pop_front();
        if (name.empty() || name == ".") continue;
        if (name == "/" || name == "..") {
            reached /= name;
            continue;
        }
        const std::filesystem::path next = reached / name;
        struct stat status {};
        if (::lstat(next.c_str(), &status) != 0) {
            reached = next;
            break;
        }
        if (!S_ISLNK(status.st_mode)) {
            reached = next;
            continue;
        }
        if (!IsFollowed(reached, status)) return {{}, next, EACCES};
        if (++followed > mostLinks) return {{}, {}, ELOOP};
        std::error_code ec;
        const std::filesystem::path held = std::filesystem::read_symlink(next, ec);
        if (ec) {
            reached = next;
            break;
        }
        if (held.is_absolute()) reached.clear();
        PushFront(names, held);
    }
    if (followed == 0) return {path, {}, 0};
    return {Joined(reached, names), {}, 0};
}

}  // namespace

std::filesystem::path FollowLinks(const std::filesystem::path& path) {
    const LinkWalk walk = WalkLinks(path);
    if (walk.error != 0) errno = walk.error;
    return walk.end;
}

bool LinksLeadRound(const std::filesystem::path& path) {
    // A chain of links ends however long it is; far past the system's limit, only a loop is
    // still going.
    constexpr int kFarPastTheLimit = 100 * kMostLinksFollowed;
    return WalkLinks(path, kFarPastTheLimit).error == ELOOP;
}

std::filesystem::path UnfollowedLink(const std::filesystem::path& path) {
    return WalkLinks(path).unfollowed;
}

std::string WhereItLeads(const std::filesystem::path& path, const std::filesystem::path& end) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode))
        return "is a symbolic link to " + end.string();
    return "leads through a symbolic link to " + end.string();
}

}  // namespace platform
