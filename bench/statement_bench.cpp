// How long a large statement takes to read, set up, compute and check, against the floor of
// the work the statement needs (bench/NeededWork.h), with two lesser floors beside it for
// information: reading the files in large blocks and splitting every line at TAB into strings,
// and the bare limit of finding the line ends and TABs alone; how the read grows with the file;
// how long the main program takes to show it (read, views made, first paint) against the needed
// work done the same way, each a process of its own; how long one link change takes on it; and
// how much memory it holds. Prints the ratios and whether each meets its target at the end.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bench/LargeStatement.h"
#include "bench/NeededWork.h"
#include "bench/ProgramRun.h"
#include "bench/QuietUi.h"
#include "bench/RatioReporter.h"
#include "bench/ScratchFolder.h"
#include "data/model/CData.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "platform/Service.h"

namespace {

namespace fs = std::filesystem;
using bench::Inform;
using bench::LargeStatementFiles;
using bench::RatioReporter;
using bench::Report;

// The large statement (the single file) and one of half its size, so that the pair shows how
// the time grows when a file doubles: a list holds at most 32,767 records, so the single file's
// 20,000 accounts cannot be doubled. The tiny one, of the same business and form, is what the
// program shows in the time that does not grow with the statement.
struct Files {
    LargeStatementFiles half;
    LargeStatementFiles single;
    LargeStatementFiles tiny;
};

Files* g_files = nullptr;
bench::QuietUi* g_ui = nullptr;

const LargeStatementFiles& FilesOf(bool single) { return single ? g_files->single : g_files->half; }
const char* SizeName(bool single) { return single ? "single" : "half"; }

// What ReadFile is given: the data file from the host, whose links come from the setup of its
// business, or the data file that holds its links already.
enum class Source { SetupMerge, LinkedData };

const fs::path& DataFileOf(const LargeStatementFiles& files, Source source) {
    return source == Source::SetupMerge ? files.data : files.linkedData;
}

long ResidentKB() {
    long pages = 0, resident = 0;
    std::ifstream statm("/proc/self/statm");
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Stops the run when the statement was not read as a person would expect.
void Expect(bool condition, const std::string& what) {
    if (condition) return;
    std::fprintf(stderr, "statement_bench: %s\n", what.c_str());
    std::exit(1);
}

// Reads the file into a new statement (timing only ReadFile when a state is given) and checks
// that it was read whole: read, every account linked at T1, no box shown.
std::shared_ptr<Quorvan93::CData> Load(const LargeStatementFiles& files, Source source,
                                       benchmark::State* state = nullptr) {
    setenv("QUORVAN_HOME", files.home.c_str(), 1);
    auto data = std::make_shared<Quorvan93::CData>();
    g_ui->Reset();
    if (state) state->ResumeTiming();
    const bool read = data->ReadFile(DataFileOf(files, source).string());
    if (state) state->PauseTiming();
    Expect(read, "ReadFile answered False");
    Expect(g_ui->boxes.empty(),
           "ReadFile showed a box: " + (g_ui->boxes.empty() ? std::string() : g_ui->boxes.front()));
    Expect(data->Links()->Item("T1")->Count() == files.linkedAtT1, "T1 lacks links");
    return data;
}

void ReadFileBench(benchmark::State& state, Source source, bool single) {
    const auto& files = FilesOf(single);
    long yields = 0, pointerChanges = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            auto data = Load(files, source, &state);
            yields = g_ui->yields;
            pointerChanges = g_ui->pointerChanges;
        }
        state.ResumeTiming();
    }
    state.counters["records"] = files.records;
    state.counters["links"] = files.links;
    state.counters["yields"] = static_cast<double>(yields);
    state.counters["hourglass"] = static_cast<double>(pointerChanges);
}

// The paths ReadFile reads: the data file, and the setup it merges.
std::vector<fs::path> PathsRead(Source source, bool single) {
    const auto& files = FilesOf(single);
    std::vector<fs::path> paths = {DataFileOf(files, source)};
    if (source == Source::SetupMerge) paths.push_back(files.setup);
    return paths;
}

// Hands each block of the file, read as large as the reader of a big file would, to `take`.
template <class Take>
void ForEachBlock(const fs::path& path, std::vector<char>& block, Take&& take) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("cannot read " + path.string());
    for (ssize_t got; (got = ::read(fd, block.data(), block.size())) > 0;)
        take(std::string_view(block.data(), static_cast<std::size_t>(got)));
    ::close(fd);
}

constexpr std::size_t kFloorBlockBytes = 1 << 20;

// Splits one line (without its LF) at TAB into strings of their own, as any reader that keeps
// its fields must; answers how many.
long SplitIntoStrings(std::string_view line, std::vector<std::string>& fields) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    std::size_t count = 0;
    for (std::size_t from = 0;; ++count) {
        const std::size_t tab = line.find('\t', from);
        if (count == fields.size()) fields.emplace_back();
        fields[count].assign(line.substr(from, tab - from));
        if (tab == std::string_view::npos) return static_cast<long>(count + 1);
        from = tab + 1;
    }
}

// The floor: the files ReadFile reads, read in large blocks, every line split at TAB into
// strings, nothing more. Taken with a second thread in the process, as the program always has.
void BlockSplitBench(benchmark::State& state, Source source, bool single) {
    const auto paths = PathsRead(source, single);
    std::vector<char> block(kFloorBlockBytes);
    std::vector<std::string> fields;
    std::string carried;  // a line begun at the end of the last block
    long count = 0;
    for (auto _ : state) {
        count = 0;
        for (const auto& path : paths) {
            carried.clear();
            ForEachBlock(path, block, [&](std::string_view bytes) {
                for (std::size_t end; (end = bytes.find('\n')) != std::string_view::npos;) {
                    if (carried.empty()) {
                        count += SplitIntoStrings(bytes.substr(0, end), fields);
                    } else {
                        carried.append(bytes.substr(0, end));
                        count += SplitIntoStrings(carried, fields);
                        carried.clear();
                    }
                    bytes.remove_prefix(end + 1);
                }
                carried.append(bytes);
            });
        }
        benchmark::DoNotOptimize(count);
    }
    state.counters["fields"] = static_cast<double>(count);
}

// For information, the bare limit: the same blocks, every line end and TAB found with memchr,
// nothing copied.
void BareLimitBench(benchmark::State& state, Source source, bool single) {
    const auto paths = PathsRead(source, single);
    std::vector<char> block(kFloorBlockBytes);
    long found = 0;
    auto countAll = [&](std::string_view bytes, char c) {
        for (const char* at = bytes.data(); const char* end = bytes.data() + bytes.size();) {
            at = static_cast<const char*>(std::memchr(at, c, static_cast<std::size_t>(end - at)));
            if (!at) return;
            ++found;
            ++at;
        }
    };
    for (auto _ : state) {
        found = 0;
        for (const auto& path : paths) {
            ForEachBlock(path, block, [&](std::string_view bytes) {
                countAll(bytes, '\n');
                countAll(bytes, '\t');
            });
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
}

// The floor of the read: the work the statement needs, done on the same files. What it holds
// is let go untimed, as the statement ReadFile reads is.
void NeededWorkBench(benchmark::State& state, Source source, bool single) {
    const auto& files = FilesOf(single);
    const fs::path setup = source == Source::SetupMerge ? files.setup : fs::path();
    long links = 0;
    for (auto _ : state) {
        auto statement = std::make_unique<bench::NeededWork>(DataFileOf(files, source), setup);
        state.PauseTiming();
        Expect(statement->Records() == files.records, "the needed work lacks records");
        Expect(statement->LinksAt("T1") == files.linkedAtT1, "the needed work lacks links at T1");
        Expect(setup.empty() || (statement->SetupRecordsFound() == files.records &&
                                 statement->NewRecords() == 0),
               "the needed work did not match the setup's records");
        links = statement->Links();
        statement.reset();
        state.ResumeTiming();
    }
    Expect(links == files.links, "the needed work lacks links");
}

// The statement shown: the main program started on the data file (the setup merged, as a user
// opens the host's file) and ended at its first paint, as a process of its own.
void ShownBench(benchmark::State& state, const LargeStatementFiles& files) {
    setenv("QUORVAN_HOME", files.home.c_str(), 1);
    bench::MeasureRuns(state, {QUORVAN_PROGRAM, files.data.string()});
}

// Each repetition one run, timed once: the fastest of many is a run undisturbed by the
// machine's other work, which comes in bursts longer than a run.
void SingleRuns(benchmark::internal::Benchmark* b, int repetitions) {
    bench::Repeated(b, benchmark::kMillisecond, repetitions);
    b->Iterations(1);
}

// The processes of (d) start ten times each: (d) is the difference of two whole processes, and
// the fastest of five let one slow start on a shared machine move it.
void TenSingleRuns(benchmark::internal::Benchmark* b) { SingleRuns(b, 10); }

// Each read of (a) and its floors is timed alone, 25 times: reads this short mostly fall between
// the bursts of the machine's other work, which a repetition of many reads seldom escapes.
void SingleReads(benchmark::internal::Benchmark* b) { SingleRuns(b, 25); }

// Its floor: the needed work on the same files, as a process of its own.
void NeededShownBench(benchmark::State& state, const LargeStatementFiles& files) {
    bench::MeasureRuns(state, {NEEDED_WORK_PROGRAM, files.data.string(), files.setup.string()});
}

void LinkAddRemoveBench(benchmark::State& state) {
    const auto& files = g_files->single;
    auto data = Load(files, Source::SetupMerge);
    auto t1 = data->Links()->Item("T1");
    const int before = t1->Count();
    for (auto _ : state) {
        t1->Add("T1", files.spareAccount, "D3");
        t1->Remove("T1", files.spareAccount, "D3");
    }
    if (t1->Count() != before) state.SkipWithError("the link was not added and removed");
}

// Resident memory of the loaded statement above what the program held before reading it.
void ResidentMemoryBench(benchmark::State& state) {
    const auto& files = g_files->single;
    double perRecord = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const long before = ResidentKB();
        auto data = Load(files, Source::SetupMerge);
        const long after = ResidentKB();
        perRecord = static_cast<double>(after - before) / files.records;
        state.counters["statement_KB"] = static_cast<double>(after - before);
    }
    state.counters["KB_per_record"] = perRecord;
}

// The ratios of the runs that took place; those filtered out are left out.
bool ReportRatios(const RatioReporter& runs) {
    auto ms = [&](const std::string& name) {
        const auto found = runs.seconds.find(name);
        return found == runs.seconds.end() ? 0.0 : found->second * 1e3;
    };
    bool met = true;
    std::printf("\nRatios (this machine; processor time, fastest of the repetitions):\n");
    bench::PrintRatioHeading();
    for (const char* source : {"setup", "linked"}) {
        const std::string read = std::string("ReadFile/") + source + "/";
        const std::string label = std::string(source) == "setup" ? " (data file + setup merge)"
                                                                 : " (data file holding links)";
        const double single = ms(read + "single");
        if (single <= 0) continue;
        const double needed = ms(std::string("NeededWork/") + source + "/single");
        if (needed > 0)
            met &= Report(("(a) ReadFile / the needed work" + label).c_str(), single, needed, 2);
        const double split = ms(std::string("BlockSplit/") + source + "/single");
        if (split > 0)
            Inform(("    ReadFile / block read split into strings" + label).c_str(), single, split);
        const double bare = ms(std::string("BareLimit/") + source + "/single");
        if (bare > 0) Inform(("    ReadFile / bare memchr pass" + label).c_str(), single, bare);
        if (needed > 0 && split > 0)
            Inform(("    the needed work / block read split" + label).c_str(), needed, split);
        if (ms(read + "half") > 0)
            met &=
                Report(("(a) single / (a) half" + label).c_str(), single, ms(read + "half"), 2.2);
    }
    const auto shownMs = [&](const std::string& name) {
        const auto found = runs.counters.find(name + ".cpu");
        return found == runs.counters.end() ? 0.0 : found->second * 1e3;
    };
    const double shown = shownMs("Shown/single") - shownMs("Shown/tiny");
    const double neededShown = shownMs("NeededShown/single") - shownMs("NeededShown/tiny");
    if (shownMs("Shown/single") > 0 && shownMs("NeededShown/single") > 0) {
        std::printf(
            "  (d) each a process: the program to its first paint %.1f ms on the large statement, "
            "%.1f ms on the tiny one;\n      the needed work %.1f ms and %.1f ms\n",
            shownMs("Shown/single"), shownMs("Shown/tiny"), shownMs("NeededShown/single"),
            shownMs("NeededShown/tiny"));
        met &= Report("(d) program, large less tiny / the needed work, the same", shown,
                      neededShown, 3);
    }
    const double link = ms("LinkAddRemove/T1/single");
    if (link > 0 && ms("ReadFile/setup/single") > 0) {
        met &= Report("(c) add and remove one link at T1 / (a) (setup merge)", link,
                      ms("ReadFile/setup/single"), 0.01);
        std::printf("  %-56s 1/%.0f\n", "", ms("ReadFile/setup/single") / link);
    }
    const auto memory = runs.counters.find("ResidentMemory.KB_per_record");
    if (memory != runs.counters.end())
        met &= bench::ReportLimit("resident memory of the large statement per record",
                                  memory->second, 1, "KB");
    return met;
}

}  // namespace

int main(int argc, char** argv) {
    if (!bench::InitializeInterleaved(argc, argv)) return 1;

    const bench::ScratchFolder scratch;
    const fs::path& folder = scratch.path();
    const bench::LargeStatementSize size;
    Files files{bench::WriteLargeStatement(folder / "half", size.Scaled(0.5)),
                bench::WriteLargeStatement(folder / "single", size),
                bench::WriteLargeStatement(folder / "tiny", size.Scaled(0.01))};
    g_files = &files;
    auto ui = std::make_unique<bench::QuietUi>();
    g_ui = ui.get();
    platform::ScopedService<platform::Ui> installed(std::move(ui));

    // First, while the program holds nothing else.
    benchmark::RegisterBenchmark("ResidentMemory", ResidentMemoryBench)->Iterations(1);
    const auto repeated = [](benchmark::internal::Benchmark* b, benchmark::TimeUnit unit) {
        bench::Repeated(b, unit);
    };
    for (bool single : {false, true}) {
        const std::string size = SizeName(single);
        for (Source source : {Source::SetupMerge, Source::LinkedData}) {
            const std::string name = source == Source::SetupMerge ? "setup/" : "linked/";
            benchmark::RegisterBenchmark(("ReadFile/" + name + size).c_str(), ReadFileBench, source,
                                         single)
                ->Apply(SingleReads);
            benchmark::RegisterBenchmark(("BlockSplit/" + name + size).c_str(), BlockSplitBench,
                                         source, single)
                ->Apply(SingleReads);
            benchmark::RegisterBenchmark(("BareLimit/" + name + size).c_str(), BareLimitBench,
                                         source, single)
                ->Apply(SingleReads);
            benchmark::RegisterBenchmark(("NeededWork/" + name + size).c_str(), NeededWorkBench,
                                         source, single)
                ->Apply(SingleReads);
        }
    }
    repeated(benchmark::RegisterBenchmark("LinkAddRemove/T1/single", LinkAddRemoveBench),
             benchmark::kMicrosecond);
    for (const auto* shown : {&files.single, &files.tiny}) {
        const std::string size = shown == &files.tiny ? "tiny" : "single";
        benchmark::RegisterBenchmark(("Shown/" + size).c_str(), ShownBench, *shown)
            ->Apply(TenSingleRuns);
        benchmark::RegisterBenchmark(("NeededShown/" + size).c_str(), NeededShownBench, *shown)
            ->Apply(TenSingleRuns);
    }
    // The program runs offscreen with a returning user's settings in folders of the run's own
    // (its runtime folder the user's alone), and ends at its first paint.
    const fs::path runtime = folder / "runtime";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    bench::WriteReturningUserSettings(folder / "config");
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QUORVAN_QUIT_AFTER_FIRST_PAINT", "1", 1);

    // The program always runs with more threads than its own (Qt starts them), and a second
    // thread changes what some library calls cost; so every run here has one, idle.
    std::promise<void> finished;
    std::thread second([done = finished.get_future()] { done.wait(); });

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    finished.set_value();
    second.join();
    const bool met = ReportRatios(reporter);
    benchmark::Shutdown();
    return met && !reporter.failed ? 0 : 1;
}
