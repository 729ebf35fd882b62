#pragma once
// The GST section header (H2): how GST is reported, worked out and paid.

#include <string>

#include "data/model/Enums.h"

namespace platform {
class LineWriter;
}

namespace Quorvan93 {

class CData;

class CHeaderGST {
public:
    CData* parent() const { return parent_; }
    void SetParent(CData* data) { parent_ = data; }
    void Copy(const CHeaderGST& Source);
    // Library-internal: the record's line of the data, backup and setup files.
    void Load(const std::string& line);
    void Output(platform::LineWriter& file) const;

    enumReportingPeriod ReportingPeriod() const { return reportingPeriod_; }
    enumAccountingMethod AccountingMethod() const { return accountingMethod_; }
    enumCalcMethod CalculationMethod() const { return calculationMethod_; }
    bool SimplifiedAccounting() const { return simplifiedAccounting_; }
    double SalesPercentage() const { return salesPercentage_; }
    double PurchasesPercentage() const { return purchasesPercentage_; }
    // 1, 2 or 3; 3 is the GST instalment option.
    int GSTOption() const { return gstOption_; }
    double GSTInstalmentAmount() const { return gstInstalmentAmount_; }
    bool FuelTaxCreditClaimed() const { return fuelTaxCreditClaimed_; }

    // Whether the section is on the statement; set only when a data file is accepted.
    bool IsUsed() const { return isUsed_; }
    void IsUsed(bool value) { isUsed_ = value; }

private:
    CData* parent_ = nullptr;
    enumReportingPeriod reportingPeriod_ = enRPNever;
    enumAccountingMethod accountingMethod_ = enAMCash;
    enumCalcMethod calculationMethod_ = enCMCalculationSheet;
    bool simplifiedAccounting_ = false;
    double salesPercentage_ = 0;
    double purchasesPercentage_ = 0;
    int gstOption_ = 1;
    double gstInstalmentAmount_ = 0;
    bool fuelTaxCreditClaimed_ = false;
    bool isUsed_ = false;
};

}  // namespace Quorvan93
