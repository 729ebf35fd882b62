/*
 * Splits a P0 line into fields and reads the second as a date and the third as an amount; if
 * either fails, the result is empty.
 */
#include "data/model/StoredAmountText.h"

#include "data/cells/AmountText.h"
#include "data/model/RecordLine.h"

namespace Quorvan93 {

std::optional<StoredAmount> StoredAmountOfLine(std::string_view line, double limit) {
    const auto fields = SplitFields(line);
    const auto date = platform::ParseDate(fields.FieldView(2));
    const auto amount = AmountOfText(fields.FieldView(3), limit);
    if (!date || !amount) return std::nullopt;
    return StoredAmount{*date, *amount};
}

}  // namespace Quorvan93
