#include "data/records/CPayrolls.h"

namespace Quorvan93 {

void CPayrolls::Copy(const CPayrolls&) {}
void CPayrolls::Clear() {}
void CPayrolls::GenerateList(const std::string&) {}
void CPayrolls::Load(const std::string&) {}
void CPayrolls::Output(platform::LineWriter&, bool) const {}
void CPayrolls::Sort() {}

}  // namespace Quorvan93
