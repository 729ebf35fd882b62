#pragma once
// A rectangle drawn on a section: an outline, a filled band, or both.

#include <QColor>
#include <QWidget>

namespace Panora93 {

class Shape : public QWidget {
public:
    explicit Shape(QWidget* parent);

    void BorderColor(const QColor& colour);
    void FillColor(const QColor& colour);
    // Without a border only the fill is drawn; without a fill the shape is transparent.
    void Bordered(bool bordered);
    void Filled(bool filled);
    QColor BorderColor() const { return border_; }
    QColor FillColor() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor border_ = Qt::black;
    QColor fill_ = Qt::white;
    bool bordered_ = true;
    bool filled_ = false;
};

}  // namespace Panora93
