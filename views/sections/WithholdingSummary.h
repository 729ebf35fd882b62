#pragma once
// Where a form carries its PAYG withholding total: the screen's section and the printed form
// both tell the user, under W5, to write it at 4 in the summary below on these forms.

#include "data/model/Enums.h"

namespace Panora93 {

inline bool SendsWithholdingToSummaryBelow(Quorvan93::enumStyle30 style) {
    using namespace Quorvan93;
    switch (style) {
        case enS30_A:
        case enS30_F:
        case enS30_G:
        case enS30_U:
        case enS30_V:
        case enS30_X:
            return true;
        case enS30_B:
        case enS30_C:
        case enS30_D:
        case enS30_I:
        case enS30_J:
        case enS30_N:
        case enS30_P:
        case enS30_Q:
        case enS30_W:
        case enS30_Y:
        case enS30_Z:
        case enS30_NoStyle:
            break;
    }
    return false;
}

}  // namespace Panora93
