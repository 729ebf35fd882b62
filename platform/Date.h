#pragma once
// Calendar dates under the fixed regional rules: the short date is dd/mm/yyyy and month names
// are English.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct Date {
    int year = 1899;
    int month = 12;
    int day = 30;

    bool IsValid() const;
    // Days since 30 December 1899, the platform's date serial.
    long Serial() const;
    static Date FromSerial(long serial);
    static Date Today();

    // Adds whole months; a day beyond the end of the new month becomes its last day.
    Date AddMonths(int months) const;
    Date AddDays(long days) const { return FromSerial(Serial() + days); }

    friend bool operator==(const Date&, const Date&) = default;
    friend auto operator<=>(const Date& a, const Date& b) { return a.Serial() <=> b.Serial(); }
};

// A time of day on the 24-hour clock.
struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The machine's local date and time, taken from one reading of the clock, so that the two
// never straddle midnight.
struct DateTime {
    Date date;
    TimeOfDay time;
    static DateTime Now();
};

int DaysInMonth(int year, int month);
// "January" .. "December" (or "Jan" .. "Dec"); an empty text outside 1 to 12.
std::string MonthName(int month, bool abbreviate = false);

// "dd/mm/yyyy".
std::string FormatShortDate(const Date& date);
// "hh:mm:ss".
std::string FormatTime(const TimeOfDay& time);
// The platform's reading of a date: day, month and year as numbers separated by "/", "-",
// "." or blanks (day first; a two-digit year 00 to 29 is 20xx, 30 to 99 is 19xx), a
// month name in place of the month number ("1 January 2026", "January 2026" for its first
// day), or year-month-day with a four-digit year first. Empty when the text is not a date.
std::optional<Date> ParseDate(std::string_view text);
bool IsDate(std::string_view text);

}  // namespace platform
