#pragma once
// The answer to the payment or refund question, on screen and on paper alike. Which two totals
// a form type compares is the statement's own rule (Quorvan93::NetAmountCells).

#include "data/cells/CValue.h"

namespace Panora93 {

// Whether the first cell's amount is more than the second's, both taken as whole dollars
// (halves to even; a cell holding no amount counts 0). Compared as amounts, so that totals
// beyond two thousand million dollars answer right.
bool FirstIsMore(const Quorvan93::CValue& first, const Quorvan93::CValue& second);

}  // namespace Panora93
