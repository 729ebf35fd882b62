/*
 * Paints the program's pictures in code. Each public function hands Draw a size and a lambda; Draw
 * prepares the pixmap and painter, and the lambda composes the picture from shared helpers such as
 * Page, Tick and Letter. Later shapes cover earlier ones, so the order of calls inside a lambda
 * matters. The helpers leave their pen, brush or font set on the painter, so each drawing step
 * sets what it needs first.
 */
#include "app/notices/PictureDrawing.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <functional>

namespace Quorvan::pictures {

namespace {

const QColor kOutline(64, 64, 64);
const QColor kPaper(255, 255, 255);
const QColor kRule(150, 150, 150);
const QColor kBlue(0, 82, 164);
const QColor kGreen(0, 128, 0);
const QColor kRed(200, 0, 0);

// A new pixmap has undefined content, hence the transparent fill before painting. QPixmap needs a
// running QGuiApplication, so no picture can be drawn before that exists.
QPixmap Draw(QSize size, const std::function<void(QPainter&)>& paint) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    return pixmap;
}

// A sheet of paper with a folded corner and a few ruled lines.
void Page(QPainter& painter, const QRectF& sheet, int rules = 4) {
    const qreal fold = sheet.width() / 4;
    QPolygonF outline;
    outline << sheet.topLeft() << QPointF(sheet.right() - fold, sheet.top())
            << QPointF(sheet.right(), sheet.top() + fold) << sheet.bottomRight()
            << sheet.bottomLeft();
    painter.setPen(QPen(kOutline, 1));
    painter.setBrush(kPaper);
    painter.drawPolygon(outline);
    painter.drawLine(QPointF(sheet.right() - fold, sheet.top()),
                     QPointF(sheet.right() - fold, sheet.top() + fold));
    painter.drawLine(QPointF(sheet.right() - fold, sheet.top() + fold),
                     QPointF(sheet.right(), sheet.top() + fold));
    painter.setPen(QPen(kRule, 1));
    // Spreads the rules evenly between the fold and a 4-unit bottom margin. A sheet 20 wide and 28
    // high at top 2 has a fold of 5, so four rules get a step of (28 - 5 - 4) / 5 = 3.8 and run
    // from y 10.8 to 22.2.
    const qreal step = (sheet.height() - fold - 4) / (rules + 1);
    for (int i = 1; i <= rules; ++i) {
        const qreal y = sheet.top() + fold + i * step;
        painter.drawLine(QPointF(sheet.left() + 3, y), QPointF(sheet.right() - 3, y));
    }
}

// The stroke goes down to the right, then up past its start, in proportion to `size`: from (15,
// 18) with size 17 it runs to (20.95, 24.8) and ends at (32, 9.5).
void Tick(QPainter& painter, const QPointF& start, qreal size, const QColor& colour, qreal pen) {
    painter.setPen(QPen(colour, pen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // drawPath also fills an open path, so a brush left by Page or Boxes would paint a white wedge
    // inside the tick.
    painter.setBrush(Qt::NoBrush);
    QPainterPath path(start);
    path.lineTo(start + QPointF(size * 0.35, size * 0.4));
    path.lineTo(start + QPointF(size, -size * 0.5));
    painter.drawPath(path);
}

// One bold character centred in the rectangle.
void Letter(QPainter& painter, const QRectF& place, const char* letter, const char* face,
            int pixels, const QColor& colour) {
    QFont font(face);
    // Sized in the painter's units rather than in points, so the letter follows the scaling Icon
    // sets.
    font.setPixelSize(pixels);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(place, Qt::AlignCenter, letter);
}

void Boxes(QPainter& painter, bool ticked) {
    for (int row = 0; row < 3; ++row) {
        // The rows start at y 3, 13 and 23, so the last box ends at 31, inside the 33-pixel
        // button.
        const QRectF box(8, 3 + row * 10, 8, 8);
        painter.setPen(QPen(kOutline, 1));
        painter.setBrush(kPaper);
        painter.drawRect(box);
        painter.setPen(QPen(kRule, 2));
        painter.drawLine(QPointF(20, box.center().y()), QPointF(36, box.center().y()));
        if (ticked) Tick(painter, box.topLeft() + QPointF(1.5, 4.5), 5.5, kGreen, 1.6);
    }
}

}  // namespace

QPixmap Help() {
    return Draw(kButtonSize, [](QPainter& painter) {
        painter.setPen(QPen(kOutline, 1));
        painter.setBrush(kBlue);
        // Centred on the 42 x 33 button; the letter's rectangle is the square around this circle.
        painter.drawEllipse(QPointF(21, 16.5), 14, 14);
        Letter(painter, QRectF(7, 2.5, 28, 28), "?", "Liberation Serif", 22, Qt::white);
    });
}

QPixmap Check() {
    return Draw(kButtonSize, [](QPainter& painter) {
        Page(painter, QRectF(9, 2, 20, 28));
        Tick(painter, QPointF(15, 18), 17, kRed, 3.2);
    });
}

QPixmap Preview() {
    return Draw(kButtonSize, [](QPainter& painter) {
        Page(painter, QRectF(8, 2, 20, 28));
        painter.setPen(QPen(kOutline, 3, Qt::SolidLine, Qt::RoundCap));
        // The handle starts just inside the lens's radius of 6.5, and the lens is drawn
        // afterwards, over that end. Its fill is partly transparent, so the page shows through.
        painter.drawLine(QPointF(28, 22), QPointF(35, 29));
        painter.setPen(QPen(kOutline, 2));
        painter.setBrush(QColor(200, 230, 255, 200));
        painter.drawEllipse(QPointF(24, 17), 6.5, 6.5);
    });
}

QPixmap Export() {
    return Draw(kButtonSize, [](QPainter& painter) {
        Page(painter, QRectF(6, 2, 20, 28));
        QPolygonF arrow;
        arrow << QPointF(18, 13) << QPointF(28, 13) << QPointF(28, 8) << QPointF(37, 16.5)
              << QPointF(28, 25) << QPointF(28, 20) << QPointF(18, 20);
        painter.setPen(QPen(kOutline, 1));
        painter.setBrush(kGreen);
        painter.drawPolygon(arrow);
    });
}

QPixmap Transaction() {
    return Draw(kButtonSize, [](QPainter& painter) {
        Page(painter, QRectF(9, 2, 24, 28), 5);
        Letter(painter, QRectF(9, 9, 24, 21), "$", "Liberation Sans", 16, kGreen);
    });
}

QPixmap SelectAll() {
    return Draw(kButtonSize, [](QPainter& painter) { Boxes(painter, true); });
}

QPixmap SelectNone() {
    return Draw(kButtonSize, [](QPainter& painter) { Boxes(painter, false); });
}

QPixmap Printer() {
    return Draw(kButtonSize, [](QPainter& painter) {
        // The body, drawn next, covers the sheet's lower edge, so the paper seems to stand in the
        // printer.
        Page(painter, QRectF(13, 1, 16, 14), 2);
        painter.setPen(QPen(kOutline, 1));
        painter.setBrush(QColor(190, 190, 190));
        painter.drawRoundedRect(QRectF(5, 13, 32, 13), 2, 2);
        painter.setBrush(QColor(120, 120, 120));
        painter.drawRect(QRectF(10, 24, 22, 4));
        painter.setBrush(kPaper);
        painter.drawRect(QRectF(12, 26, 18, 6));
        painter.setBrush(kGreen);
        painter.drawEllipse(QPointF(32, 17), 1.5, 1.5);
    });
}

QPixmap Arrow(bool black) {
    return Draw(kArrowSize, [black](QPainter& painter) {
        QPolygonF arrow;
        arrow << QPointF(4, 2) << QPointF(16, 8.5) << QPointF(4, 15);
        // The outline is black for both arrows, which keeps the white one visible on a white
        // background.
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(black ? Qt::black : Qt::white);
        painter.drawPolygon(arrow);
    });
}

QPixmap Icon(int size) {
    return Draw(QSize(size, size), [size](QPainter& painter) {
        // The shapes are laid out on a 32 x 32 grid and scaled to the size asked for: 16 gives a
        // unit of 0.5, 48 one of 1.5. Pen widths scale too.
        const qreal unit = size / 32.0;
        painter.scale(unit, unit);
        painter.setPen(QPen(kOutline, 1));
        painter.setBrush(kBlue);
        painter.drawRoundedRect(QRectF(1, 1, 30, 30), 5, 5);
        Page(painter, QRectF(13, 6, 14, 20), 3);
        Letter(painter, QRectF(1, 4, 16, 24), "Q", "Liberation Sans", 20, Qt::white);
    });
}

}  // namespace Quorvan::pictures
