/*
 * These bodies keep no records: the ones that change, load, sort or write do nothing, Count
 * answers 0, and each lookup gives its not-found answer (null, -1 or false) whatever it is asked.
 */
#include "data/records/CGTaxCodes.h"

namespace Quorvan93 {

void CGTaxCodes::Copy(const CGTaxCodes&) {}
void CGTaxCodes::Clear() {}
void CGTaxCodes::GenerateList(const std::string&) {}
void CGTaxCodes::Load(const std::string&) {}
void CGTaxCodes::Output(platform::LineWriter&, bool) const {}
void CGTaxCodes::Sort() {}
std::int32_t CGTaxCodes::Count() const { return 0; }
std::shared_ptr<CGTaxCode> CGTaxCodes::Item(const std::string&) const { return nullptr; }
std::shared_ptr<CGTaxCode> CGTaxCodes::Item(std::int32_t) const { return nullptr; }
std::int16_t CGTaxCodes::Find(const std::string&) const { return -1; }
bool CGTaxCodes::Exists(const std::string&) const { return false; }

}  // namespace Quorvan93
