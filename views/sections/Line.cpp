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
    painter.setPen(QPen(colour_, 1, dotted_ ? Qt::DotLine : Qt::SolidLine));
    painter.drawLine(0, 0, width() - 1, 0);
}

}  // namespace Panora93
