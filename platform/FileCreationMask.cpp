/*
 * Scans the process's status text for the umask line and parses its octal digits; an unopened
 * file, a missing line or a malformed number all end in the same fallback.
 */
#include "platform/FileCreationMask.h"

#include <charconv>
#include <fstream>
#include <string>
#include <string_view>

namespace platform {

namespace {

constexpr mode_t kWhenUnknown = 077;
constexpr std::string_view kField = "Umask:";

}  // namespace

mode_t FileCreationMask() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with(kField)) continue;
        const std::size_t digits = line.find_first_not_of(" \t", kField.size());
        if (digits == std::string::npos) break;
        unsigned mask = 0;
        const char* end = line.data() + line.size();
        const auto read = std::from_chars(line.data() + digits, end, mask, 8);
        // The number must reach the end of the line: "0022" gives 022, while "0028" stops at the 8
        // and is refused.
        if (read.ec == std::errc() && read.ptr == end && mask <= 0777)
            return static_cast<mode_t>(mask);
        break;
    }
    return kWhenUnknown;
}

}  // namespace platform
