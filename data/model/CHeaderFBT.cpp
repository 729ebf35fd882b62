#include "data/model/CHeaderFBT.h"

namespace Quorvan93 {

void CHeaderFBT::Copy(const CHeaderFBT& Source) {
    reportingPeriod_ = Source.reportingPeriod_;
    fbtInstalmentAmount_ = Source.fbtInstalmentAmount_;
}

void CHeaderFBT::Load(const std::string&) {}

void CHeaderFBT::Output(platform::LineWriter&) const {}

}  // namespace Quorvan93
