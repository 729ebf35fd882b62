#include "data/records/CFTaxCodes.h"

namespace Quorvan93 {

void CFTaxCodes::Copy(const CFTaxCodes&) {}
void CFTaxCodes::Clear() {}
void CFTaxCodes::GenerateList(const std::string&) {}
void CFTaxCodes::Load(const std::string&) {}
void CFTaxCodes::Output(platform::LineWriter&, bool) const {}
void CFTaxCodes::Sort() {}

}  // namespace Quorvan93
