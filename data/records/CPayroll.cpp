/*
 * Answers what one payroll category contributes at cells W1 and W2, and reads and writes its D2
 * line. The answers come from one stored amount and the type: SignedAmount applies the sign rule,
 * IncAmountValue confines it to W1, and the public amounts turn the results into currency or a
 * variant. A new name, set alone or read by Load, is reported to the owning list, which finds its
 * categories by name.
 */
#include "data/records/CPayroll.h"

#include "data/model/CData.h"
#include "data/model/Internal.h"
#include "data/model/RecordLine.h"
#include "data/model/modInternalData.h"
#include "data/records/CPayrolls.h"
#include "data/records/RecordRevisions.h"
#include "data/records/RecordSupport.h"
#include "platform/ErrorBox.h"
#include "platform/LineFile.h"
#include "tools/clsParser.h"

namespace Quorvan93 {

using platform::Currency;
using records::Money;
using records::NumberText;

void CPayroll::CategoryName(const std::string& value) {
    categoryName_ = value;
    IdentityChanged();
}

void CPayroll::IdentityChanged() const {
    // A record without a list has no index to keep right, so it reports nothing.
    if (parent_ == nullptr) return;
    records::RecordIdentityChanged();
    Internal::IdentityChanged(*parent_);
}

double CPayroll::SignedAmount(const std::string& cell) const {
    // A deduction of 200 answers -200 at W1 and 200 at any other cell.
    const bool reduces = payrollType_ == enPT_Deductions || payrollType_ == enPT_Superannuation;
    return cell == "W1" && reduces ? -amount_ : amount_;
}

double CPayroll::IncAmountValue(const std::string& cell) const {
    return cell == "W1" ? SignedAmount(cell) : 0;
}

Currency CPayroll::Amount(const std::string& strCell) const { return Money(SignedAmount(strCell)); }

Currency CPayroll::IncAmount(const std::string& strCell) const {
    return Money(IncAmountValue(strCell));
}

Currency CPayroll::ExAmount(const std::string& strCell) const {
    return Currency::FromText(NumberText(IncAmountValue(strCell)));
}

Currency CPayroll::TaxAmount(const std::string& strCell) const {
    // The type is not looked at here: a wages category answers its amount at W2 too, although
    // IsListed refuses it there.
    return Money(strCell == "W2" ? amount_ : 0);
}

void CPayroll::Copy(const CPayroll& Source) {
    // Takes the stored double, so neither the sign rule nor the conversion to currency touches the
    // copied amount.
    Amount(Source.StoredAmount());
    CategoryName(Source.CategoryName());
    LinkedAccount(Source.LinkedAccount());
    PayrollType(Source.PayrollType());
}

bool CPayroll::IsListed(const std::string& cell) const {
    if (cell == "W1")
        return payrollType_ == enPT_Wages || payrollType_ == enPT_Deductions ||
               payrollType_ == enPT_Superannuation;
    // Deductions are listed at both cells: 200 lowers W1 by 200 and counts as 200 of tax at W2.
    if (cell == "W2") return payrollType_ == enPT_Tax || payrollType_ == enPT_Deductions;
    return false;
}

bool CPayroll::IsListedEx(bool bolOR, const std::vector<std::string>& strCells) const {
    return IsListedOver(*this, bolOR, strCells);
}

Currency CPayroll::ExpectedTax(const std::string& strCell) const { return TaxAmount(strCell); }
// The sign is turned after the rule of W1, so there wages of 200 give -200 and a deduction of 200
// gives 200.
Currency CPayroll::AccountAmount(const std::string& strCell) const { return -Amount(strCell); }

Currency CPayroll::Rounding(const std::string&) const {
    return Money(records::RoundingOf(amount_));
}

std::string CPayroll::LinkedAccount(const std::string&) const { return linkedAccount_; }

bool CPayroll::IsLinkedAccount(const std::string&, const std::string& strAccountNumber) const {
    return strAccountNumber == linkedAccount_;
}

platform::Variant CPayroll::GSTTaxAmount(const std::string& strCell) const {
    return TaxAmount(strCell).ToDouble();
}

// The text form of the amount, as the audit totals add it.
platform::Variant CPayroll::GSTIncAmount(const std::string& strCell) const {
    return NumberText(IncAmountValue(strCell));
}

void CPayroll::Load(const std::string& line) { Load(SplitFields(line)); }

void CPayroll::Load(const Canvora93::clsParser& fields) {
    platform::Guarded(kLoadTag, [&] {
        // The field numbers follow the order Output writes, with D2 as field 1.
        categoryName_ = fields.FieldView(2);
        payrollType_ = modInternalData::PayrollTypeFromText(fields.GetString(3));
        linkedAccount_ = fields.FieldView(4);
        amount_ = records::NumberField(fields, 5);
    });
    // The name was set past its setter, so the change is reported here, once for the whole line.
    IdentityChanged();
}

void CPayroll::Output(platform::LineWriter& file, bool setup) const {
    platform::Guarded("CPayroll:Output", [&] {
        const CData* statement = parent_ != nullptr ? parent_->parent() : nullptr;
        if (!records::WritesLine(setup, isNew_, statement, "H3")) return;
        if (setup) {
            file.WriteLine(records::JoinFields({"D2", categoryName_, "", "", ""}));
        } else {
            // The amount goes out without the sign of W1; a signed one would be negated again
            // after the next Load.
            file.WriteLine(records::JoinFields({"D2", categoryName_,
                                                modInternalData::PayrollTypeToText(payrollType_),
                                                linkedAccount_, NumberText(amount_)}));
        }
    });
}

}  // namespace Quorvan93
