#pragma once
// The arrow at the left of an error list row. It belongs to its row number for good: the
// rows below the findings are blank, and a blank row's arrow shows nothing and ignores the
// mouse. A finding's arrow looks pressed (black) while a button is down on it, and a release
// on it asks for the finding's field.
//
// The arrows are cell widgets of the grid's first column rather than pictures laid over the grid:
// each stays with its row, scrolls with it and is hidden with it, so neither the arrows' places nor
// the grid's scrolling need code of their own.

#include <QLabel>

namespace Quorvan {

class RowArrow : public QLabel {
    Q_OBJECT

public:
    RowArrow(int row, QWidget* parent);

    int Row() const { return row_; }
    // Whether the row holds a finding (the arrow's Tag "True"), as against a blank row.
    bool IsFinding() const { return finding_; }
    void IsFinding(bool value);

Q_SIGNALS:
    void Released(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int row_;
    bool finding_ = false;
};

}  // namespace Quorvan
