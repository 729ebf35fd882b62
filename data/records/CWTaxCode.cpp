/*
 * Holds one withholding code with its purchase value and tax paid, answers the cells from them,
 * works out the tax to expect, and reads and writes the D1 line. The tax is stored negated, so
 * sums here either add the stored figure or go through Withholdings_TaxPaid for the turned one.
 * Code and rate together form the key by which the list knows the record; a change of either drops
 * the kept key and is reported to the list. The W3 and W4 listing and the expected tax of no-ABN
 * codes also depend on the statement, reached through the parent.
 */
#include "data/records/CWTaxCode.h"

#include "data/cells/CellGroups.h"
#include "data/model/CData.h"
#include "data/model/CHeaderWithholdings.h"
#include "data/model/CProduct.h"
#include "data/model/Internal.h"
#include "data/model/RecordLine.h"
#include "data/model/modInternalData.h"
#include "data/records/CWTaxCodes.h"
#include "data/records/RecordRevisions.h"
#include "data/records/RecordSupport.h"
#include "platform/Currency.h"
#include "platform/ErrorBox.h"
#include "platform/LineFile.h"
#include "platform/Regional.h"
#include "tools/clsParser.h"

namespace Quorvan93 {

using platform::Currency;
using records::Money;
using records::NumberText;

void CWTaxCode::code(const std::string& value) {
    code_ = value;
    IdentityChanged();
}

void CWTaxCode::Rate(double value) {
    rate_ = value;
    IdentityChanged();
}

void CWTaxCode::IdentityChanged() const {
    // Dropped before the parent is checked, because a record outside a list must work out its key
    // again too.
    universalCodeKnown_ = false;
    if (parent_ == nullptr) return;
    records::RecordIdentityChanged();
    Internal::IdentityChanged(*parent_);
}

CData& CWTaxCode::Statement() const { return records::StatementOf(parent_); }

std::string CWTaxCode::TaxTypeString() const { return modInternalData::TaxTypeToText(taxType_); }
// Fills the mutable key that CodeKey then answers until IdentityChanged clears the flag. The
// reference is to the member itself, so its text changes when the key is next worked out.
const std::string& CWTaxCode::WorkOutCodeKey() const {
    universalCode_ = records::CodeWithRate(code_, rate_);
    universalCodeKnown_ = true;
    return universalCode_;
}

double CWTaxCode::Value(const std::string& cell) const {
    double amount = 0;
    platform::Guarded("CWTaxCode:Value", [&] {
        const bool voluntary = taxType_ == enTT_VoluntaryWithholdings;
        // With a purchase value of 1000 and tax of 200, a voluntary code answers 1000 here and 200
        // at the withheld cells; a no-ABN code answers 0 at W1.
        if (cell == "W1" && voluntary) amount = purchaseValue_;
        if (kWithheldAmountCells.Has(cell) && (voluntary || taxType_ == enTT_NoAbnWithholdings))
            amount = Withholdings_TaxPaid();
    });
    return amount;
}

// The stored tax is negative for tax withheld: 1000 purchased and 200 withheld give 1000 + -200 =
// 800.
double CWTaxCode::TaxInclusive() const { return purchaseValue_ + storedTaxPaid_; }

Currency CWTaxCode::ExpectedTax(const std::string&) const { return Money(CalcExpectedTax()); }

// With a rate of -20 and 800 from TaxInclusive, the divisor is 0.8 and the contained tax 800 -
// 1000 = -200, so the negated answer is 200.
double CWTaxCode::CalcExpectedTax() const {
    const double divisor = rate_ / 100 + 1;
    // A rate of -100 makes the divisor zero; the throw keeps an infinite or undefined figure out
    // of the rounding.
    if (divisor == 0) throw platform::Error(platform::kErrDivisionByZero);
    auto contained = [divisor](double inclusive) {
        // Rounding to cents comes before any rounding to dollars, and the order matters: 3.496
        // becomes 3.50 and then 4, where a single step would give 3.
        return platform::RoundHalfAwayToCents(inclusive - inclusive / divisor);
    };
    const double inclusive = TaxInclusive();
    if (taxType_ == enTT_VoluntaryWithholdings)
        return -platform::RoundHalfEvenToWholeDollars(contained(inclusive));
    if (taxType_ == enTT_NoAbnWithholdings) {
        // Under cash the cents stay: at a rate of -46.5, 535.90 gives 465.78.
        if (Statement().Header_Withholdings()->AccountingMethod() == enAMCash)
            return -contained(inclusive);
        // Under accruals the tax is worked out on the whole dollars of the amount.
        const double dollars = platform::CutToWholeDollars(inclusive);
        // The same 535.90 is first cut to 535, and 535 - 535 / 0.535 = -465 gives 465.
        return -platform::RoundHalfEvenToWholeDollars(contained(dollars));
    }
    // No other kind of code enters the list; the contained tax is kept to the cent.
    return -contained(inclusive);
}

std::string CWTaxCode::LinkedAccount(const std::string& cell) const {
    // Only the paid link is answered; the collected link plays no part at any cell.
    return kWithheldAmountCells.Has(cell) ? linkPaid_ : "";
}

void CWTaxCode::Copy(const CWTaxCode& Source) {
    // This setter and Rate each drop the key and report the change, so a copy into a listed record
    // reports twice.
    code(Source.code());
    Description(Source.Description());
    LinkCollected(Source.LinkCollected());
    LinkPaid(Source.LinkPaid());
    Rate(Source.Rate());
    TaxType(Source.TaxType());
    Withholdings_PurchaseValue(Source.Withholdings_PurchaseValue());
    // Getter and setter both turn the sign, so the stored figure arrives unchanged: -200 is read
    // as 200 and stored as -200.
    Withholdings_TaxPaid(Source.Withholdings_TaxPaid());
}

bool CWTaxCode::IsListed(const std::string& cell) const {
    const bool voluntary = taxType_ == enTT_VoluntaryWithholdings;
    const bool noAbn = taxType_ == enTT_NoAbnWithholdings;
    if (cell == "W1" || cell == "W2") return voluntary;
    if (cell == "W3" || cell == "W4") {
        // The statement is asked for at W3 and W4 only. In the entry-level edition a no-ABN code
        // is listed at none of the four cells, so the list does not keep it.
        const bool entryLevel = Statement().Product()->ProductID() == enPMarbellow;
        return entryLevel ? voluntary : noAbn;
    }
    return false;
}

bool CWTaxCode::IsListedEx(bool bolOR, const std::vector<std::string>& strCells) const {
    return IsListedOver(*this, bolOR, strCells);
}

Currency CWTaxCode::Amount(const std::string& strCell) const { return Money(Value(strCell)); }

Currency CWTaxCode::IncAmount(const std::string&) const {
    // Adds the tax as a positive figure: 1000 and 200 give 1200 here, while TaxInclusive gives
    // 800.
    return Money(purchaseValue_ + Withholdings_TaxPaid());
}

Currency CWTaxCode::ExAmount(const std::string&) const { return Money(purchaseValue_); }
Currency CWTaxCode::TaxAmount(const std::string&) const { return Money(Withholdings_TaxPaid()); }
// Keeps the stored sign, so 200 withheld answers -200.
Currency CWTaxCode::AccountAmount(const std::string&) const { return Money(storedTaxPaid_); }

Currency CWTaxCode::Rounding(const std::string&) const {
    return Money(records::RoundingOf(Withholdings_TaxPaid()));
}

bool CWTaxCode::IsLinkedAccount(const std::string& strCell,
                                const std::string& strAccountNumber) const {
    return LinkedAccount(strCell) == strAccountNumber;
}

platform::Variant CWTaxCode::GSTTaxAmount(const std::string&) const { return std::int16_t{0}; }

platform::Variant CWTaxCode::GSTIncAmount(const std::string& strCell) const {
    // Answers the purchase value without the tax, unlike IncAmount.
    return ExAmount(strCell);
}

void CWTaxCode::Load(const std::string& line) { Load(SplitFields(line)); }

void CWTaxCode::Load(const Canvora93::clsParser& fields) {
    platform::Guarded("CWTaxCode:Load", [&] {
        code_ = fields.FieldView(2);
        description_ = fields.FieldView(3);
        taxType_ = modInternalData::TaxTypeFromText(fields.FieldView(4));
        linkCollected_ = fields.FieldView(5);
        linkPaid_ = fields.FieldView(6);
        rate_ = records::RateField(fields, 7);
        purchaseValue_ = records::NumberField(fields, 8);
        // Taken with the sign of the line: -200 there reads as 200 of tax paid.
        storedTaxPaid_ = records::NumberField(fields, 9);
    });
    // Code and rate were set past their setters, so a key worked out earlier would be stale
    // without this call.
    IdentityChanged();
}

void CWTaxCode::Output(platform::LineWriter& file, bool setup) const {
    platform::Guarded("CWTaxCode:Output", [&] {
        const CData* statement = parent_ != nullptr ? parent_->parent() : nullptr;
        if (!records::WritesLine(setup, isNew_, statement, "H3")) return;
        const std::string type = modInternalData::TaxTypeToText(taxType_);
        if (setup) {
            // Keeps code, type and rate in the positions Load reads, 2, 4 and 7, and leaves
            // description, links and amounts blank.
            file.WriteLine(records::JoinFields(
                {"D1", code_, "", type, "", "", NumberText(rate_), "", "", ""}));
        } else {
            file.WriteLine(records::JoinFields(
                {"D1", code_, description_, type, linkCollected_, linkPaid_, NumberText(rate_),
                 NumberText(purchaseValue_), NumberText(storedTaxPaid_)}));
        }
    });
}

}  // namespace Quorvan93
