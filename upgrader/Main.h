#pragma once
// The upgrader's run: the setup file to write comes from the command line or a save dialog,
// then one conversion.

#include <string>
#include <vector>

#include "upgrader/FileDialogs.h"

namespace Migrano {

// The target path: the whole command line, its words joined by single blanks as they were
// typed, without the double quotes of a path given in quotes.
std::string TargetFromCommandLine(const std::vector<std::string>& arguments);

// Runs the upgrader; the program's exit code: 0 when the setup was written or the user chose
// nothing, 1 when the conversion failed.
int Main(const std::string& target, FileDialogs& dialogs);

}  // namespace Migrano
