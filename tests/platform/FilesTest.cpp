#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/Cp1252.h"
#include "platform/LineFile.h"
#include "platform/ProgramFolder.h"
#include "tests/support/UiTest.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

TEST(Cp1252, RoundTripsTheCodePage) {
    EXPECT_EQ(Cp1252ToUtf8("Caf\xE9 \x80 \x96"), "Café € –");
    EXPECT_EQ(Utf8ToCp1252("Café € –"), "Caf\xE9 \x80 \x96");
    EXPECT_EQ(Utf8ToCp1252("日"), "?");
    EXPECT_EQ(Utf8ToCp1252("a\xFF"
                           "b"),
              "a?b");
    std::string all;
    for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(LineFile, WritesCrLfInTheCodePageAndReadsEveryLineEnd) {
    testsupport::TempFolder folder;
    const fs::path file = folder.path() / "out.bas";
    LineWriter writer;
    ASSERT_TRUE(writer.Open(file));
    writer.WriteLine("H0\tCafé");
    writer.WriteLine("");
    writer.Write("end");
    EXPECT_FALSE(fs::exists(file)) << "nothing is in place before the commit";
    ASSERT_TRUE(writer.Commit());
    EXPECT_EQ(ReadBytes(file), "H0\tCaf\xE9\r\n\r\nend");

    std::ofstream(folder.path() / "mixed.txt", std::ios::binary) << "a\r\nb\nc\rd";
    LineReader reader;
    ASSERT_TRUE(reader.Open(folder.path() / "mixed.txt"));
    std::vector<std::string> lines;
    while (auto line = reader.ReadLine()) lines.push_back(*line);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_FALSE(reader.Open(folder.path() / "missing.txt"));
    EXPECT_FALSE(reader.Open(folder.path()));
}

TEST(LineFile, AWriterThatIsNotCommittedLeavesTheOldFileAndNoTemporary) {
    testsupport::TempFolder folder;
    const fs::path file = folder.path() / "setup.bas";
    std::ofstream(file, std::ios::binary) << "good";
    {
        LineWriter writer;
        ASSERT_TRUE(writer.Open(file));
        writer.WriteLine("half");
    }
    EXPECT_EQ(ReadBytes(file), "good");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);

    LineWriter unopened;
    unopened.WriteLine("x");
    EXPECT_FALSE(unopened.Commit());
    LineWriter inMissingFolder;
    EXPECT_FALSE(inMissingFolder.Open(folder.path() / "no" / "such.bas"));
}

TEST(ProgramFolder, ComesFromTheEnvironmentAndCreatesItsFolders) {
    testsupport::TempFolder folder;
    const char* saved = std::getenv("QUORVAN_HOME");
    std::string previous = saved ? saved : "";
    setenv("QUORVAN_HOME", folder.path().c_str(), 1);
    EXPECT_EQ(ProgramFolder(), folder.path());
    EXPECT_EQ(ProgramSubFolder("Setup"), folder.path() / "Setup");
    EXPECT_TRUE(fs::is_directory(folder.path() / "Setup"));
    if (saved)
        setenv("QUORVAN_HOME", previous.c_str(), 1);
    else
        unsetenv("QUORVAN_HOME");
    EXPECT_TRUE(fs::is_directory(ProgramFolder()));
}
