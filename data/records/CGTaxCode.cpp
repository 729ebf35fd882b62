// The GST tax code's stored values, identity, copy, file line and its answers to IData.
#include "data/records/CGTaxCode.h"

#include "data/model/CData.h"
#include "data/model/modInternalData.h"
#include "data/records/CGTaxCodes.h"
#include "data/records/RecordRevisions.h"
#include "data/records/RecordSupport.h"
#include "platform/ErrorBox.h"
#include "platform/LineFile.h"
#include "platform/Regional.h"

namespace Quorvan93 {

using platform::Currency;
using records::Money;

// Each stored value passes through its own getter and setter; a new one must be added here or the
// copy will silently keep its old value.
void CGTaxCode::Copy(const CGTaxCode& Source) {
    code(Source.code());
    Description(Source.Description());
    ExtraCode(Source.ExtraCode());
    GST_PurchaseValue(Source.GST_PurchaseValue());
    GST_SaleValue(Source.GST_SaleValue());
    GST_TaxCollected(Source.GST_TaxCollected());
    GST_TaxPaid(Source.GST_TaxPaid());
    LinkCollected(Source.LinkCollected());
    LinkPaid(Source.LinkPaid());
    Rate(Source.Rate());
    TaxType(Source.TaxType());
}

bool CGTaxCode::IsWEG() const {
    // The rate is compared exactly, so 12.9 must be stored as that very double; a rate of 12.95 or
    // a computed near miss fails. The code matches in any letter case, and variants are ruled out
    // by IsBase.
    return line_->Rate == 12.9 && platform::UpperCase(line_->code) == "WEG" && IsBase() &&
           line_->TaxType == enTT_GST;
}

bool CGTaxCode::IsWET() const {
    return line_->Rate == 29 && platform::UpperCase(line_->code) == "WET" && IsBase() &&
           line_->TaxType == enTT_SalesTax;
}

bool CGTaxCode::IsListedEx(bool bolOR, const std::vector<std::string>& strCells) const {
    return IsListedOver(*this, bolOR, strCells);
}

Currency CGTaxCode::Amount(const std::string& strCell) const { return Money(Value(strCell)); }

Currency CGTaxCode::IncAmount(const std::string& strCell) const {
    // The sum is formed in doubles and turned into currency once: a tax of 10 and an exclusive
    // part of 100 give 110. TaxValue depends on the listing at the cell, while TaxExclusive does
    // not.
    return Money(TaxValue(strCell) + TaxExclusive(strCell));
}

Currency CGTaxCode::ExAmount(const std::string& strCell) const {
    // Unlike Amount, this does not ask whether the record is listed at the cell.
    return Money(TaxExclusive(strCell));
}

Currency CGTaxCode::AccountAmount(const std::string& strCell) const { return TaxAmount(strCell); }

Currency CGTaxCode::Rounding(const std::string& strCell) const {
    // Starts from the double TaxValue and not from TaxAmount, so the tax has not yet been
    // converted to currency when its rounding is worked out.
    return Money(records::RoundingOf(TaxValue(strCell)));
}

bool CGTaxCode::IsLinkedAccount(const std::string& strCell,
                                const std::string& strAccountNumber) const {
    return LinkedAccount(strCell) == strAccountNumber;
}

platform::Variant CGTaxCode::GSTTaxAmount(const std::string& strCell) const {
    // Other tax types give an integer zero even where TaxValue would not be 0; a GST code gives
    // the unconverted double.
    if (line_->TaxType != enTT_GST) return std::int16_t{0};
    return TaxValue(strCell);
}

platform::Variant CGTaxCode::GSTIncAmount(const std::string& strCell) const {
    return records::GSTIncAmountOf(*this, line_->TaxType, strCell);
}

// Both forms pass the same tag, so a failure is reported alike whether the line comes as text or
// as a reading.
void CGTaxCode::Load(const std::string& line) { LoadLine(line, kLoadTag); }
void CGTaxCode::Load(records::TaxCodeLineReading& reading) { LoadLine(reading, kLoadTag); }

void CGTaxCode::Output(platform::LineWriter& file, bool setup) const {
    OutputLine(file, setup, "CGTaxCode:Output");
}

}  // namespace Quorvan93
