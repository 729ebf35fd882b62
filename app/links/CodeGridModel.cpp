/*
 * Feeds a Qt table view from a grid whose row 0 is the heading, so grid row n is model row n - 1.
 * A row holds either its own texts or a pointer to a record, whose texts are made when first
 * needed. Reads from the view go through TextMatrix, which lets a row's mark state override the
 * stored texts. Changes are announced singly, as one range while a ChangeRun lives, or as one
 * model reset between BeginFill and EndFill, which must be called as a pair.
 */
#include "app/links/CodeGridModel.h"

#include <algorithm>

#include "app/links/CodeGridRows.h"
#include "platform/Regional.h"

namespace Quorvan {

namespace {

constexpr Qt::Alignment kDefaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;

const std::string kLinkedMark = "X";
const std::string kNoText;

}  // namespace

CodeGridModel::CodeGridModel(QObject* parent) : QAbstractTableModel(parent) {
    columnAlignments_.fill(kDefaultAlignment);
    rows_.emplace_back();
    rows_.back().texts = std::make_unique<RowTexts>();
}

// Makes a record row's texts on first use and keeps them. A row without texts must have a record,
// since the maker reads it.
CodeGridModel::RowTexts& CodeGridModel::TextsOf(const Row& row) const {
    if (!row.texts) row.texts = std::make_unique<RowTexts>(maker_(*row.record));
    return *row.texts;
}

const std::string& CodeGridModel::TextMatrix(int row, int column) const {
    const Row& at = rows_[static_cast<size_t>(row)];
    // A record row answers its keys and its mark without making its texts.
    if (at.record && at.mark != MarkState::AsMade) {
        // Once the mark has left AsMade, it decides the mark column and, while marksShowAmounts_
        // holds, the amount column: a linked row shows "X" and its listed amount, an unlinked row
        // shows both empty. Other columns fall through to the code below.
        const bool linked = at.mark == MarkState::Linked;
        if (column == kColMark) return linked ? kLinkedMark : kNoText;
        if (column == kColAmount && marksShowAmounts_)
            return linked ? TextsOf(at)[kColListedAmount] : kNoText;
    }
    if (at.record && column == kColSection) return at.record->Section;
    if (at.record && column == kColUniversalCode) return at.record->code;
    return TextsOf(at)[static_cast<size_t>(column)];
}

void CodeGridModel::TextMatrix(int row, int column, const std::string& text) {
    auto& cell = TextsOf(rows_[static_cast<size_t>(row)])[static_cast<size_t>(column)];
    // An equal text stops here, so rewriting a cell with what it holds sends no signal to the
    // view.
    if (cell == text) return;
    cell = text;
    TextChanged(row, column);
}

void CodeGridModel::MergeRow(int row, bool mergeable) {
    rows_[static_cast<size_t>(row)].mergeable = mergeable;
    if (!filling_) Q_EMIT RowsMergeChanged(row, row);
}

void CodeGridModel::ColAlignment(int column, Qt::Alignment alignment) {
    columnAlignments_[static_cast<size_t>(column)] = alignment;
}

void CodeGridModel::CellAlignment(int row, int column, Qt::Alignment alignment) {
    rows_[static_cast<size_t>(row)].alignments[static_cast<size_t>(column)] = alignment;
}

Qt::Alignment CodeGridModel::AlignmentOf(int row, int column) const {
    const Qt::Alignment own =
        rows_[static_cast<size_t>(row)].alignments[static_cast<size_t>(column)];
    // An empty alignment means the cell has none of its own and follows its column.
    return own ? own : columnAlignments_[static_cast<size_t>(column)];
}

int CodeGridModel::AddItem(RowTexts texts) {
    const int row = Rows();
    // The new row goes last. With three grid rows, heading included, it gets grid row 3, which Qt
    // must be told of as model row 2 before the row is added.
    if (!filling_) beginInsertRows({}, row - 1, row - 1);
    Row& added = rows_.emplace_back();
    added.texts = std::make_unique<RowTexts>(std::move(texts));
    if (!filling_) endInsertRows();
    return row;
}

int CodeGridModel::AddRecord(RecordRow record, bool mergeable) {
    const int row = Rows();
    if (!filling_) beginInsertRows({}, row - 1, row - 1);
    Row& added = rows_.emplace_back();
    // The row points into records_, so that container must keep its elements in place as it grows.
    added.record = &records_.emplace_back(std::move(record));
    added.mergeable = mergeable;
    if (!filling_) endInsertRows();
    return row;
}

void CodeGridModel::RemoveItem(int row) {
    // The heading, row 0, can't be removed, and a row number out of range is ignored.
    if (row < 1 || row >= Rows()) return;
    if (!filling_) beginRemoveRows({}, row - 1, row - 1);
    // Only the row goes; its record, if it has one, stays in records_ until Clear.
    rows_.erase(rows_.begin() + row);
    if (!filling_) endRemoveRows();
}

void CodeGridModel::Clear() {
    beginResetModel();
    // The rows go before the records they point to.
    rows_.clear();
    records_.clear();
    rows_.emplace_back();
    // The heading has no record to make texts from, so it gets empty ones at once; TextsOf relies
    // on this.
    rows_.back().texts = std::make_unique<RowTexts>();
    columnAlignments_.fill(kDefaultAlignment);
    marksShowAmounts_ = true;
    endResetModel();
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, kColumns - 1);
}

bool CodeGridModel::IsBlankRow(int row) const {
    // A record row always names its record code.
    if (rows_[static_cast<size_t>(row)].record) return false;
    for (const auto& text : *rows_[static_cast<size_t>(row)].texts)
        if (!platform::Trim(text).empty()) return false;
    return true;
}

bool CodeGridModel::TextMarked(int row) const {
    return !platform::Trim(TextMatrix(row, kColMark)).empty();
}

void CodeGridModel::BeginFill(int rows) {
    beginResetModel();
    // The count is only a hint for reserving space; a negative one counts as 0.
    rows_.reserve(rows_.size() + static_cast<size_t>(std::max(rows, 0)));
    filling_ = true;
}

void CodeGridModel::EndFill() {
    filling_ = false;
    endResetModel();
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, kColumns - 1);
}

CodeGridModel::ChangeRun::ChangeRun(CodeGridModel& model) : model_(model) {
    model_.inChangeRun_ = true;
    // Zero stands for no changed row yet. It is free for this because TextChanged keeps the
    // heading out of a run.
    model_.firstChanged_ = model_.lastChanged_ = 0;
}

CodeGridModel::ChangeRun::~ChangeRun() { model_.EndChangeRun(); }

// One change over the rows between the first and last changed.
void CodeGridModel::EndChangeRun() {
    inChangeRun_ = false;
    if (firstChanged_ == 0) return;
    RowsChanged(firstChanged_, lastChanged_);
}

void CodeGridModel::RowsChanged(int first, int last) {
    // Grid rows 3 to 7 are announced as model rows 2 to 6, across all columns; RowsMergeChanged
    // carries the grid numbers unshifted.
    Q_EMIT dataChanged(index(first - 1, 0), index(last - 1, kColumns - 1), {Qt::DisplayRole});
    Q_EMIT RowsMergeChanged(first, last);
}

void CodeGridModel::TextChanged(int row, int column) {
    // The reset that EndFill completes makes the view read everything again, so single changes
    // during a fill need no signal.
    if (filling_) return;
    if (inChangeRun_ && row > 0) {
        KeepChangedInRun(row);
        return;
    }
    // The heading is no model row, so its change goes out as a header change, even during a run.
    if (row == 0) {
        Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
        if (MergeRow(0)) Q_EMIT RowsMergeChanged(0, 0);
        return;
    }
    const QModelIndex cell = index(row - 1, column);
    Q_EMIT dataChanged(cell, cell, {Qt::DisplayRole});
    Q_EMIT RowsMergeChanged(row, row);
}

int CodeGridModel::rowCount(const QModelIndex& parent) const {
    // The heading is left out of the count. A valid parent has no children, as the model is a flat
    // table.
    return parent.isValid() ? 0 : Rows() - 1;
}

int CodeGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant CodeGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int row = index.row() + 1;
    if (role == Qt::DisplayRole) return QString::fromStdString(TextMatrix(row, index.column()));
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(AlignmentOf(row, index.column()));
    return {};
}

QVariant CodeGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumns) return {};
    if (role == Qt::DisplayRole) return QString::fromStdString(TextMatrix(0, section));
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(AlignmentOf(0, section));
    return {};
}

}  // namespace Quorvan
