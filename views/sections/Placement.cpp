#include "views/sections/Placement.h"

#include <QRect>
#include <QVariant>

namespace Panora93 {

namespace {

constexpr const char* kPlaceProperty = "twips";

}  // namespace

void SetPlace(QWidget& control, const TwipRect& place) {
    control.setProperty(kPlaceProperty, QRect(place.left, place.top, place.width, place.height));
    Widgora93::Place(control, place);
}

void MoveTo(QWidget& control, int left, int top) {
    TwipRect place = PlaceOf(control);
    place.left = left;
    place.top = top;
    SetPlace(control, place);
}

TwipRect PlaceOf(const QWidget& control) {
    const QRect kept = control.property(kPlaceProperty).toRect();
    const TwipRect place{kept.x(), kept.y(), kept.width(), kept.height()};
    // A widget that Qt moved or sized itself reads its place back from its pixels.
    if (Widgora93::TwipsToPixels(place) != control.geometry()) return Widgora93::PlaceOf(control);
    return place;
}

}  // namespace Panora93
