#pragma once
// The program folder: the folder named by QUORVAN_HOME when it is set, else the folder of the
// running executable. Setup, Data and Help are folders under it.

#include <filesystem>
#include <string>

namespace platform {

std::filesystem::path ProgramFolder();
// The named folder under the program folder ("Setup", "Data", "Help"), created when missing.
std::filesystem::path ProgramSubFolder(const std::string& name);

}  // namespace platform
