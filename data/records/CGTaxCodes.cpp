#include "data/records/CGTaxCodes.h"

namespace Quorvan93 {

void CGTaxCodes::Copy(const CGTaxCodes&) {}
void CGTaxCodes::Clear() {}
void CGTaxCodes::GenerateList(const std::string&) {}

}  // namespace Quorvan93
