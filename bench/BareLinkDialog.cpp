/*
 * Builds a dialog from the layout constants of the codedialog namespace and fills its grid with
 * texts computed on demand, so that no data has to be loaded. The constructor creates the grid and
 * its model, then calls Refill, which resets the model and merges the name cells again.
 * ShowAndPaint works on any widget: it shows it and runs the event loop until an event filter has
 * seen a paint or the time is up.
 */
#include "bench/BareLinkDialog.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include "app/ButtonPictures.h"
#include "app/WindowParts.h"
#include "app/links/CodeDialogLayout.h"
#include "platform/qt/ControlRow.h"

#include <algorithm>

namespace bench {

namespace {

using platform::MakeControl;

using namespace Quorvan::codedialog;

// At 1440 twips to the inch this is a sixth of an inch, 16 pixels at 96 dots per inch; the heading
// has the same height.
constexpr int kRowTwips = 240;
// The rows whose names merge across the rate and description columns when drawn: those a
// dialog of the designed size shows.
constexpr int kShownRows = 12;

class PaintSeen : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        // False passes the event on to the widget; true would swallow the paint and nothing would
        // be drawn.
        return false;
    }
};

}  // namespace

// Texts made for any row as it is drawn, as the opening's model makes them, from nothing but
// the row's number.
class BareLinkDialog::Rows : public QAbstractTableModel {
public:
    explicit Rows(int rows, QObject* parent) : QAbstractTableModel(parent), rows_(rows) {}

    // Nothing changes between the two calls: the reset signals alone make the attached view drop
    // what it holds of the rows and ask again.
    void Refill() {
        beginResetModel();
        endResetModel();
    }

    // A valid parent is a cell, and cells of a table have no children, hence 0.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 9; }
    QVariant data(const QModelIndex& index, int role) const override {
        const int column = index.column();
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(column == 4 ? Qt::AlignRight | Qt::AlignVCenter
                                                   : Qt::AlignLeft | Qt::AlignVCenter);
        if (role != Qt::DisplayRole) return {};
        // Zero-padded to five digits: row 7 gives "4-00007".
        const QString number = QString("4-%1").arg(index.row(), 5, 10, QChar('0'));
        switch (column) {
            case 0:
                return QString("X");
            case 1:
                return number.leftJustified(10);
            case 2:
            case 3:
                // Both name columns give the same text, and a merged cell shows that of column 2.
                // Row 7 makes "Income 4-00007", 14 characters, filled up to 60 after the two
                // leading spaces.
                return ("  " + ("Income " + number).leftJustified(60));
            case 4:
                // Row 123 gives 861 dollars (123 * 7) and 23 cents, "$861.23"; the remainder keeps
                // the dollars below 100000.
                return QString("$%1.%2  ")
                    .arg(index.row() * 7 % 100000)
                    .arg(index.row() % 100, 2, 10, QChar('0'));
            default:
                return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        constexpr const char* kHeadings[] = {"X", "Code", "  Account Name", "  Account Name",
                                             "Amount  "};
        // Only five headings exist for nine columns, so the test keeps sections 5 to 8 from
        // reading past the array.
        return section < 5 ? QString(kHeadings[section]) : QString();
    }

private:
    int rows_;
};

BareLinkDialog::BareLinkDialog(int rows) {
    resize(platform::TwipsToPixels(kDesignSize));
    platform::MakeShape(*this, kTitleShape, Quorvan::kButtonFace);
    MakeControl<QLabel>(*this, kTitleLabel)->setText("T1 - PAYG instalment income");
    auto* grid = grid_ = MakeControl<QTableView>(*this, kGrid);
    // The grid is the model's parent and deletes it; setModel alone would not take ownership.
    rows_ = new Rows(rows, grid);
    grid->setModel(rows_);
    // Needs grid_ and rows_ set and the model attached, as the spans are laid over the model's
    // rows.
    Refill();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(platform::TwipsToPixels(kRowTwips));
    grid->horizontalHeader()->setFixedHeight(platform::TwipsToPixels(kRowTwips));
    for (int column = 0; column < 9; ++column) {
        grid->setColumnWidth(column, platform::TwipsToPixels(kColumnWidths[column]));
        // A width of 0 in the layout marks a column to hide; it stays in the model, so the column
        // numbers still agree.
        grid->setColumnHidden(column, kColumnWidths[column] == 0);
    }
    platform::MakeShape(*this, kTotalShape, Quorvan::kButtonFace);
    MakeControl<QLabel>(*this, kTotalLabel)->setText("Total T1");
    MakeControl<QLabel>(*this, kTotalValue)->setText("1,234,567");
    // Paired by position with the buttons in the loop below: both lists need the same order and
    // length.
    const QPixmap pictures[] = {Quorvan::HelpPicture(), Quorvan::SelectAllPicture(),
                                Quorvan::SelectNonePicture()};
    int picture = 0;
    for (const auto* layout : {&kHelpButton, &kAllButton, &kNoneButton}) {
        auto* button = MakeControl<QToolButton>(*this, *layout);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        Quorvan::ShowPicture(*button, pictures[picture++]);
    }
    MakeControl<QPushButton>(*this, kOkButton);
    MakeControl<QPushButton>(*this, kCancelButton);
}

void BareLinkDialog::Refill() {
    rows_->Refill();
    grid_->clearSpans();
    // Merges columns 2 and 3 of the first rows only: 5 rows give 5 spans, 20000 rows give 12.
    for (int row = 0; row < std::min(rows_->rowCount({}), kShownRows); ++row)
        grid_->setSpan(row, 2, 1, 2);
}

void ShowAndPaint(QWidget& widget) {
    PaintSeen seen;
    // Installed before show, so that a paint delivered during that call is counted too.
    widget.installEventFilter(&seen);
    widget.show();
    QElapsedTimer waited;
    waited.start();
    // The limit is 5000 milliseconds, after which the function returns normally even if no paint
    // came.
    while (!seen.painted && waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents);
    widget.removeEventFilter(&seen);
}

}  // namespace bench
