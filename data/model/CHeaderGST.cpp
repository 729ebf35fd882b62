/*
 * Holds the GST settings, gives their display wording, and reads and writes them as one H2 line.
 * Load accepts shorter lines as well as the ten fields Output writes, and its answer tells the
 * caller whether the instalment amount could be taken. The simplified accounting percentages are
 * reached by cell name, for G3 and G14.
 */
#include "data/model/CHeaderGST.h"

#include <string>

#include "data/cells/AmountText.h"
#include "data/model/HeaderFigures.h"
#include "data/model/RecordLine.h"
#include "data/model/modInternalData.h"
#include "platform/ErrorBox.h"
#include "platform/LineFile.h"
#include "platform/Regional.h"

namespace Quorvan93 {

void CHeaderGST::Copy(const CHeaderGST& SourceHeader) {
    // The GST option, the instalment amount and the fuel tax credit flag stay this record's own.
    AccountingMethod(SourceHeader.AccountingMethod());
    CalculationMethod(SourceHeader.CalculationMethod());
    PurchasesPercentage(SourceHeader.PurchasesPercentage());
    ReportingPeriod(SourceHeader.ReportingPeriod());
    SalesPercentage(SourceHeader.SalesPercentage());
    SimplifiedAccounting(SourceHeader.SimplifiedAccounting());
    isUsed_ = SourceHeader.isUsed_;
}

// The wording here is for display; the file line uses the separate ToText form, which Load reads
// back.
std::string CHeaderGST::ReportingPeriodString() const {
    return modInternalData::ReportingPeriodDisplay(reportingPeriod_);
}

std::string CHeaderGST::AccountingMethodString() const {
    return modInternalData::AccountingMethodDisplay(accountingMethod_);
}

std::string CHeaderGST::CalculationMethodString() const {
    return modInternalData::CalcMethodDisplay(calculationMethod_);
}

// A cell other than G3 and G14 answers 100, its full amount, whatever the header holds.
double CHeaderGST::SimplifiedAccountingPercentage(const std::string& cell) const {
    if (cell == "G3") return salesPercentage_;
    if (cell == "G14") return purchasesPercentage_;
    return 100;
}

// Another cell name is ignored without an error: storing 40 for "G10" changes nothing, and reading
// it back still gives 100.
void CHeaderGST::SimplifiedAccountingPercentage(const std::string& cell, double value) {
    if (cell == "G3") salesPercentage_ = value;
    if (cell == "G14") purchasesPercentage_ = value;
}

bool CHeaderGST::Load(const std::string& line) {
    // Stays true for a line that ends before the instalment amount, since a missing amount is not
    // a refused one.
    bool taken = true;
    platform::Guarded("CHeaderGST:Load", [&] {
        const auto fields = SplitFields(line);
        reportingPeriod_ = modInternalData::ReportingPeriodFromText(fields.GetString(2));
        accountingMethod_ = modInternalData::AccountingMethodFromText(fields.GetString(3));
        calculationMethod_ = modInternalData::CalcMethodFromText(fields.GetString(4));
        simplifiedAccounting_ = platform::TextToBool(fields.GetString(5));
        salesPercentage_ = platform::Val(fields.GetString(6));
        purchasesPercentage_ = platform::Val(fields.GetString(7));
        // Older files end after the percentages, or after the instalment amount.
        const std::int32_t count = fields.GetCount();
        // The count includes the "H2" field, so field 9 exists only from a count of 9. The option
        // and the amount are taken together: a line of 7 fields leaves both as they were.
        if (count >= 9) {
            gstOption_ = platform::ToLong(fields.GetNumber(8));
            const auto amount = HeaderAmountOf(fields.FieldView(9));
            gstInstalmentAmount_ = amount.value_or(platform::Currency());
            taken = amount.has_value();
        }
        // A line without field 10 sets the flag to false, rather than leaving an earlier value as
        // the option and amount above do.
        fuelTaxCreditClaimed_ = count >= 10 && platform::TextToBool(fields.GetString(10));
        // This must follow the reads above, because it overrides them: a derived line with
        // simplified accounting on and percentages of 40 and 60 loads as off, 0 and 0.
        if (calculationMethod_ == enCMDerived) {
            simplifiedAccounting_ = false;
            salesPercentage_ = 0;
            purchasesPercentage_ = 0;
        }
    });
    return taken;
}

void CHeaderGST::Output(platform::LineWriter& file) const {
    platform::Guarded("CHeaderGST:Output", [&] {
        // The order must match the field numbers in Load, from the period in field 2 to the fuel
        // tax credit flag in field 10. All ten are written each time, so a line from here carries
        // the option, amount and flag that a shorter one lacks.
        file.WriteLine(JoinFields(
            {"H2", modInternalData::ReportingPeriodToText(reportingPeriod_),
             modInternalData::AccountingMethodToText(accountingMethod_),
             modInternalData::CalcMethodToText(calculationMethod_),
             platform::BoolToText(simplifiedAccounting_), platform::DoubleToText(salesPercentage_),
             platform::DoubleToText(purchasesPercentage_), std::to_string(gstOption_),
             AmountFileText(gstInstalmentAmount_), platform::BoolToText(fuelTaxCreditClaimed_)}));
    });
}

}  // namespace Quorvan93
