/*
 * Reads stored text as a finite number and writes numbers as plain decimal text, independent of
 * the locale.
 */
#include "app/settings/StoredValues.h"

#include <charconv>
#include <cmath>

#include "platform/Regional.h"

namespace Quorvan {

std::optional<double> StoredNumber(const platform::QtUserSettings& store, const char* section,
                                   const char* key) {
    const auto text = store.Text(section, key);
    if (!text) return std::nullopt;
    const auto number = platform::TryTextToDouble(*text);
    // Infinity and NaN count as unreadable too, so callers can compare and scale the number
    // without testing for them.
    if (!number || !std::isfinite(*number)) return std::nullopt;
    return number;
}

std::string SingleText(double value) {
    char buffer[32];
    // The shortest text that reads back as the same single-precision number.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value),
                                      std::chars_format::fixed);
    // to_chars writes no terminating null, so the end pointer bounds the text.
    return std::string(buffer, result.ptr);
}

}  // namespace Quorvan
