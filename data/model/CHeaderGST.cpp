#include "data/model/CHeaderGST.h"

namespace Quorvan93 {

void CHeaderGST::Copy(const CHeaderGST& Source) {
    reportingPeriod_ = Source.reportingPeriod_;
    accountingMethod_ = Source.accountingMethod_;
    calculationMethod_ = Source.calculationMethod_;
    simplifiedAccounting_ = Source.simplifiedAccounting_;
    salesPercentage_ = Source.salesPercentage_;
    purchasesPercentage_ = Source.purchasesPercentage_;
    gstOption_ = Source.gstOption_;
    gstInstalmentAmount_ = Source.gstInstalmentAmount_;
    fuelTaxCreditClaimed_ = Source.fuelTaxCreditClaimed_;
}

void CHeaderGST::Load(const std::string&) {}

void CHeaderGST::Output(platform::LineWriter&) const {}

}  // namespace Quorvan93
