#pragma once
// The one rule for a folder the program chooses by itself for a file of the user's (the
// printout's, the settings', the toolkit's settings', the lock's): the folder is the user's own,
// so that nothing is made in another user's folder nor written through another user's link;
// and where a file's name must not be taken by anyone else first (the lock of a running copy),
// the folder is the user's alone, where no other user can lay a file, a symbolic link or a named
// pipe at the name.

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// What the program asks of a folder of the user's.
enum class FolderNeed {
    Own,    // owned by the user
    Alone,  // owned by the user, and written to by no group or other user
};

// Why a folder is not one the program may use: the rule's answer, turned into its sentence by
// FolderProblem and the functions below, which name the folder.
enum class FolderFault {
    None,
    NotAFolder,
    AnotherUsers,  // owned by another user
    OpenToOthers,  // the user's own, but others may write in it
};

// The rule, told from what the system says of a folder (a status that follows no link), so that
// a folder of another user's is judged as the system would judge it.
FolderFault FaultOf(const struct stat& status, uid_t user, FolderNeed need);

// Why what stands at `folder` is not a folder of this user's as `need` asks; empty where it is.
// A symbolic link of the user's own is followed, and what it leads to is judged; another user's
// is not. Names the folder at fault ("the folder ... belongs to another user", "... is another
// user's symbolic link", "the folder ... does not exist").
std::string FolderProblem(const std::filesystem::path& folder, FolderNeed need);

// Why `folder`, a folder the program chose by itself for a file of the user's, is not the user's
// own to write in; empty where it is. The user's home (or, outside the home, the nearest folder
// above that is there) is judged as the folder it leads to, and every folder below it on the way,
// and the folder itself, must be the user's own (FolderProblem). With `make`, the missing
// folders are made, the user's alone; without, a missing one is the answer.
std::string OwnFolderProblem(const std::filesystem::path& folder, bool make);

// The same of the folder of `file`, and of `file` itself: no symbolic link of another user's,
// and no file of another user's, whose settings are not the user's to read nor to replace.
std::string OwnFileProblem(const std::filesystem::path& file);

// Makes `folder`, a folder of the program's own, with mode 0700 where it is missing (and the
// folders above it that are missing, as OwnFolderProblem makes them), and checks what stands
// there: it must be the user's alone, and a folder of the user's own that others may write in is
// made private again. Answers why it cannot be used, naming it; empty when it can.
std::string MakePrivateFolder(const std::filesystem::path& folder);

// The user's home folder: HOME where it names an absolute path, or else the one the system's
// user list gives; empty where neither does, never the working folder.
std::filesystem::path HomeFolder();

// The session's runtime folder: XDG_RUNTIME_DIR where it names an absolute path that is the
// user's alone (FolderNeed::Alone); empty otherwise.
std::filesystem::path UsersRuntimeFolder();

// The folder every user may write in that every program of the user's finds the same, whatever
// its environment: the fallback for files of the user's where the home holds none.
inline constexpr const char* kSharedTemporaryFolder = "/tmp";

// A folder of the user's alone in `shared`, a folder every user may write in (the system's
// temporary folder), found the same by every program of the user's: the first of
// `shared`/quorvan-<uid>, quorvan-<uid>-1, quorvan-<uid>-2, ... that is the user's alone, made so
// (0700) at the first name where nothing stands. Empty with `problem` told where none can be
// made.
std::filesystem::path UsersFolderIn(const std::filesystem::path& shared, std::string& problem);

// Every folder of that run in `shared` that is the user's alone, in the order of their numbers.
// A name passed over may be taken away by the other user later, so a later search can end at a
// lower name than an earlier one did: what must be found the same by every program of the
// user's (a running copy's lock) is looked for in all of them.
std::vector<std::filesystem::path> UsersFoldersIn(const std::filesystem::path& shared);

// The folder for the caches of what the program runs (the toolkit's, its font library's), where
// the program's own files go: the folder XDG_CACHE_HOME names where that is an absolute path of
// the user's own, else .cache in the user's home where that is the user's own (made where
// missing, OwnFolderProblem), else the folder "cache", the user's alone, in the user's folder in
// `shared` (UsersFolderIn), as the lock goes there. Empty where none can be had.
std::filesystem::path UsersCacheFolder(const std::filesystem::path& shared);

// Points the caches of everything the program runs at UsersCacheFolder, for the process
// (XDG_CACHE_HOME, which the toolkit and its font library read when they start): in a shared
// home another user's .cache would otherwise take files of the user's. Called before the toolkit
// starts. Where no folder can be had, the caches are pointed nowhere they can be written.
void KeepCachesOwn(const std::filesystem::path& shared);

}  // namespace platform
