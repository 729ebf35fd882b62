#include "tools/QtPagePicture.h"

namespace Canvora93 {

QtPagePicture::QtPagePicture()
    : target_(resolution_, [this]() -> QPainter& { return Painter(); }) {}

void QtPagePicture::Resize(std::int32_t width, std::int32_t height) {
    width_ = width;
    height_ = height;
}

void QtPagePicture::Clear() {
    if (painter_.isActive()) painter_.end();
    picture_ = QPicture();
}

QPainter& QtPagePicture::Painter() {
    if (!painter_.isActive()) {
        // A picture is complete only once its painter has ended; drawing after the image was
        // taken goes on in a new picture that starts with the old one.
        const QPicture drawn = picture_;
        picture_ = QPicture();
        painter_.begin(&picture_);
        if (!drawn.isNull()) painter_.drawPicture(0, 0, drawn);
    }
    return painter_;
}

QPicture QtPagePicture::Image() {
    if (painter_.isActive()) painter_.end();
    const auto pixels = [](std::int32_t twips, int dpi) { return twips * dpi / 1440; };
    picture_.setBoundingRect(QRect(0, 0, pixels(width_, resolution_.logicalDpiX()),
                                   pixels(height_, resolution_.logicalDpiY())));
    return picture_;
}

}  // namespace Canvora93
