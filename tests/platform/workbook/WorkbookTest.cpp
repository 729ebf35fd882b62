#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

// A file's bytes at the very end of readable memory, an unreadable page right behind them: a
// read past the bytes present stops the test, with or without the sanitizers.
class GuardedBytes {
public:
    explicit GuardedBytes(std::string_view bytes) {
        const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        size_ = (bytes.size() + page - 1) / page * page + page;
        void* mapped =
            ::mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) throw std::runtime_error("no memory for the bytes");
        base_ = static_cast<char*>(mapped);
        char* guard = base_ + size_ - page;
        ::mprotect(guard, page, PROT_NONE);
        bytes_ = std::string_view(guard - bytes.size(), bytes.size());
        std::copy(bytes.begin(), bytes.end(), guard - bytes.size());
    }
    ~GuardedBytes() { ::munmap(base_, size_); }
    GuardedBytes(const GuardedBytes&) = delete;
    GuardedBytes& operator=(const GuardedBytes&) = delete;
    std::string_view View() const { return bytes_; }

private:
    char* base_ = nullptr;
    std::size_t size_ = 0;
    std::string_view bytes_;
};

// What reading every range of every sheet, as the upgrader does, gives: whether the file opened
// as a workbook, and the numbers of the errors raised on the way.
struct ReadOutcome {
    bool opened = false;
    std::set<long> raised;
};

ReadOutcome ReadAll(std::string_view file) {
    const GuardedBytes bytes(file);
    ReadOutcome outcome;
    auto note = [&](const std::function<void()>& body) {
        if (const long number = ErrorNumberOf(body)) outcome.raised.insert(number);
    };
    note([&] {
        const Workbook book = Workbook::FromBytes(bytes.View());
        outcome.opened = true;
        for (const auto& name : book.WorksheetNames()) {
            note([&] {
                const Worksheet sheet = book.Worksheets(name);
                for (const auto& rangeName : book.Names()) {
                    note([&] {
                        const Range range = sheet.GetRange(rangeName);
                        for (std::int32_t i = 1; i <= std::min(range.Count(), 100); ++i)
                            (void)range.Cells(i).kind;
                    });
                }
            });
        }
    });
    return outcome;
}

}  // namespace

// Damaged files: every cut and every overwritten stretch is refused or read as far as it goes,
// never past the bytes present, and the only error is the one the spreadsheet application
// raised for a file it cannot read or a name a sheet lacks (kErrWorkbook).
TEST(Workbook, DamagedFilesAreReadWithoutHarm) {
    const std::string setup = FixtureBytes("setup.xls");
    // The whole file opens; the sheets lack each other's names.
    const ReadOutcome whole = ReadAll(setup);
    ASSERT_TRUE(whole.opened);
    EXPECT_EQ(whole.raised, std::set<long>{kErrWorkbook});

    // The fixture's compound document keeps its directory in its last block: the header gives
    // the block size as a power of two at byte 30 and the directory's first block at byte 48,
    // counted behind the header, which is one block. A file cut anywhere has lost the directory,
    // and is no workbook.
    auto littleEndian = [&](std::size_t at, std::size_t width) {
        std::uint32_t value = 0;
        for (std::size_t i = width; i-- > 0;)
            value = value << 8 | static_cast<unsigned char>(setup[at + i]);
        return value;
    };
    const std::size_t block = std::size_t{1} << littleEndian(30, 2);
    const std::size_t directoryEnd = block * (littleEndian(48, 4) + 2);
    ASSERT_EQ(directoryEnd, setup.size());
    for (std::size_t cut = 0; cut < setup.size(); cut += 1531) {
        const ReadOutcome read = ReadAll(setup.substr(0, cut));
        EXPECT_FALSE(read.opened) << cut;
        EXPECT_EQ(read.raised, std::set<long>{kErrWorkbook}) << cut;
    }

    // Eight bytes overwritten: the first stretch breaks the document's signature, which refuses
    // the file; any other is read as far as it goes.
    for (std::size_t at = 0; at + 8 < setup.size(); at += 257) {
        std::string damaged = setup;
        std::fill_n(damaged.begin() + static_cast<std::ptrdiff_t>(at), 8, '\xFF');
        const ReadOutcome read = ReadAll(damaged);
        if (at == 0) {
            EXPECT_FALSE(read.opened);
        }
        EXPECT_TRUE(read.raised.empty() || read.raised == std::set<long>{kErrWorkbook}) << at;
    }
}
