#include "data/model/StoredAmountText.h"

#include <cmath>

#include "platform/Regional.h"

namespace Quorvan93 {

std::optional<double> StoredAmountOf(std::string_view text, double limit) {
    // The general reading takes a program's hexadecimal form (&H4611 is 17,937); no one writes
    // an amount so, and the octal form is no number to it either.
    if (text.find('&') != std::string_view::npos) return std::nullopt;
    const auto amount = platform::TryTextToDouble(text);
    // NaN fails the comparison too.
    if (!amount || !(std::fabs(*amount) <= limit)) return std::nullopt;
    return amount;
}

}  // namespace Quorvan93
