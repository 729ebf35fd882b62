/*
 * Decides what the header and footer boxes accept, one pure function per box with no state between
 * calls. A rule passes the text through EnteredText, checks its characters and returns what the
 * box is to show, or nullopt to refuse. An empty string is therefore an accepted value and not a
 * refusal.
 */
#include "views/sections/BoxRules.h"

#include <algorithm>
#include <charconv>

#include "controls/RuledTyping.h"
#include "data/cells/TaxNumbers.h"
#include "data/model/PhoneNumbers.h"
#include "platform/Blanks.h"
#include "platform/Digits.h"
#include "platform/Regional.h"

namespace Panora93 {

namespace {

constexpr std::size_t kDocumentIDDigits = 11;
constexpr std::size_t kTimeDigits = 2;
constexpr int kMostMinutes = 59;

// Digits pass whatever the signs are, and so does an empty text.
bool OnlyOf(std::string_view text, std::string_view signs) {
    return std::all_of(text.begin(), text.end(), [signs](char c) {
        return platform::IsDigit(c) || signs.find(c) != signs.npos;
    });
}

std::optional<std::string> TimeText(std::string_view text, std::optional<int> most) {
    const auto entry = Widgora93::EnteredText(text);
    if (!entry) return std::nullopt;
    const std::string& trimmed = *entry;
    const std::size_t point = trimmed.find('.');
    const std::string whole = trimmed.substr(0, point);
    // Views into the entry's own string, which outlives it here.
    const std::string_view after = point == std::string::npos
                                       ? std::string_view()
                                       : std::string_view(trimmed).substr(point + 1);
    if (!platform::IsAllDigits(whole) || !platform::IsAllDigits(after) ||
        whole.size() > kTimeDigits)
        return std::nullopt;
    // The two-digit limit is checked first, so "75" and "75." both become "59", while "075" is
    // refused.
    if (most && TimeOf(whole) > *most) return std::to_string(*most);
    return point == std::string::npos ? whole : whole + '.';
}

}  // namespace

std::optional<std::string> DocumentIDText(std::string_view text, std::string_view held) {
    const auto entry = Widgora93::EnteredText(text);
    if (!entry || !OnlyOf(platform::WithPlainSpaces(*entry), " ")) return std::nullopt;
    const std::string digits = Quorvan93::DigitsOf(*entry);
    // With 13 digits held, 13 are still taken and 14 refused; once cut to 12, 12 is the most.
    if (digits.size() > std::max(kDocumentIDDigits, Quorvan93::DigitsOf(held).size()))
        return std::nullopt;
    return digits;
}

std::optional<std::string> PhoneText(std::string_view text, std::string_view /*held*/) {
    const auto entry = Widgora93::EnteredText(text);
    if (!entry) return std::nullopt;
    const std::string plain = platform::WithPlainSpaces(*entry);
    // A number written as one, its blanks apart ("+61 2 5550 1234"), is given to the statement
    // as written, with spaces between its groups, which keeps its plus where no layout fits its
    // digits.
    if (platform::IsNumeric(Quorvan93::RemoveBlanks(plain))) return plain;
    if (!OnlyOf(plain, " ()+-")) return std::nullopt;
    std::string digits = Quorvan93::DigitsOf(plain);
    // Signs alone are no number.
    if (digits.empty() && !plain.empty()) return std::nullopt;
    return digits;
}

std::optional<std::string> ContactText(std::string_view text, std::string_view /*held*/) {
    const auto entry = Widgora93::EnteredText(text);
    if (!entry) return std::nullopt;
    std::string name = *entry;
    // Blanks alone after the name stay while it is typed: one comes before the next word, a
    // no-break space as well as a space.
    const std::string_view kept = platform::WithoutPastedBlanks(text);
    // The subtraction gives the offset where the kept part ends, which works only while kept is a
    // view into text. For "Ann " it is 3, leaving one space.
    const std::string_view after = text.substr(kept.data() + kept.size() - text.data());
    if (!platform::BreaksTheLine(after)) name += after;
    const bool control = std::any_of(name.begin(), name.end(), [](char c) {
        // Without the cast, a signed char would make the bytes of UTF-8 letters such as é
        // negative, and the name would be refused as holding control characters.
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
    if (control || platform::BreaksTheLine(name)) return std::nullopt;
    return name;
}

// Has no upper cap, so two digits reach 99.
std::optional<std::string> HoursText(std::string_view text, std::string_view /*held*/) {
    return TimeText(text, std::nullopt);
}

std::optional<std::string> MinutesText(std::string_view text, std::string_view /*held*/) {
    return TimeText(text, kMostMinutes);
}

// from_chars leaves the 0 in place when there is no digit to read or the number overflows, and the
// cut at the point makes "12." read as 12.
std::int16_t TimeOf(std::string_view text) {
    const std::string_view whole = text.substr(0, text.find('.'));
    std::int16_t value = 0;
    std::from_chars(whole.data(), whole.data() + whole.size(), value);
    return value;
}

}  // namespace Panora93
