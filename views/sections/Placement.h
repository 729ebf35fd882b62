#pragma once
// Where a section's control stands, in twips. Every move goes through here: the place is kept
// on the widget as given, so what the layouts and the views read back is the designed place
// and not one rounded through pixels (the pixels themselves come from the one conversion,
// platform/qt/Twips.h).

#include <QWidget>

#include "platform/qt/Twips.h"

namespace Panora93 {

using platform::TwipRect;

void SetPlace(QWidget& control, const platform::TwipRect& place);
// Left and top only; the size stays.
void MoveTo(QWidget& control, int left, int top);
platform::TwipRect PlaceOf(const QWidget& control);

}  // namespace Panora93
