#include "app/links/CodeGridView.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "app/links/CodeGridModel.h"
#include "platform/qt/Twips.h"

namespace Quorvan {

namespace {

// The grid's row height, the heading row's too.
constexpr int kRowHeightTwips = 240;

// The visible columns, over which equal neighbours merge; the hidden ones never do.
constexpr int kVisibleColumns = 5;

// How many columns from `column` on hold the same text as it, in a row of `texts`.
template <class TextAt>
int EqualRun(int column, TextAt textAt) {
    const auto& text = textAt(column);
    int run = 1;
    if (text.empty()) return run;
    while (column + run < kVisibleColumns && textAt(column + run) == text) ++run;
    return run;
}

}  // namespace

CodeGridHeader::CodeGridHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

void CodeGridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    const auto* grid = qobject_cast<const CodeGridModel*>(model());
    if (!grid || !grid->MergeRow(0) || logicalIndex >= kVisibleColumns) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    auto textAt = [grid](int column) -> const std::string& { return grid->TextMatrix(0, column); };
    // A heading equal to the one before it was drawn with that one.
    if (logicalIndex > 0 && !textAt(logicalIndex).empty() &&
        textAt(logicalIndex) == textAt(logicalIndex - 1))
        return;
    QRect merged = rect;
    const int run = EqualRun(logicalIndex, textAt);
    for (int next = logicalIndex + 1; next < logicalIndex + run; ++next)
        merged.setWidth(merged.width() + sectionSize(next));
    QHeaderView::paintSection(painter, merged, logicalIndex);
}

CodeGridView::CodeGridView(QWidget* parent) : QTableView(parent) {
    auto* header = new CodeGridHeader(this);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setHighlightSections(false);
    header->setSectionsClickable(false);
    header->setFixedHeight(platform::TwipsToPixels(kRowHeightTwips));
    header->viewport()->installEventFilter(this);
    setHorizontalHeader(header);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(platform::TwipsToPixels(kRowHeightTwips));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    // Texts padded with blanks to their fields are cut at the column's edge, never elided.
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
}

void CodeGridView::SetGridModel(CodeGridModel* model) {
    model_ = model;
    setModel(model);
    // A model given with its rows already in it: none of them has its spans yet.
    spansSet_.assign(static_cast<size_t>(model->Rows()), false);
    spanned_.clear();
    // Only the rows drawn so far have spans to follow, a screenful or a few among thousands
    // that All or None change at once; the others get theirs when drawn.
    connect(model, &CodeGridModel::RowsMergeChanged, this, [this](int first, int last) {
        if (first == 0) horizontalHeader()->viewport()->update();
        for (const int row : spanned_)
            if (row >= first && row <= last) UpdateSpans(row);
    });
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        clearSpans();
        spansSet_.assign(static_cast<size_t>(model_->Rows()), false);
        spanned_.clear();
        horizontalHeader()->viewport()->update();
    });
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this] { spansSet_.resize(static_cast<size_t>(model_->Rows()), false); });
    // Rows below a removed one move up, their spans with them; they are looked at again.
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex&, int first) {
        spansSet_.resize(static_cast<size_t>(model_->Rows()));
        std::erase_if(spanned_, [this, first](int row) {
            if (row <= first) return false;
            if (static_cast<size_t>(row) < spansSet_.size())
                spansSet_[static_cast<size_t>(row)] = false;
            return true;
        });
    });
}

void CodeGridView::ColWidths(const int (&twips)[9]) {
    for (int column = 0; column < 9; ++column) {
        setColumnWidth(column, platform::TwipsToPixels(twips[column]));
        setColumnHidden(column, twips[column] == 0);
    }
}

int CodeGridView::RowHeight() const { return kRowHeightTwips; }

int CodeGridView::InnerHeight() const {
    return platform::PixelsToTwips(height() - 2 * frameWidth());
}

void CodeGridView::UpdateSpans(int row) {
    if (!model_ || row < 1 || row >= model_->Rows()) {
        if (row == 0) horizontalHeader()->viewport()->update();
        return;
    }
    const int viewRow = row - 1;
    // The runs the row's texts ask for; 1 everywhere in a row that does not merge.
    int wanted[kVisibleColumns] = {1, 1, 1, 1, 1};
    if (model_->MergeRow(row)) {
        auto textAt = [this, row](int column) -> const std::string& {
            return model_->TextMatrix(row, column);
        };
        for (int column = 0; column < kVisibleColumns;) {
            wanted[column] = EqualRun(column, textAt);
            column += wanted[column];
        }
    }
    // Spans are changed only where they differ: each change costs the view a walk over all
    // its spans, and a mark or amount changes no run of the names.
    for (int column = 0; column < kVisibleColumns;) {
        const int run = wanted[column];
        if (columnSpan(viewRow, column) != run) setSpan(viewRow, column, 1, run);
        column += run;
    }
}

// Spans are set for the rows about to be drawn: setting one costs the view a walk over all
// its spans, which twenty thousand rows would make a long wait at every opening.
void CodeGridView::paintEvent(QPaintEvent* event) {
    if (model_ && model_->Rows() > 1) {
        const int first = std::max(rowAt(0), 0) + 1;
        int last = rowAt(viewport()->height() - 1) + 1;
        if (last <= 0) last = model_->Rows() - 1;
        for (int row = first; row <= last && row < model_->Rows(); ++row) {
            if (spansSet_[static_cast<size_t>(row)]) continue;
            spansSet_[static_cast<size_t>(row)] = true;
            spanned_.push_back(row);
            UpdateSpans(row);
        }
    }
    QTableView::paintEvent(event);
}

void CodeGridView::mousePressEvent(QMouseEvent* event) {
    QTableView::mousePressEvent(event);
    const int viewRow = rowAt(event->position().toPoint().y());
    if (viewRow >= 0 && event->button() == Qt::LeftButton) selectRow(viewRow);
    Q_EMIT Pressed(event->button(), viewRow >= 0 ? viewRow + 1 : -1);
}

// A press on the heading row reaches the dialog as one on row 0.
bool CodeGridView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == horizontalHeader()->viewport() && event->type() == QEvent::MouseButtonPress)
        Q_EMIT Pressed(static_cast<QMouseEvent*>(event)->button(), 0);
    return QTableView::eventFilter(watched, event);
}

}  // namespace Quorvan
