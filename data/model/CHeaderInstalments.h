#pragma once
// The PAYG instalment section header (H4).

#include <string>

#include "data/model/Enums.h"

namespace platform {
class LineWriter;
}

namespace Quorvan93 {

class CData;

class CHeaderInstalments {
public:
    CData* parent() const { return parent_; }
    void SetParent(CData* data) { parent_ = data; }
    void Copy(const CHeaderInstalments& Source);
    // Library-internal: the record's line of the data, backup and setup files.
    void Load(const std::string& line);
    void Output(platform::LineWriter& file) const;

    enumReportingPeriod ReportingPeriod() const { return reportingPeriod_; }
    enumAccountingMethod AccountingMethod() const { return accountingMethod_; }
    // 1 pays the instalment amount, 2 applies the rate to the instalment income.
    int InstalmentOption() const { return instalmentOption_; }
    double CommissionersRate() const { return commissionersRate_; }
    double PAYGInstalmentAmount() const { return paygInstalmentAmount_; }
    bool IsUsed() const { return isUsed_; }
    void IsUsed(bool value) { isUsed_ = value; }

private:
    CData* parent_ = nullptr;
    enumReportingPeriod reportingPeriod_ = enRPNever;
    enumAccountingMethod accountingMethod_ = enAMCash;
    int instalmentOption_ = 1;
    double commissionersRate_ = 0;
    double paygInstalmentAmount_ = 0;
    bool isUsed_ = false;
};

}  // namespace Quorvan93
