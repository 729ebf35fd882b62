#include "data/records/GSTWorksheet.h"

#include "data/cells/CellGroups.h"

namespace Quorvan93::records {

namespace {

// The number of a worksheet cell ("G14" gives 14); 0 for any other cell.
int WorksheetNumber(std::string_view cell) {
    if (cell.size() < 2 || cell.size() > 3 || cell[0] != 'G') return 0;
    int number = 0;
    for (char c : cell.substr(1)) {
        if (c < '0' || c > '9') return 0;
        number = number * 10 + (c - '0');
    }
    return cell[1] == '0' ? 0 : number;
}

}  // namespace

bool IsSalesSide(std::string_view cell) {
    const int number = WorksheetNumber(cell);
    return number >= 1 && number <= 9;
}

bool IsPurchasesSide(std::string_view cell) {
    const int number = WorksheetNumber(cell);
    return number >= 10 && number <= 20;
}

bool IsDerivedCell(std::string_view cell) {
    static constexpr CellSet kDerived = {"G5",  "G6",  "G7",  "G8",  "G9", "G12",
                                         "G16", "G17", "G18", "G19", "G20"};
    return kDerived.Has(cell);
}

}  // namespace Quorvan93::records
