#include "data/records/CWTaxCodes.h"

namespace Quorvan93 {

void CWTaxCodes::Copy(const CWTaxCodes&) {}
void CWTaxCodes::Clear() {}
void CWTaxCodes::GenerateList(const std::string&) {}
void CWTaxCodes::Load(const std::string&) {}
void CWTaxCodes::Output(platform::LineWriter&, bool) const {}
void CWTaxCodes::Sort() {}
std::int32_t CWTaxCodes::Count() const { return 0; }
std::shared_ptr<CWTaxCode> CWTaxCodes::Item(const std::string&) const { return nullptr; }
std::shared_ptr<CWTaxCode> CWTaxCodes::Item(std::int32_t) const { return nullptr; }
std::int16_t CWTaxCodes::Find(const std::string&) const { return -1; }
bool CWTaxCodes::Exists(const std::string&) const { return false; }

}  // namespace Quorvan93
