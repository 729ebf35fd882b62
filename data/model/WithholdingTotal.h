#pragma once
// Where a form carries its PAYG withholding total, on the screen, on paper, in its captions and
// its audit report alike: the withholding-only form I has its total at 9, the amount payable,
// and no W5 or 4; the others at W5, which the user writes at 4 in the summary below the section,
// or in the summary over the page (a note the screen shows and paper does not). None: the form's
// section says nothing of it.

#include <optional>

#include "data/model/Enums.h"

namespace Quorvan93 {

enum class WithholdingTotal { AmountPayable, SummaryBelow, SummaryOverThePage };

inline std::optional<WithholdingTotal> WithholdingTotalOf(enumStyle30 style) {
    switch (style) {
        case enS30_I:
            return WithholdingTotal::AmountPayable;
        case enS30_A:
        case enS30_F:
        case enS30_G:
        case enS30_U:
        case enS30_V:
        case enS30_X:
            return WithholdingTotal::SummaryBelow;
        case enS30_C:
        case enS30_J:
        case enS30_Y:
            return WithholdingTotal::SummaryOverThePage;
        case enS30_B:
        case enS30_D:
        case enS30_N:
        case enS30_P:
        case enS30_Q:
        case enS30_W:
        case enS30_Z:
        case enS30_NoStyle:
            break;
    }
    return std::nullopt;
}

// The form's withholding total is the amount payable at 9 (form I).
inline bool TotalsWithholdingAt9(enumStyle30 style) {
    return WithholdingTotalOf(style) == WithholdingTotal::AmountPayable;
}

}  // namespace Quorvan93
