#include "views/sections/modStyles.h"

namespace Panora93 {

namespace {

constexpr StyleColors kRed{0x02D8E0F8, 0x021000FF, 0x02E8E4FF};
constexpr StyleColors kPurple{0x02D0E4FF, 0x02880CD0, 0x02FFECFF};

}  // namespace

const StyleColors* SchemeOf(Quorvan93::enumStyle30 style) {
    using namespace Quorvan93;
    switch (style) {
        case enS30_B:
        case enS30_I:
        case enS30_J:
        case enS30_N:
            return &kRed;
        default:
            break;
    }
    return style >= enS30_A && style <= enS30_Z ? &kPurple : nullptr;
}

void ApplyStyleColors(Quorvan93::enumStyle30 style, IColorable& target) {
    const StyleColors* scheme = SchemeOf(style);
    if (!scheme) return;
    target.BackColor(scheme->BackColor);
    target.ForeColor(scheme->ForeColor);
    target.SecondColor(scheme->SecondColor);
}

}  // namespace Panora93
