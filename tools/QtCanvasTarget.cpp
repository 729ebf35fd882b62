/*
 * Draws canvas primitives with a QPainter, turning the target's scale units into device pixels and
 * its colours, font and styles into Qt objects at each call. Measuring needs only the device,
 * while every Draw method first asks the callback for the painter, which may start the output.
 * Text sizes come back in scale units, so callers can add them to coordinates before ToDevice
 * turns the sum into pixels. Pictures pass through a darkening layer that is kept between calls.
 */
#include "tools/QtCanvasTarget.h"

#include <QFontMetricsF>
#include <QImage>
#include <algorithm>

#include "platform/Colour.h"
#include "platform/FontFace.h"

namespace Canvora93 {

namespace {

QColor ToQColor(std::uint32_t colour) {
    const platform::Rgb rgb = platform::ColourToRgb(colour);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// The picture as a layer that combines with the page as AND does, drawn over it normally:
// the printer's PDF engine has no multiplying mode, and one way for every target keeps the
// preview like the print. Each pixel's lightest share becomes transparent and the rest keeps
// its colour, so grey pictures (the watermark) multiply exactly over anything, and coloured
// ones exactly over white.
QImage AsDarkening(const QImage& picture) {
    // ARGB32 has four-byte pixels with plain, not premultiplied, channels, which the QRgb pointer
    // and the arithmetic below need. The caller's picture stays as it is.
    QImage layer = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < layer.height(); ++y) {
        auto* pixel = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = 0; x < layer.width(); ++x, ++pixel) {
            // A pixel the picture leaves transparent shows white.
            const int opacity = qAlpha(*pixel);
            const auto overWhite = [&](int channel) {
                return (channel * opacity + 255 * (255 - opacity)) / 255;
            };
            const int red = overWhite(qRed(*pixel));
            const int green = overWhite(qGreen(*pixel));
            const int blue = overWhite(qBlue(*pixel));
            const int lightest = std::min({red, green, blue});
            // Grey 200 gives alpha 55 and shares of 0: black at 55/255, which over white shows 200
            // again. The colour 255, 100, 100 gives alpha 155 and shares 255, 0, 0. White gives
            // alpha 0, where the share is set to 0 to avoid dividing by zero.
            const int alpha = 255 - lightest;
            const auto share = [&](int channel) {
                return alpha == 0 ? 0 : (channel - lightest) * 255 / alpha;
            };
            *pixel = qRgba(share(red), share(green), share(blue), alpha);
        }
    }
    return layer;
}

}  // namespace

QtCanvasTarget::QtCanvasTarget(const QPaintDevice& device, std::function<QPainter&()> painter)
    : device_(device), painter_(std::move(painter)) {}

QFont QtCanvasTarget::QtFont() const { return QtFontOf(Font()); }

QFont QtFontOf(const CanvasFont& font) {
    QFont qtFont;
    // An empty name or a size of 0 or less leaves Qt's default for that property.
    if (!font.Name.empty())
        qtFont.setFamily(QString::fromStdString(platform::InstalledFace(font.Name)));
    if (font.Size > 0) qtFont.setPointSizeF(font.Size);
    qtFont.setBold(font.Bold);
    qtFont.setItalic(font.Italic);
    qtFont.setUnderline(font.Underline);
    return qtFont;
}

double QtCanvasTarget::TextWidth(const std::string& text) const {
    const QFontMetricsF metrics(QtFont(), &device_);
    // The metrics are in pixels of the device, so the division undoes the factor that ToDevice
    // applies.
    return metrics.horizontalAdvance(QString::fromStdString(text)) / PixelsPerUnitX();
}

double QtCanvasTarget::TextHeight(const std::string& text) const {
    const QFontMetricsF metrics(QtFont(), &device_);
    // Line breaks are counted, not lines, so an empty text is still one line high.
    const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
    return static_cast<double>(lines) * metrics.lineSpacing() / PixelsPerUnitY();
}

void QtCanvasTarget::DrawText(const TextLine& line) {
    QPainter& painter = painter_();
    // Tested only after the painter was asked for: an empty text marks nothing but still starts
    // the output, or fails when that cannot start. clsCanvas::TestPrint prints an empty text to
    // find that out.
    if (line.Text.empty()) return;
    const QFont font = QtFont();
    painter.setFont(font);
    painter.setPen(ToQColor(ForeColor()));
    painter.setBackgroundMode(FontTransparent() ? Qt::TransparentMode : Qt::OpaqueMode);
    painter.setBackground(Qt::white);
    // The line's top is at Y; Qt places text on its baseline.
    const QFontMetricsF metrics(font, &device_);
    painter.drawText(ToDevice(line.X, line.Y) + QPointF(0, metrics.ascent()),
                     QString::fromStdString(line.Text));
}

void QtCanvasTarget::DrawBox(const Shape& box) {
    QPainter& painter = painter_();
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setPen(Pen());
    painter.setBrush(Brush());
    // Mapping keeps the sign of a size; normalized() turns a negative one into the same area with
    // positive sizes.
    painter.drawRect(ToDevice(box.Drawn).normalized());
}

void QtCanvasTarget::DrawLine(const Shape& line) {
    QPainter& painter = painter_();
    painter.setPen(Pen());
    const CanvasRect& r = line.Drawn;
    // Not normalized, because the signs give the line's direction: Left 5 with Width -2 ends at 3.
    painter.drawLine(ToDevice(r.Left, r.Top), ToDevice(r.Left + r.Width, r.Top + r.Height));
}

void QtCanvasTarget::DrawEllipse(const Shape& ellipse) {
    QPainter& painter = painter_();
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setPen(Pen());
    painter.setBrush(Brush());
    painter.drawEllipse(ToDevice(ellipse.Drawn).normalized());
}

void QtCanvasTarget::DrawPicture(const Shape& place, const QImage& picture) {
    QPainter& painter = painter_();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The cache key differs for another or altered picture, so only then is the layer built again.
    // Drawing the same layer_ keeps its own key unchanged too, by which Qt can recognise the
    // image.
    if (layer_.isNull() || layerOf_ != picture.cacheKey()) {
        layer_ = AsDarkening(picture);
        layerOf_ = picture.cacheKey();
    }
    painter.drawImage(ToDevice(place.Drawn).normalized(), layer_);
}

QPen QtCanvasTarget::Pen() const {
    // Indexed by the draw style, which must be 0 to 6.
    static constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                               Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen,
                                               Qt::SolidLine};
    QPen pen(ToQColor(ForeColor()));
    pen.setStyle(kStyles[DrawStyle()]);
    // One device pixel wide, as the printer's own lines.
    pen.setWidth(0);
    return pen;
}

QBrush QtCanvasTarget::Brush() const {
    // Indexed by the fill style, which must be 0 to 7; clsCanvas sets 0 for solid and 1 for no
    // fill.
    static constexpr Qt::BrushStyle kStyles[] = {
        Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
        Qt::BDiagPattern, Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    return QBrush(ToQColor(FillColor()), kStyles[FillStyle()]);
}

double QtCanvasTarget::PixelsPerUnitX() const {
    // Dots per inch over 2.54 are dots per centimetre: at 254 dpi and one unit per centimetre, a
    // unit is 100 pixels.
    return device_.logicalDpiX() / 2.54 / UnitsPerCmX();
}

double QtCanvasTarget::PixelsPerUnitY() const {
    return device_.logicalDpiY() / 2.54 / UnitsPerCmY();
}

QPointF QtCanvasTarget::ToDevice(float x, float y) const {
    return {x * PixelsPerUnitX(), y * PixelsPerUnitY()};
}

QRectF QtCanvasTarget::ToDevice(const CanvasRect& rect) const {
    return {ToDevice(rect.Left, rect.Top),
            QSizeF(rect.Width * PixelsPerUnitX(), rect.Height * PixelsPerUnitY())};
}

}  // namespace Canvora93
