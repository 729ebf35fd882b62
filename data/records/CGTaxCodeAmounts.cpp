// What a GST tax code gives each cell of the GST worksheet and the wine and luxury car cells:
// the amount, its tax, the tax-inclusive, tax and tax-exclusive parts, and the tax expected
// from the amount and the rate.
#include "data/cells/CellGroups.h"
#include "data/model/CData.h"
#include "data/model/CHeaderGST.h"
#include "data/records/CGTaxCode.h"
#include "data/records/CGTaxCodes.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "data/records/GSTWorksheet.h"
#include "data/records/RecordSupport.h"
#include "platform/Assert.h"
#include "platform/ErrorBox.h"

namespace Quorvan93 {

using platform::Currency;
using records::IsDerivedCell;
using records::IsPurchasesSide;
using records::IsSalesSide;
using records::Money;

namespace {

// What the larger of the amount and 0 is (0 for a NaN, as comparing gives no larger one).
double PositivePart(double amount) { return amount > 0 ? amount : 0.0; }

// The cells as the amounts and taxes group them: each side's amounts that are no total, and the
// totals whose tax is the sum of their terms' (G12 is added apart, G7 and G18 carry none).
constexpr CellSet kSalesAmountCells = kGSTSalesSideCells.Without(kTotalCells);
constexpr CellSet kPurchasesAmountCells = kGSTPurchasesSideCells.Without(kTotalCells);
constexpr CellSet kSummedTaxCells = {"G5", "G6", "G8", "G9", "G16", "G17", "G19", "G20"};

}  // namespace

CData& CGTaxCode::Statement() const { return records::StatementOf(parent_); }

bool CGTaxCode::IsWithholding() const {
    return line_->TaxType == enTT_VoluntaryWithholdings || line_->TaxType == enTT_NoAbnWithholdings;
}

double CGTaxCode::ByKind(double base, double purchases, double sales) const {
    if (IsBase()) return base;
    if (IsPurchases()) return purchases;
    return IsSales() ? sales : 0;
}

// Asked only at the cells of the listing's and the amounts' own groups, each a linkable cell of
// every statement: a cell without its list is a fault of the program. A record outside a list,
// whose statement cannot be asked, is an error of its own (Statement).
bool CGTaxCode::IsLinkedAt(const std::string& cell, const std::string& universalCode) const {
    const auto list = Statement().Links()->Item(cell);
    QUORVAN_ASSERT(list != nullptr, platform::kErrObjectRequired);
    return list->Exists(universalCode, "D0");
}

// Every cell of the set is asked, not only those up to the first link: a cell without a list
// fails the question whatever the others answer.
bool CGTaxCode::IsLinkedAtAny(const CellSet& cells, const std::string& universalCode) const {
    bool linked = false;
    for (std::size_t i = 0; i < kCellCount; ++i)
        if (cells.Has(static_cast<CellId>(i)))
            linked = IsLinkedAt(std::string(kCellNames[i]), universalCode) || linked;
    return linked;
}

bool CGTaxCode::IsSimplifiedRate(const std::string& cell) const {
    return Statement().Header_GST()->SimplifiedAccounting() &&
           kSimplifiedAccountingCells.Has(cell) && line_->Rate > 0 && line_->Rate < 10;
}

double CGTaxCode::SimplifiedPercentage(const std::string& cell) const {
    if (!IsSimplifiedRate(cell)) return 1;
    return Statement().Header_GST()->SimplifiedAccountingPercentage(cell) / 100;
}

double CGTaxCode::Value(const std::string& cell) const {
    double amount = 0;
    platform::Guarded("CGTaxCode:Value", [&] {
        amount = RawValue(cell);
        if (amount < 0 && IsSelectedAsPositive(cell)) amount = 0;
        amount *= SimplifiedPercentage(cell);
        if (!IsDerivedCell(cell) && !IsListed(cell)) amount = 0;
    });
    return amount;
}

double CGTaxCode::RawValue(const std::string& cell) const {
    const double S = line_->SaleValue, P = line_->PurchaseValue;
    const double C = line_->TaxCollected, T = line_->TaxPaid, R = line_->Rate;
    const enumTaxType type = line_->TaxType;
    if (kSalesAmountCells.Has(cell)) {
        if (type == enTT_GST) return ByKind(S, PositivePart(-P), 0);
        if (type == enTT_SalesTax) return ByKind(C, PositivePart(-T), 0);
        if (IsWithholding()) return ByKind(S - C, PositivePart(-(P - T)), 0);
        return 0;
    }
    if (kPurchasesAmountCells.Has(cell)) {
        // Private and non-deductible purchases take the tax of these codes as the amount.
        const double taxFactor = cell == "G15" ? 11 : 1;
        if (type == enTT_GST) return ByKind(P, 0, PositivePart(-S));
        if (type == enTT_SalesTax) return ByKind(T * taxFactor, 0, PositivePart(-C) * taxFactor);
        if (type == enTT_InputTaxed)
            return ByKind(R == 0 || R == 10 ? P : T * taxFactor, 0, PositivePart(-S));
        if (IsWithholding()) return ByKind(P - T, 0, PositivePart(-(S - C)));
        return 0;
    }
    if (cell == "G9" || cell == "G20") return TaxValue(cell);
    if (cell == "1C" && type == enTT_SalesTax) return ByKind(C, PositivePart(-T), 0);
    if (cell == "1D" && type == enTT_GST) return ByKind(T, 0, PositivePart(-C));
    if (cell == "1E" && type == enTT_LuxuryCarTax) return ByKind(C, PositivePart(-T), 0);
    return 0;
}

Currency CGTaxCode::TaxAmount(const std::string& cell) const { return Money(TaxValue(cell)); }

double CGTaxCode::TaxValue(const std::string& cell) const {
    double tax = RawTax(cell);
    if (tax < 0 && IsSelectedAsPositive(cell)) tax = 0;
    tax *= SimplifiedPercentage(cell);
    if (IsSimplifiedRate(cell)) tax = 0;
    if (!IsDerivedCell(cell) && !IsListed(cell)) tax = 0;
    return tax;
}

double CGTaxCode::RawTax(const std::string& cell) const {
    if (kGSTCodeCells.Has(cell)) return IsLinkedAt(cell, UniversalCode()) ? CellTax(cell) : 0;
    auto T = [this](const char* other) { return TaxValue(other); };
    if (cell == "G12") return T("G10") + T("G11");
    if (!kSummedTaxCells.Has(cell)) return 0;
    // Derived from the accounts, only GST codes carry their tax into the sums.
    if (Statement().Header_GST()->CalculationMethod() == enCMDerived && line_->TaxType != enTT_GST)
        return 0;
    if (cell == "G5") return T("G2") + T("G3") + T("G4");
    if (cell == "G6") return T("G1") - T("G5");
    if (cell == "G8") return T("G6") + T("G7");
    if (cell == "G9") return T("G8");
    if (cell == "G16") return T("G13") + T("G14") + T("G15");
    if (cell == "G17") return T("G12") - T("G16");
    if (cell == "G19") return T("G17") + T("G18");
    return T("G19");  // G20
}

double CGTaxCode::CellTax(const std::string& cell) const {
    const double C = line_->TaxCollected, T = line_->TaxPaid;
    const bool carriesTax = line_->TaxType != enTT_SalesTax && !IsWithholding();
    if (IsSalesSide(cell)) return IsBase() ? (carriesTax ? C : 0) : -T;
    if (IsPurchasesSide(cell)) return IsBase() ? (carriesTax ? T : 0) : (carriesTax ? -C : 0);
    if (cell == "1C" || cell == "1E") return C;
    if (cell == "1D") return IsBase() ? T : -C;
    return 0;
}

CGTaxCode::Parts CGTaxCode::PartsAt(const std::string& cell) const {
    const double S = line_->SaleValue, P = line_->PurchaseValue;
    const double C = line_->TaxCollected, T = line_->TaxPaid;
    if (IsBase()) {
        if (IsSalesSide(cell) || cell == "1C" || cell == "1E") return {S, C, S - C};
        if (IsPurchasesSide(cell) || cell == "1D") return {P, T, P - T};
        return {0, 0, 0};
    }
    if (IsPurchases()) return {-P, -T, -(P - T)};
    if (IsSales()) return {-S, -C, -(S - C)};
    return {0, 0, 0};
}

double CGTaxCode::TaxInclusive(const std::string& cell) const {
    double amount = PartsAt(cell).inclusive;
    if (IsBase() && IsSelectedAsPositive(cell)) amount = 0;
    return amount * SimplifiedPercentage(cell);
}

double CGTaxCode::Tax(const std::string& cell) const {
    return PartsAt(cell).tax * SimplifiedPercentage(cell);
}

double CGTaxCode::TaxExclusive(const std::string& cell) const {
    return PartsAt(cell).exclusive * SimplifiedPercentage(cell);
}

Currency CGTaxCode::ExpectedTax(const std::string& cell) const {
    return Money(ExpectedTaxValue(cell));
}

double CGTaxCode::ExpectedTaxValue(const std::string& cell) const {
    double expected = RawExpectedTax(cell);
    if (TaxValue(cell) <= 0 && IsSelectedAsPositive(cell)) expected = 0;
    if (!IsDerivedCell(cell) && !IsListed(cell)) expected = 0;
    if (line_->TaxType != enTT_GST) expected = 0;
    return expected;
}

double CGTaxCode::RawExpectedTax(const std::string& cell) const {
    if (kGSTWorksheetLinkCells.Has(cell))
        return IsListed(cell) && IsLinkedAt(cell, UniversalCode()) ? CalcExpectedTax(cell) : 0;
    if (kWETAndLCTCells.Has(cell)) return CalcExpectedTax(cell);
    auto E = [this](const char* other) { return ExpectedTaxValue(other); };
    if (cell == "G5") return E("G2") + E("G3") + E("G4");
    if (cell == "G6") return E("G1") - E("G5");
    if (cell == "G8") return E("G6") + E("G7");
    if (cell == "G9") return E("G8");
    if (cell == "G12") return E("G10") + E("G11");
    if (cell == "G16") return E("G13") + E("G14") + E("G15");
    if (cell == "G17") return E("G12") - E("G16");
    if (cell == "G19") return E("G17") + E("G18");
    if (cell == "G20") return E("G19");
    return 0;
}

// The tax contained in the tax-inclusive amount at the record's rate, to the cent.
double CGTaxCode::CalcExpectedTax(const std::string& cell) const {
    const double inclusive = TaxInclusive(cell);
    const double divisor = line_->Rate / 100 + 1;
    if (divisor == 0) throw platform::Error(platform::kErrDivisionByZero);
    if (IsSimplifiedRate(cell)) return 0;
    return platform::RoundHalfAwayToCents(inclusive - inclusive / divisor);
}

std::string CGTaxCode::LinkedAccount(const std::string& cell) const {
    if (!IsListed(cell)) return "";
    if (kCollectedSideCells.Has(cell)) return IsBase() ? line_->LinkCollected : line_->LinkPaid;
    if (kPaidSideCells.Has(cell)) return IsBase() ? line_->LinkPaid : line_->LinkCollected;
    return "";
}

}  // namespace Quorvan93
