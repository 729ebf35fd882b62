#pragma once
// The floor of opening the link dialog: a dialog of the same widgets at the same places (two
// bands, three labels, a grid of nine columns, three picture buttons and two push buttons),
// with nothing behind them. Its grid holds as many rows as the opening lists, so that it shows
// the same scroll bar, and the rows it draws look like the opening's: a mark, an account
// number, a name padded to its field across two merged columns and an amount. Listing its rows
// anew (one reset of its grid, as an opening fills its grid) and showing and painting it once
// is what any dialog showing those rows costs, whatever it lists.

#include <QDialog>

class QTableView;
class QWidget;

namespace bench {

class BareLinkDialog : public QDialog {
public:
    explicit BareLinkDialog(int rows);

    // The grid's rows listed anew: the grid lays itself out again when next shown, and the
    // names of the rows a dialog of this size shows merge again.
    void Refill();

private:
    class Rows;
    Rows* rows_;
    QTableView* grid_;
};

// Shows the widget and lets events through until it has painted once.
void ShowAndPaint(QWidget& widget);

}  // namespace bench
