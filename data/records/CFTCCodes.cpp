#include "data/records/CFTCCodes.h"

namespace Quorvan93 {

void CFTCCodes::Copy(const CFTCCodes&) {}
void CFTCCodes::Clear() {}
void CFTCCodes::GenerateList(const std::string&) {}

}  // namespace Quorvan93
