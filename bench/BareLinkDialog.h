#pragma once
// The floor of opening the link dialog: a dialog of the same widgets at the same places (two
// bands, three labels, a grid of nine columns showing as many rows of short texts as it has
// room for, three picture buttons and two push buttons), with nothing behind them. Showing and
// painting it once is what any dialog of these widgets costs, whatever it lists.

#include <QDialog>

class QWidget;

namespace bench {

class BareLinkDialog : public QDialog {
public:
    BareLinkDialog();
};

// Shows the widget and lets events through until it has painted once.
void ShowAndPaint(QWidget& widget);

}  // namespace bench
