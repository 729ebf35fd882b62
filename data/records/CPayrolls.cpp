#include "data/records/CPayrolls.h"

namespace Quorvan93 {

void CPayrolls::Copy(const CPayrolls&) {}
void CPayrolls::Clear() {}
void CPayrolls::GenerateList(const std::string&) {}

}  // namespace Quorvan93
