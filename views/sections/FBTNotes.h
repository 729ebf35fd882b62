#pragma once
// Where a form type's notes under the FBT instalment send its amount to 6A, on the screen and
// on paper alike: the summary beside the section; the summary below it; or the summary below
// it, with room for the F3 note on one line (form J). None where the form carries no FBT
// instalment (FormLayout::CarriesFBTInstalment), which is decided there alone.

#include <optional>

#include "data/model/Enums.h"
#include "data/model/FormLayout.h"

namespace Panora93 {

enum class FBTNotes { Summary, SummaryBelow, SummaryBelowOneLine };

inline std::optional<FBTNotes> FBTNotesOf(Quorvan93::enumStyle30 style) {
    using namespace Quorvan93;
    if (!FormLayout::CarriesFBTInstalment(style)) return std::nullopt;
    switch (style) {
        case enS30_C:
        case enS30_Y:
            return FBTNotes::Summary;
        case enS30_G:
        case enS30_V:
            return FBTNotes::SummaryBelow;
        case enS30_J:
            return FBTNotes::SummaryBelowOneLine;
        // Without the FBT instalment: answered above.
        case enS30_A:
        case enS30_B:
        case enS30_D:
        case enS30_F:
        case enS30_I:
        case enS30_N:
        case enS30_P:
        case enS30_Q:
        case enS30_U:
        case enS30_W:
        case enS30_X:
        case enS30_Z:
        case enS30_NoStyle:
            break;
    }
    return std::nullopt;
}

}  // namespace Panora93
