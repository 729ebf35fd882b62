// The upgrader's conversion of an older setup workbook with long lists: GST codes at G1,
// payroll categories at W1 and accounts at T1, read, linked and written as a setup. The same
// conversion with every list twice as long must take at most 2.2 times as long, so that its
// time grows with the lists rather than with their square.
//
// The workbooks are written here, in the binary workbook format inside a compound document
// (through libgsf's writer), with the few records the reader needs.

#include <benchmark/benchmark.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-utils.h>

#include <QApplication>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/QuietUi.h"
#include "bench/RatioReporter.h"
#include "bench/ScratchFolder.h"
#include "platform/Service.h"
#include "upgrader/FileDialogs.h"
#include "upgrader/clsConv.h"
#include "upgrader/frmMain.h"

namespace {

namespace fs = std::filesystem;

fs::path g_folder;

// The lists of the smaller workbook; the larger has twice as many of each.
constexpr int kGSTCodes = 2000;
constexpr int kPayrolls = 5000;
constexpr int kAccounts = 15000;

// Records of the binary workbook format, each a type, a length and its data.
class Records {
public:
    Records& U8(std::uint8_t value) {
        bytes_.push_back(static_cast<char>(value));
        return *this;
    }
    Records& U16(std::uint16_t value) { return U8(value & 0xFF).U8(value >> 8); }
    Records& U32(std::uint32_t value) { return U16(value & 0xFFFF).U16(value >> 16); }
    Records& F64(double value) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        return U32(static_cast<std::uint32_t>(bits)).U32(static_cast<std::uint32_t>(bits >> 32));
    }
    Records& Chars(const std::string& text) {
        bytes_ += text;
        return *this;
    }
    // Starts a record; its length is filled in by the next record or by Bytes.
    Records& Record(std::uint16_t type) {
        Close();
        U16(type);
        lengthAt_ = bytes_.size();
        return U16(0);
    }
    const std::string& Bytes() {
        Close();
        return bytes_;
    }
    std::size_t Size() {
        Close();
        return bytes_.size();
    }

private:
    void Close() {
        if (lengthAt_ == std::string::npos) return;
        const auto length = static_cast<std::uint16_t>(bytes_.size() - lengthAt_ - 2);
        bytes_[lengthAt_] = static_cast<char>(length & 0xFF);
        bytes_[lengthAt_ + 1] = static_cast<char>(length >> 8);
        lengthAt_ = std::string::npos;
    }

    std::string bytes_;
    std::size_t lengthAt_ = std::string::npos;
};

void Bof(Records& out, std::uint16_t part) {
    out.Record(0x0809).U16(0x0600).U16(part).U16(0x0DBB).U16(0x07CC).U32(0x41).U32(6);
}

// A list in one column of "Lists", named as the area of its cells.
struct Column {
    const char* name;
    std::vector<std::string> entries;
};

std::string SheetPart(const std::vector<Column>& columns) {
    Records out;
    Bof(out, 0x0010);
    for (std::uint16_t column = 0; column < columns.size(); ++column) {
        const auto& entries = columns[column].entries;
        for (std::uint16_t row = 0; row < entries.size(); ++row)
            out.Record(0x0204)
                .U16(row)
                .U16(column)
                .U16(15)
                .U16(static_cast<std::uint16_t>(entries[row].size()))
                .U8(0)
                .Chars(entries[row]);
    }
    out.Record(0x000A);
    return out.Bytes();
}

std::string CalculationPart() {
    Records out;
    Bof(out, 0x0010);
    out.Record(0x0203).U16(2).U16(1).U16(15).F64(1250);
    out.Record(0x0203).U16(3).U16(1).U16(15).F64(2.5);
    out.Record(0x000A);
    return out.Bytes();
}

void Name(Records& out, const std::string& name, std::uint16_t sheet, std::uint16_t firstRow,
          std::uint16_t lastRow, std::uint16_t column) {
    out.Record(0x0018).U16(0).U8(0).U8(static_cast<std::uint8_t>(name.size())).U16(11).U16(0);
    out.U16(0).U32(0).U8(0).Chars(name);
    out.U8(0x3B).U16(sheet).U16(firstRow).U16(lastRow).U16(column).U16(column);
}

std::string WorkbookStream(const std::vector<Column>& columns) {
    const std::string lists = SheetPart(columns);
    const std::string calculation = CalculationPart();
    const std::vector<std::string> sheetNames = {"Lists", "BAS Calculation Sheet"};
    // The globals twice: first to learn their size, which the sheets' offsets follow.
    std::string globals;
    for (int pass = 0; pass < 2; ++pass) {
        Records out;
        Bof(out, 0x0005);
        std::uint32_t offset = static_cast<std::uint32_t>(globals.size());
        for (std::size_t sheet = 0; sheet < sheetNames.size(); ++sheet) {
            out.Record(0x0085).U32(offset).U8(0).U8(0);
            out.U8(static_cast<std::uint8_t>(sheetNames[sheet].size()))
                .U8(0)
                .Chars(sheetNames[sheet]);
            offset += static_cast<std::uint32_t>(sheet == 0 ? lists.size() : calculation.size());
        }
        out.Record(0x01AE).U16(2).U8(0x01).U8(0x04);
        out.Record(0x0017).U16(2).U16(0).U16(0).U16(0).U16(0).U16(1).U16(1);
        for (std::uint16_t column = 0; column < columns.size(); ++column)
            Name(out, columns[column].name, 0, 0,
                 static_cast<std::uint16_t>(columns[column].entries.size() - 1), column);
        Name(out, "BASF1", 1, 2, 2, 1);
        Name(out, "BAST2", 1, 3, 3, 1);
        out.Record(0x000A);
        globals = out.Bytes();
    }
    return globals + lists + calculation;
}

// The workbook file, its stream "Workbook" in a compound document.
fs::path WriteWorkbook(int scale) {
    std::vector<Column> columns = {{"G1List", {}}, {"W1List", {}}, {"T1List", {}}};
    // Entries numbered in their own order: a code, its rate; a category; an account number.
    const auto numbered = [](std::string before, int number, const char* after) {
        return before.append(std::to_string(number)).append(after);
    };
    for (int i = 0; i < kGSTCodes * scale; ++i)
        columns[0].entries.push_back(numbered("C", i, " (10.000%)"));
    for (int i = 0; i < kPayrolls * scale; ++i)
        columns[1].entries.push_back(numbered("Category ", i, ""));
    for (int i = 0; i < kAccounts * scale; ++i)
        columns[2].entries.push_back(numbered(std::to_string(1 + i % 9) + "-", 10000 + i, ""));
    const std::string stream = WorkbookStream(columns);

    gsf_init();
    GsfOutput* memory = gsf_output_memory_new();
    GsfOutfile* document = gsf_outfile_msole_new(memory);
    GsfOutput* workbook = gsf_outfile_new_child(document, "Workbook", FALSE);
    gsf_output_write(workbook, stream.size(), reinterpret_cast<const guint8*>(stream.data()));
    gsf_output_close(workbook);
    g_object_unref(workbook);
    gsf_output_close(GSF_OUTPUT(document));
    g_object_unref(document);
    const auto* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory));
    const fs::path path = g_folder / ("setup-" + std::to_string(scale) + ".xls");
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes),
               static_cast<std::streamsize>(gsf_output_size(memory)));
    // Closing the document closed the memory it was written into.
    g_object_unref(memory);
    return path;
}

class ChosenWorkbook : public Migrano::FileDialogs {
public:
    explicit ChosenWorkbook(fs::path workbook) : workbook_(std::move(workbook)) {}
    std::string Show(const Migrano::FileDialogRequest&) override { return workbook_.string(); }

private:
    fs::path workbook_;
};

// The two conversions through one window, their workbooks written and each converted once
// before any is timed: the first conversions touch fresh memory, which this machine makes dear.
class Conversions {
public:
    Conversions() : lists_(WriteWorkbook(1)), twice_(WriteWorkbook(2)) {
        Time(false);
        Time(true);
    }

    // The processor time of one conversion, in milliseconds; negative when it failed. Each
    // size writes a setup of its own, so that replacing the last one costs each its own size.
    double Time(bool twiceTheLists) {
        auto& conv = twiceTheLists ? twiceConv_ : listsConv_;
        const fs::path target = g_folder / (twiceTheLists ? "Converted-2.bas" : "Converted-1.bas");
        bool converted = false;
        const double ms = bench::ProcessorMs([&] {
            converted = conv.Fetch(target.string()) == Migrano::clsConv::FetchResult::Converted;
        });
        return converted ? ms : -1;
    }

private:
    ChosenWorkbook lists_;
    ChosenWorkbook twice_;
    Migrano::frmMain window_;
    Migrano::clsConv listsConv_{lists_, window_};
    Migrano::clsConv twiceConv_{twice_, window_};
};

// The processor times of one conversion of each workbook, one right after the other.
struct Pair {
    double lists = 0;
    double twice = 0;
};
std::vector<Pair> g_pairs;
Conversions* g_conversions = nullptr;

// The two sizes are converted in pairs, one right after the other and each first in turn, and
// compared within the pair whose ratio is the median. On a shared machine the speed of the
// processor shifts between levels about 1.5 times apart, each lasting seconds, and a neighbour's
// load on the memory slows the larger more than the smaller: the fastest runs of each size,
// taken apart, could come from different moments, and then their ratio measures the machine.
// Within a pair both sizes meet the same moment; the median pair leaves out alike the pairs
// where a disturbance fell on the larger and those where it fell on the smaller.
void ConvertBothBench(benchmark::State& state) {
    for (auto _ : state) {
        const bool twiceFirst = g_pairs.size() % 2 == 1;
        Pair pair;
        (twiceFirst ? pair.twice : pair.lists) = g_conversions->Time(twiceFirst);
        (twiceFirst ? pair.lists : pair.twice) = g_conversions->Time(!twiceFirst);
        if (pair.lists < 0 || pair.twice < 0) state.SkipWithError("the conversion failed");
        g_pairs.push_back(pair);
    }
}

// Fifteen pairs, not five, for a steady median.
constexpr int kRepetitions = 15;

BENCHMARK(ConvertBothBench)->Apply(bench::RepeatedSingleRuns)->Repetitions(kRepetitions);

// The pair whose ratio is the median of all pairs'.
Pair Median() {
    auto pairs = g_pairs;
    const auto middle = pairs.begin() + static_cast<std::ptrdiff_t>(pairs.size() / 2);
    std::nth_element(pairs.begin(), middle, pairs.end(), [](const Pair& a, const Pair& b) {
        return a.twice / a.lists < b.twice / b.lists;
    });
    return *middle;
}

}  // namespace

int main(int argc, char** argv) {
    if (!bench::InitializeInterleaved(argc, argv)) return 1;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const bench::ScratchFolder folder;
    g_folder = folder.path();
    setenv("QUORVAN_HOME", g_folder.c_str(), 1);
    platform::ScopedService<platform::Ui> ui(std::make_unique<bench::QuietUi>());

    Conversions conversions;
    g_conversions = &conversions;

    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    if (reporter.failed || g_pairs.empty()) return 1;
    const Pair median = Median();
    std::printf(
        "\nConverting a workbook of %d GST codes, %d payroll categories and %d accounts,"
        " and of twice as many (the median of %d pairs):\n",
        kGSTCodes, kPayrolls, kAccounts, kRepetitions);
    bench::PrintRatioHeading();
    return bench::Report("time, twice the lists / the lists", median.twice, median.lists, 2.2) ? 0
                                                                                               : 1;
}
