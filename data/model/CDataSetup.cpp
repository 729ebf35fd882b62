// Choosing, merging and writing setups, and writing backups.
#include "data/model/CData.h"

namespace Quorvan93 {

void CData::ReadFileSetups(const std::string&, bool) {}
void CData::ReadFileSetup(const std::string&, bool) {}
bool CData::WriteFile(const std::string&) { return false; }
bool CData::WriteFileSetups(const std::string&) { return false; }
bool CData::WriteFileSetup(const std::string&) { return false; }

}  // namespace Quorvan93
