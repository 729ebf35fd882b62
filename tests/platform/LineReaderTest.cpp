#include "platform/LineReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/BytesRead.h"
#include "tests/support/UiTest.h"

using platform::LineReader;
using testsupport::BytesRead;
namespace fs = std::filesystem;

namespace {

struct Read {
    std::vector<std::string> lines;
    LineReader::Fault damage;
};

Read ReadAll(const fs::path& file) {
    LineReader reader;
    EXPECT_TRUE(reader.Open(file));
    Read read;
    while (const auto line = reader.NextLine()) read.lines.emplace_back(*line);
    read.damage = reader.Damage();
    return read;
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace

TEST(LineReaderTest, AFileEndsCleanlyOnlyAfterALineEnd) {
    testsupport::TempFolder folder;
    const fs::path file = folder.path() / "file.txt";
    using Fault = LineReader::Fault;
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
        Fault damage;
    };
    const std::string longest(LineReader::kMaxLineBytes, 'x');
    // Plain lines enough that a long line's end lies well inside what was read.
    std::string plain;
    std::vector<std::string> plainLines;
    for (int i = 0; i < 20; ++i) {
        plain += "D3\t4-100" + std::to_string(i) + "\r\n";
        plainLines.push_back("D3\t4-100" + std::to_string(i));
    }
    std::vector<std::string> longestThenPlain{longest};
    longestThenPlain.insert(longestThenPlain.end(), plainLines.begin(), plainLines.end());
    const Case cases[] = {
        {"", {}, Fault::None},
        {"H0\r\nH1\r\n", {"H0", "H1"}, Fault::None},
        // Cut inside the second line: what was read of it is not handed out.
        {"H0\r\nH1\tWattle", {"H0"}, Fault::CutShort},
        {"H1\tWattle", {}, Fault::CutShort},
        // A lone CR at the very end ends its line.
        {"H0\r", {"H0"}, Fault::None},
        {longest + "\r\n", {longest}, Fault::None},
        {"H0\r\n" + longest + "x\r\nH1\r\n", {"H0"}, Fault::LineTooLong},
        {longest + "\n", {longest}, Fault::None},
        {"H0\n" + longest + "x\nH1\n", {"H0"}, Fault::LineTooLong},
        {longest + "\r\n" + plain, longestThenPlain, Fault::None},
        {"H0\r\n" + longest + "x\r\n" + plain, {"H0"}, Fault::LineTooLong},
        // Skipped past together, the plain lines still stop short of the long one after them.
        {plain + longest + "x\r\n", plainLines, Fault::LineTooLong},
        // A lone CR inside what runs up to the next LF ends a line of its own.
        {"H0\rH1\r\nH2\n", {"H0", "H1", "H2"}, Fault::None},
        {"H0\r\r\n\r\n\n", {"H0", "", "", ""}, Fault::None},
    };
    for (const auto& c : cases) {
        WriteBytes(file, c.bytes);
        const auto read = ReadAll(file);
        EXPECT_EQ(read.lines, c.lines) << c.bytes.substr(0, 40);
        EXPECT_EQ(read.damage, c.damage) << c.bytes.substr(0, 40);
        // Skipping to the end finds what reading every line finds.
        LineReader skipping;
        ASSERT_TRUE(skipping.Open(file));
        EXPECT_EQ(skipping.SkipToEnd(), c.damage == Fault::None) << c.bytes.substr(0, 40);
        EXPECT_EQ(skipping.Damage(), c.damage) << c.bytes.substr(0, 40);
    }
}

// The last lines of a file held whole, each line end counted as reading counts it.
TEST(LineReaderTest, TheLastLinesAreLookedAtFromTheEnd) {
    testsupport::TempFolder folder;
    const fs::path file = folder.path() / "last.txt";
    const auto isLink = [](std::string_view line) { return line.starts_with("L0"); };
    struct Case {
        std::string bytes;
        std::size_t count;
        bool found;
    };
    for (const Case& c : std::vector<Case>{{"H0\r\nL0\tG1\r\nD3\r\n", 2, true},
                                           {"H0\r\nL0\tG1\r\nD3\r\n", 1, false},
                                           {"L0\rD3\nD3\r\n\r\n", 3, true},
                                           {"L0\rD3\nD3\r\n\r\n", 2, false},
                                           {"D3L0\r\n", 5, false},
                                           {"L0", 1, true},
                                           {"", 3, false}}) {
        WriteBytes(file, c.bytes);
        LineReader reader;
        ASSERT_TRUE(reader.Open(file));
        EXPECT_FALSE(reader.AnyOfLastLines(c.count, isLink).has_value());
        reader.SkipToEnd();
        EXPECT_EQ(reader.AnyOfLastLines(c.count, isLink), c.found) << c.bytes << c.count;
    }
}

TEST(LineReaderTest, LinesAcrossBlocksReadAsWritten) {
    testsupport::TempFolder folder;
    const fs::path file = folder.path() / "many.txt";
    // Line lengths that put every kind of line end, and the CR of a CR LF, on a block's edge.
    std::string bytes;
    std::vector<std::string> lines;
    const char* ends[] = {"\r\n", "\n", "\r"};
    for (int i = 0; i < 20000; ++i) {
        std::string line = "D3\t" + std::string(static_cast<size_t>(i % 97), 'a') + "\xE9";
        bytes += line + ends[i % 3];
        lines.push_back("D3\t" + std::string(static_cast<size_t>(i % 97), 'a') + "é");
    }
    WriteBytes(file, bytes);
    const auto read = ReadAll(file);
    EXPECT_EQ(read.damage, LineReader::Fault::None);
    EXPECT_EQ(read.lines, lines);
    LineReader skipping;
    ASSERT_TRUE(skipping.Open(file));
    EXPECT_TRUE(skipping.SkipToEnd());
}

// Among plain lines (ASCII, CR LF) each odd one is read as if it stood alone: a lone CR or LF,
// a byte outside ASCII, an empty line, wherever they fall in the blocks read.
TEST(LineReaderTest, OddLinesAmongPlainOnesReadAsWritten) {
    testsupport::TempFolder folder;
    const fs::path file = folder.path() / "mixed.txt";
    std::string bytes;
    std::vector<std::string> lines;
    for (int i = 0; i < 30000; ++i) {
        std::string line = "L0\tG1\t" + std::string(static_cast<size_t>(i % 89), 'c');
        std::string read = line;
        const char* end = "\r\n";
        if (i % 101 == 0) end = "\r";
        if (i % 103 == 0) end = "\n";
        if (i % 107 == 0) {
            line += "\xE9";
            read += "é";
        }
        if (i % 109 == 0) line = read = "";
        bytes += line + end;
        lines.push_back(read);
    }
    WriteBytes(file, bytes);
    const auto read = ReadAll(file);
    EXPECT_EQ(read.damage, LineReader::Fault::None);
    EXPECT_EQ(read.lines, lines);
}

// A large file without a line end is refused after its first line's worth of bytes, so the
// work and memory it takes do not grow with the file: what the reader holds is bounded by what
// it read, and it reads no more than a block.
TEST(LineReaderTest, AHugeFileWithoutLineEndsStopsAtTheCap) {
    testsupport::TempFolder folder;
    const fs::path file = folder.path() / "f.bin";
    std::ofstream(file).close();
    fs::resize_file(file, 64u << 20);
    const long long before = BytesRead();
    const auto read = ReadAll(file);
    const long long after = BytesRead();
    EXPECT_TRUE(read.lines.empty());
    EXPECT_EQ(read.damage, LineReader::Fault::LineTooLong);
    ASSERT_GE(before, 0);
    EXPECT_LE(after - before, 4 * static_cast<long long>(LineReader::kMaxLineBytes) + 4096)
        << "bytes read of a file of " << (64 << 20);
}

// Read again from its first line, a file gives the same lines and the same damage; one of a
// usual size is not read from the disk again, a larger one is.
TEST(LineReaderTest, ARewoundFileReadsAgainAsWritten) {
    testsupport::TempFolder folder;
    const fs::path file = folder.path() / "again.txt";
    const std::string line(99, 'r');
    struct Case {
        std::size_t lines;
        const char* tail;
        LineReader::Fault damage;
        bool readAgain;
        const char* start = "";
    };
    const std::size_t beyondWhole = LineReader::kWholeFileBytes / (line.size() + 2) + 1;
    const Case cases[] = {
        {3, "", LineReader::Fault::None, false},
        {3, "", LineReader::Fault::None, false, "\xEF\xBB\xBF"},
        {20000, "", LineReader::Fault::None, false},
        {20000, "cut", LineReader::Fault::CutShort, false},
        {beyondWhole, "", LineReader::Fault::None, true},
        // Read from the disk again, the file is read from behind its byte order mark again.
        {beyondWhole, "", LineReader::Fault::None, true, "\xEF\xBB\xBF"},
    };
    for (const Case& c : cases) {
        std::string bytes = c.start;
        for (std::size_t i = 0; i < c.lines; ++i) bytes += line + "\r\n";
        WriteBytes(file, bytes + c.tail);
        LineReader reader;
        ASSERT_TRUE(reader.Open(file));
        std::vector<std::size_t> counts;
        long long readFirst = 0;
        for (int pass = 0; pass < 2; ++pass) {
            const long long before = BytesRead();
            if (pass == 1) {
                ASSERT_TRUE(reader.Rewind());
            }
            std::size_t count = 0;
            while (const auto got = reader.NextLine()) count += *got == line ? 1 : 1000000;
            counts.push_back(count);
            EXPECT_EQ(reader.Damage(), c.damage) << c.lines << " lines, pass " << pass;
            if (pass == 0) readFirst = BytesRead() - before;
            if (pass == 1) {
                EXPECT_EQ(BytesRead() - before >= readFirst, c.readAgain) << c.lines;
            }
        }
        EXPECT_EQ(counts, (std::vector<std::size_t>{c.lines, c.lines})) << c.lines << " lines";
    }
}

// A file that begins with the UTF-8 byte order mark, as some editors save text, is read from
// behind the mark, and its text is taken as UTF-8; the same bytes anywhere else are text of the
// code page, as is a line that is not UTF-8.
TEST(LineReaderTest, AByteOrderMarkIsSteppedPastAndSaysTheTextIsUtf8) {
    testsupport::TempFolder folder;
    const fs::path file = folder.path() / "marked.txt";
    const std::string mark = "\xEF\xBB\xBF";
    struct Case {
        std::string bytes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {mark + "H0\r\nH1\r\n", {"H0", "H1"}},
        {mark + "H1\tCaf\xC3\xA9\r\nH2\tCaf\xE9\r\n", {"H1\tCaf\xC3\xA9", "H2\tCaf\xC3\xA9"}},
        {mark, {}},
        {mark + "\r\n", {""}},
        {"H1\tCaf\xC3\xA9\r\n", {"H1\tCaf\xC3\x83\xC2\xA9"}},
        {"H0\r\n" + mark + "H1\r\n", {"H0", "\xC3\xAF\xC2\xBB\xC2\xBFH1"}},
        {mark.substr(0, 2) + "\r\n", {"\xC3\xAF\xC2\xBB"}},
    };
    for (const auto& c : cases) {
        WriteBytes(file, c.bytes);
        const auto read = ReadAll(file);
        EXPECT_EQ(read.lines, c.lines) << c.bytes;
        EXPECT_EQ(read.damage, LineReader::Fault::None) << c.bytes;
        // Rewound, and skipped through, the file begins behind its mark all the same.
        LineReader reader;
        ASSERT_TRUE(reader.Open(file));
        std::vector<std::string> taken;
        EXPECT_TRUE(
            reader.SkipToEnd("H", [&](std::string_view line) { taken.emplace_back(line); }));
        ASSERT_TRUE(reader.Rewind());
        std::vector<std::string> again;
        while (const auto line = reader.NextLine()) again.emplace_back(*line);
        EXPECT_EQ(again, c.lines) << c.bytes;
        std::vector<std::string> beginningWithH;
        for (const auto& line : c.lines)
            if (line.starts_with('H')) beginningWithH.push_back(line);
        EXPECT_EQ(taken, beginningWithH) << c.bytes;
    }
}

// Skipping to the end hands out the lines of the kinds asked for, each as reading every line
// hands it out, wherever they stand among the others and the blocks read: after every kind of
// line end, behind blanks, with the character inside other lines, outside ASCII, at the end.
TEST(LineReaderTest, SkippingToTheEndHandsOutTheLinesAskedFor) {
    testsupport::TempFolder folder;
    const fs::path file = folder.path() / "headers.txt";
    std::string many;
    const char* ends[] = {"\r\n", "\n", "\r"};
    for (int i = 0; i < 40000; ++i) {
        if (i % 997 == 0)
            many += (i % 2 == 0 ? "  H" : "H") + std::to_string(i) + "\t\xE9";
        else
            many += "D3\tHire H" + std::string(static_cast<size_t>(i % 61), 'h');
        many += ends[i % 3];
    }
    const std::string longest(LineReader::kMaxLineBytes - 1, 'H');
    const std::string cases[] = {
        "",
        "H0\r\nD3\tH\r\n H1\r\nL0\rH2\nh3\r\n\tH4\r\nH5",
        "H0\r\nH1\r\n",
        many,
        many + "H9\r\n",
        "D3\r\nH" + longest + "\r\nH1\r\n",
        "D3\r\nH" + longest + "x\r\nH1\r\n",
    };
    for (const auto& bytes : cases) {
        WriteBytes(file, bytes);
        const auto read = ReadAll(file);
        for (const std::string_view firsts : {"H", "LH"}) {
            std::vector<std::string> expected;
            for (const auto& line : read.lines) {
                const auto at = line.find_first_not_of(' ');
                if (at != std::string::npos && firsts.find(line[at]) != std::string_view::npos)
                    expected.push_back(line);
            }
            LineReader reader;
            ASSERT_TRUE(reader.Open(file));
            std::vector<std::string> taken;
            EXPECT_EQ(
                reader.SkipToEnd(firsts, [&](std::string_view line) { taken.emplace_back(line); }),
                read.damage == LineReader::Fault::None);
            EXPECT_EQ(reader.Damage(), read.damage);
            EXPECT_EQ(taken, expected) << firsts << ": " << bytes.substr(0, 40);
        }
    }
}

// A reader of shorter lines takes a line of its length and refuses a longer one as it refuses
// one longer than any record.
TEST(LineReaderTest, AReaderOfShorterLinesRefusesALongerLine) {
    testsupport::TempFolder folder;
    const fs::path file = folder.path() / "short.txt";
    constexpr std::size_t kLength = 100;
    const std::string longest(kLength, 'x');
    for (const auto& [bytes, damage] :
         {std::pair{"H0\r\n" + longest + "\r\nH1\r\n", LineReader::Fault::None},
          std::pair{"H0\r\n" + longest + "x\r\nH1\r\n", LineReader::Fault::LineTooLong},
          std::pair{"H0\n" + longest + "x\n", LineReader::Fault::LineTooLong}}) {
        WriteBytes(file, bytes);
        LineReader reader(kLength);
        ASSERT_TRUE(reader.Open(file));
        while (reader.NextLine()) {
        }
        EXPECT_EQ(reader.Damage(), damage) << bytes;
        LineReader skipping(kLength);
        ASSERT_TRUE(skipping.Open(file));
        EXPECT_EQ(skipping.SkipToEnd(), damage == LineReader::Fault::None) << bytes;
    }
}
