#pragma once
// Following the symbolic links at a name that is to be written, to the file the write replaces.
//
// The writer follows a link itself and puts the new file in place in the folder the link leads
// to, so the system's own protection of links in shared folders is never asked: it is kept here.
// In a folder with the sticky bit that other users may write to (the temporary folder), anyone
// may lay a link at a name this user is about to write, leading to a file of this user's; such a
// link is followed only where this user or the folder's owner made it, as the system itself
// follows links there. Where the folder is written by its group rather than by everybody, the
// same holds, since a member of the group may lay such a link as well.

#include <sys/types.h>

#include <filesystem>

namespace platform {

// Whether `user` follows a link that `linkOwner` made in a folder of `folderOwner`'s with mode
// `folderMode`: not where the folder has the sticky bit and its group or other users may write
// to it, unless the user or the folder's owner made the link.
bool IsLinkFollowed(uid_t user, uid_t linkOwner, uid_t folderOwner, mode_t folderMode);

// The file a name stands for: a symbolic link is followed, through further links (a relative
// one from its own folder), to the name at its end, which need not exist yet. Empty, with errno
// ELOOP for a chain of links that does not end, or EACCES where a link on the way is one that is
// not followed (UnfollowedLink names it).
std::filesystem::path FollowLinks(std::filesystem::path path);

// The first link on the way from `path` to its file that is not followed: another user's link in
// a shared folder with the sticky bit. Empty where every one is followed.
std::filesystem::path UnfollowedLink(const std::filesystem::path& path);

}  // namespace platform
