/*
 * Wraps one anonymous descriptor: a writer fills the file through its /proc name, then Bytes and
 * ReachedSizeLimit examine it through the descriptor.
 */
#include "platform/MemoryFile.h"

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

MemoryFile::MemoryFile() : descriptor_(::memfd_create("quorvan", MFD_CLOEXEC)) {
    if (descriptor_ < 0) errorNumber_ = errno;
}

MemoryFile::~MemoryFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

std::filesystem::path MemoryFile::Name() const {
    // "self" is whichever process opens the name, so it works only in this one.
    return "/proc/self/fd/" + std::to_string(descriptor_);
}

std::optional<std::string> MemoryFile::Bytes() const {
    if (descriptor_ < 0) return std::nullopt;
    std::string bytes;
    char block[65536];
    for (off_t at = 0;;) {
        // Reading at an explicit offset ignores the descriptor's own position, so every call
        // starts at byte 0.
        const ssize_t got = ::pread(descriptor_, block, sizeof block, at);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) return bytes;
        bytes.append(block, static_cast<std::size_t>(got));
        at += got;
    }
}

// A size equal to the limit counts already; with no limit, or a failed query, the answer is false.
bool MemoryFile::ReachedSizeLimit() const {
    rlimit limit{};
    struct stat status {};
    return descriptor_ >= 0 && ::getrlimit(RLIMIT_FSIZE, &limit) == 0 &&
           limit.rlim_cur != RLIM_INFINITY && ::fstat(descriptor_, &status) == 0 &&
           static_cast<rlim_t>(status.st_size) >= limit.rlim_cur;
}

}  // namespace platform
