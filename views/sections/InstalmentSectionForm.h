#pragma once
// Whose PAYG instalment section a form type shows, on the screen and on paper alike: U and Y
// stand in for A and C; G, J and V send 5A to the summary over the page; B splits each option
// between its front and a back page; N is the annual form. None where the form carries no
// instalment section (FormLayout::CarriesPAYGInstalment), which is decided there alone.

#include <optional>

#include "data/model/Enums.h"
#include "data/model/FormLayout.h"

namespace Panora93 {

enum class InstalmentSectionForm { A, B, C, OverThePage, Annual };

inline std::optional<InstalmentSectionForm> InstalmentSectionFormOf(Quorvan93::enumStyle30 style) {
    using namespace Quorvan93;
    if (!FormLayout::CarriesPAYGInstalment(style)) return std::nullopt;
    switch (style) {
        case enS30_A:
        case enS30_U:
            return InstalmentSectionForm::A;
        case enS30_B:
            return InstalmentSectionForm::B;
        case enS30_C:
        case enS30_Y:
            return InstalmentSectionForm::C;
        case enS30_G:
        case enS30_J:
        case enS30_V:
            return InstalmentSectionForm::OverThePage;
        case enS30_N:
            return InstalmentSectionForm::Annual;
        // Without the instalment section: answered above.
        case enS30_D:
        case enS30_F:
        case enS30_I:
        case enS30_P:
        case enS30_Q:
        case enS30_W:
        case enS30_X:
        case enS30_Z:
        case enS30_NoStyle:
            break;
    }
    return std::nullopt;
}

}  // namespace Panora93
