/*
 * Turns one in-force flag into the tick, the locks and the bindings of an option section, and
 * sizes its border and stretched controls in twips.
 */
#include "views/sections/OptionSection.h"

#include <QCheckBox>

#include "controls/BASField93.h"
#include "views/sections/Placement.h"

namespace Panora93 {

void OptionSection::LockFields(bool locked) {
    for (BASField93* field : Fields()) SetLocked(*field, locked, kLockedGrey);
}

void OptionSection::ShowInForce(std::string_view checkBox, bool inForce,
                                const std::function<bool(const std::string& cell)>& locked) {
    ControlAs<QCheckBox>(checkBox)->setCheckState(inForce ? Qt::Checked : Qt::Unchecked);
    // LockFields is virtual, so a derived section's own controls follow here too. It runs before
    // BindFields, or unlocking would undo the locks the rule sets.
    LockFields(!inForce);
    if (inForce)
        BindFields(locked);
    else
        UnbindFields();
    CaptionsFromData();
}

void OptionSection::FrameBorder(int width, int height) {
    SetPlace(*Control("shpBorder"), {0, 0, width, height});
}

void OptionSection::StretchWithin(std::string_view control, int width) {
    QWidget& widget = *Control(control);
    const TwipRect place = PlaceOf(widget);
    // A left of 75 in a width of 5940 leaves 5790.
    SetPlace(widget, {place.left, place.top, width - 2 * place.left, place.height});
}

}  // namespace Panora93
