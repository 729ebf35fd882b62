/*
 * Checks a PDF's closing bytes: it skips trailing line breaks, requires the end mark, and follows
 * the last startxref offset to the table that must stand there.
 */
#include "tools/WholePdf.h"

#include <charconv>

namespace Canvora93 {

bool IsWholePdf(std::string_view pdf) {
    static constexpr std::string_view kStart = "startxref";
    std::string_view text = pdf;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    if (!text.ends_with("%%EOF")) return false;
    const std::size_t start = text.rfind(kStart);
    if (start == std::string_view::npos) return false;
    std::size_t at = start + kStart.size();
    while (at < text.size() && (text[at] == '\n' || text[at] == '\r')) ++at;
    std::size_t table = 0;
    const auto read = std::from_chars(text.data() + at, text.data() + text.size(), table);
    // An offset below start also keeps substr within the text.
    return read.ec == std::errc() && table < start && text.substr(table).starts_with("xref");
}

}  // namespace Canvora93
