// The printout's PDF: Qt writes it into memory and it goes into its file only once found whole,
// however long it is; a PDF damaged anywhere, at its end or in its middle, is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/Error.h"
#include "platform/PrinterService.h"
#include "platform/SystemClock.h"
#include "tests/support/ChildUnderFileSizeLimit.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/UiTest.h"
#include "tools/QtCanvasOutput.h"
#include "tools/WholePdf.h"
#include "tools/clsCanvas.h"

using namespace Canvora93;
namespace fs = std::filesystem;

namespace {

std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Pages of numbered lines, each line its own text, on a canvas of `output`.
void PrintPages(const std::shared_ptr<CanvasOutput>& output, int pages) {
    clsCanvas canvas(output);
    canvas.Orientation(1);
    canvas.ScaleMode(7);
    canvas.Font({"Arial", 8});
    for (int page = 1; page <= pages; ++page) {
        if (page > 1) canvas.NewPage();
        for (int line = 0; line < 60; ++line)
            canvas.PrintText(1, 1 + line * 0.45,
                             "Page " + std::to_string(page) + " line " + std::to_string(line) +
                                 " 1-1100 Business cheque account " +
                                 std::to_string(page * 1000 + line * 37) + ".00",
                             AlignLeft);
    }
    canvas.EndDoc();
}

// A long printout, as the program makes it, printed into a file.
std::string LongPdf(const fs::path& folder) {
    const auto file = folder / "long.pdf";
    PrintPages(std::make_shared<QtCanvasOutput>(file), 40);
    return FileText(file);
}

}  // namespace

// A printout longer than one block of the memory file's reader (64 KiB) is read back and put in
// its file whole.
TEST(PdfFile, APrintoutOverOneBlockGoesIntoItsFileWhole) {
    platform::ScopedService<platform::PrinterService> none{
        std::make_unique<platform::FixedPrinterService>(std::vector<std::string>{}, "")};
    platform::ScopedService<platform::SystemClock> clock{
        std::make_unique<platform::FixedClock>(platform::DateTime{{2026, 3, 5}, {9, 5, 7}})};
    testsupport::TempFolder folder;
    testsupport::ScopedEnvironment home("HOME", folder.path().string());
    testsupport::ScopedEnvironment settings("XDG_CONFIG_HOME", folder.path().string());
    auto output = std::make_shared<QtCanvasOutput>();
    PrintPages(output, 40);
    const fs::path printed = folder.path() / "Quorvan 2026-03-05 09-05-07.pdf";
    EXPECT_EQ(output->PrintFile(), printed.string());
    const std::string pdf = FileText(printed);
    ASSERT_GT(pdf.size(), 65536u) << "the printout must be longer than one block";
    EXPECT_TRUE(IsWholePdf(pdf));
    EXPECT_NE(pdf.find("/Count 40"), std::string::npos);
}

// The same printout damaged: cut at its end, its table's place leading elsewhere, its table gone,
// a block lost from its middle. Each is refused; the whole one is taken.
TEST(PdfFile, APdfDamagedAnywhereIsNotWhole) {
    testsupport::TempFolder folder;
    const std::string whole = LongPdf(folder.path());
    ASSERT_TRUE(IsWholePdf(whole));
    const std::size_t start = whole.rfind("startxref");
    const std::size_t table = std::stoul(whole.substr(start + 10));
    ASSERT_EQ(whole.compare(table, 4, "xref"), 0);

    std::string misplaced = whole;
    const std::string place = std::to_string(table);
    const std::string elsewhere = std::to_string(table - 10);
    misplaced.replace(start + 10, place.size(),
                      std::string(place.size() - elsewhere.size(), '0') + elsewhere);
    std::string tableGone = whole;
    tableGone.replace(table, 4, "    ");
    std::string blockLost = whole;
    blockLost.erase(whole.size() / 2, 4096);
    const struct Case {
        const char* what;
        std::string pdf;
    } cases[] = {
        {"cut at its end", whole.substr(0, whole.size() - 100)},
        {"its end mark alone cut", whole.substr(0, whole.rfind("%%EOF"))},
        {"its table's place leading elsewhere", misplaced},
        {"its table gone", tableGone},
        {"a block lost from its middle", blockLost},
        {"no table's place at all", whole.substr(0, start) + "%%EOF\n"},
    };
    for (const Case& c : cases) EXPECT_FALSE(IsWholePdf(c.pdf)) << c.what;
}

// Printed past the largest file the process may write, in a child process as the program runs:
// the printout is told with its cause, as a setup's write is, and no PDF is left under its name.
TEST(PdfFile, APrintoutPastTheFileSizeLimitIsToldAndLeavesNoFile) {
    testsupport::TempFolder folder;
    const fs::path file = folder.path() / "printout.pdf";
    const std::string told = testsupport::InAChildUnderFileSizeLimit(8192, [&] {
        try {
            PrintPages(std::make_shared<QtCanvasOutput>(file), 10);
        } catch (const platform::Error& error) {
            return error.Description();
        }
        return std::string("printed");
    });
    EXPECT_EQ(told, "Device I/O error: the file " + file.string() +
                        " cannot be written (File too large).");
    EXPECT_TRUE(fs::is_empty(folder.path()));
}
