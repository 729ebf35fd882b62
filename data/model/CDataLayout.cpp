// The form type of the statement and the sections and cells it uses.
#include "data/model/CData.h"

namespace Quorvan93 {

void CData::SetStyle() {}
void CData::SetUsedSection() {}
void CData::SetUsedCells() {}
bool CData::IsUsedSection(const std::string&) const { return true; }
bool CData::IsUsedPeriod(enumReportingPeriod, const std::string&) const { return false; }
bool CData::IsTotalCell(const std::string&) const { return false; }
bool CData::IsUsedCell(const std::string&) const { return false; }
bool CData::IsQuarterly() const { return false; }
bool CData::IsABN() const { return true; }
bool CData::IsTFN() const { return false; }
std::string CData::GetSectionCell(const std::string&) const { return ""; }

}  // namespace Quorvan93
