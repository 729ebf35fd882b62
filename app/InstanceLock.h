#pragma once
// The previous-instance test: the first program to start holds the system's lock on a file for
// the user's session; a second start finds it held by a live process. A lock file left by a
// copy that ended, whatever it holds, blocks nothing, and what stands at the lock's name that
// cannot be a lock is taken over (platform/ProcessLock.h).

#include <QString>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ProcessLock.h"

namespace Quorvan {

class InstanceLock {
public:
    enum class Outcome {
        Taken,        // this program holds the lock for its life
        AnotherRuns,  // another running program holds it
        CannotLock,   // the lock cannot be made or taken (Problem says why)
    };

    // The user's own lock: in the session's runtime folder (XDG_RUNTIME_DIR) where that is a
    // folder of the user's alone, or else in the folder .cache/Quorvan of the user's home, made
    // the user's alone, or else in a folder of the user's alone in /tmp: never where another
    // user could lay anything at its name first. The folder is found, and made, here. In /tmp,
    // a copy's lock is looked for in every folder of the user's alone there, not only in the one
    // found: a name another user held when one copy started, and took away since, would lead a
    // later start to a folder of its own.
    InstanceLock();
    // The same, with `sharedFolder` in place of /tmp.
    explicit InstanceLock(const std::filesystem::path& sharedFolder);
    // The lock file `path`, in a folder used as it is.
    explicit InstanceLock(const QString& path);

    // Takes the lock unless another running program holds it. Taking it again is harmless.
    Outcome Take();
    // Why the lock could not be made or taken, naming the file and the cause; empty otherwise.
    QString Problem() const;
    // The lock file.
    const QString& Path() const { return path_; }

    // True when another running program holds the lock; otherwise this one takes it.
    bool AnotherRuns() { return Take() == Outcome::AnotherRuns; }

private:
    struct Place;
    explicit InstanceLock(const Place& place);
    // Takes the locks of the other folders; false where another running program holds one.
    bool HoldOtherLocks();

    QString path_;
    platform::ProcessLock lock_;
    std::optional<platform::ProcessLock::State> state_;  // none until the first Take
    // The user's other folders in /tmp where another copy may hold its lock, and their locks
    // held while this program holds its own.
    std::vector<std::filesystem::path> otherFolders_;
    std::vector<std::unique_ptr<platform::ProcessLock>> otherLocks_;
    // Why no place for the lock was found; empty where one was.
    std::string placeProblem_;
};

}  // namespace Quorvan
