#pragma once
// A file or folder that nothing may change while one of these lives, whoever runs the test (root
// included): it is made immutable, where the file system and the user allow it (Held()), and
// made as it was at the end.

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

namespace testsupport {

class Immutable {
public:
    explicit Immutable(const std::filesystem::path& path)
        : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
        held_ = fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &saved_) == 0 && [&] {
            int flags = saved_ | FS_IMMUTABLE_FL;
            return ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
        }();
    }
    ~Immutable() {
        if (held_) ::ioctl(fd_, FS_IOC_SETFLAGS, &saved_);
        if (fd_ >= 0) ::close(fd_);
    }
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;
    bool Held() const { return held_; }

private:
    int fd_;
    int saved_ = 0;
    bool held_ = false;
};

}  // namespace testsupport
