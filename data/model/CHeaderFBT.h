#pragma once
// The FBT section header (H7).

#include "data/model/Enums.h"

namespace Quorvan93 {

class CData;

class CHeaderFBT {
public:
    CData* parent() const { return parent_; }
    void SetParent(CData* data) { parent_ = data; }
    void Copy(const CHeaderFBT& Source);

    enumReportingPeriod ReportingPeriod() const { return reportingPeriod_; }
    // The only way to set the reporting period.
    void Obligations(enumReportingPeriod value) { reportingPeriod_ = value; }
    double FBTInstalmentAmount() const { return fbtInstalmentAmount_; }
    bool IsUsed() const { return isUsed_; }
    void IsUsed(bool value) { isUsed_ = value; }

private:
    CData* parent_ = nullptr;
    enumReportingPeriod reportingPeriod_ = enRPQuarterly;
    double fbtInstalmentAmount_ = 0;
    bool isUsed_ = false;
};

}  // namespace Quorvan93
