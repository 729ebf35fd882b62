#pragma once
// A horizontal rule as thick as its place is high: solid, or dotted like a tear-off line.

#include <QColor>
#include <QWidget>

namespace Panora93 {

class Line : public QWidget {
public:
    explicit Line(QWidget* parent);

    void Colour(const QColor& colour);
    QColor Colour() const { return colour_; }
    void Dotted(bool dotted);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_ = Qt::black;
    bool dotted_ = false;
};

}  // namespace Panora93
