#include "platform/FileSystemCalls.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace platform {

namespace {

std::atomic<unsigned> missingAbilities{0};

bool Lacks(FileSystemAbility ability) {
    return (missingAbilities.load() & static_cast<unsigned>(ability)) != 0;
}

int Refused(int error) {
    errno = error;
    return -1;
}

}  // namespace

int OpenNameless(int folder, unsigned mode) {
    if (Lacks(FileSystemAbility::NamelessFiles)) return Refused(EOPNOTSUPP);
    return ::openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
}

int LinkAt(int fromFolder, const char* from, int toFolder, const char* to, int flags) {
    if (Lacks(FileSystemAbility::HardLinks)) return Refused(EPERM);
    return ::linkat(fromFolder, from, toFolder, to, flags);
}

int RenameWithoutReplacing(int fromFolder, const char* from, int toFolder, const char* to) {
    if (Lacks(FileSystemAbility::RenameWithoutReplacing)) return Refused(EINVAL);
    return ::renameat2(fromFolder, from, toFolder, to, RENAME_NOREPLACE);
}

// A kernel without O_TMPFILE takes it for O_DIRECTORY (EISDIR); a file system without it
// answers EOPNOTSUPP, some EINVAL.
bool IsNamelessRefused(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// A file system without links answers EPERM (FAT), some EOPNOTSUPP or ENOSYS. The saver links
// only its own file in a folder it has written in, so EPERM is never the user's permission.
bool IsLinkRefused(int error) { return error == EPERM || error == EOPNOTSUPP || error == ENOSYS; }

bool IsRenameFlagRefused(int error) {
    return error == EINVAL || error == EOPNOTSUPP || error == ENOSYS;
}

WithoutFileSystemAbilities::WithoutFileSystemAbilities(unsigned missing)
    : saved_(missingAbilities.exchange(missingAbilities.load() | missing)) {}

WithoutFileSystemAbilities::~WithoutFileSystemAbilities() { missingAbilities.store(saved_); }

}  // namespace platform
