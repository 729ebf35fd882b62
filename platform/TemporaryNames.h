#pragma once
// The names of the temporary files a write makes beside the file it replaces (LineFile.h), and
// the removal of those a write killed half-way left behind.
//
// A temporary is hidden beside its target, named after it with a mark no file of the user's
// carries, then mkstemp's six characters: so a leftover is told by its name, and one write
// removes only its own target's leftovers, never a hidden file of the user's that merely looks
// like one (".notes.bas.backup"), nor another file's.

#include <cstddef>
#include <filesystem>
#include <string>

namespace platform {

// The longest name the file system of `folder` takes.
std::size_t LongestName(const std::filesystem::path& folder);

// What every temporary of a write to the file named `targetName` begins with, before mkstemp's
// six characters, where no name may be longer than `longest`.
std::string TemporaryPrefix(const std::string& targetName, std::size_t longest);

// mkstemp's pattern of a temporary in `folder` that begins with `prefix`.
std::string TemporaryPattern(const std::filesystem::path& folder, const std::string& prefix);

// Removes from `folder` the temporaries that begin with `prefix` and that no running write
// holds.
void RemoveStaleTemporaries(const std::filesystem::path& folder, const std::string& prefix);

}  // namespace platform
