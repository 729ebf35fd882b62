#pragma once
// Following the symbolic links at a name that is to be written, to the file the write replaces.
//
// The writer follows a link itself and puts the new file in place in the folder the link leads
// to, so the system's own protection of links in shared folders is never asked: it is kept here.
// In a folder with the sticky bit that other users may write to (the temporary folder), anyone
// may lay a link at a name this user is about to write, leading to a file of this user's; such a
// link is followed only where this user or the folder's owner made it, as the system itself
// follows links there, be the link the file's own name or a folder on its way. Where the folder is
// written by its group rather than by everybody, the same holds, since a member of the group may
// lay such a link as well.

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace platform {

// The most symbolic links the system follows on the way of one name.
constexpr int kMostLinksFollowed = 40;

// Whether `user` follows a link that `linkOwner` made in a folder of `folderOwner`'s with mode
// `folderMode`: not where the folder has the sticky bit and its group or other users may write
// to it, unless the user or the folder's owner made the link.
bool IsLinkFollowed(uid_t user, uid_t linkOwner, uid_t folderOwner, mode_t folderMode);

// The file a name stands for: every symbolic link on its way, a folder's as well as the name's
// own, is followed (a relative one from its own folder) as the system follows it, to the name at
// the end, which need not exist yet; the name as it is where it goes through no link. Empty,
// with errno ELOOP where it goes through more links than the system follows (a loop), or EACCES
// where a link on the way is one that is not followed (UnfollowedLink names it).
std::filesystem::path FollowLinks(const std::filesystem::path& path);

// Whether the symbolic links on the way from `path` lead round in a loop, never to an end, rather
// than on to one through more links than the system follows.
bool LinksLeadRound(const std::filesystem::path& path);

// The first link on the way from `path` to its file that is not followed: another user's link in
// a shared folder with the sticky bit. Empty where every one is followed.
std::filesystem::path UnfollowedLink(const std::filesystem::path& path);

// How a name that leads to `end` is told, after "it": "is a symbolic link to <end>" where the
// name itself is a link, "leads through a symbolic link to <end>" where a folder on its way is.
std::string WhereItLeads(const std::filesystem::path& path, const std::filesystem::path& end);

}  // namespace platform
