#pragma once
// The findings table: one row for each finding the statement checks keep, with its type, its
// messages, the check that keeps it and the cells that check looks at, the cells whose change
// runs it again, and the field the error list's Display leads to. The whole-statement run
// (CErrors::LogError) runs the rows in table order, the checks after one cell changed
// (CErrors::CheckCell) the rows that cell triggers, the header records (CErrors::CheckField) the
// rows a field of theirs triggers, the string table of the messages is made of the rows'
// messages, and the error list asks the rows where a finding leads. Every check takes its
// finding's type, its message and the name the finding is listed under from its row. A new check
// is one row here, its check function in CErrors and a test, and nothing else: a header field
// that no setter names yet needs its setter to call CErrors::CheckField with the field's name.
// A new finding's type goes after the last of ERROR_TYPE, since the numbers are shown and
// compared; the error list's Display test names where each type leads and fails for a row it has
// no case for, so no row goes in without saying where the user is taken.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/cells/CellGroups.h"
#include "data/cells/CellIds.h"
#include "data/cells/ErrorType.h"
#include "data/cells/SettingFlags.h"

namespace Quorvan93 {

class CErrors;
struct CheckedCell;
struct Finding;

// What a check tells apart that changes the message of its finding: the field is blank, the
// form is an IAS, the product is annual, the value is not a number.
enum class MessageCase : std::uint8_t {
    Always = 0,
    Blank = 1,
    IASForm = 2,
    Annual = 4,
    NotANumber = 8
};

// The cases that hold for one finding, as the check found them.
class MessageCases {
public:
    constexpr MessageCases() = default;
    constexpr MessageCases With(MessageCase messageCase, bool holds = true) const {
        MessageCases cases = *this;
        if (holds) cases.bits_ |= static_cast<std::uint8_t>(messageCase);
        return cases;
    }
    constexpr bool Holds(MessageCase messageCase) const {
        const auto bits = static_cast<std::uint8_t>(messageCase);
        return (bits_ & bits) == bits;
    }

private:
    std::uint8_t bits_ = 0;
};

// One message of the library's string table: the user has always seen the text under its id.
// A row's message is given for the cells it names (none: every cell), in the case it names.
struct FindingMessage {
    int id = 0;
    std::string_view text;
    CellSet cells{};
    MessageCase when = MessageCase::Always;
};

// The messages a row's finding may carry, the usual one first.
class FindingMessages {
public:
    constexpr FindingMessages() = default;
    constexpr FindingMessages(std::initializer_list<FindingMessage> messages) {
        for (const auto& message : messages) items_[count_++] = message;
    }
    const FindingMessage* begin() const { return items_.data(); }
    const FindingMessage* end() const { return items_.data() + count_; }
    // The id of the message for a finding on `cell` in `cases`: the last that applies, so a
    // row lists its messages from the usual to the most particular.
    int For(std::optional<CellId> cell, MessageCases cases = {}) const {
        int id = items_[0].id;
        for (const FindingMessage& message : *this) {
            const bool forCell = message.cells.IsEmpty() || (cell && message.cells.Has(*cell));
            if (forCell && cases.Holds(message.when)) id = message.id;
        }
        return id;
    }

private:
    std::array<FindingMessage, 6> items_{};
    std::size_t count_ = 0;
};

// The header fields, by the names the statement gives them as cells ("PHONE", "MINS"), whose
// change runs a row's check again.
class FieldNames {
public:
    constexpr FieldNames() = default;
    constexpr FieldNames(std::initializer_list<std::string_view> names) {
        for (const auto name : names) names_[count_++] = name;
    }
    bool Has(std::string_view field) const {
        for (std::size_t i = 0; i < count_; ++i)
            if (names_[i] == field) return true;
        return false;
    }

private:
    std::array<std::string_view, 2> names_{};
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

// A check, which reads its finding's type and messages and its cells from its row; it is given
// the cell its finding is listed at: each cell of the row in turn, or the changed cell, or the
// row's own cell, or the header field's name (`listedAs`).
using RowCheck = void (CErrors::*)(const Finding& row, CheckedCell& cell);

struct Finding {
    ERROR_TYPE type = ET_TRUNCATE;
    FindingMessages messages{};

    // The check that keeps the finding; none for a type no check raises.
    RowCheck rowCheck = nullptr;
    // The cells the row check looks at, in the order the whole-statement run looks at them
    // (forEachCell), or the one cell whose finding it keeps; the cells whose state decides that
    // finding besides the cell's own, in the order they are asked; a section's code; a
    // setting-modified flag.
    CellList cells{};
    bool forEachCell = false;
    CellList companions{};
    std::string_view section{};
    std::optional<SettingFlag> flag{};
    // The name the finding of a header field is listed under ("Phone"); the ABN check lists a
    // tax file number's finding under "TFN" instead.
    std::string_view listedAs{};

    // The cells whose change runs the check again, and whether a name that is no cell's own
    // spelling does (a row checked for each cell is then given the changed cell itself); the
    // header fields whose change runs it again.
    CellSet triggers{};
    bool otherNamesTrigger = false;
    FieldNames fieldTriggers{};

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
