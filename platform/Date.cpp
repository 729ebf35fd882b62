/*
 * Turns dates into day numbers and back, and reads and writes them as text. Ordering dates and
 * adding days both go through the serial, so the two conversions must stay exact inverses; adding
 * months works on year and month directly. ParseDate splits a text into words, takes day, month
 * and year by their place and passes only what IsValid accepts. Serial, AddMonths and the
 * formatters do not check their date.
 */
#include "platform/Date.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

#include "platform/Digits.h"
#include "platform/Regional.h"

namespace platform {

namespace {

constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};

// Days from 1 January 1970 for a proleptic Gregorian date (Howard Hinnant's algorithm).
long DaysFromCivil(int y, int m, int d) {
    // Years are counted from March, which puts the leap day at the end of one: January and
    // February belong to the year before.
    y -= m <= 2;
    // Division cuts toward zero, so a negative year is shifted first: -1 gives era -1, not 0.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

constexpr long kSerialOf1970 = 25569;  // 1 January 1970 as a date serial

int MonthFromName(std::string_view word) {
    if (word.size() < 3) return 0;
    for (int m = 1; m <= 12; ++m) {
        std::string_view name = kMonths[m - 1];
        // Three letters or more from the start of a name will do: "Sept" gives 9. No two months
        // share their first three letters, so the order of the search does not matter.
        if (word.size() <= name.size() && EqualsNoCase(word, name.substr(0, word.size()))) return m;
    }
    return 0;
}

int ExpandYear(int year, size_t digits) {
    // The count of digits decides, not the value: "29" gives 2029, but "0029" stays 29, which
    // IsValid then refuses.
    if (digits > 2) return year;
    return year < 30 ? 2000 + year : 1900 + year;
}

}  // namespace

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

bool Date::IsValid() const {
    return year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

long Date::Serial() const { return DaysFromCivil(year, month, day) + kSerialOf1970; }

Date Date::FromSerial(long serial) {
    long z = serial - kSerialOf1970 + 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    // Leap days are taken out before dividing by 365: day 1460 of an era, the leap day closing its
    // year 3, gives (1460 - 1) / 365 = 3 rather than 4.
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    Date date;
    date.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    date.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    date.year = static_cast<int>(yoe + era * 400 + (date.month <= 2));
    return date;
}

Date Date::Today() { return DateTime::Now().date; }

DateTime DateTime::Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
            {local.tm_hour, local.tm_min, local.tm_sec}};
}

Date Date::AddMonths(int months) const {
    // Months counted from year 0: 31 January 2024 plus 1 gives 24289, so year 2024, month 2, and
    // day 31 becomes 29. The total must not be negative, or the remainder gives no month.
    int index = year * 12 + (month - 1) + months;
    Date date;
    date.year = index / 12;
    date.month = index % 12 + 1;
    date.day = std::min(day, DaysInMonth(date.year, date.month));
    return date;
}

std::string MonthName(int month, bool abbreviate) {
    if (month < 1 || month > 12) return "";
    std::string name = kMonths[month - 1];
    return abbreviate ? name.substr(0, 3) : name;
}

std::string FormatShortDate(const Date& date) {
    char buffer[16];
    // The remainders bound the width of each field, so the text fits the buffer even for an
    // invalid date.
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", date.day % 100, date.month % 100,
                  date.year % 10000);
    return buffer;
}

std::string FormatTime(const TimeOfDay& time) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", time.hour % 100, time.minute % 100,
                  time.second % 100);
    return buffer;
}

std::optional<Date> ParseDate(std::string_view text) {
    // Split into words of digits and words of letters.
    struct Word {
        std::string text;
        bool number;
    };
    std::vector<Word> words;
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (IsDigit(c) || IsLetter(c)) {
            const bool number = IsDigit(c);
            size_t j = i;
            while (j < text.size() && (number ? IsDigit(text[j]) : IsLetter(text[j]))) ++j;
            // A change between digits and letters ends a word as a separator does: "1Jan2026"
            // gives three words.
            words.push_back({std::string(text.substr(i, j - i)), number});
            i = j;
        } else if (c == '/' || c == '-' || c == '.' || c == ' ' || c == ',') {
            ++i;
        } else {
            return std::nullopt;
        }
    }
    if (words.size() < 2 || words.size() > 3) return std::nullopt;
    // Four digits at most also keeps std::stoi within range.
    for (const auto& w : words)
        if (w.number && w.text.size() > 4) return std::nullopt;
    Date date;
    auto number = [](const Word& w) { return std::stoi(w.text); };
    if (words.size() == 2) {  // month and year: the first of the month
        int month = words[0].number ? number(words[0]) : MonthFromName(words[0].text);
        if (!month || !words[1].number) return std::nullopt;
        date = {ExpandYear(number(words[1]), words[1].text.size()), month, 1};
    } else if (words[0].number && words[0].text.size() == 4) {  // year-month-day
        if (!words[1].number || !words[2].number) return std::nullopt;
        date = {number(words[0]), number(words[1]), number(words[2])};
    } else {
        if (!words[0].number || !words[2].number) return std::nullopt;
        int month = words[1].number ? number(words[1]) : MonthFromName(words[1].text);
        if (!month) return std::nullopt;
        date = {ExpandYear(number(words[2]), words[2].text.size()), month, number(words[0])};
    }
    // Refuses what the branches let through, such as 31/02/2026 or a month 13.
    if (!date.IsValid()) return std::nullopt;
    return date;
}

bool IsDate(std::string_view text) { return ParseDate(text).has_value(); }

}  // namespace platform
