#pragma once
// Opening a file that is to be read, in the one way every reader opens one (data files,
// backups, setups, workbooks). The open never waits on what the name leads to: a named pipe that
// nobody writes, or a device, would hold the program in the open for good, so only a regular
// file is opened, and anything else is refused with what it is.

#include <filesystem>
#include <optional>
#include <string>

#include "platform/SharedFolders.h"

namespace platform {

// Why a name could not be opened as a file to read.
struct FileRefusal {
    // The system's reason where the name leads to nothing that can be opened (ENOENT, EACCES,
    // ELOOP, ...); 0 where it leads to something that is no regular file.
    int errorNumber = 0;
    // What the name leads to when it is no regular file (S_IFDIR, S_IFIFO, S_IFCHR, ...); 0
    // otherwise.
    unsigned fileType = 0;
    // Where the name goes through more symbolic links than the system follows (ELOOP): whether
    // they lead on to an end rather than round in a loop, and whether they are a folder's on its
    // way rather than the name's own.
    bool linksEnd = false;
    bool linksOnTheWay = false;
    // Where the name is refused (EACCES) for what another user laid in a shared folder, a link
    // on its way or a file the program picked by itself (SharedFolders.h): why, after "it", in
    // the words a refused write uses; empty otherwise.
    std::string sharedFolderCause = {};

    explicit operator bool() const { return errorNumber != 0 || fileType != 0; }
    // The refusal in words that follow the file's name: "could not be found", "may not be
    // read", "is a folder, not a file", "is a named pipe, not a file", "is a symbolic link that
    // leads round in a loop, never to a file", "leads through more symbolic links than the
    // system follows (40)", ...
    std::string Cause() const;
};

// The refusal of a name that goes through more symbolic links than the system follows (ELOOP),
// saying how.
FileRefusal TooManyLinksAt(const std::filesystem::path& path);

// Opens `path` (symbolic links followed) to read: the descriptor of a regular file, closed on
// exec and reading as usual; -1 otherwise, with `refusal` saying why. `flags` are added to the
// open's own (O_NOFOLLOW, for one). What the writer would not follow or take the place of in a
// shared folder is not read either (SharedFolders.h): another user's link on the way, and, where
// the program picked the file by itself (`pickedBy`), another user's file.
int OpenToRead(const std::filesystem::path& path, FileRefusal& refusal, int flags = 0,
               PickedBy pickedBy = PickedBy::User);

// The whole of the file at `path`, opened as OpenToRead opens it; nothing where it cannot be
// opened (`refusal` says why) or read (`refusal.errorNumber` the system's reason).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, FileRefusal& refusal,
                                         PickedBy pickedBy = PickedBy::User);

// Whether anything stands at the name, be it no file or none to be read (a folder, a named pipe,
// a device, a loop of links, a file in a folder that may not be searched): where something does,
// opening it says what is wrong, rather than that nothing is there.
bool SomethingAt(const std::filesystem::path& path);

// What a file type is called in a refusal: "a folder", "a named pipe", "a device", ...
std::string FileTypeName(unsigned fileType);

}  // namespace platform
