#include "data/records/CPayrolls.h"

namespace Quorvan93 {

void CPayrolls::Copy(const CPayrolls&) {}
void CPayrolls::Clear() {}
void CPayrolls::GenerateList(const std::string&) {}
void CPayrolls::Load(const std::string&) {}
void CPayrolls::Output(platform::LineWriter&, bool) const {}
void CPayrolls::Sort() {}
std::int32_t CPayrolls::Count() const { return 0; }
std::shared_ptr<CPayroll> CPayrolls::Item(const std::string&) const { return nullptr; }
std::shared_ptr<CPayroll> CPayrolls::Item(std::int32_t) const { return nullptr; }
std::int16_t CPayrolls::Find(const std::string&) const { return -1; }
bool CPayrolls::Exists(const std::string&) const { return false; }

}  // namespace Quorvan93
