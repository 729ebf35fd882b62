#pragma once
// The one-time copy of the setup files an older version left behind, offered at start-up to a
// user who has closed the program normally before while the program's Setup folder is still
// empty.

#include <string>

namespace Quorvan {

// The text up to and including its last path separator; empty when there is none.
std::string FolderOf(const std::string& path);
// The text from its last dot to the end, the dot included; empty when there is no dot.
std::string ExtensionOf(const std::string& name);

// `hasRun`: the program was closed normally on this account before. Never fails: an error
// ends the upgrade with the error box, and what was copied stays.
void UpgradeSetup(bool hasRun);

}  // namespace Quorvan
