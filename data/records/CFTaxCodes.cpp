#include "data/records/CFTaxCodes.h"

namespace Quorvan93 {

void CFTaxCodes::Copy(const CFTaxCodes&) {}
void CFTaxCodes::Clear() {}
void CFTaxCodes::GenerateList(const std::string&) {}

}  // namespace Quorvan93
