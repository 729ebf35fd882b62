#include "app/InstanceLock.h"

#include <QFile>
#include <utility>

#include "platform/PrivateFolder.h"

namespace Quorvan {

namespace {

constexpr const char* kLockName = "Quorvan.lock";

}  // namespace

// Where the user's lock is kept: a folder no other user can lay anything in.
struct InstanceLock::Place {
    std::filesystem::path folder;  // empty where none was found
    // Made and checked before each take, as the program's own folder; the session's runtime
    // folder is the session's, checked when it is chosen and used as it is.
    bool ours = false;

    // The session's runtime folder where it is the user's alone; otherwise a folder of the
    // program's in the user's home. Never a shared folder (another user could take the name
    // first) nor the working folder.
    static Place OfUser() {
        if (auto runtime = platform::UsersRuntimeFolder(); !runtime.empty())
            return {std::move(runtime), false};
        const auto home = platform::HomeFolder();
        if (home.empty()) return {};
        return {home / ".cache" / "Quorvan", true};
    }
};

InstanceLock::InstanceLock() : InstanceLock(Place::OfUser()) {}

InstanceLock::InstanceLock(const Place& place)
    : InstanceLock(QFile::decodeName((place.folder / kLockName).c_str()),
                   place.ours ? place.folder : std::filesystem::path()) {
    if (place.folder.empty()) placeProblem_ = "the user has no home folder to keep it in";
}

InstanceLock::InstanceLock(const QString& path) : InstanceLock(path, {}) {}

InstanceLock::InstanceLock(const QString& path, std::filesystem::path privateFolder)
    : path_(path),
      privateFolder_(std::move(privateFolder)),
      lock_(QFile::encodeName(path).toStdString()) {}

InstanceLock::Outcome InstanceLock::Take() {
    using State = platform::ProcessLock::State;
    folderProblem_ = placeProblem_;
    if (folderProblem_.empty() && !privateFolder_.empty() && state_ != State::Held)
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
           ".\r\nThe lock file is kept in the folder XDG_RUNTIME_DIR names where that folder is "
           "the user's alone, or else in the folder .cache/Quorvan of the user's home.";
}

}  // namespace Quorvan
