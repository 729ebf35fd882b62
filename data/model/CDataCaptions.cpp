// Captions, reason codes, period texts and due dates.
#include "data/model/CData.h"

namespace Quorvan93 {

void CData::SetDueDate() {}
std::string CData::GetPeriodString(const std::string&, bool) const { return ""; }
std::string CData::GetDueDate() const { return ""; }
std::string CData::GetCaption(const std::string&, bool, bool) const { return ""; }
std::vector<platform::Variant> CData::GetReasons(const std::string&) const { return {}; }
platform::Variant CData::GetReason(const std::string&, const std::string&) const { return {}; }
std::string CData::GetAccountingMethodString(const std::string&) const { return ""; }
std::string CData::GetStatementReportingPeriod(bool) const { return ""; }

}  // namespace Quorvan93
