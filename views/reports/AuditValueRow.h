#pragma once
// The value row that closes each field of the audit report, as a list of what to draw: the
// label, the amounts that explain the field's value, and the short rules over the amounts of
// a total row. Which amounts stand in which columns depends on the field, on whether it lists
// linked records, and on the layout.

#include <string>
#include <vector>

namespace Panora93 {

// Where an amount of the row comes from (the cell's audit amounts, or its value).
enum class AuditAmount { Calc, Rounding, Reported, Manual, Ex, Inc, GSTTax, Tax };

struct AuditRowItem {
    enum Kind {
        MoveDown,     // the row starts 0.35 cm lower
        LabelLeft,    // the caption, from x
        LabelRight,   // "Total " and the field, ending at x
        Rule,         // a rule from `from` to x at the row's top
        Amount,       // `amount` ending at x
        Rate,         // the value as a percentage, ending at x
        ReasonRight,  // the text of the stored reason code, ending at x
        ReasonLeft,   // the same, from x
    };
    Kind kind{};
    float x = 0;
    float from = 0;
    AuditAmount amount = AuditAmount::Reported;
    bool operator==(const AuditRowItem&) const = default;
};

std::vector<AuditRowItem> AuditValueRowItems(const std::string& field, bool links, bool detailed);

}  // namespace Panora93
