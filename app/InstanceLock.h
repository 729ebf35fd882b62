#pragma once
// The previous-instance test: the first program to start holds a lock file for the user's
// session; a second start finds it held by a live process.

#include <QLockFile>
#include <QString>
#include <memory>

namespace Quorvan {

class InstanceLock {
public:
    // The user's own lock, in the session's runtime folder.
    InstanceLock();
    explicit InstanceLock(const QString& path);

    // True when another running program holds the lock; otherwise this one takes it and keeps
    // it for its life.
    bool AnotherRuns();

private:
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace Quorvan
