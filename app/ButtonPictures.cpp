#include "app/ButtonPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace Quorvan {

namespace {

template <class Draw>
QPixmap Drawn(int width, int height, Draw&& draw) {
    QPixmap picture(width, height);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return picture;
}

// Points right, level with a grid row of 16 pixels.
QPixmap Arrow(const QColor& fill) {
    return Drawn(20, 16, [&fill](QPainter& painter) {
        const QPolygonF arrow{{3, 5}, {10, 5}, {10, 1.5}, {17, 8}, {10, 14.5}, {10, 11}, {3, 11}};
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(fill);
        painter.drawPolygon(arrow);
    });
}

}  // namespace

const QPixmap& HelpPicture() {
    static const QPixmap picture = Drawn(32, 32, [](QPainter& painter) {
        painter.setPen(QPen(QColor(0, 0, 128), 1.5));
        painter.setBrush(QColor(0, 96, 192));
        painter.drawEllipse(QRectF(2, 2, 28, 28));
        QFont font("Liberation Serif");
        font.setPixelSize(22);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(2, 2, 28, 28), Qt::AlignCenter, "?");
    });
    return picture;
}

const QPixmap& PrintPicture() {
    static const QPixmap picture = Drawn(32, 32, [](QPainter& painter) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(9.5, 3.5, 13, 10));  // the sheet going in
        painter.setBrush(QColor(192, 192, 192));
        painter.drawRect(QRectF(3.5, 12.5, 25, 11));  // the body
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(8.5, 20.5, 15, 8));  // the sheet coming out
        painter.drawLine(QPointF(11, 24), QPointF(21, 24));
        painter.setBrush(QColor(0, 160, 0));
        painter.drawEllipse(QRectF(23, 15, 3, 3));
    });
    return picture;
}

const QPixmap& WhiteArrow() {
    static const QPixmap picture = Arrow(Qt::white);
    return picture;
}

const QPixmap& BlackArrow() {
    static const QPixmap picture = Arrow(Qt::black);
    return picture;
}

}  // namespace Quorvan
