#include "app/links/CodeGridModel.h"

#include <algorithm>

#include "platform/Regional.h"

namespace Quorvan {

namespace {

constexpr Qt::Alignment kDefaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;

}  // namespace

CodeGridModel::CodeGridModel(QObject* parent) : QAbstractTableModel(parent) {
    columnAlignments_.fill(kDefaultAlignment);
    rows_.emplace_back();
}

const std::string& CodeGridModel::TextMatrix(int row, int column) const {
    return rows_[static_cast<size_t>(row)].texts[static_cast<size_t>(column)];
}

void CodeGridModel::TextMatrix(int row, int column, const std::string& text) {
    auto& cell = rows_[static_cast<size_t>(row)].texts[static_cast<size_t>(column)];
    if (cell == text) return;
    cell = text;
    TextChanged(row, column);
}

void CodeGridModel::MergeRow(int row, bool mergeable) {
    rows_[static_cast<size_t>(row)].mergeable = mergeable;
    if (!filling_) Q_EMIT RowMergeChanged(row);
}

void CodeGridModel::ColAlignment(int column, Qt::Alignment alignment) {
    columnAlignments_[static_cast<size_t>(column)] = alignment;
}

void CodeGridModel::CellAlignment(int row, int column, Qt::Alignment alignment) {
    auto& alignments = rows_[static_cast<size_t>(row)].alignments;
    for (auto& [col, value] : alignments) {
        if (col != column) continue;
        value = alignment;
        return;
    }
    alignments.emplace_back(column, alignment);
}

Qt::Alignment CodeGridModel::AlignmentOf(int row, int column) const {
    for (const auto& [col, value] : rows_[static_cast<size_t>(row)].alignments)
        if (col == column) return value;
    return columnAlignments_[static_cast<size_t>(column)];
}

int CodeGridModel::AddItem(RowTexts texts) {
    const int row = Rows();
    if (!filling_) beginInsertRows({}, row - 1, row - 1);
    rows_.push_back(Row{std::move(texts), false, {}});
    if (!filling_) endInsertRows();
    return row;
}

void CodeGridModel::RemoveItem(int row) {
    if (row < 1 || row >= Rows()) return;
    if (!filling_) beginRemoveRows({}, row - 1, row - 1);
    rows_.erase(rows_.begin() + row);
    if (!filling_) endRemoveRows();
}

void CodeGridModel::Clear() {
    beginResetModel();
    rows_.assign(1, Row{});
    columnAlignments_.fill(kDefaultAlignment);
    endResetModel();
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, kColumns - 1);
}

bool CodeGridModel::IsBlankRow(int row) const {
    for (const auto& text : rows_[static_cast<size_t>(row)].texts)
        if (!platform::Trim(text).empty()) return false;
    return true;
}

void CodeGridModel::BeginFill(int rows) {
    beginResetModel();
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
    model_.changedRows_.clear();
}

CodeGridModel::ChangeRun::~ChangeRun() { model_.EndChangeRun(); }

// One change over the rows between the first and last changed, then the merged rows' spans.
void CodeGridModel::EndChangeRun() {
    inChangeRun_ = false;
    const auto rows = std::move(changedRows_);
    changedRows_.clear();
    if (rows.empty()) return;
    const auto [first, last] = std::minmax_element(rows.begin(), rows.end());
    Q_EMIT dataChanged(index(*first - 1, 0), index(*last - 1, kColumns - 1), {Qt::DisplayRole});
    for (int row : rows)
        if (MergeRow(row)) Q_EMIT RowMergeChanged(row);
}

void CodeGridModel::TextChanged(int row, int column) {
    if (filling_) return;
    if (inChangeRun_ && row > 0) {
        if (changedRows_.empty() || changedRows_.back() != row) changedRows_.push_back(row);
        return;
    }
    if (row == 0) {
        Q_EMIT headerDataChanged(Qt::Horizontal, column, column);
    } else {
        const QModelIndex cell = index(row - 1, column);
        Q_EMIT dataChanged(cell, cell, {Qt::DisplayRole});
    }
    if (MergeRow(row)) Q_EMIT RowMergeChanged(row);
}

int CodeGridModel::rowCount(const QModelIndex& parent) const {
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
