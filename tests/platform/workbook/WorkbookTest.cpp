#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>

#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <utility>

#include "platform/workbook/Workbook.h"
#include "tests/support/EndsWithin.h"
#include "tests/support/UiTest.h"

using platform::Error;
using namespace platform::workbook;

namespace {

std::string FixtureBytes(const std::string& name) {
    std::ifstream in(testsupport::FixturePath("upgrader/" + name), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> Texts(const Range& range) {
    std::vector<std::string> texts;
    for (std::int32_t i = 1; i <= range.Count(); ++i) texts.push_back(range.Cells(i).Text());
    return texts;
}

long ErrorNumberOf(const std::function<void()>& body) {
    try {
        body();
    } catch (const Error& error) {
        return error.Number();
    }
    return 0;
}

// The shared strings of the sheet "Notes", as the fixture script writes them.
std::string Note(int i) {
    char number[8];
    std::snprintf(number, sizeof number, "%03d", i);
    return std::string("Note ") + number + " " +
           std::string(static_cast<std::size_t>(i % 50), 'x') + (i % 3 == 0 ? "\u2013 dash" : "");
}

// The same workbook as written by the fixture script (.xls) and as saved again by a
// spreadsheet application (.xlt), which computed its number formula anew and stored 0 as the
// result of its text formula: the reader gives what each file stored.
struct Fixture {
    const char* file;
    const char* f1;
    const char* textFormula;
};

class WorkbookFixture : public ::testing::TestWithParam<Fixture> {
protected:
    Workbook book =
        Workbook::Open(testsupport::FixturePath("upgrader/").string() + GetParam().file);
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Files, WorkbookFixture,
                         ::testing::Values(Fixture{"setup.xls", "1250.5", "GST (10.000%)"},
                                           Fixture{"template.xlt", "1250", "0"}),
                         [](const auto& info) {
                             return std::string(info.param.file).substr(0, 5);
                         });

TEST_P(WorkbookFixture, ReadsNamedAreasInTheirOwnCellOrder) {
    const Worksheet lists = book.Worksheets("lists");
    EXPECT_EQ(lists.Name(), "Lists");
    const Range g1 = lists.GetRange("g1list");
    ASSERT_EQ(g1.Count(), 30);
    const auto g1Texts = Texts(g1);
    EXPECT_EQ(g1Texts[0], "G1List");
    EXPECT_EQ(g1Texts[1], "GST (10.000%)");
    EXPECT_EQ(g1Texts[2], "FRE (0.000%)");
    EXPECT_EQ(g1Texts[3], "");
    EXPECT_EQ(g1Texts[12], "EXP (0.000%)");
    EXPECT_EQ(g1Texts[23], "LATE (10.000%)");
    // Along a row, numbers packed together, a gap and a shared string.
    EXPECT_EQ(Texts(lists.GetRange("T1List")),
              (std::vector<std::string>{"41000", "42000", "43000", "", "4-5000", ""}));
    // A text computed by a formula, a label of the sheet's own, a character beyond ASCII.
    EXPECT_EQ(Texts(lists.GetRange("G2List"))[1], GetParam().textFormula);
    EXPECT_EQ(Texts(lists.GetRange("G2List"))[2], "ITS (0.000%)");
    EXPECT_EQ(Texts(lists.GetRange("W2List"))[1], "Café allowance");
    EXPECT_EQ(lists.Cells(7, 29).Text(), "2-1330");
    EXPECT_EQ(lists.Cells(9, 29).Text(), "21340");
    EXPECT_EQ(lists.Cells(9, 28).kind, CellValue::Kind::Empty);
}

TEST_P(WorkbookFixture, ReadsSingleCellsAndStoredFormulaResults) {
    const Worksheet calc = book.Worksheets("BAS Calculation Sheet");
    const Range f1 = calc.GetRange("BASF1");
    ASSERT_EQ(f1.Count(), 1);
    EXPECT_EQ(f1.Cells(1).Text(), GetParam().f1);
    EXPECT_EQ(calc.GetRange("BAST2").Cells(1).Text(), "2.5");
    EXPECT_EQ(calc.Cells(5, 2).Text(), "1234.5678");
    // A name of the workbook is found from the sheet it refers to only.
    EXPECT_EQ(calc.GetRange("OtherSheetList").Count(), 3);
}

TEST_P(WorkbookFixture, ReadsSharedStringsThatRunOverIntoFurtherRecords) {
    const Worksheet notes = book.Worksheets("Notes");
    for (int i = 0; i < 400; ++i) ASSERT_EQ(notes.Cells(i + 1, 1).Text(), Note(i)) << i;
}

TEST_P(WorkbookFixture, MissingSheetsNamesAndCellsAreErrors) {
    EXPECT_EQ(ErrorNumberOf([&] { book.Worksheets("Setup"); }), platform::kErrSubscript);
    const Worksheet lists = book.Worksheets("Lists");
    for (const char* name : {"G13List", "OtherSheetList", "NoSheetList", "BASF1"})
        EXPECT_EQ(ErrorNumberOf([&] { lists.GetRange(name); }), kErrWorkbook) << name;
    EXPECT_EQ(ErrorNumberOf([&] { lists.Cells(0, 1); }), kErrWorkbook);
    EXPECT_EQ(ErrorNumberOf([&] { lists.Cells(1, 257); }), kErrWorkbook);
    EXPECT_EQ(ErrorNumberOf([&] { lists.GetRange("G3List").Cells(4); }), platform::kErrSubscript);
}

TEST(Workbook, NamesOfASheetAreItsOwn) {
    const Workbook book = Workbook::Open(testsupport::FixturePath("upgrader/setup.xls"));
    EXPECT_EQ(book.Worksheets("BAS Calculation Sheet").GetRange("BASLocal").Cells(1).Text(),
              "1234.5678");
    EXPECT_EQ(ErrorNumberOf([&] { book.Worksheets("Lists").GetRange("BASLocal"); }), kErrWorkbook);
}

TEST(Workbook, ReadsThousandsOfEntries) {
    const Workbook book = Workbook::Open(testsupport::FixturePath("upgrader/many-entries.xls"));
    const Worksheet lists = book.Worksheets("Lists");
    const auto codes = Texts(lists.GetRange("G13List"));
    ASSERT_EQ(codes.size(), 3000u);
    EXPECT_EQ(codes.front(), "C0000 (10.000%)");
    EXPECT_EQ(codes.back(), "C2999 (10.000%)");
    EXPECT_EQ(lists.GetRange("ManyNumbers").Cells(3000).Text(), "52999.25");
}

// One shared string of 65,535 characters shown by 3,000 cells of a 110 KB file: held once, not
// once per cell (which took 200 MB here, and gigabytes for a file of a megabyte).
TEST(Workbook, ALongSharedStringShownByThousandsOfCellsIsHeldOnce) {
    const auto peakKilobytes = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    };
    const long before = peakKilobytes();
    const Workbook book =
        Workbook::Open(testsupport::FixturePath("upgrader/long-shared-string.xls"));
    const Range range = book.Worksheets("Lists").GetRange("W2List");
    ASSERT_EQ(range.Count(), 3000);
    EXPECT_EQ(range.Cells(3000).Text(), std::string(65535, 'x'));
    EXPECT_LT(peakKilobytes() - before, 32 * 1024);
}

TEST(Workbook, ErrorValuesAreNoText) {
    CellValue error{CellValue::Kind::Error, {}, 42};
    EXPECT_EQ(ErrorNumberOf([&] { (void)error.Text(); }), platform::kErrTypeMismatch);
    EXPECT_EQ((CellValue{CellValue::Kind::Boolean, {}, 1}.Text()), "True");
}

TEST(Workbook, FilesThatAreNoWorkbookAreRefused) {
    EXPECT_EQ(ErrorNumberOf([] { Workbook::Open("/nonexistent/setup.xls"); }),
              platform::kErrFileNotFound);
    const std::string setup = FixtureBytes("setup.xls");
    for (const std::string& bytes :
         {std::string(), std::string("H0\tnot a workbook\r\n"), setup.substr(0, 512),
          FixtureBytes("../links/12345678901001.bas")})
        EXPECT_EQ(ErrorNumberOf([&] { Workbook::FromBytes(bytes); }), kErrWorkbook);
}

// A workbook chosen that is no file is refused at once, naming it: a named pipe nobody writes is
// not waited on for good.
TEST(Workbook, ANamedPipeOrDeviceIsRefusedWithoutWaiting) {
    testsupport::TempFolder folder;
    const auto pipe = (folder.path() / "setup.xls").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const auto refused = testsupport::EndsWithin(std::chrono::seconds(5), [&] {
        return ErrorNumberOf([&] { Workbook::Open(pipe); }) == platform::kErrPathFileAccess ? 0 : 1;
    });
    ASSERT_EQ(refused, 0) << "the open waited on the pipe, or did not refuse it";
    for (const auto& [path, what] :
         {std::pair<std::string, std::string>{pipe, "a named pipe"}, {"/dev/zero", "a device"}}) {
        try {
            Workbook::Open(path);
            ADD_FAILURE() << path;
        } catch (const Error& error) {
            EXPECT_EQ(error.Description(),
                      "Path/File access error: " + path + " is " + what + ", not a file.");
        }
    }
}

// A damaged directory that the container library refuses is no workbook, and what the library
// says of it stays off the error output.
TEST(Workbook, ADamagedDirectoryIsRefusedQuietly) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(
        ErrorNumberOf([] { Workbook::FromBytes(FixtureBytes("stream-beyond-its-blocks.xls")); }),
        kErrWorkbook);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// Damaged files: every cut and every overwritten stretch is either refused or read as far as it
// goes, never past its end.
TEST(Workbook, DamagedFilesAreReadWithoutHarm) {
    const std::string setup = FixtureBytes("setup.xls");
    auto readAll = [](std::string_view bytes) {
        try {
            const Workbook book = Workbook::FromBytes(bytes);
            for (const auto& name : book.WorksheetNames()) {
                const Worksheet sheet = book.Worksheets(name);
                for (const auto& rangeName : book.Names()) {
                    try {
                        const Range range = sheet.GetRange(rangeName);
                        for (std::int32_t i = 1; i <= std::min(range.Count(), 100); ++i)
                            (void)range.Cells(i).kind;
                    } catch (const Error&) {
                    }
                }
            }
        } catch (const Error&) {
        }
    };
    for (std::size_t cut = 0; cut < setup.size(); cut += 1531) readAll(setup.substr(0, cut));
    for (std::size_t at = 0; at + 8 < setup.size(); at += 257) {
        std::string damaged = setup;
        for (std::size_t i = 0; i < 8; ++i) damaged[at + i] = '\xFF';
        readAll(damaged);
    }
}
