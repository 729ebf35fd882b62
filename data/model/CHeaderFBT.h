#pragma once
// The FBT section header (H7): how often FBT instalments are reported and the instalment
// amount.

#include <string>

#include "data/model/Enums.h"
#include "platform/Currency.h"

namespace platform {
class LineWriter;
}

namespace Quorvan93 {

class CData;

class CHeaderFBT {
public:
    std::string Section() const { return "H7"; }
    enumReportingPeriod ReportingPeriod() const { return reportingPeriod_; }
    // The only way to set the reporting period.
    void Obligations(enumReportingPeriod value) { reportingPeriod_ = value; }
    platform::Currency FBTInstalmentAmount() const { return fbtInstalmentAmount_; }
    void FBTInstalmentAmount(platform::Currency value) { fbtInstalmentAmount_ = value; }
    CData* parent() const { return parent_; }
    void Copy(const CHeaderFBT& SourceHeader);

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
    enumReportingPeriod reportingPeriod_ = enRPQuarterly;
    platform::Currency fbtInstalmentAmount_;
    bool isUsed_ = false;
};

}  // namespace Quorvan93
