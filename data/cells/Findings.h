#pragma once
// The findings table: one row for each finding the statement checks keep, with its type, its
// messages, the check that keeps it and the cells that check looks at, the cells whose change
// runs it again, and the field the error list's Display leads to. The whole-statement run
// (CErrors::LogError) runs the rows in table order, the checks after one cell changed
// (CErrors::CheckCell) the rows that cell triggers, the string table of the messages is made of
// the rows' messages, and the error list asks the rows where a finding leads. A new check is one
// row here, its check function in CErrors and a test.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/cells/CellGroups.h"
#include "data/cells/CellIds.h"
#include "data/cells/ErrorType.h"

namespace Quorvan93 {

class CErrors;
struct CheckedCell;
struct Finding;

// One message of the library's string table: the user has always seen the text under its id.
struct FindingMessage {
    int id = 0;
    std::string_view text;
};

// The messages a row's finding may carry: the check chooses among them.
class FindingMessages {
public:
    constexpr FindingMessages() = default;
    constexpr FindingMessages(std::initializer_list<FindingMessage> messages) {
        for (const auto& message : messages) items_[count_++] = message;
    }
    const FindingMessage* begin() const { return items_.data(); }
    const FindingMessage* end() const { return items_.data() + count_; }
    // The id of the first, for a row with one message.
    int First() const { return items_[0].id; }

private:
    std::array<FindingMessage, 6> items_{};
    std::size_t count_ = 0;
};

// Where the error list's Display leads for a finding: nowhere, to the finding's own cell, to a
// fixed cell, or to a field of the form's header.
class LeadsTo {
public:
    static constexpr LeadsTo Nowhere() { return LeadsTo(Kind::Nowhere); }
    static constexpr LeadsTo OwnCell() { return LeadsTo(Kind::OwnCell); }
    static constexpr LeadsTo Cell(CellId cell) {
        LeadsTo leads(Kind::Cell);
        leads.cell_ = cell;
        return leads;
    }
    static constexpr LeadsTo HeaderField(std::string_view field) {
        LeadsTo leads(Kind::HeaderField);
        leads.field_ = field;
        return leads;
    }
    // The field for a finding on `cell`; none when the finding concerns no single field.
    std::optional<std::string> FieldFor(const std::string& cell) const;

private:
    enum class Kind { Nowhere, OwnCell, Cell, HeaderField };
    constexpr explicit LeadsTo(Kind kind) : kind_(kind) {}
    Kind kind_ = Kind::Nowhere;
    CellId cell_ = CellId::G1;
    std::string_view field_;
};

// A check of the whole statement, which knows its own finding (the checks the header records
// run when one of their fields changes).
using StatementCheck = void (CErrors::*)();
// A check that reads its finding, messages and cells from its row; it is given the cell to look
// at: each cell of the row in turn, or the changed cell, or the row's own cell.
using RowCheck = void (CErrors::*)(const Finding& row, CheckedCell& cell);

struct Finding {
    ERROR_TYPE type = ET_TRUNCATE;
    FindingMessages messages{};

    // The check that keeps the finding: one of the two, or neither for a type no check raises.
    StatementCheck statementCheck = nullptr;
    RowCheck rowCheck = nullptr;
    // The cells the row check looks at, in the order the whole-statement run looks at them
    // (forEachCell), or the one cell whose finding it keeps; the cells whose state decides that
    // finding besides the cell's own, in the order they are asked; a section's code; a
    // setting-modified flag.
    CellList cells{};
    bool forEachCell = false;
    CellList companions{};
    std::string_view section{};
    int flag = -1;

    // The cells whose change runs the check again, and whether a name that is no cell's own
    // spelling does (a row checked for each cell is then given the changed cell itself).
    CellSet triggers{};
    bool otherNamesTrigger = false;

    LeadsTo leadsTo = LeadsTo::Nowhere();
    // For a type no check raises: why the enumeration keeps it.
    std::string_view keptBecause{};
};

// Every row, in the order of the whole-statement run; the types no check raises come last.
std::span<const Finding> FindingRows();

// The first row of a finding type; rows that share a type share their messages' meaning and
// where they lead. Empty for a value that is no finding type.
const Finding* FindingOfType(int type);

}  // namespace Quorvan93
