#pragma once
// The errors of a file that cannot be opened or written, told from the system's own reason, so
// that every reader and writer names the same cause in the same words.

#include <filesystem>
#include <string>

#include "platform/Error.h"
#include "platform/FileOpening.h"

namespace platform {

// A file that cannot be opened for reading, naming it: "File not found" where the name leads
// nowhere, "Permission denied" where the file is there but may not be read, "Path not found"
// for more symbolic links on its way than the system follows (a loop, or a chain too long),
// "Path/File access error" for what is no file (a folder, a named pipe, a device), saying what
// it is. What another user laid in a shared folder (SharedFolders.h) is "Permission denied" in
// the words the refused write uses: "The file X cannot be read: it is another user's ...".
Error CannotRead(const std::filesystem::path& path, const FileRefusal& refusal);
// The same, the reason found by opening the file as every reader does.
Error CannotRead(const std::filesystem::path& path);

// A name that goes through more symbolic links than the system follows: "Path not found", naming
// the name and whether its links lead round in a loop or on through too many of them, its own or
// a folder's on its way.
Error TooManyLinks(const std::filesystem::path& path);

// A write to `path` that failed with the system's error number `error`: access denied (naming
// the file and its folder, which may not be written to, or the link on its way that is not
// followed, LinkFollowing.h), a full disk, more links than the system follows, a folder in the way
// of the file, a folder on the way to it missing or no folder (ENOENT, ENOTDIR: which one, and
// why), a name longer than the file system takes, no file to replace at its name (EEXIST: a
// device, a named pipe or a socket, saying which), or any other failure (`otherwise`). Where the
// name is a symbolic link, the file it leads to is named with the cause.
Error CannotWrite(const std::filesystem::path& path, int error, long otherwise);

// A new file not put at its name since the file system of its folder can neither link a file nor
// rename one without replacing what stands at the name (FileSaver.h).
Error NoFreeNameOnFileSystem(const std::filesystem::path& path, long otherwise);

// A file the program names by itself, not written since the way to it is not the user's own:
// `problem` says why (PrivateFolder.h, OwnFolderProblem).
Error NotUsersOwnWay(const std::filesystem::path& path, const std::string& problem);

// A file not written since one of its lines would be longer than its reader takes, so that no
// file is put in place that could not be read again.
Error LineTooLongToRead(const std::filesystem::path& path);

}  // namespace platform
