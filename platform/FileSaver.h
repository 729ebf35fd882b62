#pragma once
// How every file goes out: its bytes go into a temporary in the folder the file goes to, and the
// file appears under its name only once every byte and the sync succeeded, in one step, so that
// no name ever shows a half-written or empty file, and a write that fails leaves nothing behind.
//
// A saver either replaces the file a name stands for (a setup, a backup, a settings file) or
// makes a new file that replaces nothing, at the first free name of a numbered run (the printout
// that goes to a file when no printer is installed).
//
// Replacing: the temporary is hidden beside the target (TemporaryNames.h) and renamed over it.
// Every symbolic link on the target's way is followed (LinkFollowing.h), so the file a link
// stands for is replaced and the link stays; another user's link in a shared folder is not
// followed. Only a regular file is replaced: a device, a named pipe or a socket is left as it
// is. The new file takes the owner, group and bits of the entry it replaces.
//
// A new file: the program chooses its folder by itself, so it must be the user's own
// (PrivateFolder.h, OwnFolderProblem). The temporary has no name while it is written (O_TMPFILE,
// or, where the file system makes no such file, a file in memory), so that a program killed
// meanwhile leaves nothing behind on any file system. It is put at the first name where nothing
// stands, not even a symbolic link that leads nowhere, a name taken meanwhile passed by: the
// system makes the name in one step, only where it is free (in a shared folder another user may
// lay a link at the name about to be taken, and what was written through it would be theirs to
// read). That step is a hard link of the nameless file; where the file system makes no links (a
// FAT stick, a CIFS share), the bytes go into a hidden temporary that is renamed to the name by a
// rename that replaces nothing (or linked there), the temporary of a commit killed half-way
// removed by the next new file in that folder. A file system that can do neither is told as such
// (FileSystemCalls.h).
//
// Failure turns what went wrong into its sentence, naming the file (FileErrors.h): one sentence
// for one cause, whichever file it is.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Error.h"

namespace platform {

class FileSaver {
public:
    FileSaver() = default;
    // A saver that was not committed discards its temporary.
    ~FileSaver();
    FileSaver(const FileSaver&) = delete;
    FileSaver& operator=(const FileSaver&) = delete;

    // Starts a temporary in the folder of the file `target` stands for, to replace it. False
    // where it cannot be made, where what stands at the target is no regular file nor folder
    // (ErrorNumber EEXIST), where a link on the way is not followed (EACCES) or where the
    // target's name is longer than its file system takes (ENAMETOOLONG); a folder fails at
    // Commit.
    bool Open(const std::filesystem::path& target);
    // Starts a new file, `stem` + `extension` in `folder`, or where that name is taken at Commit
    // `stem (2)` + `extension`, then `stem (3)` and so on, with the bits any new file of the
    // user's gets. False where the folder is not the user's own or takes no file.
    bool Create(const std::filesystem::path& folder, const std::string& stem,
                const std::string& extension);
    bool IsOpen() const { return descriptor_ >= 0; }
    // The file's name as it was given: the target, or the new file's name in its run (before
    // Commit, and after a failure, the run's first).
    const std::filesystem::path& Path() const { return path_; }

    // Writes all of `bytes` after what was written before; false where the system refuses any
    // of them, which fails the file.
    bool Write(std::string_view bytes);
    // Drops what was written so far, to write the file again from its start.
    bool StartOver();
    // Reads back what was written so far; false where it cannot be.
    bool WrittenSoFar(std::string& bytes);

    // What may be done with a replaced file once it is in place.
    enum class Access {
        AsBefore,
        // No one may write to it (the read-only attribute).
        ReadOnly,
    };
    // Syncs the file and puts it in place; true only where every write succeeded and it stands
    // at its name. On failure nothing is left: the target is untouched, the temporary removed.
    bool Commit(Access access = Access::AsBefore);
    // Drops what was written; nothing is put in place.
    void Discard();

    // Fails the file for a cause found by its writer (errno's number); the first cause is kept.
    void Fail(int errorNumber);
    // The system's error number of the first failure (ENOSPC for a full disk, EFBIG past the
    // largest file the process may write); 0 while none.
    int ErrorNumber() const { return errorNumber_; }
    // The error of the failure, naming the file and why (FileErrors.h; `otherwise` for a cause
    // those do not name).
    Error Failure(long otherwise) const;

private:
    int descriptor_ = -1;
    // The folder the file goes into, held so that the file is put there and nowhere else.
    int folderDescriptor_ = -1;
    std::filesystem::path path_;
    // Replacing: the file the target stands for, and the hidden temporary beside it.
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    // A new file: its name's run, and its temporary's name where it has one.
    std::string stem_;
    std::string extension_;
    bool replacing_ = false;
    // A new file's nameless temporary is in its folder (O_TMPFILE), not in memory.
    bool namelessInFolder_ = false;
    // The file system can put no file at a free name: it makes no link and no rename that
    // replaces nothing.
    bool unplaceable_ = false;
    int errorNumber_ = 0;
    // Why the folder is not the user's own to make a file in; empty otherwise.
    std::string folderProblem_;

    bool OpenTemporaryBeside(const std::filesystem::path& target);
    int MakeHiddenTemporary(const std::filesystem::path& folder, const std::string& name);
    bool OpenNamelessIn(int folder);
    bool CommitReplacing(Access access);
    bool CommitAtFreeName();
    // Tries `place` (0 where it made the name, else -1 with errno) at each name of the run until
    // one is free; false with errno where it failed for another cause than a name taken.
    bool PlaceAtFreeName(const std::function<int(const std::string&)>& place);
    bool CommitCopyAtFreeName();
    void CloseDescriptors();
    void RemoveTemporary();
};

// Writes `bytes` as the whole of the file `target` stands for (FileSaver::Open and Commit); the
// failure's error, or nothing where the file stands written.
std::optional<Error> SaveFile(const std::filesystem::path& target, std::string_view bytes,
                              long otherwise);

}  // namespace platform
