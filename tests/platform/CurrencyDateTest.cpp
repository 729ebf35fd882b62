/*
 * Checks the arithmetic of money and dates, and the text forms both are read from and written to.
 * Currency counts whole ten-thousandths, which the tests inspect through Raw, while the
 * whole-dollar rules are run on doubles and partly on Currency as well. Dates are tied to serial
 * day numbers and read with the day before the month. Bad input shows in two ways: Currency throws
 * an Error, whereas a date that cannot be read gives no value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Currency.h"
#include "platform/Date.h"
#include "platform/Error.h"
#include "platform/Regional.h"

using namespace platform;

TEST(Currency, KeepsFourDecimalPlacesExactly) {
    EXPECT_EQ(Currency::FromDouble(0.1).Raw(), 1000);
    EXPECT_EQ(Currency::FromDouble(12.34565).Raw(), 123456);  // half to even
    // This is -1.5 ten-thousandths, whose even neighbour is -2.
    EXPECT_EQ(Currency::FromDouble(-0.00015).Raw(), -2);
    Currency sum;
    // Ten additions of 0.1 make exactly 1 here; added as doubles they end just below it.
    for (int i = 0; i < 10; ++i) sum += Currency::FromDouble(0.1);
    EXPECT_EQ(sum, Currency::FromDouble(1));
    EXPECT_EQ(Currency::FromText("1,234.5").ToText(), "1234.5");
    EXPECT_EQ(Currency::FromDouble(-0.0001).ToText(), "-0.0001");
    EXPECT_EQ(Currency::FromDouble(9999999999).ToText(), "9999999999");
    EXPECT_EQ((Currency::FromDouble(10) * 0.125).ToText(), "1.25");
    EXPECT_THROW(Currency::FromDouble(1e300), Error);
    EXPECT_THROW(Currency::FromText("x"), Error);
}

// The short way for amounts next to a whole number of ten-thousandths must give what the
// decimal text gives, near halves and at the edge of that way too.
TEST(Currency, FromDoubleAgreesWithTheDecimalText) {
    // Writing the product as text drops the binary noise in its last digits, so a half arrives at
    // nearbyint as a half and goes to even: 1.00005 gives 10000.5 and then 10000, 2.00015 gives
    // 20001.5 and then 20002.
    auto byText = [](double value) {
        return static_cast<std::int64_t>(std::nearbyint(std::stod(DoubleToText(value * 10000))));
    };
    std::vector<double> values = {0,       -0.0,          0.00005,          0.00015,    -0.00025,
                                  1.00005, 2.00015,       1234.56,          -1234.5678, 0.3,
                                  1e10,    9999999999.99, 9999999999.99995, 1e11 + 0.5};
    for (int cents = -300000; cents <= 300000; cents += 7) values.push_back(cents / 100.0);
    // Each step is 0.49999 of a ten-thousandth, so odd multiples start just below a half and drift
    // slowly away from it.
    for (int i = 1; i < 2000; ++i) values.push_back(i * 0.000049999);
    for (double value : values)
        EXPECT_EQ(Currency::FromDouble(value).Raw(), byText(value)) << DoubleToText(value);
}

// Each rule of whole dollars and cents, decided on the 15 significant digits a figure is written
// with. The expected figures are the amounts' own decimals, dropped or rounded by hand.
TEST(WholeDollars, EachRuleCutsOrRoundsAsItsNameSays) {
    // The two rounding rules differ only at halves: 1122.5 goes to 1123 away from zero but to 1122
    // as the even dollar, while 1123.5 goes to 1124 by both. Reading 15 digits matters for the cut
    // too: 229.99999999999997 is written 230, so it is cut to 230 and not to 229.
    const struct {
        double amount;
        double cut;
        const char* cutText;
        double halfAway;
        double halfEven;
        double cents;
    } cases[] = {
        {1122.27, 1122, "1,122", 1122, 1122, 1122.27},
        {1122.5, 1122, "1,122", 1123, 1122, 1122.5},
        {1123.5, 1123, "1,123", 1124, 1124, 1123.5},
        {8765.67, 8765, "8,765", 8766, 8766, 8765.67},
        {0.99, 0, "0", 1, 1, 0.99},
        {0.125, 0, "0", 0, 0, 0.13},
        {-0.125, 0, "0", 0, 0, -0.13},
        {1.005, 1, "1", 1, 1, 1.01},  // 1.00499999999999989... in binary, 1.005 as written
        {-2.09, -2, "-2", -2, -2, -2.09},
        {-2.5, -2, "-2", -3, -2, -2.5},
        {-3.5, -3, "-3", -4, -4, -3.5},
        {-0.75, 0, "0", -1, -1, -0.75},
        {-0.4, 0, "0", 0, 0, -0.4},
        {-0.001, 0, "0", 0, 0, 0},
        {5.55e-17, 0, "0", 0, 0, 0},
        {-5.55e-17, 0, "0", 0, 0, 0},
        {1.795e4, 17950, "17,950", 17950, 17950, 17950},
        {2.4999999999999996, 2, "2", 3, 2, 2.5},  // 2.5 as written
        {3.4999999999999996, 3, "3", 4, 4, 3.5},
        {229.99999999999997, 230, "230", 230, 230, 230},
        {-229.99999999999997, -230, "-230", -230, -230, -230},
        {1234567890.99, 1234567890, "1,234,567,890", 1234567891, 1234567891, 1234567890.99},
        {-29999999997.5, -29999999997, "-29,999,999,997", -29999999998, -29999999998,
         -29999999997.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(DoubleToText(c.amount));
        EXPECT_EQ(CutToWholeDollars(c.amount), c.cut);
        // The rule on the amount held exactly cuts alike.
        EXPECT_EQ(CutToWholeDollars(Currency::FromDouble(c.amount)), Currency::FromDouble(c.cut));
        EXPECT_EQ(CutToWholeDollarText(c.amount), c.cutText);
        EXPECT_EQ(RoundHalfAwayToWholeDollars(c.amount), c.halfAway);
        EXPECT_EQ(RoundHalfEvenToWholeDollars(c.amount), c.halfEven);
        EXPECT_EQ(RoundHalfAwayToCents(c.amount), c.cents);
        // A -0 compares equal to 0, so the checks above would let it pass; only the sign bit shows
        // it. Amounts such as -0.4 are the ones that could bring it about.
        for (const double zero :
             {CutToWholeDollars(c.amount), RoundHalfAwayToWholeDollars(c.amount),
              RoundHalfEvenToWholeDollars(c.amount), RoundHalfAwayToCents(c.amount)})
            EXPECT_FALSE(zero == 0 && std::signbit(zero)) << "a 0 comes back as -0";
    }
}

TEST(Date, SerialsMonthsAndText) {
    EXPECT_EQ((Date{1899, 12, 30}).Serial(), 0);
    EXPECT_EQ((Date{2026, 12, 14}).Serial(), 46370);
    EXPECT_EQ(Date::FromSerial(46370), (Date{2026, 12, 14}));
    // A day the target month lacks becomes its last day, so 31 January leads to 28 February, or to
    // the 29th in the leap year 2024.
    EXPECT_EQ((Date{2026, 1, 31}).AddMonths(1), (Date{2026, 2, 28}));
    EXPECT_EQ((Date{2024, 3, 31}).AddMonths(-1), (Date{2024, 2, 29}));
    EXPECT_EQ((Date{2026, 11, 15}).AddMonths(3), (Date{2027, 2, 15}));
    EXPECT_EQ(FormatShortDate({2026, 3, 7}), "07/03/2026");
    EXPECT_EQ(MonthName(9), "September");
    EXPECT_EQ(MonthName(9, true), "Sep");
    // A month outside the year gives an empty name, not an error.
    EXPECT_EQ(MonthName(13), "");
    EXPECT_TRUE(Date::Today().IsValid());
}

TEST(Date, ParsesTheRegionalForms) {
    struct Case {
        const char* text;
        // Two-digit years fall in either century: 26 is read as 2026, 45 as 1945. A month and year
        // without a day mean the first of that month.
        Date date;
    } cases[] = {
        {"07/03/2026", {2026, 3, 7}},     {"7/3/26", {2026, 3, 7}},
        {"1-12-1999", {1999, 12, 1}},     {"31/1/45", {1945, 1, 31}},
        {"1 January 2026", {2026, 1, 1}}, {"March 2026", {2026, 3, 1}},
        {"2026-03-07", {2026, 3, 7}},     {"15 Sep 2025", {2025, 9, 15}},
    };
    for (const auto& c : cases) {
        auto parsed = ParseDate(c.text);
        // Ends the test on a failed parse, because the next line dereferences the result.
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(*parsed, c.date) << c.text;
    }
    // 1/13/2026 is refused, not read again with the month first, and neither a year nor a time
    // alone counts as a date.
    for (const char* bad : {"", "abc", "31/02/2026", "2026", "1/13/2026", "12:30", "1/2/3/4"})
        EXPECT_FALSE(IsDate(bad)) << bad;
}
