#include "views/sections/Shape.h"

#include <QPainter>

namespace Panora93 {

Shape::Shape(QWidget* parent) : QWidget(parent) {
    // Clicks go to what lies under the shape, as on the paper form's printed boxes.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::BorderColor(const QColor& colour) {
    border_ = colour;
    update();
}

void Shape::FillColor(const QColor& colour) {
    fill_ = colour;
    update();
}

void Shape::Bordered(bool bordered) {
    bordered_ = bordered;
    update();
}

void Shape::Filled(bool filled) {
    filled_ = filled;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (filled_) painter.fillRect(rect(), fill_);
    if (bordered_) {
        painter.setPen(border_);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace Panora93
