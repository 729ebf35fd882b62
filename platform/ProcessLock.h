#pragma once
// A lock that only a live process can hold: the operating system's own lock on a file, which
// goes with the process however it ends (a crash, kill -9, a power cut). What the file holds
// does not matter, so an empty or garbled file left behind never counts as held.
//
// What stands at the lock's name and cannot be a held lock is taken over rather than left to
// block every start: a symbolic link, a named pipe, a device or socket, or another user's file
// is removed and a lock file made in its place, a lock file of the user's own that may not be
// read is made readable again (the same file, so a copy holding it still counts), and a folder
// of the user's own serves as the lock itself. The name is never followed through a link, and
// nothing at it is opened in a way that could wait.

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
    // The system's error number when the lock could not be made or taken; 0 otherwise.
    int ErrorNumber() const { return errorNumber_; }
    // Why the lock could not be made or taken, naming the file or its folder ("the folder ...
    // does not exist", "... belongs to another user and cannot be removed"); empty otherwise.
    const std::string& Problem() const { return problem_; }

private:
    // Opens what stands at the name as a lock, taking over what cannot be one; -1 with the
    // problem told otherwise.
    int OpenLock(int folder);
    // The folder the lock file is kept in ("." for a bare name).
    std::filesystem::path Folder() const;
    int Refuse(int error, std::string problem);

    std::filesystem::path path_;
    int fd_ = -1;
    int errorNumber_ = 0;
    std::string problem_;
};

}  // namespace platform
