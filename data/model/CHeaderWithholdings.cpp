#include "data/model/CHeaderWithholdings.h"

#include "data/model/RecordLine.h"
#include "data/model/modInternalData.h"
#include "platform/ErrorBox.h"
#include "platform/LineFile.h"

namespace Quorvan93 {

void CHeaderWithholdings::Copy(const CHeaderWithholdings& SourceHeader) {
    AccountingMethod(SourceHeader.AccountingMethod());
    ReportingPeriod(SourceHeader.ReportingPeriod());
    isUsed_ = SourceHeader.isUsed_;
}

std::string CHeaderWithholdings::ReportingPeriodString() const {
    return modInternalData::ReportingPeriodDisplay(reportingPeriod_);
}

std::string CHeaderWithholdings::AccountingMethodString() const {
    return modInternalData::AccountingMethodDisplay(accountingMethod_);
}

void CHeaderWithholdings::Load(const std::string& line) {
    platform::Guarded("CHeaderWithholdings:Load", [&] {
        const auto fields = SplitFields(line);
        reportingPeriod_ = modInternalData::ReportingPeriodFromText(fields.GetString(2));
        accountingMethod_ = modInternalData::AccountingMethodFromText(fields.GetString(3));
    });
}

void CHeaderWithholdings::Output(platform::LineWriter& file) const {
    platform::Guarded("CHeaderWithholdings:Output", [&] {
        file.WriteLine(JoinFields({"H3", modInternalData::ReportingPeriodToText(reportingPeriod_),
                                   modInternalData::AccountingMethodToText(accountingMethod_)}));
    });
}

}  // namespace Quorvan93
