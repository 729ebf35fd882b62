#include "data/records/CAccounts.h"

namespace Quorvan93 {

void CAccounts::Copy(const CAccounts&) {}
void CAccounts::Clear() {}
void CAccounts::GenerateList(const std::string&) {}

}  // namespace Quorvan93
