#include "controls/RateText.h"

#include <algorithm>
#include <utility>

#include "controls/FieldLimits.h"
#include "controls/RuledTyping.h"
#include "platform/Regional.h"

namespace Widgora93 {

std::optional<FigureText> ReadRateText(std::string_view text) {
    auto entered = EnteredText(text);
    if (!entered) return std::nullopt;
    std::string rate = std::move(*entered);
    std::replace(rate.begin(), rate.end(), ',', '.');
    const auto parts = SplitFigure(rate, GroupSigns::Refused);
    if (!parts || parts->negative || parts->fraction.size() > kRateDecimals) return std::nullopt;

    FigureText result{.shown = rate, .value = ""};
    if (!HasDigit(*parts)) return result;
    result.value = rate.ends_with('.') ? rate.substr(0, rate.size() - 1) : rate;
    // Digits past the largest double read as infinity, which is over 100 as well.
    if (platform::TryTextToDouble(result.value).value_or(0) > kMaxRate)
        result.shown = result.value = "100";
    return result;
}

}  // namespace Widgora93
