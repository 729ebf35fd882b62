#pragma once
// Starts another program of its own: this one neither waits for it nor takes it along when it
// ends.

#include <filesystem>

namespace platform {

// False when the program could not be started.
bool StartDetachedProgram(const std::filesystem::path& program);

}  // namespace platform
