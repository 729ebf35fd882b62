#include "app/InstanceLock.h"

#include <unistd.h>
#include <QDir>
#include <QFile>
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
    : path_(path), lock_(QFile::encodeName(path).toStdString()) {}

InstanceLock::Outcome InstanceLock::Take() {
    using State = platform::ProcessLock::State;
    state_ = lock_.Take();
    switch (*state_) {
        case State::Held:
            return Outcome::Taken;
        case State::HeldElsewhere:
            return Outcome::AnotherRuns;
        case State::CannotOpen:
            break;
    }
    return Outcome::CannotLock;
}

QString InstanceLock::Problem() const {
    if (state_ != platform::ProcessLock::State::CannotOpen) return {};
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
