#pragma once
// The PAYG withholding section header (H3).

#include <string>

#include "data/model/Enums.h"

namespace platform {
class LineWriter;
}

namespace Quorvan93 {

class CData;

class CHeaderWithholdings {
public:
    CData* parent() const { return parent_; }
    void SetParent(CData* data) { parent_ = data; }
    void Copy(const CHeaderWithholdings& Source);
    // Library-internal: the record's line of the data, backup and setup files.
    void Load(const std::string& line);
    void Output(platform::LineWriter& file) const;

    enumReportingPeriod ReportingPeriod() const { return reportingPeriod_; }
    enumAccountingMethod AccountingMethod() const { return accountingMethod_; }
    bool IsUsed() const { return isUsed_; }
    void IsUsed(bool value) { isUsed_ = value; }

private:
    CData* parent_ = nullptr;
    enumReportingPeriod reportingPeriod_ = enRPNever;
    enumAccountingMethod accountingMethod_ = enAMCash;
    bool isUsed_ = false;
};

}  // namespace Quorvan93
