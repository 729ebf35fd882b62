#include "app/InstanceLock.h"

#include <unistd.h>
#include <QDir>
#include <QFile>

#include "platform/PrivateFolder.h"

namespace Quorvan {

namespace {

constexpr const char* kLockName = "Quorvan.lock";

// The session's runtime folder; without one, a folder of the user's own in the temporary
// folder, where no other user can lay a file, a link or a named pipe at the lock's name.
QString PrivateLockFolder() {
    if (!qgetenv("XDG_RUNTIME_DIR").isEmpty()) return {};
    return QDir::temp().filePath(QString("Quorvan-%1").arg(getuid()));
}

QString LockFolder() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) return QString::fromLocal8Bit(runtime);
    return PrivateLockFolder();
}

}  // namespace

InstanceLock::InstanceLock()
    : InstanceLock(QDir(LockFolder()).filePath(kLockName),
                   QFile::encodeName(PrivateLockFolder()).toStdString()) {}

InstanceLock::InstanceLock(const QString& path) : InstanceLock(path, {}) {}

InstanceLock::InstanceLock(const QString& path, std::filesystem::path privateFolder)
    : path_(path),
      privateFolder_(std::move(privateFolder)),
      lock_(QFile::encodeName(path).toStdString()) {}

InstanceLock::Outcome InstanceLock::Take() {
    using State = platform::ProcessLock::State;
    folderProblem_.clear();
    if (!privateFolder_.empty() && state_ != State::Held)
        folderProblem_ = platform::MakePrivateFolder(privateFolder_);
    state_ = folderProblem_.empty() ? lock_.Take() : State::CannotOpen;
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
    const std::string& why = folderProblem_.empty() ? lock_.Problem() : folderProblem_;
    return "Quorvan cannot start: its lock file " + path_ + " could not be used, because " +
           QString::fromStdString(why) +
           ".\r\nThe lock file is kept in the folder XDG_RUNTIME_DIR names, or else in a folder "
           "of the user's own in TMPDIR (or /tmp).";
}

}  // namespace Quorvan
