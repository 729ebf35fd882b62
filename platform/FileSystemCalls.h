#pragma once
// The calls that make a new file appear at a free name, each of which some file systems lack: a
// file without a name (O_TMPFILE), a second name for a file (a hard link), and a rename that
// replaces nothing (RENAME_NOREPLACE). A FAT stick has neither of the first two, a CIFS share
// often neither, an older FUSE file system no third. The saver asks them here, so that a test can
// play a file system without them where none can be mounted: each answers as such a file system
// does (EOPNOTSUPP, EPERM, EINVAL).

#include <cstdint>

namespace platform {

enum class FileSystemAbility : std::uint8_t {
    NamelessFiles = 1,
    HardLinks = 2,
    RenameWithoutReplacing = 4,
};

// A file opened for reading and writing, without a name, in the folder `folder` (a descriptor);
// -1 with errno where the file system makes none.
int OpenNameless(int folder, unsigned mode);
// linkat(2); -1 with errno EPERM where the file system makes no hard link.
int LinkAt(int fromFolder, const char* from, int toFolder, const char* to, int flags);
// renameat2(2) with RENAME_NOREPLACE; -1 with errno EEXIST where `to` stands, EINVAL where the
// file system cannot rename so.
int RenameWithoutReplacing(int fromFolder, const char* from, int toFolder, const char* to);

// Whether errno's `error` from these is a file system's refusal of the call itself.
bool IsNamelessRefused(int error);
bool IsLinkRefused(int error);
bool IsRenameFlagRefused(int error);

// While one lives, the process's file systems lack `missing` (FileSystemAbility bits), as a
// FAT stick does; the abilities come back when it goes. For tests.
class WithoutFileSystemAbilities {
public:
    explicit WithoutFileSystemAbilities(unsigned missing);
    ~WithoutFileSystemAbilities();
    WithoutFileSystemAbilities(const WithoutFileSystemAbilities&) = delete;
    WithoutFileSystemAbilities& operator=(const WithoutFileSystemAbilities&) = delete;

private:
    unsigned saved_;
};

constexpr unsigned operator|(FileSystemAbility a, FileSystemAbility b) {
    return static_cast<unsigned>(a) | static_cast<unsigned>(b);
}
constexpr unsigned operator|(unsigned a, FileSystemAbility b) {
    return a | static_cast<unsigned>(b);
}

}  // namespace platform
