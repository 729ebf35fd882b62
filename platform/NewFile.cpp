#include "platform/NewFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/FileErrors.h"
#include "platform/LinkFollowing.h"
#include "platform/PrivateFolder.h"

namespace platform {

namespace {

std::string NumberedName(const std::string& stem, const std::string& extension, int number) {
    if (number == 1) return stem + extension;
    return stem + " (" + std::to_string(number) + ")" + extension;
}

}  // namespace

NewFile::~NewFile() { Discard(); }

void NewFile::Close() {
    if (descriptor_ >= 0) ::close(descriptor_);
    if (folderDescriptor_ >= 0) ::close(folderDescriptor_);
    descriptor_ = folderDescriptor_ = -1;
}

bool NewFile::Create(const std::filesystem::path& folder, const std::string& stem,
                     const std::string& extension) {
    Discard();
    errorNumber_ = 0;
    folderProblem_.clear();
    kept_ = false;
    path_ = folder / NumberedName(stem, extension, 1);
    const std::filesystem::path followed = FollowLinks(folder);
    if (followed.empty()) {
        errorNumber_ = errno;
        return false;
    }
    // Only a way to the folder: a folder the user may write to but not list takes the file all
    // the same.
    const int folderDescriptor = ::open(followed.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folderDescriptor < 0) {
        errorNumber_ = errno;
        return false;
    }
    folderProblem_ = OwnFolderProblem(folder, false);
    if (!folderProblem_.empty()) {
        errorNumber_ = EACCES;
        ::close(folderDescriptor);
        return false;
    }
    // Each name taken (by a file, a folder or a link, wherever it leads) is passed by; the run
    // ends, as the names at it are as many as the folder holds.
    int number = 1;
    int made = -1;
    std::string name;
    do {
        name = NumberedName(stem, extension, number++);
        made = ::openat(folderDescriptor, name.c_str(),
                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    } while (made < 0 && errno == EEXIST);
    if (made < 0) {
        errorNumber_ = errno;
        ::close(folderDescriptor);
        return false;
    }
    descriptor_ = made;
    folderDescriptor_ = folderDescriptor;
    struct stat status {};
    if (::fstat(made, &status) == 0) made_ = {status.st_dev, status.st_ino};
    path_ = folder / name;
    return true;
}

bool NewFile::Write(std::string_view bytes) {
    if (descriptor_ < 0 || errorNumber_ != 0) return false;
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            errorNumber_ = written < 0 ? errno : EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool NewFile::Keep() {
    if (descriptor_ >= 0 && errorNumber_ == 0 && ::fsync(descriptor_) != 0) errorNumber_ = errno;
    if (descriptor_ >= 0 && ::close(descriptor_) != 0 && errorNumber_ == 0) errorNumber_ = errno;
    descriptor_ = -1;
    if (errorNumber_ != 0 || folderDescriptor_ < 0) {
        Discard();
        return false;
    }
    kept_ = true;
    // A power cut keeps the new name as well.
    [[maybe_unused]] const int synced = ::fsync(folderDescriptor_);
    Close();
    return true;
}

// Removed only where the name still leads to the file this made: in a shared folder another
// user's file may stand there by now.
void NewFile::Discard() {
    if (!kept_ && folderDescriptor_ >= 0) {
        const std::string name = path_.filename().string();
        struct stat standing {};
        if (::fstatat(folderDescriptor_, name.c_str(), &standing, AT_SYMLINK_NOFOLLOW) == 0 &&
            standing.st_dev == made_.device && standing.st_ino == made_.inode)
            ::unlinkat(folderDescriptor_, name.c_str(), 0);
    }
    Close();
}

Error NewFile::Failure(long otherwise) const {
    if (!folderProblem_.empty())
        return Error(kErrPermissionDenied,
                     "The file " + path_.string() + " cannot be written: " + folderProblem_ + ".");
    return CannotWrite(path_, errorNumber_, otherwise);
}

}  // namespace platform
