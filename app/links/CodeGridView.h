#pragma once
// The link dialog's code grid on screen: a table of the grid model's data rows under its
// heading row, one row selected at a time, neighbouring cells of equal text shown as one in
// rows marked mergeable (the heading row included), and a press reported with the row it
// selected. Widths and heights are kept in twips.

#include <QHeaderView>
#include <QTableView>
#include <vector>

namespace Quorvan {

class CodeGridModel;

// The heading row: mergeable headings of equal text draw as one.
class CodeGridHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit CodeGridHeader(QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

class CodeGridView : public QTableView {
    Q_OBJECT

public:
    explicit CodeGridView(QWidget* parent = nullptr);

    void SetGridModel(CodeGridModel* model);
    void ColWidths(const int (&twips)[9]);
    // The height of every row, the heading row's included, in twips.
    int RowHeight() const;
    // The height inside the grid's border, in twips: what its rows can fill.
    int InnerHeight() const;

Q_SIGNALS:
    // A mouse press on the grid: the button and the row it selected (0: the heading row, -1:
    // below the last row).
    void Pressed(Qt::MouseButton button, int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateSpans(int row);

    CodeGridModel* model_ = nullptr;
    // By grid row: whether the row's spans follow its texts (set once the row is drawn); and
    // those rows.
    std::vector<bool> spansSet_;
    std::vector<int> spanned_;
};

}  // namespace Quorvan
