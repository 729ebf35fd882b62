#include "data/model/CHeaderInstalments.h"

namespace Quorvan93 {

void CHeaderInstalments::Copy(const CHeaderInstalments& Source) {
    reportingPeriod_ = Source.reportingPeriod_;
    accountingMethod_ = Source.accountingMethod_;
    instalmentOption_ = Source.instalmentOption_;
    commissionersRate_ = Source.commissionersRate_;
    paygInstalmentAmount_ = Source.paygInstalmentAmount_;
}

void CHeaderInstalments::Load(const std::string&) {}

void CHeaderInstalments::Output(platform::LineWriter&) const {}

}  // namespace Quorvan93
