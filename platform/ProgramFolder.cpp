#include "platform/ProgramFolder.h"

#include <cstdlib>

namespace platform {

std::filesystem::path ProgramFolder() {
    if (const char* home = std::getenv("QUORVAN_HOME"); home && *home) return home;
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return std::filesystem::current_path();
    return exe.parent_path();
}

std::filesystem::path ProgramSubFolder(const std::string& name) {
    auto folder = ProgramFolder() / name;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return folder;
}

}  // namespace platform
