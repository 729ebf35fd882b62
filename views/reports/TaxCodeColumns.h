#pragma once
// The left-hand columns of a tax code row, as the exception and audit reports list them: the
// code, the description and the rate.

#include <string>

namespace Canvora93 {
class clsCanvas;
}

namespace Panora93 {

// Where the columns stand, in cm on the normal page.
struct TaxCodeColumns {
    float code;         // left edge
    float description;  // left edge
    float rate;         // right edge
};

// The three columns at the canvas's writing position, in its font. A description too long for
// the room before the rate is shortened, as names before their amounts are: nothing of it lies
// under the rate or the amounts.
void PrintTaxCodeColumns(Canvora93::clsCanvas& canvas, const TaxCodeColumns& columns,
                         const std::string& code, const std::string& description, double rate);

}  // namespace Panora93
