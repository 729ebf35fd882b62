#pragma once
// A lock that only a live process can hold: the operating system's own lock on a file, which
// goes with the process however it ends (a crash, kill -9, a power cut). What the file holds
// does not matter, so an empty or garbled file left behind never counts as held.
//
// The lock is kept in a folder of the user's own (the session's runtime folder, or one made
// private by PrivateFolder.h), where no other user can lay anything at its name. So a lock file
// left behind is opened as it stands, one of the user's own that may not be read is made
// readable again (the same file, so a copy holding it still counts), and a folder serves as the
// lock itself; anything else at the name (a symbolic link, a named pipe, a device or socket,
// another user's file that may not be read) is named as the cause, and never followed, opened in
// a way that could wait, or removed.

#include <filesystem>
#include <string>
#include <utility>

namespace platform {

class ProcessLock {
public:
    enum class State {
        Held,           // this object holds the lock
        HeldElsewhere,  // another open of the file (another process) holds it
        CannotOpen,     // the lock cannot be made or taken; Problem says why
    };

    explicit ProcessLock(std::filesystem::path path) : path_(std::move(path)) {}
    // Lets go of the lock; the file stays, as removing it could part two processes on two files.
    ~ProcessLock();
    ProcessLock(const ProcessLock&) = delete;
    ProcessLock& operator=(const ProcessLock&) = delete;

    // Takes the lock without waiting, making the file when it is missing. Taking it again
    // while held is harmless.
    State Take();
    // Lets go of the lock, where this object holds it.
    void Release();
    // Why the lock could not be made or taken, naming the file or its folder ("the folder ...
    // does not exist", "it is a named pipe, not a lock file"); empty otherwise.
    const std::string& Problem() const { return problem_; }

private:
    // Opens what stands at the name as a lock, making a file where nothing stands; -1 with the
    // problem told otherwise.
    int OpenLock();
    // The folder the lock file is kept in ("." for a bare name).
    std::filesystem::path Folder() const;
    int Refuse(std::string problem);

    std::filesystem::path path_;
    int fd_ = -1;
    std::string problem_;
};

}  // namespace platform
