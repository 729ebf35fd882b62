#include "data/records/CWTaxCodes.h"

namespace Quorvan93 {

void CWTaxCodes::Copy(const CWTaxCodes&) {}
void CWTaxCodes::Clear() {}
void CWTaxCodes::GenerateList(const std::string&) {}

}  // namespace Quorvan93
