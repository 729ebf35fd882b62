/*
 * Copies the reporting period and the accounting method of one section header to another, leaving
 * the target's parent alone.
 */
#include "data/model/CHeaderWithholdings.h"

namespace Quorvan93 {

void CHeaderWithholdings::Copy(const CHeaderWithholdings& Source) {
    reportingPeriod_ = Source.reportingPeriod_;
    accountingMethod_ = Source.accountingMethod_;
}

void CHeaderWithholdings::Load(const std::string&) {}

void CHeaderWithholdings::Output(platform::LineWriter&) const {}

}  // namespace Quorvan93
