#pragma once
// The colour roles a host asks of a view.

namespace Panora93 {

enum FORM_COLORS : int {
    enFormBackground = 0,
    enCellFixed = 1,
    enCellEdit = 2,
    enCaption = 3,
    enSpecialSquare = 4,
    enTotalsSquare = 5,
};

}  // namespace Panora93
