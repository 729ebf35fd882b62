#include "tools/clsParser.h"

#include <gtest/gtest.h>

#include "platform/Error.h"
#include "tests/support/UiTest.h"

using Canvora93::clsParser;

class ParserTest : public testsupport::UiTest {
protected:
    clsParser parser;
    enum class Way { Copy, View, ViewAtTab };
    std::vector<std::string> Fields(const std::string& line, const std::string& delimiter,
                                    Way way = Way::Copy) {
        std::vector<std::string> fields;
        const int n = way == Way::Copy   ? parser.Initialize(line, delimiter)
                      : way == Way::View ? parser.InitializeView(line, delimiter)
                                         : parser.InitializeViewAtTab(line);
        for (int i = 1; i <= n; ++i) fields.push_back(parser.GetString(i));
        return fields;
    }
};

TEST_F(ParserTest, SplitsAtTheDelimiter) {
    using F = std::vector<std::string>;
    struct Case {
        std::string line, delimiter;
        F fields;
    } cases[] = {
        {"H0\tX", "\t", F{"H0", "X"}},
        {"", "\t", F{""}},
        {"\tA\tB", "\t", F{"A", "B"}},
        {"A\t\tB", "\t", F{"A", "", "B"}},
        {"A\t", "\t", F{"A", ""}},
        // Fields across the steps the delimiter is looked for in.
        {"abcdefg\thijklmnop\t\tq\xC3\xA9\t", "\t", F{"abcdefg", "hijklmnop", "", "q\xC3\xA9", ""}},
        {"\t\t\t\t\t\t\t\tx", "\t", F{"", "", "", "", "", "", "", "x"}},
        // Delimiters at both sides of the sixteen-byte steps, and in the last bytes, which are
        // looked at with some already seen.
        {std::string(15, 'a') + "\t\t" + std::string(14, 'b') + "\t\t" + std::string(6, 'c') + "\t",
         "\t", F{std::string(15, 'a'), "", std::string(14, 'b'), "", std::string(6, 'c'), ""}},
        {"\tabcdefghijklmno\tp", "\t", F{"abcdefghijklmno", "p"}},
        {"\t" + std::string(16, 'd'), "\t", F{std::string(16, 'd')}},
        // Lines shorter than sixteen bytes, looked at in steps of eight.
        {"D3\t4-00000\t\t\t", "\t", F{"D3", "4-00000", "", "", ""}},
        {"abc\tdef\t", "\t", F{"abc", "def", ""}},
        {"12 345 678 9", " ", F{"12", "345", "678", "9"}},
        {"line one\r\nline two", "\r\n", F{"line one", "line two"}},
        {"\r\nx\r\n", "\r\n", F{"x", ""}},
        {"a", "::", F{"a"}},
        {"abc", "", F{"abc"}},
        {"", "", F{""}},
    };
    // Copying the text or viewing it, in turn on the same parser and the TAB's own way between
    // the others, splits it alike.
    for (const Way way : {Way::Copy, Way::View, Way::ViewAtTab, Way::Copy}) {
        for (const auto& c : cases) {
            if (way == Way::ViewAtTab && c.delimiter != "\t") continue;
            EXPECT_EQ(Fields(c.line, c.delimiter, way), c.fields)
                << c.line << " way " << static_cast<int>(way);
        }
    }
    EXPECT_TRUE(ui().boxes.empty());
}

// The delimiter of one byte is looked for a word at a time (sixteen bytes, or eight in a
// shorter line), the last word of a line overlapping the one before: every length from one byte
// to a byte past three words, with the delimiter first, inside, last and all three, splits as a
// plain split at each delimiter does.
TEST_F(ParserTest, SplitsAlikeAtEveryLineLengthAroundTheWordSize) {
    // The fields of a plain split: a leading delimiter opens no field.
    const auto plainSplit = [](std::string_view line, char delimiter) {
        if (!line.empty() && line.front() == delimiter) line.remove_prefix(1);
        std::vector<std::string> fields(1);
        for (const char c : line) {
            if (c == delimiter)
                fields.emplace_back();
            else
                fields.back() += c;
        }
        return fields;
    };
    constexpr std::size_t kWord = 16;
    for (const char delimiter : {'\t', '|'}) {
        const std::string text(1, delimiter);
        for (std::size_t length = 1; length <= 3 * kWord + 1; ++length) {
            const std::vector<std::vector<std::size_t>> placings = {
                {0}, {length / 2}, {length - 1}, {0, length / 2, length - 1}};
            for (const auto& placing : placings) {
                std::string line;
                for (std::size_t i = 0; i < length; ++i) line += static_cast<char>('a' + i % 26);
                for (const std::size_t at : placing) line[at] = delimiter;
                const auto expected = plainSplit(line, delimiter);
                for (const Way way : {Way::Copy, Way::View, Way::ViewAtTab}) {
                    if (way == Way::ViewAtTab && delimiter != '\t') continue;
                    EXPECT_EQ(Fields(line, text, way), expected)
                        << "length " << length << ", delimiter at " << placing.front() << ".."
                        << placing.back() << ", way " << static_cast<int>(way);
                }
            }
        }
    }
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(ParserTest, ACopiedTextOutlivesTheLineItCameFrom) {
    {
        const std::string line = "D3\t4-1000\tSales";
        parser.Initialize(line, "\t");
    }
    const clsParser copy = parser;
    EXPECT_EQ(copy.FieldView(3), "Sales");
    EXPECT_EQ(parser.GetString(2), "4-1000");
}

TEST_F(ParserTest, PositionsBeyondTheLastFieldAreEmptyWithoutAMessage) {
    EXPECT_EQ(parser.Initialize("H0\tX", "\t"), 2);
    EXPECT_EQ(parser.GetCount(), 2);
    EXPECT_EQ(parser.GetString(3), "");
    EXPECT_EQ(parser.GetString(40), "");
    EXPECT_EQ(parser.GetNumber(3), 0);
    EXPECT_FALSE(parser.GetBoolean(3));
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(ParserTest, NumbersAndTruthValues) {
    parser.Initialize("D0\t1,234.5\t-3\tTrue\tfalse\t-1\t", "\t");
    EXPECT_DOUBLE_EQ(parser.GetNumber(2), 1234.5);
    EXPECT_DOUBLE_EQ(parser.GetNumber(3), -3);
    EXPECT_TRUE(parser.GetBoolean(4));
    EXPECT_FALSE(parser.GetBoolean(5));
    EXPECT_TRUE(parser.GetBoolean(6));
    EXPECT_FALSE(parser.GetBoolean(7));
    EXPECT_EQ(parser.GetNumber(7), 0);
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(ParserTest, JoiningTheFields) {
    parser.Initialize("12 345 678", " ");
    EXPECT_EQ(parser.GetExclusive(), "12345678");
    parser.Initialize(" 12 345", " ");
    EXPECT_EQ(parser.GetExclusive(), "12345");
    parser.Initialize("a.b.c", ".");
    EXPECT_EQ(parser.GetReplace(","), "a,b,c,");
    EXPECT_EQ(parser.GetReplace(",", 2), "b,c,");
    EXPECT_EQ(parser.GetReplace(",", -1, 9), "a,b,c,");
    EXPECT_EQ(parser.GetReplace(",", 2, 2), "b,");
}

TEST_F(ParserTest, BadFieldsShowTheErrorBoxAndGiveTheDefault) {
    parser.Initialize("D0\tabc", "\t");
    EXPECT_EQ(parser.GetNumber(2), 0);
    EXPECT_FALSE(parser.GetBoolean(2));
    EXPECT_EQ(parser.GetString(0), "");
    EXPECT_EQ(parser.GetReplace(",", 0), "");
    ASSERT_EQ(ui().boxes.size(), 4u);
    EXPECT_EQ(ui().boxes[0].request.text,
              testsupport::ErrorBoxText(13, "Type mismatch", "clsParser:GetNumber"));
    EXPECT_EQ(ui().boxes[1].request.text,
              testsupport::ErrorBoxText(13, "Type mismatch", "clsParser:GetBoolean"));
    EXPECT_EQ(ui().boxes[2].request.text,
              testsupport::ErrorBoxText(9, "Subscript out of range", "clsParser:GetString"));
    EXPECT_EQ(ui().boxes[3].request.text,
              testsupport::ErrorBoxText(9, "Subscript out of range", "clsParser:GetReplace"));
}

TEST_F(ParserTest, BeforeTheFirstInitialize) {
    EXPECT_THROW(parser.GetCount(), platform::Error);
    EXPECT_EQ(parser.GetString(1), "");
    EXPECT_EQ(parser.GetExclusive(), "");
    EXPECT_EQ(ui().boxes.size(), 2u);
}
