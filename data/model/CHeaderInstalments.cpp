/*
 * Reads and writes the instalment section's line, copies its settings to another record and gives
 * its period and method as display text. Load and Output agree on one order of fields: the code,
 * the reporting period, the accounting method, the option, the rate and the amount. A field added
 * or moved in one has to change in the other, or a file written here is read back into the wrong
 * members.
 */
#include "data/model/CHeaderInstalments.h"

#include <string>

#include "data/cells/AmountText.h"
#include "data/model/HeaderFigures.h"
#include "data/model/RecordLine.h"
#include "data/model/modInternalData.h"
#include "platform/ErrorBox.h"
#include "platform/LineFile.h"
#include "platform/Regional.h"

namespace Quorvan93 {

void CHeaderInstalments::Copy(const CHeaderInstalments& SourceHeader) {
    // The option, the rate and the amount stay this record's own.
    AccountingMethod(SourceHeader.AccountingMethod());
    ReportingPeriod(SourceHeader.ReportingPeriod());
    isUsed_ = SourceHeader.isUsed_;
}

std::string CHeaderInstalments::ReportingPeriodString() const {
    return modInternalData::ReportingPeriodDisplay(reportingPeriod_);
}

std::string CHeaderInstalments::AccountingMethodString() const {
    return modInternalData::AccountingMethodDisplay(accountingMethod_);
}

bool CHeaderInstalments::Load(const std::string& line) {
    bool taken = true;
    platform::Guarded("CHeaderInstalments:Load", [&] {
        const auto fields = SplitFields(line);
        reportingPeriod_ = modInternalData::ReportingPeriodFromText(fields.GetString(2));
        accountingMethod_ = modInternalData::AccountingMethodFromText(fields.GetString(3));
        instalmentOption_ = platform::ToLong(fields.GetNumber(4));
        // Both figures are read before either is judged, so one refused does not cost the other: a
        // line with an unusable rate and an amount of 500 leaves 0 and 500, and false is answered.
        const auto rate = HeaderRateOf(fields.FieldView(5));
        const auto amount = HeaderAmountOf(fields.FieldView(6));
        commissionersRate_ = rate.value_or(0);
        paygInstalmentAmount_ = amount.value_or(platform::Currency());
        taken = rate && amount;
    });
    return taken;
}

void CHeaderInstalments::Output(platform::LineWriter& file) const {
    platform::Guarded("CHeaderInstalments:Output", [&] {
        file.WriteLine(JoinFields({"H4", modInternalData::ReportingPeriodToText(reportingPeriod_),
                                   modInternalData::AccountingMethodToText(accountingMethod_),
                                   std::to_string(instalmentOption_),
                                   platform::DoubleToText(commissionersRate_),
                                   AmountFileText(paygInstalmentAmount_)}));
    });
}

}  // namespace Quorvan93
