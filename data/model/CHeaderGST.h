#pragma once
// The GST section header (H2): how often GST is reported, cash or accruals, whether the amounts
// come from the worksheet or the accounts, the simplified accounting percentages, the GST
// option with the instalment amount, and whether fuel tax credits are claimed.

#include <string>

#include "data/model/Enums.h"
#include "platform/Currency.h"

namespace platform {
class LineWriter;
}

namespace Quorvan93 {

class CData;

class CHeaderGST {
public:
    std::string Section() const { return "H2"; }
    CData* parent() const { return parent_; }
    void Copy(const CHeaderGST& SourceHeader);

    std::string ReportingPeriodString() const;
    enumReportingPeriod ReportingPeriod() const { return reportingPeriod_; }
    void ReportingPeriod(enumReportingPeriod value) { reportingPeriod_ = value; }
    enumAccountingMethod AccountingMethod() const { return accountingMethod_; }
    void AccountingMethod(enumAccountingMethod value) { accountingMethod_ = value; }
    std::string AccountingMethodString() const;
    std::string CalculationMethodString() const;
    enumCalcMethod CalculationMethod() const { return calculationMethod_; }
    void CalculationMethod(enumCalcMethod value) { calculationMethod_ = value; }
    bool SimplifiedAccounting() const { return simplifiedAccounting_; }
    void SimplifiedAccounting(bool value) { simplifiedAccounting_ = value; }
    double SalesPercentage() const { return salesPercentage_; }
    void SalesPercentage(double value) { salesPercentage_ = value; }
    double PurchasesPercentage() const { return purchasesPercentage_; }
    void PurchasesPercentage(double value) { purchasesPercentage_ = value; }
    // 1, 2 or 3; 3 is the GST instalment option.
    int GSTOption() const { return gstOption_; }
    void GSTOption(int value) { gstOption_ = value; }
    platform::Currency GSTInstalmentAmount() const { return gstInstalmentAmount_; }
    void GSTInstalmentAmount(platform::Currency value) { gstInstalmentAmount_ = value; }
    bool FuelTaxCreditClaimed() const { return fuelTaxCreditClaimed_; }
    void FuelTaxCreditClaimed(bool value) { fuelTaxCreditClaimed_ = value; }
    // The simplified accounting percentage of a cell: sales at G3, purchases at G14, 100 at
    // any other cell (whose setting changes nothing).
    double SimplifiedAccountingPercentage(const std::string& cell) const;
    void SimplifiedAccountingPercentage(const std::string& cell, double value);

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
    enumReportingPeriod reportingPeriod_ = enRPNever;
    enumAccountingMethod accountingMethod_ = enAMCash;
    enumCalcMethod calculationMethod_ = enCMCalculationSheet;
    bool simplifiedAccounting_ = false;
    double salesPercentage_ = 0;
    double purchasesPercentage_ = 0;
    int gstOption_ = 0;
    platform::Currency gstInstalmentAmount_;
    bool fuelTaxCreditClaimed_ = false;
    bool isUsed_ = false;
};

}  // namespace Quorvan93
