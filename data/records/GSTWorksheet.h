#pragma once
// The sides of the GST calculation worksheet as the tax codes see them: G1 to G9 are the
// sales side, G10 to G20 the purchases side, and the derived cells are sums and differences of
// the others.

#include <string_view>

namespace Quorvan93::records {

// G1 to G9 (kGSTSalesSideCells).
bool IsSalesSide(std::string_view cell);
// G10 to G20 (kGSTPurchasesSideCells).
bool IsPurchasesSide(std::string_view cell);
// G5, G6, G7, G8, G9, G12, G16, G17, G18, G19 and G20: cells whose amounts no listing gates.
bool IsDerivedCell(std::string_view cell);

}  // namespace Quorvan93::records
