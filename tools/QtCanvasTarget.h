#pragma once
// A canvas target that draws with a Qt painter: on the printer, or into a page picture.
// Coordinates in the target's scale become device pixels at the device's resolution, and
// fonts are the installed stand-ins of the faces the callers name.

#include <QFont>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <functional>

#include "tools/CanvasTarget.h"

namespace Canvora93 {

// A canvas font as Qt draws it: the installed stand-in of its face.
QFont QtFontOf(const CanvasFont& font);

class QtCanvasTarget : public CanvasTarget {
public:
    // `painter` hands out the painter to draw with, starting the output when it has not
    // started yet (and failing when it cannot); `device` is what the painter draws on, measured
    // without starting anything.
    QtCanvasTarget(const QPaintDevice& device, std::function<QPainter&()> painter);

    double TextWidth(const std::string& text) const override;
    double TextHeight(const std::string& text) const override;
    void DrawText(const TextLine& line) override;
    void DrawBox(const Shape& box) override;
    void DrawLine(const Shape& line) override;
    void DrawEllipse(const Shape& ellipse) override;
    void DrawPicture(const Shape& place, const QImage& picture) override;

    // The current font as Qt draws it: the installed stand-in of its face.
    QFont QtFont() const;

private:
    QPen Pen() const;
    QBrush Brush() const;
    QPointF ToDevice(float x, float y) const;
    QRectF ToDevice(const CanvasRect& rect) const;
    double PixelsPerUnitX() const;
    double PixelsPerUnitY() const;

    const QPaintDevice& device_;
    std::function<QPainter&()> painter_;
    // The layer of the picture drawn last, kept while the picture is unchanged: a printout
    // draws the same watermark on every page, which is then made once and, in a PDF file,
    // stored once.
    qint64 layerOf_ = 0;
    QImage layer_;
};

}  // namespace Canvora93
