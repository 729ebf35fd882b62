/*
 * Looks up the form type's row, picks one of two constant colour sets from it and hands the three
 * colours to a target.
 */
#include "views/sections/modStyles.h"

#include "data/model/FormTypes.h"

namespace Panora93 {

namespace {

constexpr StyleColors kRed{0x02D8E0F8, 0x021000FF, 0x02E8E4FF};
constexpr StyleColors kPurple{0x02D0E4FF, 0x02880CD0, 0x02FFECFF};

}  // namespace

const StyleColors* SchemeOf(Quorvan93::enumStyle30 style) {
    const Quorvan93::FormTypeRow* row = Quorvan93::FormTypeRowOf(style);
    if (!row) return nullptr;
    // Whatever is not Red gets the purple set, so a further FormColours value would need its own
    // case here.
    return row->colours == Quorvan93::FormColours::Red ? &kRed : &kPurple;
}

void ApplyStyleColors(Quorvan93::enumStyle30 style, IColorable& target) {
    const StyleColors* scheme = SchemeOf(style);
    if (!scheme) return;
    target.BackColor(scheme->BackColor);
    target.ForeColor(scheme->ForeColor);
    target.SecondColor(scheme->SecondColor);
}

}  // namespace Panora93
