// At which cells a GST tax code may be linked, and how a code and its variants share the two
// sides of the GST worksheet.
#include <optional>

#include "data/cells/CellGroups.h"
#include "data/cells/CellIds.h"
#include "data/model/CData.h"
#include "data/model/CHeaderFBT.h"
#include "data/model/CHeaderGST.h"
#include "data/records/CGTaxCode.h"
#include "data/records/CGTaxCodes.h"
#include "data/records/GSTWorksheet.h"
#include "data/records/RecordSupport.h"
#include "platform/ErrorBox.h"

namespace Quorvan93 {

using records::IsPurchasesSide;
using records::IsSalesSide;

namespace {

constexpr double kWineRate = 12.9;

// The cells as the listing rules group them: where a withholding code belongs, and each side's
// linkable cells with its GST total.
constexpr CellSet kWithholdingCells = {"G1", "G3", "G10", "G11", "G14"};
constexpr CellSet kSalesListingCells = kGSTSalesCells.With({"G9"});
constexpr CellSet kPurchasesListingCells = kGSTPurchaseCells.With({"G20"});

}  // namespace

bool CGTaxCode::IsFBTReported() const {
    return Statement().Header_FBT()->ReportingPeriod() != enRPNever;
}

bool CGTaxCode::IsListed(const std::string& cell) const {
    return CellRule(cell) && SideRule(cell) && IsListedAsPositive(cell);
}

// The cells at which a code of its tax type and rate belongs. Asked by the cell's id (empty
// for a name that is no cell, which no rule takes): it is asked for every link of a list.
bool CGTaxCode::CellRule(const std::string& cell) const {
    using enum CellId;
    const std::optional<CellId> id = CellIdOf(cell);
    const double R = line_->Rate;
    const bool zeroOrTen = R == 0 || R == 10;
    const bool belowTen = R > 0 && R < 10;
    switch (line_->TaxType) {
        case enTT_GST:
            if (id == G1) return R >= 0;
            if (id == G2 || id == G4) return R == 0;
            if (id && kSimplifiedAccountingCells.Has(*id))
                return Statement().Header_GST()->SimplifiedAccounting() ? R >= 0 && R < 10 : R == 0;
            if (id == G10 || id == G11) return R <= kWineRate;
            if (id == G15) return zeroOrTen;
            if (id == Box1D) return R > kWineRate && IsFBTReported();
            return false;
        case enTT_SalesTax:
            if (id == G1) return IsFBTReported();
            if (id == G10 || id == G11) return true;
            if (id == G15) return belowTen;
            if (id == Box1C) return R > kWineRate && IsFBTReported();
            return false;
        case enTT_InputTaxed:
            if (id == G10 || id == G11) return R <= 10;
            if (id == G13 || id == G14) return zeroOrTen;
            if (id == G15) return belowTen;
            return false;
        case enTT_VoluntaryWithholdings:
        case enTT_NoAbnWithholdings:
            return kWithholdingCells.Has(cell);
        case enTT_LuxuryCarTax:
            return id == Box1E && IsFBTReported();
        default:
            return false;
    }
}

// A base record sits on both sides; a variant only on the side it is offered to, when its
// value there is negative or it is already linked at the cell.
bool CGTaxCode::SideRule(const std::string& cell) const {
    if (kCollectedSideCells.Has(cell)) {
        if (IsBase()) return true;
        return IsPurchases() && (line_->PurchaseValue < 0 || IsLinkedAt(cell, UniversalCode()));
    }
    if (kPaidSideCells.Has(cell)) {
        if (IsBase()) return true;
        return IsSales() && (line_->SaleValue < 0 || IsLinkedAt(cell, UniversalCode()));
    }
    return false;
}

const CGTaxCode& CGTaxCode::BaseRecord() const {
    const auto base = parent_ != nullptr ? parent_->Item(parent_->Find(BaseCode())) : nullptr;
    if (!base) throw platform::Error(platform::kErrObjectRequired);
    return *base;
}

bool CGTaxCode::IsListedAsPositive(const std::string& cell) const {
    if (IsBase()) return true;
    if (IsSalesSide(cell)) return BaseRecord().IsListedEx(true, kGSTPurchasesSideCells.Names());
    if (IsPurchasesSide(cell)) return BaseRecord().IsListedEx(true, kGSTSalesSideCells.Names());
    return cell == "1D";
}

bool CGTaxCode::IsSelectedAsPositive(const std::string& cell) const {
    const double S = line_->SaleValue, P = line_->PurchaseValue;
    const double C = line_->TaxCollected, T = line_->TaxPaid;
    const bool salesCell = kSalesListingCells.Has(cell);
    const bool purchasesCell = kPurchasesListingCells.Has(cell);
    // The answer is False whenever the statement or the links cannot be asked.
    return platform::Guarded(platform::kQuietly, false, [&] {
        if (IsBase()) {
            if (salesCell)
                return IsLinkedAtAny(kGSTPurchaseCells, UniversalCode() + "(S)") && C + S < 0;
            if (purchasesCell)
                return IsLinkedAtAny(kGSTSalesCells, UniversalCode() + "(P)") && T + P < 0;
        } else if (IsPurchases()) {
            if (salesCell) return IsLinkedAtAny(kGSTPurchaseCells, BaseCode());
            if (purchasesCell) return C + S >= 0;
        } else if (IsSales()) {
            if (salesCell) return T + P >= 0;
            if (purchasesCell) return IsLinkedAtAny(kGSTSalesCells, BaseCode());
        }
        return false;
    });
}

}  // namespace Quorvan93
