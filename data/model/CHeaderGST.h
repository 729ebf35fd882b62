#pragma once
// The GST section header (H2): how GST is reported, worked out and paid.

#include <string>

#include "data/model/Enums.h"

namespace Quorvan93 {

class CData;

class CHeaderGST {
public:
    CData* parent() const { return parent_; }
    void SetParent(CData* data) { parent_ = data; }
    void Copy(const CHeaderGST& Source);

    enumReportingPeriod ReportingPeriod() const { return reportingPeriod_; }
    enumAccountingMethod AccountingMethod() const { return accountingMethod_; }
    enumCalcMethod CalculationMethod() const { return calculationMethod_; }
    void CalculationMethod(enumCalcMethod value) { calculationMethod_ = value; }
    bool SimplifiedAccounting() const { return simplifiedAccounting_; }
    void SimplifiedAccounting(bool value) { simplifiedAccounting_ = value; }
    double SalesPercentage() const { return salesPercentage_; }
    void SalesPercentage(double value) { salesPercentage_ = value; }
    double PurchasesPercentage() const { return purchasesPercentage_; }
    void PurchasesPercentage(double value) { purchasesPercentage_ = value; }
    // The sales percentage at G3, the purchases percentage at G14, 100 at any other cell.
    double SimplifiedAccountingPercentage(const std::string& cell) const {
        return cell == "G3" ? salesPercentage_ : cell == "G14" ? purchasesPercentage_ : 100;
    }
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
