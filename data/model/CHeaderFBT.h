#pragma once
// The FBT section header (H7).

#include <string>

#include "data/model/Enums.h"

namespace platform {
class LineWriter;
}

namespace Quorvan93 {

class CData;

class CHeaderFBT {
public:
    CData* parent() const { return parent_; }
    void SetParent(CData* data) { parent_ = data; }
    void Copy(const CHeaderFBT& Source);
    // Library-internal: the record's line of the data, backup and setup files.
    void Load(const std::string& line);
    void Output(platform::LineWriter& file) const;

    enumReportingPeriod ReportingPeriod() const { return reportingPeriod_; }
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
