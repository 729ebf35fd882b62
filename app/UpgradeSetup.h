#pragma once
// The one-time copy of the setup files an older version left behind, offered at start-up while
// the program's Setup folder is still empty and only where the older version's setup files are
// found: in the Setup folder beside its library, which the class registration names.

#include <string>

namespace Quorvan {

// The text up to and including its last path separator; empty when there is none.
std::string FolderOf(const std::string& path);
// The text from its last dot to the end, the dot included; empty when there is no dot.
std::string ExtensionOf(const std::string& name);

// Never fails: an error ends the upgrade with the error box, and what was copied stays.
void UpgradeSetup();

}  // namespace Quorvan
