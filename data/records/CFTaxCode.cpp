/*
 * Answers the IData questions for a tax code that no cell lists. Value gives 0 at every cell and
 * so does Amount, which is built on it. The figures taken from the stored line come from PartsAt,
 * and TaxInclusive, Tax and TaxExclusive each pick one of its three parts. Reading and writing the
 * line are left to the base record, with a tag naming the operation.
 */
#include "data/records/CFTaxCode.h"

#include "data/model/CData.h"
#include "data/model/modInternalData.h"
#include "data/records/CFTaxCodes.h"
#include "data/records/RecordRevisions.h"
#include "data/records/RecordSupport.h"
#include "platform/ErrorBox.h"
#include "platform/LineFile.h"

namespace Quorvan93 {

using platform::Currency;
using records::Money;

double CFTaxCode::Value(const std::string&) const { return 0; }
Currency CFTaxCode::TaxAmount(const std::string&) const { return {}; }
Currency CFTaxCode::ExpectedTax(const std::string&) const { return {}; }
std::string CFTaxCode::LinkedAccount(const std::string&) const { return ""; }
bool CFTaxCode::IsListed(const std::string&) const { return false; }

bool CFTaxCode::IsListedEx(bool bolOR, const std::vector<std::string>& strCells) const {
    return IsListedOver(*this, bolOR, strCells);
}

// A base record answers by cell: sales figures at 1C and 1E, purchases figures at 1D, zeros
// elsewhere. With SaleValue 110 and TaxCollected 10, cell 1C gives 110 inclusive, 10 tax and 100
// exclusive.
CFTaxCode::Parts CFTaxCode::PartsAt(const std::string& cell) const {
    const double S = line_->SaleValue, P = line_->PurchaseValue;
    const double C = line_->TaxCollected, T = line_->TaxPaid;
    if (extraCode_.empty()) {
        if (cell == "1C" || cell == "1E") return {S, C, S - C};
        if (cell == "1D") return {P, T, P - T};
        return {0, 0, 0};
    }
    // A variant does not look at the cell, so its parts are the same at each one. The sign is
    // turned so that a negative side reads as positive: PurchaseValue -55 with TaxPaid -5 gives
    // 55, 5 and 50.
    if (extraCode_ == "(P)") return {-P, -T, -(P - T)};
    if (extraCode_ == "(S)") return {-S, -C, -(S - C)};
    return {0, 0, 0};
}

double CFTaxCode::TaxInclusive(const std::string& cell) const { return PartsAt(cell).inclusive; }
double CFTaxCode::Tax(const std::string& cell) const { return PartsAt(cell).tax; }
double CFTaxCode::TaxExclusive(const std::string& cell) const { return PartsAt(cell).exclusive; }

// Goes value by value through the accessors, so a value added to the record is copied only once it
// has its own line here.
void CFTaxCode::Copy(const CFTaxCode& Source) {
    code(Source.code());
    Description(Source.Description());
    ExtraCode(Source.ExtraCode());
    PurchaseValue(Source.PurchaseValue());
    SaleValue(Source.SaleValue());
    TaxCollected(Source.TaxCollected());
    TaxPaid(Source.TaxPaid());
    LinkCollected(Source.LinkCollected());
    LinkPaid(Source.LinkPaid());
    Rate(Source.Rate());
    TaxType(Source.TaxType());
}

Currency CFTaxCode::Amount(const std::string& strCell) const { return Money(Value(strCell)); }

Currency CFTaxCode::IncAmount(const std::string& strCell) const {
    return TaxAmount(strCell) + Money(TaxExclusive(strCell));
}

Currency CFTaxCode::ExAmount(const std::string& strCell) const {
    return Money(TaxExclusive(strCell));
}

Currency CFTaxCode::AccountAmount(const std::string& strCell) const { return TaxAmount(strCell); }

Currency CFTaxCode::Rounding(const std::string& strCell) const {
    return Money(records::RoundingOf(TaxAmount(strCell).ToDouble()));
}

bool CFTaxCode::IsLinkedAccount(const std::string& strCell,
                                const std::string& strAccountNumber) const {
    return LinkedAccount(strCell) == strAccountNumber;
}

platform::Variant CFTaxCode::GSTTaxAmount(const std::string& strCell) const {
    // The variant holds a 16-bit integer zero for a code that is not GST and a double otherwise,
    // so a caller that looks at the held type must accept both.
    if (line_->TaxType != enTT_GST) return std::int16_t{0};
    return TaxAmount(strCell).ToDouble();
}

platform::Variant CFTaxCode::GSTIncAmount(const std::string& strCell) const {
    return records::GSTIncAmountOf(*this, line_->TaxType, strCell);
}

void CFTaxCode::Load(const std::string& line) { LoadLine(line, kLoadTag); }
void CFTaxCode::Load(records::TaxCodeLineReading& reading) { LoadLine(reading, kLoadTag); }

void CFTaxCode::Output(platform::LineWriter& file, bool setup) const {
    OutputLine(file, setup, "CFTaxCode:Output");
}

}  // namespace Quorvan93
