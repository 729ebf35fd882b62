/*
 * Converts doubles to text and text to doubles by fixed rules. Most writing passes through a
 * DecimalText, the value's digits rounded to 15 significant ones with the place of the point,
 * which is then laid out plainly, with an exponent or by a pattern; pattern rounding therefore
 * works on decimal digits, not on the binary value. Reading centres on TryTextToDouble, whose
 * empty result the callers turn into an error, a false or the unchanged text, while Val scans for
 * itself and answers 0 instead of failing. The calls share no state except the "C" locale object,
 * made once.
 */
#include "platform/Regional.h"

#include <locale.h>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/Digits.h"
#include "platform/Error.h"

namespace platform {

namespace {

// The windows library sets the process's locale from the environment, where the decimal sign
// may be a comma; numbers are read and written here by the fixed rules whatever it is.
double ReadCDouble(const std::string& text) {
    // Made on the first call and kept for the life of the process. Under a locale with a decimal
    // comma, plain strtod would stop at the point and read "1.5" as 1.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    return strtod_l(text.c_str(), nullptr, c);
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The value's decimal digits with 15 significant digits: `digits` without leading zeros or a
// point, and the position of the decimal point counted from the start of `digits`.
struct DecimalText {
    bool negative = false;
    std::string digits;  // empty for zero
    // With digits "125", a pointAt of 1 means 1.25, 5 means 12500 and -1 means 0.0125.
    int pointAt = 0;     // digits[0 .. pointAt) is the whole part (may be <= 0 or > size)
};

DecimalText ToDecimalText(double value) {
    DecimalText out;
    // NaN and the infinities come back looking like zero, so a caller that must tell them apart
    // has to test first. Negative zero loses its sign here.
    if (value == 0 || !std::isfinite(value)) return out;
    // The longest text has a digit, a point, 14 decimals and an exponent of up to five characters,
    // so it fits. One byte is kept back for the terminator, which strchr and atoi need.
    char buffer[40];
    *std::to_chars(buffer, buffer + sizeof buffer - 1, std::fabs(value),
                   std::chars_format::scientific, 14)
         .ptr = '\0';
    out.negative = value < 0;
    const char* e = std::strchr(buffer, 'e');
    for (const char* p = buffer; p < e; ++p)
        if (IsDigit(*p)) out.digits += *p;
    // The exponent counts from behind the first digit, pointAt from before it, hence the 1: 1234.5
    // is written as 1.23450000000000e+03 and gives pointAt 4 with the digits "12345" once the
    // zeros are dropped.
    out.pointAt = std::atoi(e + 1) + 1;
    while (!out.digits.empty() && out.digits.back() == '0') out.digits.pop_back();
    return out;
}

std::string PlainText(const DecimalText& d) {
    if (d.digits.empty()) return "0";
    std::string out = d.negative ? "-" : "";
    // The digits start behind the point: "15" with pointAt -6 becomes "0." then six zeros then
    // "15".
    if (d.pointAt <= 0) return out + "0." + std::string(-d.pointAt, '0') + d.digits;
    if (d.pointAt >= static_cast<int>(d.digits.size()))
        return out + d.digits + std::string(d.pointAt - d.digits.size(), '0');
    return out + d.digits.substr(0, d.pointAt) + "." + d.digits.substr(d.pointAt);
}

std::string ExponentText(int exponent) {
    char buffer[16];
    // The exponent has at least two digits, so -7 gives "E-07" and 100 gives "E+100".
    std::snprintf(buffer, sizeof buffer, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return buffer;
}

// Most numbers the system writes are amounts and rates with up to four decimals. When `value`
// is the Double nearest to a decimal N / 10^k with N below 1E+15 and k at most 4, that decimal
// has at most 15 significant digits and lies closer to `value` than half a step of the 15th
// digit, so it is the text of the rounding below: written without printf.
std::optional<std::string> ShortDecimalText(double value) {
    static constexpr double kPowers[] = {1, 10, 100, 1000, 10000};
    // Written as a negated comparison so that NaN is turned away too.
    if (!(std::fabs(value) < 1e15)) return std::nullopt;
    for (int k = 0; k <= 4; ++k) {
        // For 12.34, k = 0 gives 12 and k = 1 gives 12.3, neither equal to the value; k = 2 gives
        // 1234 / 100, which is. Both operands of that division are exact, so equality proves that
        // the value is the double nearest to this decimal.
        const double whole = std::nearbyint(value * kPowers[k]);
        if (!(std::fabs(whole) < 1e15) || whole / kPowers[k] != value) continue;
        const auto n = static_cast<std::int64_t>(std::fabs(whole));
        const auto scale = static_cast<std::int64_t>(kPowers[k]);
        // Written into a buffer: this runs for every amount the records write or compare.
        char buffer[32];
        char* end = buffer;
        // Tests the rounded number, not the sign bit, so negative zero is written as "0".
        if (whole < 0) *end++ = '-';
        end = std::to_chars(end, buffer + sizeof buffer, n / scale).ptr;
        std::int64_t fraction = n % scale;
        if (fraction != 0) {
            // Filled from the back so that zeros behind the point survive: 1.05 has k = 2 and
            // fraction 5, giving "05". The trimming loop below must stop, because a fraction other
            // than 0 has a digit other than 0.
            char digits[4];
            for (int i = k - 1; i >= 0; --i, fraction /= 10)
                digits[i] = static_cast<char>('0' + fraction % 10);
            int count = k;
            while (digits[count - 1] == '0') --count;
            *end++ = kDecimalSign;
            end = std::copy(digits, digits + count, end);
        }
        return std::string(buffer, end);
    }
    return std::nullopt;
}

// Decimal texts of up to 15 digits (below 2^53) and 22 decimals are read without strtod.
constexpr int kShortDigits = 15;
// The table ends at 1e22 because that is the last power of ten a double holds exactly; a further
// entry would break the exact division in TryTextToDouble.
constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

}  // namespace

std::string DoubleToText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (auto text = ShortDecimalText(value)) return *text;
    DecimalText d = ToDecimalText(value);
    if (d.digits.empty()) return "0";
    // The exponent is that of the first digit. From -5 to 14 the number is written plainly, so
    // 0.00001234567 keeps its zeros, while 1E+15 and 1.5E-07 take the exponent form.
    const int exponent = d.pointAt - 1;
    if (exponent < 15 && exponent >= -5) return PlainText(d);
    std::string out = d.negative ? "-" : "";
    out += d.digits[0];
    if (d.digits.size() > 1) out += "." + d.digits.substr(1);
    return out + ExponentText(exponent);
}

std::string DoubleToPlainText(double value) {
    // ToDecimalText would turn these values into "0", so DoubleToText names them instead.
    if (!std::isfinite(value)) return DoubleToText(value);
    return PlainText(ToDecimalText(value));
}

// Scans once from left to right: parentheses or a sign, a dollar sign, then a hexadecimal number
// or digits with an optional exponent. Every character must be used up, or the text is not a
// number. "-$1,234.5" gives -1234.5 and "12.5%" gives nothing.
std::optional<double> TryTextToDouble(std::string_view text) {
    size_t i = 0, n = text.size();
    while (i < n && IsBlank(text[i])) ++i;
    while (n > i && IsBlank(text[n - 1])) --n;
    if (i == n) return std::nullopt;
    bool negative = false;
    bool parenthesised = false;
    // One character cannot match both tests, so at least two are left here and i cannot pass n.
    // "()" leaves nothing between them, which is why the steps below check i < n. A sign inside
    // the parentheses is refused, as in "(-5)".
    if (text[i] == '(' && text[n - 1] == ')') {
        parenthesised = negative = true;
        ++i, --n;
    }
    if (!parenthesised && i < n && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i < n && text[i] == '$') ++i;
    // Takes the sign behind the dollar sign, as in "$-5". After a minus already read, a second
    // sign is left standing and the digit loop refuses the text.
    if (!parenthesised && i < n && (text[i] == '-' || text[i] == '+') && !negative)
        negative = text[i++] == '-';
    // The length test ensures at least one character behind the prefix. The digits are read as
    // unsigned, so "&HFFFFFFFF" gives 4294967295, not -1.
    if (n - i > 2 && text[i] == '&' && (text[i + 1] == 'H' || text[i + 1] == 'h')) {
        std::string hex(text.substr(i + 2, n - i - 2));
        if (hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return {};
        double v = static_cast<double>(std::strtoull(hex.c_str(), nullptr, 16));
        return negative ? -v : v;
    }
    // The digits are read into a whole number as they go; the text is copied out for strtod
    // only when the quick reading below cannot be exact.
    const size_t numberStart = i;
    std::uint64_t whole = 0;
    int count = 0, decimals = 0;
    bool digits = false, point = false;
    for (; i < n; ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            // Digits past the fifteenth are counted but not added, so `whole` cannot overflow; the
            // higher count then sends the text to strtod. Leading zeros count as well, which costs
            // speed but not accuracy.
            if (count < kShortDigits) whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
            ++count;
            if (point) ++decimals;
            digits = true;
        } else if (c == kGroupSign && !point && digits) {
            // A group sign needs a digit somewhere before it and no point yet, but the size of the
            // groups is not checked: "1,2,34" reads as 1234, while ",5" and "1.5,0" are refused.
            continue;
        } else if (c == kDecimalSign && !point) {
            point = true;
        } else {
            break;
        }
    }
    // Refuses a lone "." or "$"; ".5" and "5." both pass, since one digit on either side is
    // enough.
    if (!digits) return std::nullopt;
    const size_t numberEnd = i;
    bool exponent = false;
    if (i < n && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        exponent = true;
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        const size_t exponentDigits = i;
        while (i < n && IsDigit(text[i])) ++i;
        // An exponent letter with no digits behind it makes the whole text invalid, unlike in Val,
        // which ignores such a letter.
        if (i == exponentDigits) return std::nullopt;
    }
    if (i != n) return std::nullopt;
    double v = 0;
    if (!exponent && count <= kShortDigits && decimals < static_cast<int>(std::size(kTens))) {
        // Both the digits and the power of ten are exact doubles, so their quotient is the
        // correctly rounded value, as strtod gives it.
        v = static_cast<double>(whole) / kTens[decimals];
    } else {
        // strtod knows neither group signs nor the letter D, so the commas are dropped and the
        // exponent letter is replaced by 'e': "1,234D2" becomes "1234e2", which is 123400.
        std::string clean;
        for (size_t k = numberStart; k < numberEnd; ++k)
            if (text[k] != kGroupSign) clean += text[k];
        if (exponent) {
            clean += 'e';
            clean.append(text.substr(numberEnd + 1, n - numberEnd - 1));
        }
        v = ReadCDouble(clean);
    }
    return negative ? -v : v;
}

double TextToDouble(std::string_view text) {
    auto v = TryTextToDouble(text);
    if (!v) throw Error(kErrTypeMismatch);
    // A text such as "1E999" is well formed but reads as infinity, which is how an out-of-range
    // number is told from one that is no number.
    if (!std::isfinite(*v)) throw Error(kErrOverflow);
    return *v;
}

bool IsNumeric(std::string_view text) {
    auto v = TryTextToDouble(text);
    return v && std::isfinite(*v);
}

double Val(std::string_view text) {
    // Blanks go first, even those between digits, so "1 234" reads as 1234.
    std::string s;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') s += c;
    size_t i = 0;
    if (s.size() > 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
        const int base = (s[1] == 'H' || s[1] == 'h') ? 16 : 8;
        // strtoll stops at the first character that is no digit of the base: "&HFG" gives 15 and
        // "&O17" gives 15.
        return static_cast<double>(std::strtoll(s.c_str() + 2, nullptr, base));
    }
    std::string clean;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) clean += s[i++];
    bool digits = false, point = false;
    for (; i < s.size(); ++i) {
        if (IsDigit(s[i])) {
            clean += s[i];
            digits = true;
        } else if (s[i] == '.' && !point) {
            clean += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        // The exponent is gathered apart and joined on only if it has digits, so "12E+" still
        // reads as 12.
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
        size_t start = j;
        while (j < s.size() && IsDigit(s[j])) exponent += s[j++];
        if (j > start) clean += exponent;
    }
    double v = ReadCDouble(clean);
    // A number too large for a double, such as "1E999", gives 0 rather than an error.
    return std::isfinite(v) ? v : 0;
}

bool TextToBool(std::string_view text) {
    std::string t = Trim(text);
    // The words are tried before the number, because TextToDouble would throw a type mismatch for
    // them.
    if (EqualsNoCase(t, "True")) return true;
    if (EqualsNoCase(t, "False")) return false;
    return TextToDouble(t) != 0;
}

std::string BoolToText(bool value) { return value ? "True" : "False"; }

std::int32_t ToLong(double value) {
    // nearbyint takes halves to the even number in the default rounding mode: 2.5 gives 2, 3.5
    // gives 4. The range is tested after rounding, so 2147483647.4 passes and 2147483647.5
    // overflows. NaN fails the negated test and throws too, before a cast that would be undefined.
    const double r = std::nearbyint(value);
    if (!(r >= std::numeric_limits<std::int32_t>::min() &&
          r <= std::numeric_limits<std::int32_t>::max()))
        throw Error(kErrOverflow);
    return static_cast<std::int32_t>(r);
}

std::int16_t ToInteger(double value) {
    // Works as in ToLong: -32768.5 rounds to the even -32768 and passes, while 32767.5 rounds to
    // 32768 and overflows.
    const double r = std::nearbyint(value);
    if (!(r >= std::numeric_limits<std::int16_t>::min() &&
          r <= std::numeric_limits<std::int16_t>::max()))
        throw Error(kErrOverflow);
    return static_cast<std::int16_t>(r);
}

namespace {

// One section of a pattern, taken apart. "$#,##0.00" gives the prefix "$", minWhole 1, decimals 2,
// minDecimals 2 and grouping.
struct PatternSection {
    std::string prefix, suffix;
    int minWhole = 0;     // count of 0 before the point
    int decimals = 0;     // placeholders after the point
    int minDecimals = 0;  // 0 placeholders after the point
    bool grouping = false;
    bool hasDigits = false;
};

PatternSection ParseSection(std::string_view pattern) {
    PatternSection s;
    size_t first = pattern.find_first_of("#0.");
    size_t last = pattern.find_last_of("#0");
    // A section without placeholders is text alone; hasDigits stays false and FormatSection then
    // writes no number.
    if (first == std::string_view::npos) {
        s.prefix = std::string(pattern);
        return s;
    }
    // A section whose only placeholder is the point has no # or 0 to end on, so the point itself
    // becomes the end.
    if (last == std::string_view::npos || last < first) last = first;
    // Drops the quotes around literal text and lets a backslash stand for the character behind it.
    auto literal = [](std::string_view t) {
        std::string out;
        for (size_t i = 0; i < t.size(); ++i) {
            if (t[i] == '"') continue;
            if (t[i] == '\\' && i + 1 < t.size()) ++i;
            out += t[i];
        }
        return out;
    };
    s.prefix = literal(pattern.substr(0, first));
    s.suffix = literal(pattern.substr(last + 1));
    std::string_view digits = pattern.substr(first, last + 1 - first);
    s.hasDigits = true;
    bool afterPoint = false;
    for (size_t i = 0; i < digits.size(); ++i) {
        char c = digits[i];
        if (c == '.') {
            afterPoint = true;
        } else if (c == ',' && !afterPoint) {
            s.grouping = true;
        } else if (c == '0' || c == '#') {
            if (afterPoint) {
                ++s.decimals;
                // The last 0 decides how many decimals are required, including any # before it:
                // "0.0#" requires one of two, "0.#0" requires both.
                if (c == '0') s.minDecimals = s.decimals;
            } else if (c == '0') {
                ++s.minWhole;
            }
        }
    }
    return s;
}

// Rounds the decimal text to `decimals` places, halves away from zero; answers the whole
// digits and the decimal digits.
void RoundDecimal(const DecimalText& d, int decimals, std::string& whole, std::string& fraction) {
    // Lay the digits out as whole digits and exactly `decimals` fraction digits plus the rest.
    std::string all;
    // For 2.675 to two decimals the digits are "2675" with the point at 1. Three are kept, the
    // next is 5, and "267" becomes "268", so 2.68, although the double itself lies slightly below
    // 2.675.
    int point = d.pointAt;
    if (point <= 0) {
        // For a value below 0.1 the zeros behind the point are put back, so 0.05 becomes "05" with
        // no whole digits.
        all = std::string(-point, '0') + d.digits;
        point = 0;
    } else {
        all = d.digits;
        if (static_cast<int>(all.size()) < point) all += std::string(point - all.size(), '0');
    }
    const size_t keep = static_cast<size_t>(point) + static_cast<size_t>(decimals);
    if (all.size() < keep) all += std::string(keep - all.size(), '0');
    bool roundUp = all.size() > keep && all[keep] >= '5';
    all.resize(keep);
    if (roundUp) {
        int i = static_cast<int>(all.size()) - 1;
        for (; i >= 0; --i) {
            if (all[i] == '9') {
                all[i] = '0';
            } else {
                ++all[i];
                break;
            }
        }
        // The carry ran off the front, so a new digit is needed and the point moves with it: 9.99
        // to one decimal goes from "99" to "00" to "100", read as 10.0. For 0.5 to no decimals
        // nothing is kept, and the inserted 1 is the whole result.
        if (i < 0) {
            all.insert(all.begin(), '1');
            ++point;
        }
    }
    whole = all.substr(0, point);
    fraction = all.substr(point);
    size_t nz = whole.find_first_not_of('0');
    // A whole part of zero becomes empty. FormatSection pads it back to the required digits, and
    // RoundsToWholeZero depends on the empty text.
    whole = nz == std::string::npos ? "" : whole.substr(nz);
}

std::string FormatSection(const DecimalText& d, const PatternSection& s, bool withSign) {
    if (!s.hasDigits) return (withSign ? "-" : "") + s.prefix + s.suffix;
    std::string whole, fraction;
    RoundDecimal(d, s.decimals, whole, fraction);
    while (static_cast<int>(fraction.size()) > s.minDecimals && !fraction.empty() &&
           fraction.back() == '0')
        fraction.pop_back();
    // Padding comes before grouping so that the added zeros are grouped too: 12 under "0,000"
    // gives "0,012".
    if (static_cast<int>(whole.size()) < s.minWhole)
        whole = std::string(s.minWhole - whole.size(), '0') + whole;
    if (s.grouping && whole.size() > 3) {
        std::string grouped;
        int count = 0;
        for (auto it = whole.rbegin(); it != whole.rend(); ++it) {
            if (count && count % 3 == 0) grouped.insert(grouped.begin(), kGroupSign);
            grouped.insert(grouped.begin(), *it);
            ++count;
        }
        whole = grouped;
    }
    std::string number = whole;
    // "#.##" of a whole number drops the point.
    if (!fraction.empty()) number += kDecimalSign + fraction;
    // The sign is decided on the digits as written, so -0.001 under "0.00" gives "0.00" without a
    // minus. Otherwise the minus goes before the prefix, as in "-$5.00".
    bool isZero = number.find_first_not_of("0.,") == std::string::npos;
    return (withSign && !isZero ? "-" : "") + s.prefix + number + s.suffix;
}

// Cuts at semicolons outside quotes and leaves the quotes for ParseSection. At least one section
// comes back, even if empty. The pieces are views, so the pattern's text must outlive them.
std::vector<std::string_view> SplitSections(std::string_view pattern) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    bool quoted = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '"') quoted = !quoted;
        if (pattern[i] == ';' && !quoted) {
            sections.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(pattern.substr(start));
    return sections;
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
    if (pattern.empty()) return DoubleToText(value);
    auto sections = SplitSections(pattern);
    DecimalText d = ToDecimalText(value);
    if (d.digits.empty() && sections.size() >= 3 && !sections[2].empty())
        return FormatSection(d, ParseSection(sections[2]), false);
    // The section is chosen by the value before rounding, so -0.001 under "0;(0)" gives "(0)".
    // This section supplies its own mark for a negative number, so no minus is added; if it is
    // empty, the first section is used with one.
    if (d.negative && sections.size() >= 2 && !sections[1].empty()) {
        d.negative = false;
        return FormatSection(d, ParseSection(sections[1]), false);
    }
    return FormatSection(d, ParseSection(sections[0]), d.negative);
}

bool RoundsToWholeZero(double value) {
    // FormatNumber takes a value that is not finite for 0.
    if (!std::isfinite(value)) return true;
    const double size = std::fabs(value);
    if (size >= 1) return false;
    // Below 0.4 even the 15-digit rounding of the text cannot reach the half.
    if (size < 0.4) return true;
    // From 0.4 up to 1 the same rounding as FormatNumber has to decide: 0.4999999999999999 becomes
    // 0.5 at 15 digits and then 1, so the answer is false.
    const DecimalText d = ToDecimalText(value);
    std::string whole, fraction;
    RoundDecimal(d, 0, whole, fraction);
    return whole.empty();
}

std::string FormatText(std::string_view text, std::string_view pattern) {
    auto v = TryTextToDouble(text);
    if (!v || !std::isfinite(*v)) return std::string(text);
    return FormatNumber(*v, pattern);
}

std::string Trim(std::string_view text) { return Trim(text, " "); }

std::string Trim(std::string_view text, std::string_view blanks) {
    const size_t b = text.find_first_not_of(blanks);
    if (b == std::string_view::npos) return "";
    const size_t e = text.find_last_not_of(blanks);
    return std::string(text.substr(b, e - b + 1));
}

std::string UpperCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = ToUpper(c);
    return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    // Settles unequal lengths and keeps the index within both texts below.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && ToUpper(a[i]) != ToUpper(b[i])) return false;
    return true;
}

std::string NoCaseKey(std::string_view text) {
    std::string key(text);
    // Must fold with the same ToUpper as EqualsNoCase, or keys and comparisons would disagree.
    for (char& c : key) c = ToUpper(c);
    return key;
}

}  // namespace platform
