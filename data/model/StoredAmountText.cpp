#include "data/model/StoredAmountText.h"

#include <cmath>

#include "platform/Regional.h"

namespace Quorvan93 {

std::optional<double> StoredAmountOf(std::string_view text, double limit) {
    const auto amount = platform::TryTextToDouble(text);
    // NaN fails the comparison too.
    if (!amount || !(std::fabs(*amount) <= limit)) return std::nullopt;
    return amount;
}

}  // namespace Quorvan93
