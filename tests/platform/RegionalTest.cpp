#include "platform/Regional.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Error.h"
#include "tests/support/ShowingNothing.h"

using namespace platform;

TEST(Regional, DoubleToTextUsesUpToFifteenSignificantDigits) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {12.5, "12.5"},
        {-1234.5, "-1234.5"},
        {0.1 + 0.2, "0.3"},
        {1e15, "1E+15"},
        {123456789012345, "123456789012345"},
        {0.0001, "0.0001"},
        {1.5e-7, "1.5E-07"},
        {9999999999, "9999999999"},
        {1e20, "1E+20"},
        {2.0 / 3, "0.666666666666667"},
    };
    for (const auto& c : cases) EXPECT_EQ(DoubleToText(c.value), c.text) << c.value;
}

// Amounts in cents and rates in ten-thousandths, written from their whole numbers of cents or
// ten-thousandths: the text must be the same whichever way DoubleToText takes.
TEST(Regional, DoubleToTextWritesAmountsAndRatesExactly) {
    auto expected = [](long long units, int decimals) {
        const long long scale = decimals == 2 ? 100 : 10000;
        const long long magnitude = units < 0 ? -units : units;
        std::string fraction = std::to_string(magnitude % scale + scale).substr(1);
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
        return std::string(units < 0 ? "-" : "") + std::to_string(magnitude / scale) +
               (fraction.empty() ? "" : "." + fraction);
    };
    for (long long cents = -250000; cents <= 250000; cents += 3)
        ASSERT_EQ(DoubleToText(cents / 100.0), expected(cents, 2)) << cents;
    for (long long cents : {99999999999999LL, -12345678901234LL, 100000000000000LL - 1})
        ASSERT_EQ(DoubleToText(cents / 100.0), expected(cents, 2)) << cents;
    for (long long units = -300000; units <= 300000; units += 7)
        ASSERT_EQ(DoubleToText(units / 10000.0), expected(units, 4)) << units;
    EXPECT_EQ(DoubleToText(-0.0), "0");
    EXPECT_EQ(DoubleToText(12.9), "12.9");
    EXPECT_EQ(DoubleToText(1e14 + 0.5), "100000000000000");
    EXPECT_EQ(DoubleToText(0.00005), "0.00005");
}

TEST(Regional, TextToDoubleAcceptsTheRegionalForms) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"12.5", 12.5},   {" 1,234.50 ", 1234.5}, {"-7", -7},   {"(5)", -5},
        {"$1,000", 1000}, {"1E3", 1000},          {".75", .75}, {"&H1F", 31},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(TextToDouble(c.text), c.value) << c.text;
    for (const char* bad : {"", "abc", "1.2.3", "12a", "-", ".", "1e"}) {
        EXPECT_FALSE(IsNumeric(bad)) << bad;
        EXPECT_THROW(TextToDouble(bad), Error) << bad;
    }
}

TEST(Regional, ValReadsOnlyTheLeadingNumber) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {{"12.5", 12.5}, {"12.5%", 12.5}, {"1,234", 1},   {" 1 2 3", 123}, {"abc", 0},
                 {"", 0},        {"-3.5x", -3.5}, {"10E2", 1000}, {"1.2.3", 1.2},  {"&HFF", 255}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
}

TEST(Regional, TruthValues) {
    EXPECT_TRUE(TextToBool("True"));
    EXPECT_TRUE(TextToBool("true"));
    EXPECT_TRUE(TextToBool("-1"));
    EXPECT_FALSE(TextToBool("False"));
    EXPECT_FALSE(TextToBool("0"));
    EXPECT_THROW(TextToBool("yes"), Error);
    EXPECT_EQ(BoolToText(true), "True");
    EXPECT_EQ(BoolToText(false), "False");
}

TEST(Regional, WholeNumbersRoundHalvesToEven) {
    EXPECT_EQ(ToLong(2.5), 2);
    EXPECT_EQ(ToLong(3.5), 4);
    EXPECT_EQ(ToLong(-2.5), -2);
    EXPECT_EQ(ToLong(12.4999), 12);
    EXPECT_EQ(ToInteger(32767.4), 32767);
    EXPECT_THROW(ToLong(2147483647.5), Error);
    EXPECT_THROW(ToInteger(32767.5), Error);
    EXPECT_THROW(ToLong(1e20), Error);
}

TEST(Regional, FormatNumberRoundsHalvesAwayFromZeroOnTheDecimalText) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {1234567, "###,###,###,##0", "1,234,567"},
        {0, "###,###,###,##0", "0"},
        {-1234, "###,###,###,##0", "-1,234"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {1.005, "0.00", "1.01"},  // 1.005 is 1.00499... in binary; its text says 1.005
        {1234.5, "#,##0.00", "1,234.50"},
        {0.5, "#", "1"},
        {0.4, "#", ""},
        {12.3, "#.##", "12.3"},
        {12, "#.##", "12"},
        {-5, "#,##0;(#,##0)", "(5)"},
        {0, "#,##0;(#,##0);Nil", "Nil"},
        {7, "$#,##0", "$7"},
        {999.996, "#,##0.00", "1,000.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

TEST(Regional, FormatTextLeavesTextThatIsNotANumber) {
    EXPECT_EQ(FormatText("1000", "#,##0"), "1,000");
    EXPECT_EQ(FormatText("-", "#,##0"), "-");
    EXPECT_EQ(FormatText("", "#,##0"), "");
}

TEST(Regional, TextHelpers) {
    EXPECT_EQ(Trim("  a b \t "), "a b \t");
    EXPECT_EQ(Trim("\r\n 4 500\t\r\n", kPastedBlanks), "4 500");
    EXPECT_EQ(Trim("\r\n", kPastedBlanks), "");
    EXPECT_EQ(Trim("\t 4,500.00 \r\n", kPastedBlanks), "4,500.00");
    EXPECT_EQ(Trim("4 5\n6\n\n", kPastedBlanks), "4 5\n6");
    EXPECT_EQ(UpperCase("g1a"), "G1A");
    EXPECT_TRUE(EqualsNoCase("Setup", "SETUP"));
    EXPECT_FALSE(EqualsNoCase("G1", "G10"));
    EXPECT_FALSE(EqualsNoCase("[", "{"));
    EXPECT_FALSE(EqualsNoCase("\xC3\xA9", "\xC3\x89"));  // only A to Z fold
    EXPECT_EQ(NoCaseKey("7z g1\xC3\xA9"), "7Z G1\xC3\xA9");
}

// A no-break space around a pasted or typed text is a blank, taken as its whole character: a
// character whose UTF-8 ends in its last byte (à) or begins with its first (©) stays.
TEST(Regional, NoBreakSpacesAroundATextAreBlanks) {
    const struct {
        const char* text;
        const char* without;
    } cases[] = {
        {"\xC2\xA0", ""},
        {"\xC2\xA0\xC2\xA0\r\n", ""},
        {"\xC2\xA0 4 500\t\xC2\xA0\r\n", "4 500"},
        {"Ann\xC2\xA0Lee\xC2\xA0 ", "Ann\xC2\xA0Lee"},
        {"voil\xC3\xA0\xC2\xA0", "voil\xC3\xA0"},
        {"\xC2\xA9 Ann", "\xC2\xA9 Ann"},
        {"\xA0"
         "Ann\xC2",
         "\xA0"
         "Ann\xC2"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(WithoutPastedBlanks(c.text), c.without) << c.text;
}

// Every character that shows nothing is the one kind of blank: alone it is no text, around a
// text it counts for nothing, inside one it stays. Characters that show something, among them
// neighbours of the blanks' own codes, stay wherever they are.
TEST(Regional, EveryCharacterThatShowsNothingIsABlank) {
    for (const std::string& blank : testsupport::ShowingNothing()) {
        SCOPED_TRACE(blank);
        EXPECT_EQ(WithoutPastedBlanks(blank), "");
        EXPECT_EQ(WithoutPastedBlanks(blank + blank + " "), "");
        EXPECT_EQ(WithoutPastedBlanks(blank + "4" + blank + "500" + blank + "\r\n"),
                  "4" + blank + "500");
    }
    for (const char32_t c : std::u32string_view(U"\u2010\u2011\u2030\u3001\uFEFE\u00A9\u1681")) {
        const std::string shown = testsupport::Utf8Of(c);
        SCOPED_TRACE(static_cast<unsigned>(c));
        EXPECT_EQ(WithoutPastedBlanks(" " + shown + "\xE2\x80\x89"), shown);
    }
}

// The quick answer must be FormatNumber's own, near the half above all, where the 15-digit
// text of the number decides.
TEST(Regional, RoundsToWholeZeroAsFormatNumberRounds) {
    const double values[] = {0,
                             -0.0,
                             0.1,
                             0.39999999999999997,
                             0.4,
                             0.49,
                             0.4999999999999999,
                             0.49999999999999994,
                             0.499999999999999944,
                             0.5,
                             -0.5,
                             -0.4999999999999999,
                             0.9999999999999999,
                             1,
                             -1,
                             12.5,
                             1e-300,
                             -1e300,
                             std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    for (double value : values)
        EXPECT_EQ(RoundsToWholeZero(value), FormatNumber(value, "###,###,###,###").empty())
            << value;
}

// Short decimal texts are read without strtod: the value must be strtod's to the last bit,
// for texts at the edge of the short reading (15 digits, 22 decimals) and past it.
TEST(Regional, TextToDoubleReadsShortDecimalsAsStrtod) {
    std::mt19937_64 random(20261214);
    std::vector<std::string> texts = {"0.1",
                                      "0.3",
                                      "123456789012345",
                                      "1234567890123456",
                                      "9007199254740993",
                                      "0.000000000000000000001",
                                      "0.0000000000000000000001",
                                      "0.00000000000000000000001",
                                      "99999999999999.9",
                                      "8.589973e9",
                                      "000000000000000001.5"};
    for (int i = 0; i < 20000; ++i) {
        const int digits = 1 + static_cast<int>(random() % 17);
        std::string text;
        for (int d = 0; d < digits; ++d) text += static_cast<char>('0' + random() % 10);
        const auto point = random() % (digits + 1);
        if (point < static_cast<unsigned>(digits)) text.insert(point, ".");
        texts.push_back(text);
    }
    for (const auto& text : texts) {
        const double expected = std::strtod(text.c_str(), nullptr);
        const auto read = TryTextToDouble(text);
        ASSERT_TRUE(read) << text;
        ASSERT_EQ(std::memcmp(&*read, &expected, sizeof expected), 0) << text;
        const auto negative = TryTextToDouble("-" + text);
        ASSERT_TRUE(negative) << text;
        ASSERT_EQ(*negative, -expected) << text;
    }
}

namespace {

// Puts the process under a locale whose decimal sign is a comma, as the windows library does
// when the user's environment asks for one, and restores the "C" rules on leaving. The locale
// is compiled into a temporary folder when the machine has none installed.
class CommaLocale {
public:
    CommaLocale() {
        active_ = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
        if (active_) return;
        const std::string folder = testing::TempDir() + "quorvan-locales";
        const std::string build =
            "localedef -i de_DE -f UTF-8 " + folder + "/de_DE.UTF-8 >/dev/null 2>&1";
        if (std::system(("mkdir -p " + folder).c_str()) != 0) return;
        if (std::system(build.c_str()) != 0) return;
        setenv("LOCPATH", folder.c_str(), 1);
        active_ = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    }
    ~CommaLocale() { std::setlocale(LC_NUMERIC, "C"); }
    bool active() const { return active_; }

private:
    bool active_ = false;
};

}  // namespace

TEST(Regional, NumbersKeepTheFixedRulesUnderAnyLocale) {
    CommaLocale comma;
    if (!comma.active()) GTEST_SKIP() << "no locale with a decimal comma can be made here";
    ASSERT_EQ(std::string(localeconv()->decimal_point), ",");
    // Long and exponent forms, which are read and written by the library's own routines.
    EXPECT_EQ(TextToDouble("1.5E3"), 1500);
    EXPECT_EQ(TextToDouble("1234567890.1234567"), 1234567890.1234567);
    EXPECT_EQ(Val("2.5E2x"), 250);
    EXPECT_EQ(DoubleToText(1.0 / 3), "0.333333333333333");
    EXPECT_EQ(DoubleToText(1.5e20), "1.5E+20");
    EXPECT_EQ(FormatNumber(1234.5 + 1.0 / 3, "#,##0.00"), "1,234.83");
}
