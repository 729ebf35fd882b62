#pragma once
// Places and sizes of controls are kept in twips, as the layouts give them, and turned into
// pixels here and nowhere else: every widget of the windows converts through these.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <cmath>

namespace platform {

inline constexpr int kTwipsPerPixel = 15;

// A place and size on the containing widget, in twips.
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The same place at another top: a row of buttons that a resize moves up or down.
constexpr TwipRect AtTop(TwipRect place, int top) {
    place.top = top;
    return place;
}

// To the nearest pixel.
inline int TwipsToPixels(int twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}
inline int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

inline QPoint TwipsToPixels(int x, int y) { return {TwipsToPixels(x), TwipsToPixels(y)}; }
inline QSize TwipsToPixels(const QSize& twips) {
    return {TwipsToPixels(twips.width()), TwipsToPixels(twips.height())};
}
inline QRect TwipsToPixels(const TwipRect& twips) {
    return {TwipsToPixels(twips.left), TwipsToPixels(twips.top), TwipsToPixels(twips.width),
            TwipsToPixels(twips.height)};
}

// The widget's place and size on its parent.
inline void Place(QWidget& widget, const TwipRect& twips) {
    widget.setGeometry(TwipsToPixels(twips));
}
inline TwipRect PlaceOf(const QWidget& widget) {
    const QRect r = widget.geometry();
    return {PixelsToTwips(r.x()), PixelsToTwips(r.y()), PixelsToTwips(r.width()),
            PixelsToTwips(r.height())};
}

}  // namespace platform
