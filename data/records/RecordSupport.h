#pragma once
// What the source records share: reaching the statement through their list, the number forms
// of their lines, the roundings of their amounts and the rule that keeps a new record out of
// a backup whose section the statement does not use.

#include <initializer_list>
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

bool IsOneOf(std::string_view cell, std::initializer_list<std::string_view> cells);

// The fields of one file line, joined by TAB.
using Quorvan93::JoinFields;

// A number as the data files write it.
std::string NumberText(double value);
// A rate field: read as a number, then through its text and back with the reader that knows
// only the point as decimal sign, so that a rate keeps the digits its text shows.
double RateField(const Canvora93::clsParser& fields, int position);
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
// An amount rounded to cents, halves away from zero.
double ToCents(double amount);
// A record's amount as the link totals take it: four decimal places.
inline platform::Currency Money(double amount) { return platform::Currency::FromDouble(amount); }

// Whether a record's line goes into a file: the setup form always; the full form unless the
// record is new and the statement does not use the record's section.
bool WritesLine(bool setup, bool isNew, const CData* statement, const char* section);

}  // namespace records
}  // namespace Quorvan93
