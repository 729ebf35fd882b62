#include "data/records/CGTaxCodes.h"

namespace Quorvan93 {

void CGTaxCodes::Copy(const CGTaxCodes&) {}
void CGTaxCodes::Clear() {}
void CGTaxCodes::GenerateList(const std::string&) {}
void CGTaxCodes::Load(const std::string&) {}
void CGTaxCodes::Output(platform::LineWriter&, bool) const {}
void CGTaxCodes::Sort() {}

}  // namespace Quorvan93
