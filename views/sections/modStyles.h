#pragma once
// The two colour schemes of the statement forms, as each form type's row names its scheme
// (data/model/FormTypes.h): red for the instalment forms, purple for the others.

#include "data/model/Enums.h"
#include "views/contracts/IColorable.h"

namespace Panora93 {

struct StyleColors {
    std::int32_t BackColor;
    std::int32_t ForeColor;
    std::int32_t SecondColor;
};

// The scheme of a form type; none for a value without a form type's row (such as no style).
const StyleColors* SchemeOf(Quorvan93::enumStyle30 style);

// Hands the scheme's colours to the target in the order BackColor, ForeColor, SecondColor;
// a value without a form type's row leaves the target as it is.
void ApplyStyleColors(Quorvan93::enumStyle30 style, IColorable& target);

}  // namespace Panora93
