/*
 * Fills the whole widget with the colour, so its height is the thickness, or draws a one-pixel
 * dotted line along its top edge; mouse events pass through to what lies beneath.
 */
#include "views/sections/Line.h"

#include <QPainter>

namespace Panora93 {

Line::Line(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Line::Colour(const QColor& colour) {
    colour_ = colour;
    update();
}

void Line::Dotted(bool dotted) {
    dotted_ = dotted;
    update();
}

void Line::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!dotted_) {
        painter.fillRect(rect(), colour_);
        return;
    }
    painter.setPen(QPen(colour_, 1, Qt::DotLine));
    painter.drawLine(0, 0, width() - 1, 0);
}

}  // namespace Panora93
