#pragma once
// A folder of the user's own that no other user may read, write or replace, for a file of the
// user's whose name others must not be able to take (the lock of a running copy): there no other
// user can lay a file, a symbolic link or a named pipe at the file's name.

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <string>

namespace platform {

// Makes `folder` with mode 0700 when it is missing (and the folders above it that are missing,
// as OwnFolderProblem makes them), and checks what stands there: a folder of the user's own that
// others may use is made private again. Answers why it cannot be used, naming it ("the folder
// ... belongs to another user", "... is a symbolic link, not a folder"); empty when it can.
std::string MakePrivateFolder(const std::filesystem::path& folder);

// Why `folder`, a folder the program chose by itself for a file of the user's (the printout's,
// the settings', the lock's), is not the user's own to write in; empty where it is. Every folder
// on its way below the user's home (or, outside the home, below the nearest folder that is
// there), and the folder itself, must be the user's: owned by the user, and reached through no
// symbolic link but the user's own, so that nothing is written through another user's link nor
// made in another user's folder. The home, or that nearest folder, is taken as it stands. With
// `make`, the missing folders are made, the user's alone; without, a missing one is the answer.
// Names the folder at fault ("the folder ... belongs to another user", "... is another user's
// symbolic link").
std::string OwnFolderProblem(const std::filesystem::path& folder, bool make);

// The same of the folder of `file`, and of `file` itself where it is a symbolic link.
std::string OwnFileProblem(const std::filesystem::path& file);

// Whether what has this status is a folder of `user`'s alone: a folder, not a link, owned by
// the user, that neither its group nor other users may write to. Told from the status alone,
// so that a folder of another user's is judged as the system would judge it.
bool IsUsersOwnFolder(const struct stat& status, uid_t user);
// The same, of what stands at `folder` (a link not followed), for this user.
bool IsUsersOwnFolder(const std::filesystem::path& folder);

// The user's home folder: HOME where it names an absolute path, or else the one the system's
// user list gives; empty where neither does, never the working folder.
std::filesystem::path HomeFolder();

// The session's runtime folder: XDG_RUNTIME_DIR where it names an absolute path that is the
// user's own folder (IsUsersOwnFolder); empty otherwise.
std::filesystem::path UsersRuntimeFolder();

}  // namespace platform
