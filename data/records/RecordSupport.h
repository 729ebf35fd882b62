#pragma once
// What the source records share: reaching the statement through their list, the number forms
// of their lines, the roundings of their amounts and the rule that keeps a new record out of
// a backup whose section the statement does not use.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/model/RecordLine.h"
#include "platform/Currency.h"
#include "platform/Error.h"

namespace Canvora93 {
class clsParser;
}

namespace Quorvan93 {

class CData;

namespace records {

// The statement that owns the list holding a record. A record outside a list, or a list
// outside a statement, fails with the platform's error for a missing object.
template <class List>
CData& StatementOf(const List* list) {
    if (list == nullptr || list->parent() == nullptr)
        throw platform::Error(platform::kErrObjectRequired);
    return *list->parent();
}

// A text as a sort key in the exact order of its bytes. Its first eight bytes are held as one
// number too, so that most comparisons of a sort end on that number without reaching the text.
struct TextOrder {
    explicit TextOrder(std::string_view value) : text(value) {
        for (size_t i = 0; i < 8; ++i) {
            const auto byte = i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
            head = head << 8 | byte;
        }
    }
    // Heads that differ order the texts as the bytes do (a text that ends early counts as
    // padded with zero bytes, which puts it first, as its being a prefix does).
    friend bool operator<(const TextOrder& a, const TextOrder& b) {
        return a.head != b.head ? a.head < b.head : a.text < b.text;
    }

    std::uint64_t head = 0;
    std::string_view text;
};

// The fields of one file line, joined by TAB.
using Quorvan93::JoinFields;

// A number as the data files write it.
std::string NumberText(double value);
// A rate field: read as a number, then through its text and back with the reader that knows
// only the point as decimal sign, so that a rate keeps the digits its text shows.
double RateField(const Canvora93::clsParser& fields, int position);
// An amount field: read as a number, then through its text and back with the locale-aware
// reader (AmountThroughText).
double AmountField(const Canvora93::clsParser& fields, int position);
// A number read as an amount is kept: through its text and back with the locale-aware reader.
double AmountThroughText(double number);
// A number read as a rate is kept: through its text and back with the leading-number reader.
double RateThroughText(double number);
// A number field as clsParser::GetNumber reads it, a plain decimal without its help. Sets
// `failed` when the field is not a number (GetNumber shows the error box and answers 0), so
// that a caller knows whether reading the field again shows a box.
double NumberField(const Canvora93::clsParser& fields, int position, bool* failed = nullptr);

// A code followed by the text of its rate: the identity of tax codes ("GST10", "VW46.5").
std::string CodeWithRate(const std::string& code, double rate);

// The cents that rounding an amount to whole dollars drops or adds: the amount to two
// decimals less the amount to none, halves away from zero (0.4 for 12.4, -0.5 for 12.5).
double RoundingOf(double amount);
// A record's amount as the link totals take it: four decimal places.
inline platform::Currency Money(double amount) { return platform::Currency::FromDouble(amount); }

// Whether a record's line goes into a file: the setup form always; the full form unless the
// record is new and the statement does not use the record's section.
bool WritesLine(bool setup, bool isNew, const CData* statement, const char* section);

}  // namespace records
}  // namespace Quorvan93
