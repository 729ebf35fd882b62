/*
 * Equal spellings match without asking the file system; otherwise it decides, and an error means
 * different.
 */
#include "platform/SameFile.h"

#include <system_error>

namespace platform {

bool IsSameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    if (a == b) return true;
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}

}  // namespace platform
