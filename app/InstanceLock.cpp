#include "app/InstanceLock.h"

#include <unistd.h>
#include <QDir>

namespace Quorvan {

namespace {

// The session's runtime folder, else the temporary folder with the user's number in the name.
QString DefaultLockPath() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) return QDir(QString::fromLocal8Bit(runtime)).filePath("Quorvan.lock");
    return QDir::temp().filePath(QString("Quorvan-%1.lock").arg(getuid()));
}

}  // namespace

InstanceLock::InstanceLock() : InstanceLock(DefaultLockPath()) {}

InstanceLock::InstanceLock(const QString& path) : lock_(std::make_unique<QLockFile>(path)) {
    // A lock left by a program that crashed is taken over, never waited for.
    lock_->setStaleLockTime(0);
}

bool InstanceLock::AnotherRuns() { return !lock_->isLocked() && !lock_->tryLock(0); }

}  // namespace Quorvan
