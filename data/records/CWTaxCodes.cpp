#include "data/records/CWTaxCodes.h"

namespace Quorvan93 {

void CWTaxCodes::Copy(const CWTaxCodes&) {}
void CWTaxCodes::Clear() {}
void CWTaxCodes::GenerateList(const std::string&) {}
void CWTaxCodes::Load(const std::string&) {}
void CWTaxCodes::Output(platform::LineWriter&, bool) const {}
void CWTaxCodes::Sort() {}

}  // namespace Quorvan93
