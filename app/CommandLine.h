#pragma once
// The data file's path in the program's command line. The line is split at double quotes and
// the number of fields decides which text is the path, so a quoted path and the same path
// unquoted name the same file.

#include <string>

namespace Quorvan {

std::string DataFilePath(const std::string& commandLine);

}  // namespace Quorvan
