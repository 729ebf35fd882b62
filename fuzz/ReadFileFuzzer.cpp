// Feeds arbitrary bytes to CData::ReadFile as a data file, a backup or a setup, with a user
// interface that answers Yes (or Ok) to every box, so nothing waits for a person; then writes
// the backup and the setup of whatever was read and reads both back. A statement that was read
// must read back from them as it was written (tests/support/StatementRoundTrip.h): where it
// does not, what differs is printed and the run stops as at a crash.
//
// The first byte chooses how the rest is read:
//   'B'  as a backup;
//   'S'  as the business's saved setup, which the base statement (a data file without links,
//        QUORVAN_FUZZ_SETUP_BASE) takes when it is read;
//   any other byte: as a data file.
//
// So that a small input can reach the lists' limits (32,767 records) and long lines, the rest
// is expanded first, line by line (lines end at LF):
//   a line starting with byte 0x01 and then digits N: the line before it N more times, each
//       byte 0x03 in it replaced by the repetition's number (so that codes differ);
//   a line starting with byte 0x02 and then digits N: the line before it becomes N copies of
//       itself on one line.
// The expanded file stops growing at kMaxLines lines or kMaxFileBytes.
//
// Everything happens in a program folder of its own (QUORVAN_HOME), removed at exit.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/SetupFiles.h"
#include "platform/Digits.h"
#include "platform/Service.h"
#include "tests/support/RecordingUi.h"
#include "tests/support/StatementRoundTrip.h"

namespace {

namespace fs = std::filesystem;

// Past the largest list: 32,767 records and a few thousand more, and as many links to them; a
// line of a few dozen bytes made 40,000 times as long is a line of megabytes. A file of that
// many lines takes seconds to read, write and read back under the sanitizers; much more would
// only be slow.
constexpr size_t kMaxRepeats = 40000;
constexpr size_t kMaxLines = 70000;
constexpr size_t kMaxFileBytes = 8 * 1024 * 1024;

struct Paths {
    fs::path home;
    fs::path input;
    // Where the backup and setup of what was read are written.
    fs::path written;
    // The name of the base statement's own setup in the folder Setup.
    std::string setupName;
};

const Paths* paths = nullptr;

void RemoveHome() {
    std::error_code ec;
    if (paths != nullptr) fs::remove_all(paths->home, ec);
}

size_t CountAfter(std::string_view line) {
    size_t count = 0;
    for (char c : line.substr(1)) {
        if (!platform::IsDigit(c)) break;
        count = count * 10 + static_cast<size_t>(c - '0');
        if (count > kMaxRepeats) return kMaxRepeats;
    }
    return count;
}

// Every 0x03 of the line replaced by the number.
std::string Numbered(std::string_view line, size_t number) {
    const std::string digits = std::to_string(number);
    std::string text;
    for (char c : line) {
        if (c == '\x03')
            text += digits;
        else
            text += c;
    }
    return text;
}

std::string Expand(std::string_view input) {
    std::string file;
    // Where the line before stands in `file` (its text, without the LF).
    size_t lastStart = 0;
    size_t lastSize = 0;
    size_t lines = 0;
    auto append = [&](const std::string& line) {
        if (file.size() + line.size() + 1 > kMaxFileBytes || ++lines > kMaxLines) return false;
        lastStart = file.size();
        lastSize = line.size();
        file += line;
        file += '\n';
        return true;
    };
    for (size_t start = 0; start < input.size();) {
        const size_t end = std::min(input.find('\n', start), input.size());
        const std::string_view line = input.substr(start, end - start);
        start = end + 1;
        const std::string last = file.substr(lastStart, lastSize);
        if (!line.empty() && line[0] == '\x01') {
            for (size_t i = 1; i <= CountAfter(line); ++i)
                if (!append(Numbered(last, i))) return file;
        } else if (!line.empty() && line[0] == '\x02') {
            file.resize(lastStart);
            std::string longLine;
            for (size_t i = 0; i < CountAfter(line) && longLine.size() < kMaxFileBytes; ++i)
                longLine += last;
            if (!append(longLine)) return file;
        } else if (!append(std::string(line))) {
            return file;
        }
    }
    // A last line without its line end keeps it so.
    if (!input.empty() && input.back() != '\n' && !file.empty()) file.pop_back();
    return file;
}

void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string BaseSetupName() {
    platform::ScopedService<platform::Ui> ui(std::make_unique<testsupport::RecordingUi>());
    auto base = std::make_shared<Quorvan93::CData>();
    if (!base->ReadFile(QUORVAN_FUZZ_SETUP_BASE)) std::abort();
    return Quorvan93::BusinessSetupName(base->Company()->ABN(), base->Company()->ABNBranch());
}

// What the statement holds, whatever state the read left it in, goes out as a backup and as a
// setup and is read back.
void WriteAndReadBack(Quorvan93::CData& data) {
    std::error_code ec;
    fs::create_directories(paths->written, ec);
    const std::string backup = (paths->written / "statement.bak").string();
    const std::string setup = (paths->written / "statement.bas").string();
    data.WriteFile(backup);
    data.WriteFileSetups(setup);
    auto restored = std::make_shared<Quorvan93::CData>();
    restored->ReadFile(backup, true);
    restored->ReadFileSetups(setup, true);
    fs::remove_all(paths->written, ec);
}

// A statement that was read is written and read back, and must come back as it was.
void CheckRoundTrip(Quorvan93::CData& data, const std::string& source, bool backup) {
    std::error_code ec;
    fs::create_directories(paths->written, ec);
    const auto read = [](const std::string& file, bool asBackup) {
        auto statement = std::make_shared<Quorvan93::CData>();
        return statement->ReadFile(file, asBackup) ? statement : nullptr;
    };
    const auto result = testsupport::RoundTrip(data, source, backup, paths->written, read);
    fs::remove_all(paths->written, ec);
    if (result.faults.empty()) return;
    for (const auto& fault : result.faults) std::fprintf(stderr, "%s\n", fault.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string home = (fs::temp_directory_path() / "quorvan-fuzz-XXXXXX").string();
    if (mkdtemp(home.data()) == nullptr) std::abort();
    setenv("QUORVAN_HOME", home.c_str(), 1);
    std::atexit(RemoveHome);
    paths = new Paths{home, fs::path(home) / "input", fs::path(home) / "written", BaseSetupName()};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    if (size == 0) return 0;
    const char mode = static_cast<char>(bytes[0]);
    const std::string file =
        Expand(std::string_view(reinterpret_cast<const char*>(bytes) + 1, size - 1));

    platform::ScopedService<platform::Ui> ui(std::make_unique<testsupport::RecordingUi>());
    auto data = std::make_shared<Quorvan93::CData>();
    const std::string source = mode == 'S' ? QUORVAN_FUZZ_SETUP_BASE : paths->input.string();
    if (mode == 'S')
        Write(Quorvan93::SetupFolder() / paths->setupName, file);
    else
        Write(paths->input, file);
    if (data->ReadFile(source, mode == 'B')) CheckRoundTrip(*data, source, mode == 'B');
    WriteAndReadBack(*data);
    // No setup outlives its input, so that every input reads the same way on its own.
    std::error_code ec;
    fs::remove_all(Quorvan93::SetupFolder(), ec);
    return 0;
}
