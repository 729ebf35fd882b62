#pragma once
// The two colour schemes of the statement forms: red for the instalment forms B, I, J and N,
// purple for every other form type.

#include "data/model/Enums.h"
#include "views/contracts/IColorable.h"

namespace Panora93 {

struct StyleColors {
    std::int32_t BackColor;
    std::int32_t ForeColor;
    std::int32_t SecondColor;
};

// The scheme of a form type; none for a value outside A to Z (such as no style).
const StyleColors* SchemeOf(Quorvan93::enumStyle30 style);

// Hands the scheme's colours to the target in the order BackColor, ForeColor, SecondColor;
// a form type outside A to Z leaves the target as it is.
void ApplyStyleColors(Quorvan93::enumStyle30 style, IColorable& target);

}  // namespace Panora93
