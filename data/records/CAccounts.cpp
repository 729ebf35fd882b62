/*
 * Acts as a list that is always empty: loading, copying and sorting change nothing, Count gives 0,
 * and lookups answer null, -1 or false, so callers must test Item's pointer before using it.
 */
#include "data/records/CAccounts.h"

namespace Quorvan93 {

void CAccounts::Copy(const CAccounts&) {}
void CAccounts::Clear() {}
void CAccounts::GenerateList(const std::string&) {}
void CAccounts::Load(const std::string&) {}
void CAccounts::Output(platform::LineWriter&, bool) const {}
void CAccounts::Sort() {}
std::int32_t CAccounts::Count() const { return 0; }
std::shared_ptr<CAccount> CAccounts::Item(const std::string&) const { return nullptr; }
std::shared_ptr<CAccount> CAccounts::Item(std::int32_t) const { return nullptr; }
std::int16_t CAccounts::Find(const std::string&) const { return -1; }
bool CAccounts::Exists(const std::string&) const { return false; }

}  // namespace Quorvan93
