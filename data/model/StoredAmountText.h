#pragma once
// The one reading of a stored 1H amount's line (P0), for every reader of one: the statement's
// list (CPersist1H::Load) and the check of amounts a save would drop (SetupLosses). The
// line gives a statement date and an amount read as an amount is typed (AmountOfText); a line
// that gives either not is none, and its reader refuses it.

#include <optional>
#include <string_view>

#include "data/cells/AmountText.h"
#include "platform/Currency.h"
#include "platform/Date.h"

namespace Quorvan93 {

struct StoredAmount {
    platform::Date date;
    platform::Currency amount;
};

// The date and amount a P0 line gives, the amount no further from zero than `limit`.
std::optional<StoredAmount> StoredAmountOfLine(std::string_view line, double limit);

}  // namespace Quorvan93
