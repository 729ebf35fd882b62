#pragma once
// The texts of the link dialog's code grid, addressed as the grid was: row 0 is the heading
// row, data rows count from 1, nine columns of which 5 to 8 are never shown. Qt sees the data
// rows as its rows and row 0 as the horizontal heading.
//
// A fill of thousands of rows is one model reset (`BeginFill`/`EndFill`), so that the view
// lays itself out once rather than once a row.

#include <QAbstractTableModel>
#include <array>
#include <string>
#include <vector>

namespace Quorvan {

class CodeGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int kColumns = 9;
    using RowTexts = std::array<std::string, kColumns>;

    explicit CodeGridModel(QObject* parent = nullptr);

    // The heading row included.
    int Rows() const { return static_cast<int>(rows_.size()); }
    const std::string& TextMatrix(int row, int column) const;
    void TextMatrix(int row, int column, const std::string& text);
    // Whether neighbouring cells of equal text show as one.
    bool MergeRow(int row) const { return rows_[static_cast<size_t>(row)].mergeable; }
    void MergeRow(int row, bool mergeable);
    // The alignment of a column, and of one cell where it differs from its column's.
    void ColAlignment(int column, Qt::Alignment alignment);
    void CellAlignment(int row, int column, Qt::Alignment alignment);
    Qt::Alignment AlignmentOf(int row, int column) const;

    // Appends a data row; answers its row number.
    int AddItem(RowTexts texts);
    // Removes a data row (row 0 stays).
    void RemoveItem(int row);
    // Empties every text and leaves the heading row alone, unmerged, with default alignments.
    void Clear();
    // Whether every column of the row is empty after trimming.
    bool IsBlankRow(int row) const;

    // Begins a fill of about `rows` data rows.
    void BeginFill(int rows);
    void EndFill();

    // A run of text changes over many rows (All, None): the view hears of them once, when the
    // run ends, rather than once a cell.
    class ChangeRun {
    public:
        explicit ChangeRun(CodeGridModel& model);
        ~ChangeRun();
        ChangeRun(const ChangeRun&) = delete;
        ChangeRun& operator=(const ChangeRun&) = delete;

    private:
        CodeGridModel& model_;
    };

    // Qt's side: the data rows, the heading row as the horizontal heading.
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

Q_SIGNALS:
    // A mergeable row's texts changed, or its merging did: its spans must be set again.
    void RowMergeChanged(int row);

private:
    struct Row {
        RowTexts texts;
        bool mergeable = false;
        // Columns aligned otherwise than their column, as (column, alignment).
        std::vector<std::pair<int, Qt::Alignment>> alignments;
    };

    void TextChanged(int row, int column);
    void EndChangeRun();

    std::vector<Row> rows_;
    std::array<Qt::Alignment, kColumns> columnAlignments_{};
    bool filling_ = false;
    // Inside a change run: the data rows it changed, in the order changed.
    bool inChangeRun_ = false;
    std::vector<int> changedRows_;
};

}  // namespace Quorvan
