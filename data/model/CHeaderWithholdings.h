#pragma once
// The PAYG withholding section header (H3).

#include "data/model/Enums.h"

namespace Quorvan93 {

class CData;

class CHeaderWithholdings {
public:
    CData* parent() const { return parent_; }
    void SetParent(CData* data) { parent_ = data; }
    void Copy(const CHeaderWithholdings& Source);

    enumReportingPeriod ReportingPeriod() const { return reportingPeriod_; }
    enumAccountingMethod AccountingMethod() const { return accountingMethod_; }
    void AccountingMethod(enumAccountingMethod value) { accountingMethod_ = value; }
    bool IsUsed() const { return isUsed_; }
    void IsUsed(bool value) { isUsed_ = value; }

private:
    CData* parent_ = nullptr;
    enumReportingPeriod reportingPeriod_ = enRPNever;
    enumAccountingMethod accountingMethod_ = enAMCash;
    bool isUsed_ = false;
};

}  // namespace Quorvan93
