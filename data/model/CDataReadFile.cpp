// Reading the data file and the backup.
#include "data/model/CData.h"

namespace Quorvan93 {

bool CData::ReadFile(const std::string&, bool) { return false; }

}  // namespace Quorvan93
