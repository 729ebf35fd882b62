#include "platform/NewFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/LinkFollowing.h"

namespace platform {

namespace {

std::string NumberedName(const std::string& stem, const std::string& extension, int number) {
    if (number == 1) return stem + extension;
    return stem + " (" + std::to_string(number) + ")" + extension;
}

}  // namespace

NewFile::~NewFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

bool NewFile::Create(const std::filesystem::path& folder, const std::string& stem,
                     const std::string& extension) {
    errorNumber_ = 0;
    const std::filesystem::path followed = FollowLinks(folder);
    const int folderDescriptor =
        followed.empty() ? -1 : ::open(followed.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderDescriptor < 0) {
        errorNumber_ = errno;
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
    errorNumber_ = made < 0 ? errno : 0;
    ::close(folderDescriptor);
    if (made < 0) return false;
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = made;
    path_ = folder / name;
    return true;
}

std::filesystem::path NewFile::OwnName() const {
    return "/proc/self/fd/" + std::to_string(descriptor_);
}

}  // namespace platform
