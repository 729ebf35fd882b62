#pragma once
// One rule for reading and writing a file in a shared folder: one with the sticky bit that its
// group or other users may write to (a shared program folder, the temporary folder), where any
// user may lay a symbolic link or a file at a name this user's program is about to take.
//
// The writer does not follow another user's link there (LinkFollowing.h), and no reader takes a
// file through one either, whoever picked the name: the file it leads to is none the user chose.
// A file the program picks by itself (a business's setup in its own Setup folder, the last setup
// saved) is moreover taken only where it is the user's own or the folder owner's, as the system
// itself opens such a file to write it: another user's file there is one they laid at a name the
// program chose, which the save does not take the place of either. A file the user picks is theirs
// to read whoever owns it. The refusal is told in the words the refused save uses.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

// Who chose the file to be read: the user (in a dialog, on the command line), or the program by
// itself from its own folders.
enum class PickedBy : std::uint8_t { User, Program };

// Whether `user` takes, as a file the program picked by itself, a file of `fileOwner`'s in a
// folder of `folderOwner`'s with mode `folderMode`: in a shared folder only the user's own file or
// the folder owner's, as a link there is followed (IsLinkFollowed).
bool IsFileTaken(uid_t user, uid_t fileOwner, uid_t folderOwner, mode_t folderMode);

// The folder that holds `file`, named as the failures name it: its way made plain where it can
// be.
std::filesystem::path FolderHolding(const std::filesystem::path& file);

// Why the name `path` is not taken, after "it", where `link` is the first link on its way that is
// not followed: "is another user's symbolic link in the shared folder F, which is not followed:
// there any user may lay a link that leads to a file of yours", or "leads through <link>, ...".
std::string UnfollowedLinkCause(const std::filesystem::path& path,
                                const std::filesystem::path& link);
// Why the name `path` is not taken, after "it", where the file it stands for, `file`, is another
// user's in the shared folder `folder`: "is another user's file in the shared folder F, where
// only its owner may replace it", or "is a symbolic link to <file>, ...".
std::string OthersFileCause(const std::filesystem::path& path, const std::filesystem::path& file,
                            const std::filesystem::path& folder);

// Why the file at `path` is not to be read, after "it": another user's link on its way in a
// shared folder; empty where there is none. Asked before the file is opened.
std::string UnfollowedLinkRefusal(const std::filesystem::path& path);
// Why the file at `path`, opened and found to be of `fileOwner`'s, is not to be read where
// `pickedBy` picked it, after "it": another user's file in a shared folder, picked by the
// program; empty where it is taken.
std::string OthersFileRefusal(const std::filesystem::path& path, uid_t fileOwner,
                              PickedBy pickedBy);

}  // namespace platform
