#include "data/records/GSTWorksheet.h"

#include "data/cells/CellGroups.h"

namespace Quorvan93::records {

bool IsSalesSide(std::string_view cell) { return kGSTSalesSideCells.Has(cell); }

bool IsPurchasesSide(std::string_view cell) { return kGSTPurchasesSideCells.Has(cell); }

bool IsDerivedCell(std::string_view cell) {
    // The worksheet's cells no tax code is linked at.
    static constexpr CellSet kDerived =
        kGSTSalesSideCells.With(kGSTPurchasesSideCells).Without(kGSTWorksheetLinkCells);
    return kDerived.Has(cell);
}

}  // namespace Quorvan93::records
