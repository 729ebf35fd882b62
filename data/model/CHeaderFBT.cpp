/*
 * Copies the FBT header and turns it into an H7 line and back, with the reporting period in field
 * 2 and the instalment amount in field 3. Whether the section is used isn't on the line; only Copy
 * carries it here.
 */
#include "data/model/CHeaderFBT.h"

#include "data/cells/AmountText.h"
#include "data/model/HeaderFigures.h"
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

bool CHeaderFBT::Load(const std::string& line) {
    bool taken = true;
    platform::Guarded("CHeaderFBT:Load", [&] {
        const auto fields = SplitFields(line);
        reportingPeriod_ = modInternalData::ReportingPeriodFromText(fields.GetString(2));
        const auto amount = HeaderAmountOf(fields.FieldView(3));
        // An amount that can't be taken is stored as 0, and the false answer tells it from a 0
        // really in the file.
        fbtInstalmentAmount_ = amount.value_or(platform::Currency());
        taken = amount.has_value();
    });
    return taken;
}

void CHeaderFBT::Output(platform::LineWriter& file) const {
    platform::Guarded("CHeaderFBT:Output", [&] {
        file.WriteLine(JoinFields({"H7", modInternalData::ReportingPeriodToText(reportingPeriod_),
                                   AmountFileText(fbtInstalmentAmount_)}));
    });
}

}  // namespace Quorvan93
