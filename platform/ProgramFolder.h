#pragma once
// The program folder: the folder named by QUORVAN_HOME when it is set, else the folder of the
// running executable. Setup, Data and Help are folders under it.

#include <filesystem>
#include <string>

namespace platform {

std::filesystem::path ProgramFolder();
// The named folder under the program folder ("Setup", "Data", "Help"), created when missing.
std::filesystem::path ProgramSubFolder(const std::string& name);
// Makes the folder, with any folders missing above it, unless it is there already. When that
// cannot be done, throws "Path not found" naming the folder and what is wrong with it (a file,
// a named pipe or a device in its place, a link that leads nowhere, a folder that cannot be made).
void MakeFolder(const std::filesystem::path& folder);

}  // namespace platform
