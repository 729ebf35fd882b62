#pragma once
// Helpers for the statement model's tests: what a record writes, and what a file holds.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/LineFile.h"

namespace testsupport {

// The text that `write` puts into a fresh file, line ends included.
std::string WrittenText(const std::function<void(platform::LineWriter&)>& write);

// The bytes of a file, as they stand; empty where none can be read.
std::string FileText(const std::filesystem::path& path);
// The lines of a text, each without its line end (LF, or CR LF).
std::vector<std::string> TextLines(const std::string& text);

}  // namespace testsupport
