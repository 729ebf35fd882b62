/*
 * Finds the program folder afresh on each call and makes folders under it or elsewhere.
 * ProgramSubFolder builds on ProgramFolder and returns its path even when the folder could not be
 * made, while MakeFolder works out what stands in the way and throws.
 */
#include "platform/ProgramFolder.h"

#include <sys/stat.h>

#include <cstdlib>

#include "platform/Error.h"
#include "platform/FileOpening.h"

namespace platform {

std::filesystem::path ProgramFolder() {
    // Set but empty counts as unset; a relative value is returned as it stands.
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

void MakeFolder(const std::filesystem::path& named) {
    namespace fs = std::filesystem;
    // A folder may be named with a separator at its end.
    const fs::path folder = named.has_filename() ? named : named.parent_path();
    std::error_code ec;
    // Links are followed here, so a link to a folder passes; one that gets further leads to no
    // folder that can be reached.
    if (fs::is_directory(folder, ec)) return;
    const auto status = fs::symlink_status(folder, ec);
    std::string why;
    if (fs::is_symlink(status)) {
        why = "is a link to " + fs::read_symlink(folder, ec).string() + ", which is not a folder";
    } else if (struct stat found{}; ::lstat(folder.c_str(), &found) == 0) {
        why = "is " + FileTypeName(found.st_mode & S_IFMT) + ", not a folder";
    } else {
        fs::create_directories(folder, ec);
        if (!ec) return;
        why = "cannot be made: " + ec.message();
    }
    throw Error(kErrPathNotFound, Error::StandardDescription(kErrPathNotFound) + ": the folder " +
                                      folder.string() + " " + why);
}

}  // namespace platform
