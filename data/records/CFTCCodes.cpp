#include "data/records/CFTCCodes.h"

namespace Quorvan93 {

void CFTCCodes::Copy(const CFTCCodes&) {}
void CFTCCodes::Clear() {}
void CFTCCodes::GenerateList(const std::string&) {}
void CFTCCodes::Load(const std::string&) {}
void CFTCCodes::Output(platform::LineWriter&, bool) const {}
void CFTCCodes::Sort() {}

}  // namespace Quorvan93
