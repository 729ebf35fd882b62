#include "data/records/CAccounts.h"

namespace Quorvan93 {

void CAccounts::Copy(const CAccounts&) {}
void CAccounts::Clear() {}
void CAccounts::GenerateList(const std::string&) {}
void CAccounts::Load(const std::string&) {}
void CAccounts::Output(platform::LineWriter&, bool) const {}
void CAccounts::Sort() {}

}  // namespace Quorvan93
