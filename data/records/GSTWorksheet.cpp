#include "data/records/GSTWorksheet.h"

#include "data/cells/CellGroups.h"

namespace Quorvan93::records {

bool IsSalesSide(std::string_view cell) { return kGSTSalesSideCells.Has(cell); }

bool IsPurchasesSide(std::string_view cell) { return kGSTPurchasesSideCells.Has(cell); }

bool IsDerivedCell(std::string_view cell) {
    static constexpr CellSet kDerived = {"G5",  "G6",  "G7",  "G8",  "G9", "G12",
                                         "G16", "G17", "G18", "G19", "G20"};
    return kDerived.Has(cell);
}

}  // namespace Quorvan93::records
