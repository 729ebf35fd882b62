#pragma once
// The texts of the link dialog's code grid, addressed as the grid was: row 0 is the heading
// row, data rows count from 1, nine columns of which 5 to 8 are never shown. Qt sees the data
// rows as its rows and row 0 as the horizontal heading.
//
// A row of a listed record keeps the record and its keys (record code, universal code,
// position) and makes its texts only when they are first asked for, which the view does for the
// rows it draws: a cell may list twenty thousand accounts, of which a dozen show. Its mark is a
// flag that the mark and amount columns follow. A fill of thousands of rows is one model reset
// (`BeginFill`/`EndFill`), so that the view lays itself out once rather than once a row.

#include <QAbstractTableModel>
#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quorvan93 {
class IData;
}

namespace Quorvan {

class CodeGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int kColumns = 9;
    using RowTexts = std::array<std::string, kColumns>;

    // A listed record as a row: the record, its record code and universal code (the hidden
    // columns 6 and 7) and its position in its list (column 8).
    struct RecordRow {
        std::shared_ptr<const Quorvan93::IData> record;
        std::string Section;
        std::string code;
        std::int16_t index = 0;
    };
    // Makes a record row's texts; the mark column is left empty.
    using RowMaker = std::function<RowTexts(const RecordRow&)>;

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

    // Appends a data row of given texts; answers its row number.
    int AddItem(RowTexts texts);
    // Who makes the record rows' texts, from now on.
    void MakeRowsWith(RowMaker maker) { maker_ = std::move(maker); }
    // Appends the row of a listed record; its texts are made when first asked for.
    int AddRecord(RecordRow record, bool mergeable);
    // The record of a record row; empty for any other row.
    const RecordRow* RecordOf(int row) const {
        if (row < 1 || row >= Rows()) return nullptr;
        return rows_[static_cast<size_t>(row)].record;
    }
    // Removes a data row (row 0 stays).
    void RemoveItem(int row);
    // Empties every text and leaves the heading row alone, unmerged, with default alignments.
    void Clear();
    // Whether every column of the row is empty after trimming.
    bool IsBlankRow(int row) const;

    // Marks a record row linked ("X") or not. A row marked either way shows in column 4 its
    // listed amount (column 5) while linked and nothing while not, where the grid's marks show
    // amounts; otherwise column 4 keeps its own text.
    void Mark(int row, bool linked) {
        Row& at = rows_[static_cast<size_t>(row)];
        const MarkState mark = linked ? MarkState::Linked : MarkState::Unlinked;
        if (!at.record || at.mark == mark) return;
        at.mark = mark;
        if (filling_) return;
        if (inChangeRun_)
            KeepChangedInRun(row);
        else
            RowsChanged(row, row);
    }
    bool Marked(int row) const {
        // A record row's made texts leave the mark column empty.
        const Row& at = rows_[static_cast<size_t>(row)];
        return at.record ? at.mark == MarkState::Linked : TextMarked(row);
    }
    void MarksShowAmounts(bool shown) { marksShowAmounts_ = shown; }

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
    // The texts of mergeable rows between `first` and `last` changed, or their merging did:
    // their spans must be set again.
    void RowsMergeChanged(int first, int last);

private:
    enum class MarkState : std::uint8_t { AsMade, Linked, Unlinked };
    struct Row {
        // Made when first asked for, for a record row.
        mutable std::unique_ptr<RowTexts> texts;
        // In `records_`; none for a row of given texts.
        const RecordRow* record = nullptr;
        MarkState mark = MarkState::AsMade;
        bool mergeable = false;
        // Cells aligned otherwise than their column; none where empty.
        std::array<Qt::Alignment, kColumns> alignments{};
    };

    RowTexts& TextsOf(const Row& row) const;
    // Whether a row of given texts shows a mark.
    bool TextMarked(int row) const;
    // A data row changed inside a change run, which tells the view at its end.
    void KeepChangedInRun(int row) {
        firstChanged_ = firstChanged_ == 0 ? row : std::min(firstChanged_, row);
        lastChanged_ = std::max(lastChanged_, row);
    }
    void TextChanged(int row, int column);
    void RowsChanged(int first, int last);
    void EndChangeRun();

    std::vector<Row> rows_;
    // The record rows' records, each where it was first put until Clear (a removed row's
    // stays): one allocation for many rows rather than one a row, and a place that keeps still
    // for what holds a view of a record's codes.
    std::deque<RecordRow> records_;
    std::array<Qt::Alignment, kColumns> columnAlignments_{};
    RowMaker maker_;
    bool marksShowAmounts_ = true;
    bool filling_ = false;
    // Inside a change run: the first and last data rows it changed (0: none yet).
    bool inChangeRun_ = false;
    int firstChanged_ = 0;
    int lastChanged_ = 0;
};

}  // namespace Quorvan
