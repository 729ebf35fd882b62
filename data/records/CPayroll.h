#pragma once
// One payroll category of the host: wages, tax withheld, deductions or superannuation, with its
// amount for the period. Its type decides whether it may be linked at W1 or W2 and with which
// sign its amount counts there. Amounts at a cell answer in the currency type of IData.

#include <string>
#include <vector>

#include "data/model/Enums.h"
#include "data/model/IData.h"

namespace platform {
class LineWriter;
}
namespace Canvora93 {
class clsParser;
}

namespace Quorvan93 {

class CPayrolls;

class CPayroll : public IData {
public:
    // The tag of the error box of a failure while the record reads its line.
    static constexpr const char* kLoadTag = "CPayroll:Load";

    std::string Section() const override { return "D2"; }
    const std::string& CategoryName() const { return categoryName_; }
    void CategoryName(const std::string& value);
    // The account the category posts to. (Through IData, LinkedAccount(cell) answers the
    // same account at every cell.)
    const std::string& LinkedAccount() const { return linkedAccount_; }
    void LinkedAccount(const std::string& value) { linkedAccount_ = value; }
    enumPayrollTypes PayrollType() const { return payrollType_; }
    void PayrollType(enumPayrollTypes value) { payrollType_ = value; }
    // The amount with the sign it has at the cell: deductions and superannuation count
    // negatively at W1.
    Currency Amount(const std::string& strCell) const override;
    Currency Amount() const { return Amount(""); }
    void Amount(double value) { amount_ = value; }
    // At W1 the amount with its sign there; 0 at any other cell.
    Currency IncAmount(const std::string& strCell) const override;
    // IncAmount of the cell.
    Currency ExAmount(const std::string& strCell) const override;
    // At W2 the amount, never negated; 0 at any other cell.
    Currency TaxAmount(const std::string& strCell) const override;
    CPayrolls* parent() const { return parent_; }
    bool IsNew() const { return isNew_; }
    void IsNew(bool value) { isNew_ = value; }
    // Copies the amount, name, account and type; never IsNew and never the parent.
    void Copy(const CPayroll& Source);
    bool IsListed(const std::string& cell) const override;
    bool IsListedEx(bool bolOR, const std::vector<std::string>& strCells) const override;

    // IData.
    std::string UniversalCode() const override { return categoryName_; }
    // The universal code without a copy, as the list's index compares it.
    const std::string& CodeKey() const final { return categoryName_; }
    Currency ExpectedTax(const std::string& strCell) const override;
    Currency AccountAmount(const std::string& strCell) const override;
    Currency Rounding(const std::string& strCell) const override;
    bool IsLinkedAccount(const std::string& strCell,
                         const std::string& strAccountNumber) const override;
    platform::Variant GSTTaxAmount(const std::string& strCell) const override;
    platform::Variant GSTIncAmount(const std::string& strCell) const override;

private:
    // Friend members: inside the library they are reached through Internal
    // (data/model/Internal.h).
    friend struct Internal;
    template <class, class>
    friend class RecordList;
    void SetParent(CPayrolls* list) { parent_ = list; }
    void Load(const std::string& line);
    void Load(const Canvora93::clsParser& fields);
    void Output(platform::LineWriter& file, bool setup) const;
    // The stored amount, without the sign rule of W1; merged by the list's Add.
    double StoredAmount() const { return amount_; }

private:
    // Reached through IData only: on a CPayroll, LinkedAccount with a text sets the account.
    std::string LinkedAccount(const std::string& strCell) const override;

    double SignedAmount(const std::string& cell) const;
    double IncAmountValue(const std::string& cell) const;
    void IdentityChanged() const;

    std::string categoryName_;
    enumPayrollTypes payrollType_ = enPT_Wages;
    std::string linkedAccount_;
    double amount_ = 0;
    bool isNew_ = false;
    CPayrolls* parent_ = nullptr;
};

}  // namespace Quorvan93
