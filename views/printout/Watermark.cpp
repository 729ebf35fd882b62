#include "views/printout/Watermark.h"

#include <QFont>
#include <QPainter>

namespace Panora93 {

namespace {

// The proportions of the paper form's picture: it is stretched over 19 x 23 cm of the page.
constexpr int kWidth = 539;
constexpr int kHeight = 425;
const QColor kLightGrey(217, 217, 217);

QImage DrawWatermark() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(kLightGrey);
    QFont font("Liberation Sans");
    font.setPixelSize(90);
    font.setBold(true);
    painter.setFont(font);
    painter.translate(kWidth / 2.0, kHeight / 2.0);
    painter.rotate(-38);
    painter.drawText(QRectF(-300, -60, 600, 120), Qt::AlignCenter, "Client copy");
    return image;
}

}  // namespace

const QImage& ClientCopyWatermark() {
    static const QImage watermark = DrawWatermark();
    return watermark;
}

}  // namespace Panora93
