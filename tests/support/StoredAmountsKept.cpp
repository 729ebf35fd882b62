/*
 * Compares two setups as raw text: both are split into lines, and the old one's P0 lines are
 * looked up whole among the new one's, wherever they stand there. The lines are views into the
 * caller's bytes; only those reported lost are copied.
 */
#include "tests/support/StoredAmountsKept.h"

#include <algorithm>

namespace testsupport {

namespace {

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end);
        // CR LF is tested first, or it would count as two ends with an empty line between.
        if (text.starts_with("\r\n"))
            text.remove_prefix(2);
        else if (!text.empty())
            text.remove_prefix(1);
    }
    return lines;
}

// Counts from 1: of "P0\tx", field 2 is "x" and field 3 is empty.
std::string_view Field(std::string_view line, std::size_t number) {
    for (; number > 1; --number) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) return {};
        line.remove_prefix(tab + 1);
    }
    return line.substr(0, line.find('\t'));
}

bool IsStoredAmount(std::string_view line) {
    std::string_view code = Field(line, 1);
    while (code.starts_with(' ')) code.remove_prefix(1);
    while (code.ends_with(' ')) code.remove_suffix(1);
    return code == "P0";
}

bool IsAscii(std::string_view line) {
    return std::ranges::all_of(line, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

std::vector<std::string> StoredAmountsLost(
    std::string_view before, std::string_view after,
    const std::function<bool(const platform::Date&)>& replaced) {
    const auto written = Lines(after);
    std::vector<std::string> lost;
    for (const auto line : Lines(before)) {
        if (!IsStoredAmount(line) || !IsAscii(line)) continue;
        const auto date = platform::ParseDate(Field(line, 2));
        // A line whose date cannot be parsed is never excused, so it must still be found.
        if (date && replaced(*date)) continue;
        if (std::ranges::find(written, line) == written.end()) lost.emplace_back(line);
    }
    return lost;
}

}  // namespace testsupport
