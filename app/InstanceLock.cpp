#include "app/InstanceLock.h"

#include <unistd.h>
#include <QDir>
#include <QFileInfo>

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

InstanceLock::InstanceLock(const QString& path)
    : path_(path), lock_(std::make_unique<QLockFile>(path)) {
    // A lock left by a program that crashed is taken over, never waited for.
    lock_->setStaleLockTime(0);
}

InstanceLock::Outcome InstanceLock::Take() {
    if (lock_->isLocked() || lock_->tryLock(0)) return Outcome::Taken;
    // Only a lock held by a live process means another copy; anything else is a lock file
    // that cannot be made.
    return lock_->error() == QLockFile::LockFailedError ? Outcome::AnotherRuns
                                                        : Outcome::CannotLock;
}

QString InstanceLock::Problem() const {
    if (lock_->isLocked() || lock_->error() == QLockFile::NoError ||
        lock_->error() == QLockFile::LockFailedError)
        return {};
    const QString folder = QFileInfo(path_).absolutePath();
    const QFileInfo info(folder);
    QString why;
    if (!info.exists())
        why = "the folder " + folder + " does not exist";
    else if (!info.isDir())
        why = folder + " is not a folder";
    else if (!info.isWritable())
        why = "the folder " + folder + " cannot be written to";
    else
        why = "the folder " + folder + " could not be used";
    return "Quorvan cannot start: its lock file " + path_ + " could not be made, because " + why +
           ".\r\nThe lock folder is the one XDG_RUNTIME_DIR names, or TMPDIR when that is not set.";
}

}  // namespace Quorvan
