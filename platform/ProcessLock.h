#pragma once
// A lock that only a live process can hold: the operating system's own lock on a file, which
// goes with the process however it ends (a crash, kill -9, a power cut). What the file holds
// does not matter, so an empty or garbled file left behind never counts as held.

#include <filesystem>
#include <utility>

namespace platform {

class ProcessLock {
public:
    enum class State {
        Held,           // this object holds the lock
        HeldElsewhere,  // another open of the file (another process) holds it
        CannotOpen,     // the file cannot be made or opened; ErrorNumber says why
    };

    explicit ProcessLock(std::filesystem::path path) : path_(std::move(path)) {}
    // Lets go of the lock; the file stays, as removing it could part two processes on two files.
    ~ProcessLock();
    ProcessLock(const ProcessLock&) = delete;
    ProcessLock& operator=(const ProcessLock&) = delete;

    // Takes the lock without waiting, making the file when it is missing. Taking it again
    // while held is harmless.
    State Take();
    // The system's error number when the file could not be opened; 0 otherwise.
    int ErrorNumber() const { return errorNumber_; }

private:
    std::filesystem::path path_;
    int fd_ = -1;
    int errorNumber_ = 0;
};

}  // namespace platform
