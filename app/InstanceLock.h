#pragma once
// The previous-instance test: the first program to start holds the system's lock on a file for
// the user's session; a second start finds it held by a live process. A lock file left by a
// copy that ended, whatever it holds, blocks nothing.

#include <QString>
#include <optional>

#include "platform/ProcessLock.h"

namespace Quorvan {

class InstanceLock {
public:
    enum class Outcome {
        Taken,        // this program holds the lock for its life
        AnotherRuns,  // another running program holds it
        CannotLock,   // the lock file cannot be made (Problem says why)
    };

    // The user's own lock, in the session's runtime folder.
    InstanceLock();
    explicit InstanceLock(const QString& path);

    // Takes the lock unless another running program holds it. Taking it again is harmless.
    Outcome Take();
    // Why the lock file could not be made, naming it; empty otherwise.
    QString Problem() const;

    // True when another running program holds the lock; otherwise this one takes it.
    bool AnotherRuns() { return Take() == Outcome::AnotherRuns; }

private:
    QString path_;
    platform::ProcessLock lock_;
    std::optional<platform::ProcessLock::State> state_;  // none until the first Take
};

}  // namespace Quorvan
