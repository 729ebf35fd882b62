/*
 * Works as a list without records, so iterating up to Count does no steps. Find answers -1 rather
 * than 0 for a missing code, and both forms of Item give null for any key or index.
 */
#include "data/records/CFTaxCodes.h"

namespace Quorvan93 {

void CFTaxCodes::Copy(const CFTaxCodes&) {}
void CFTaxCodes::Clear() {}
void CFTaxCodes::GenerateList(const std::string&) {}
void CFTaxCodes::Load(const std::string&) {}
void CFTaxCodes::Output(platform::LineWriter&, bool) const {}
void CFTaxCodes::Sort() {}
std::int32_t CFTaxCodes::Count() const { return 0; }
std::shared_ptr<CFTaxCode> CFTaxCodes::Item(const std::string&) const { return nullptr; }
std::shared_ptr<CFTaxCode> CFTaxCodes::Item(std::int32_t) const { return nullptr; }
std::int16_t CFTaxCodes::Find(const std::string&) const { return -1; }
bool CFTaxCodes::Exists(const std::string&) const { return false; }

}  // namespace Quorvan93
