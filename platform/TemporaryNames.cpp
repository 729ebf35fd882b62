#include "platform/TemporaryNames.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string_view>

#include "platform/Digits.h"
#include "platform/FileOpening.h"

namespace platform {

namespace {

constexpr std::string_view kTemporaryMark = ".quorvan-tmp-";
constexpr std::size_t kRandomLength = 6;
constexpr std::size_t kDigestLength = 16;

// The name's bytes as hexadecimal digits (64-bit FNV-1a): the same for the same name in every
// run, so that a later write finds the leftovers of one killed before it.
std::string Digest(std::string_view name) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    static constexpr std::string_view kDigits = "0123456789abcdef";
    std::string digits(kDigestLength, '0');
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, hash >>= 4)
        *digit = kDigits[hash & 0xF];
    return digits;
}

// The first bytes of a name, at most `length`, never ending inside a UTF-8 character.
std::string_view HeadOf(std::string_view name, std::size_t length) {
    if (length >= name.size()) return name;
    while (length > 0 && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) --length;
    return name.substr(0, length);
}

bool IsTemporaryOf(std::string_view name, const std::string& prefix) {
    if (name.size() != prefix.size() + kRandomLength || !name.starts_with(prefix)) return false;
    const auto random = name.substr(prefix.size());
    return std::all_of(random.begin(), random.end(),
                       [](char c) { return IsDigit(c) || IsLetter(c); });
}

}  // namespace

std::size_t LongestName(const std::filesystem::path& folder) {
    const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return longest > 0 ? static_cast<std::size_t>(longest) : NAME_MAX;
}

// "." and the name and the mark. Where that would make a temporary longer than a name may be,
// the name's head stands in for it, cut to fit, and a digest of the whole name follows the
// mark, then a hyphen, so that two long names with one head keep their leftovers apart. Neither
// form is taken for the other: the long one ends in hexadecimal digits and a hyphen, where the
// mark ends in "tmp-".
std::string TemporaryPrefix(const std::string& targetName, std::size_t longest) {
    const std::string whole = "." + targetName + std::string(kTemporaryMark);
    if (whole.size() + kRandomLength <= longest) return whole;
    const std::size_t fixed = 1 + kTemporaryMark.size() + kDigestLength + 1 + kRandomLength;
    const std::size_t room = longest > fixed ? longest - fixed : 0;
    return "." + std::string(HeadOf(targetName, room)) + std::string(kTemporaryMark) +
           Digest(targetName) + "-";
}

std::string TemporaryPattern(const std::filesystem::path& folder, const std::string& prefix) {
    return (folder / (prefix + std::string(kRandomLength, 'X'))).string();
}

// A write holds a lock on its temporary file for as long as it runs, so a temporary nobody
// holds was left by a write that never finished (a program killed half-way): it is removed.
// Only a regular file is one of ours, and it is looked at before it is opened: a named pipe or
// a device laid at such a name would hold the write in the open for good. Only this user's file
// is one of ours: in a folder others may write to, another user's file may carry such a name,
// and root, or a member of the folder's group, could remove it.
void RemoveStaleTemporaries(const std::filesystem::path& folder, const std::string& prefix) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (!IsTemporaryOf(entry.path().filename().string(), prefix)) continue;
        FileRefusal notOurs;
        const int fd = OpenToRead(entry.path(), notOurs, O_NOFOLLOW);
        if (fd < 0) continue;
        struct stat found {};
        const bool ours = ::fstat(fd, &found) == 0 && found.st_uid == ::geteuid();
        if (ours && ::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(entry.path().c_str());
        ::close(fd);
    }
}

}  // namespace platform
