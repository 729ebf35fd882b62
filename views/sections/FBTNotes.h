#pragma once
// Where a form type's notes under the FBT instalment send its amount to 6A, on the screen and
// on paper alike: the summary beside the section; the summary below it; or the summary below
// it, with room for the F3 note on one line (form J). None: the form type's notes say nothing
// of 6A, or it has no FBT section.

#include <optional>

#include "data/model/Enums.h"

namespace Panora93 {

enum class FBTNotes { Summary, SummaryBelow, SummaryBelowOneLine };

inline std::optional<FBTNotes> FBTNotesOf(Quorvan93::enumStyle30 style) {
    using namespace Quorvan93;
    switch (style) {
        case enS30_C:
        case enS30_Y:
            return FBTNotes::Summary;
        case enS30_G:
        case enS30_V:
            return FBTNotes::SummaryBelow;
        case enS30_J:
            return FBTNotes::SummaryBelowOneLine;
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
