#pragma once
// The PAYG instalment section header (H4): how often instalments are reported, cash or
// accruals, the instalment option with the commissioner's rate and the instalment amount.

#include <string>

#include "data/model/Enums.h"
#include "platform/Currency.h"

namespace platform {
class LineWriter;
}

namespace Quorvan93 {

class CData;

class CHeaderInstalments {
public:
    std::string Section() const { return "H4"; }
    std::string ReportingPeriodString() const;
    enumReportingPeriod ReportingPeriod() const { return reportingPeriod_; }
    void ReportingPeriod(enumReportingPeriod value) { reportingPeriod_ = value; }
    std::string AccountingMethodString() const;
    enumAccountingMethod AccountingMethod() const { return accountingMethod_; }
    void AccountingMethod(enumAccountingMethod value) { accountingMethod_ = value; }
    // 1 pays the instalment amount, 2 applies the rate to the instalment income.
    int InstalmentOption() const { return instalmentOption_; }
    void InstalmentOption(int value) { instalmentOption_ = value; }
    double CommissionersRate() const { return commissionersRate_; }
    void CommissionersRate(double value) { commissionersRate_ = value; }
    platform::Currency PAYGInstalmentAmount() const { return paygInstalmentAmount_; }
    void PAYGInstalmentAmount(platform::Currency value) { paygInstalmentAmount_ = value; }
    CData* parent() const { return parent_; }
    void Copy(const CHeaderInstalments& SourceHeader);

private:
    // Friend members: inside the library they are reached through Internal
    // (data/model/Internal.h).
    friend struct Internal;
    void SetParent(CData* data) { parent_ = data; }
    // Whether the section is on the statement; set only when a data file is accepted.
    bool IsUsed() const { return isUsed_; }
    void IsUsed(bool value) { isUsed_ = value; }
    // False where an instalment amount or the rate is none its box would take: it is then 0,
    // and the reader of the file names the line (HeaderAmountOf).
    bool Load(const std::string& line);
    void Output(platform::LineWriter& file) const;

private:
    CData* parent_ = nullptr;
    enumReportingPeriod reportingPeriod_ = enRPNever;
    enumAccountingMethod accountingMethod_ = enAMCash;
    int instalmentOption_ = 0;
    double commissionersRate_ = 0;
    platform::Currency paygInstalmentAmount_;
    bool isUsed_ = false;
};

}  // namespace Quorvan93
