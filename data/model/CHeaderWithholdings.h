#pragma once
// The PAYG withholding section header (H3): how often tax withheld is reported, cash or
// accruals.

#include <string>

#include "data/model/Enums.h"

namespace platform {
class LineWriter;
}

namespace Quorvan93 {

class CData;

class CHeaderWithholdings {
public:
    std::string Section() const { return "H3"; }
    std::string ReportingPeriodString() const;
    enumReportingPeriod ReportingPeriod() const { return reportingPeriod_; }
    void ReportingPeriod(enumReportingPeriod value) { reportingPeriod_ = value; }
    std::string AccountingMethodString() const;
    enumAccountingMethod AccountingMethod() const { return accountingMethod_; }
    void AccountingMethod(enumAccountingMethod value) { accountingMethod_ = value; }
    CData* parent() const { return parent_; }
    void Copy(const CHeaderWithholdings& SourceHeader);

private:
    // Friend members: inside the library they are reached through Internal
    // (data/model/Internal.h).
    friend struct Internal;
    void SetParent(CData* data) { parent_ = data; }
    // Whether the section is on the statement; set only when a data file is accepted.
    bool IsUsed() const { return isUsed_; }
    void IsUsed(bool value) { isUsed_ = value; }
    void Load(const std::string& line);
    void Output(platform::LineWriter& file) const;

private:
    CData* parent_ = nullptr;
    enumReportingPeriod reportingPeriod_ = enRPNever;
    enumAccountingMethod accountingMethod_ = enAMCash;
    bool isUsed_ = false;
};

}  // namespace Quorvan93
