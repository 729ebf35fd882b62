#pragma once
// A new file that replaces nothing, at the first free name of a numbered run (the printout that
// goes to a file when no printer is installed). A name is free only where nothing stands at it,
// not even a symbolic link that leads nowhere: in a shared folder another user may lay one at
// the name about to be taken, leading into a folder of theirs, and what was written through it
// would be theirs to read. So the system makes the file in one step, only where the name is free
// and never through a link (O_EXCL, O_NOFOLLOW), and the folder is reached as a written file's
// is (LinkFollowing.h): another user's link in a shared folder is not followed.

#include <filesystem>
#include <string>

namespace platform {

class NewFile {
public:
    NewFile() = default;
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    // Makes `stem` + `extension` in `folder`, or where that name is taken `stem (2)` +
    // `extension`, then `stem (3)` and so on, with the bits any new file of the user's gets.
    // False where none can be made, ErrorNumber saying why.
    bool Create(const std::filesystem::path& folder, const std::string& stem,
                const std::string& extension);
    bool IsOpen() const { return descriptor_ >= 0; }
    // The file's name in the folder as it was given.
    const std::filesystem::path& Path() const { return path_; }
    // A name that leads to this very file while it is open here, whatever is laid meanwhile in
    // its folder: for a writer that takes a file only by its name (Qt's PDF writer), which then
    // writes into this file and nowhere else.
    std::filesystem::path OwnName() const;
    // The system's error number of a failed Create; 0 otherwise.
    int ErrorNumber() const { return errorNumber_; }

private:
    int descriptor_ = -1;
    std::filesystem::path path_;
    int errorNumber_ = 0;
};

}  // namespace platform
