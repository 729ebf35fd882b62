#include "views/sections/Placement.h"

#include <QRect>
#include <QVariant>

namespace Panora93 {

namespace {

constexpr const char* kPlaceProperty = "twips";

}  // namespace

void SetPlace(QWidget& control, const platform::TwipRect& place) {
    control.setProperty(kPlaceProperty, QRect(place.left, place.top, place.width, place.height));
    platform::Place(control, place);
}

void MoveTo(QWidget& control, int left, int top) {
    platform::TwipRect place = PlaceOf(control);
    place.left = left;
    place.top = top;
    SetPlace(control, place);
}

platform::TwipRect PlaceOf(const QWidget& control) {
    const QRect kept = control.property(kPlaceProperty).toRect();
    const platform::TwipRect place{kept.x(), kept.y(), kept.width(), kept.height()};
    // A widget that Qt moved or sized itself reads its place back from its pixels.
    if (platform::TwipsToPixels(place) != control.geometry()) return platform::PlaceOf(control);
    return place;
}

}  // namespace Panora93
