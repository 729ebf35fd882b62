#pragma once
// Whether two names stand for one file, asked wherever a file about to be written must be told
// apart from one read before.

#include <filesystem>

namespace platform {

// The same name, or two names that lead to one file (a symbolic link, a second hard link,
// another spelling of a folder on the way). A name that leads to no file (it does not exist, or
// its links go round in a loop) is the same only as itself.
bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace platform
