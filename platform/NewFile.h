#pragma once
// A new file that replaces nothing, at the first free name of a numbered run (the printout that
// goes to a file when no printer is installed). A name is free only where nothing stands at it,
// not even a symbolic link that leads nowhere: in a shared folder another user may lay one at
// the name about to be taken, leading into a folder of theirs, and what was written through it
// would be theirs to read. So the system makes the file in one step, only where the name is free
// and never through a link (O_EXCL, O_NOFOLLOW), and the folder is reached as a written file's
// is (LinkFollowing.h): another user's link in a shared folder is not followed. The program
// chooses the folder by itself, so it must be the user's own (PrivateFolder.h,
// OwnFolderProblem): another user's folder, where they could read or replace the file, is
// refused.
//
// What goes into the file is checked to its end, as every written file is: a file whose writing
// failed, or that was never finished, is removed rather than left as if it were whole.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/Error.h"

namespace platform {

class NewFile {
public:
    NewFile() = default;
    // A file that was made and not kept is removed.
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    // Makes `stem` + `extension` in `folder`, or where that name is taken `stem (2)` +
    // `extension`, then `stem (3)` and so on, with the bits any new file of the user's gets.
    // False where none can be made, Failure saying why.
    bool Create(const std::filesystem::path& folder, const std::string& stem,
                const std::string& extension);
    bool IsOpen() const { return descriptor_ >= 0; }
    // The file's name in the folder as it was given (after a failed Create, the first name of
    // the run).
    const std::filesystem::path& Path() const { return path_; }
    // Writes all of `bytes` after what was written before; false where the system refuses any
    // of them (ErrorNumber says why: ENOSPC for a full disk), which fails the file.
    bool Write(std::string_view bytes);
    // Puts what was written on the disk and keeps the file; true only where every write and the
    // sync succeeded. A file that fails here is removed, as one never kept is.
    bool Keep();
    // Removes the file made, unless it was kept: whatever stands at its name now is left alone.
    void Discard();
    // The system's error number of the failed Create, Write or Keep; 0 otherwise.
    int ErrorNumber() const { return errorNumber_; }
    // The error of the failure, naming the file and why (FileErrors.h; `otherwise` for a cause
    // those do not name).
    Error Failure(long otherwise) const;

private:
    int descriptor_ = -1;
    // The folder the file was made in, held so that it is removed there and nowhere else.
    int folderDescriptor_ = -1;
    std::filesystem::path path_;
    int errorNumber_ = 0;
    // Why the folder is not the user's own to make a file in; empty otherwise.
    std::string folderProblem_;
    bool kept_ = false;
    // Which file was made, so that only it is removed.
    struct Identity {
        dev_t device = 0;
        ino_t inode = 0;
    } made_;

    void Close();
};

}  // namespace platform
