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
    // Why no folder was found; empty where one was.
    std::string problem;
    // The other folders of the user's alone in the shared folder, where the folder is one there:
    // a copy started while a name below it was another user's keeps its lock in one of them.
    std::vector<std::filesystem::path> others;

    // The session's runtime folder where it is the user's alone; else a folder of the program's
    // in the user's home, made the user's alone; else, where another user holds the way to that
    // (a shared home, their .cache), a folder of the user's alone in the system's temporary
    // folder, so that no other user can stop the program from starting. Never a name in a shared
    // folder itself (another user could take it first) nor the working folder.
    static Place OfUser(const std::filesystem::path& shared) {
        if (auto runtime = platform::UsersRuntimeFolder(); !runtime.empty())
            return {runtime, {}, {}};
        const auto home = platform::HomeFolder();
        const auto own = home.empty() ? home : home / ".cache" / "Quorvan";
        std::string problem = own.empty() ? "the user has no home folder to keep it in"
                                          : platform::MakePrivateFolder(own);
        if (problem.empty()) return {own, {}, {}};
        std::string sharedProblem;
        if (auto folder = platform::UsersFolderIn(shared, sharedProblem); !folder.empty()) {
            auto others = platform::UsersFoldersIn(shared);
            std::erase(others, folder);
            return {std::move(folder), {}, std::move(others)};
        }
        return {own, problem + ", and " + sharedProblem, {}};
    }
};

InstanceLock::InstanceLock()
    : InstanceLock(std::filesystem::path(platform::kSharedTemporaryFolder)) {}

InstanceLock::InstanceLock(const std::filesystem::path& sharedFolder)
    : InstanceLock(Place::OfUser(sharedFolder)) {}

InstanceLock::InstanceLock(const Place& place)
    : InstanceLock(QFile::decodeName((place.folder / kLockName).c_str())) {
    placeProblem_ = place.problem;
    otherFolders_ = place.others;
}

InstanceLock::InstanceLock(const QString& path)
    : path_(path), lock_(QFile::encodeName(path).toStdString()) {}

InstanceLock::Outcome InstanceLock::Take() {
    using State = platform::ProcessLock::State;
    state_ = placeProblem_.empty() ? lock_.Take() : State::CannotOpen;
    switch (*state_) {
        case State::Held:
            if (HoldOtherLocks()) return Outcome::Taken;
            // A start that gives way holds nothing, its own lock either.
            lock_.Release();
            state_ = State::HeldElsewhere;
            return Outcome::AnotherRuns;
        case State::HeldElsewhere:
            return Outcome::AnotherRuns;
        case State::CannotOpen:
            break;
    }
    return Outcome::CannotLock;
}

// The locks of the other folders are taken in the order of their names after the folder's own,
// the lowest of them, and held for the program's life: of two copies started together, the one
// that finds a lock held gives way, and a copy that finds none holds every lock a later start
// looks for. A lock there that cannot be taken (something odd of the user's own at its name) is
// no running copy.
bool InstanceLock::HoldOtherLocks() {
    otherLocks_.clear();
    for (const auto& folder : otherFolders_) {
        auto lock = std::make_unique<platform::ProcessLock>(folder / kLockName);
        if (lock->Take() == platform::ProcessLock::State::HeldElsewhere) {
            otherLocks_.clear();
            return false;
        }
        otherLocks_.push_back(std::move(lock));
    }
    return true;
}

QString InstanceLock::Problem() const {
    if (state_ != platform::ProcessLock::State::CannotOpen) return {};
    const std::string& why = placeProblem_.empty() ? lock_.Problem() : placeProblem_;
    return "Quorvan cannot start: its lock file " + path_ + " could not be used, because " +
           QString::fromStdString(why) +
           ".\r\nThe lock file is kept in the folder XDG_RUNTIME_DIR names where that folder is "
           "the user's alone, or else in the folder .cache/Quorvan of the user's home, or else in "
           "a folder of the user's alone in /tmp.";
}

}  // namespace Quorvan
