#include "data/model/CHeaderWithholdings.h"

namespace Quorvan93 {

void CHeaderWithholdings::Copy(const CHeaderWithholdings& Source) {
    reportingPeriod_ = Source.reportingPeriod_;
    accountingMethod_ = Source.accountingMethod_;
}

}  // namespace Quorvan93
