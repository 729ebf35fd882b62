#include "data/model/CHeaderFBT.h"

#include "data/model/RecordLine.h"
#include "data/model/modInternalData.h"
#include "platform/ErrorBox.h"
#include "platform/LineFile.h"
#include "platform/Regional.h"

namespace Quorvan93 {

void CHeaderFBT::Copy(const CHeaderFBT& SourceHeader) {
    reportingPeriod_ = SourceHeader.reportingPeriod_;
    fbtInstalmentAmount_ = SourceHeader.fbtInstalmentAmount_;
    isUsed_ = SourceHeader.isUsed_;
}

void CHeaderFBT::Load(const std::string& line) {
    platform::Guarded("CHeaderFBT:Load", [&] {
        const auto fields = SplitFields(line);
        reportingPeriod_ = modInternalData::ReportingPeriodFromText(fields.GetString(2));
        fbtInstalmentAmount_ = fields.GetNumber(3);
    });
}

void CHeaderFBT::Output(platform::LineWriter& file) const {
    platform::Guarded("CHeaderFBT:Output", [&] {
        file.WriteLine(JoinFields({"H7", modInternalData::ReportingPeriodToText(reportingPeriod_),
                                   platform::DoubleToText(fbtInstalmentAmount_)}));
    });
}

}  // namespace Quorvan93
