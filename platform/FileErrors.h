#pragma once
// The errors of a file that cannot be opened, told from the system's own reason, so that every
// reader and writer names the same cause in the same words.

#include <filesystem>

#include "platform/Error.h"

namespace platform {

// A file that cannot be opened for reading, naming it: "File not found" where the name leads
// nowhere, "Permission denied" where the file is there but may not be read (or is a folder),
// "Path not found" for a chain of symbolic links without end.
Error CannotRead(const std::filesystem::path& path);

// A name that is a chain of symbolic links without end: "Path not found", naming the name and
// the loop.
Error LinkLoop(const std::filesystem::path& path);

}  // namespace platform
