// Feeds arbitrary bytes to CData::ReadFile as a data file, a backup or a setup, with a user
// interface that answers Yes (or Ok) to every box, so nothing waits for a person.
//
// The first byte chooses how the rest is read:
//   'B'  as a backup;
//   'S'  as the business's saved setup, which the base statement (a data file without links,
//        QUORVAN_FUZZ_SETUP_BASE) takes when it is read;
//   any other byte: as a data file.
// Everything happens in a program folder of its own (QUORVAN_HOME), removed at exit.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/SetupFiles.h"
#include "platform/RecordingUi.h"
#include "platform/Service.h"

namespace {

namespace fs = std::filesystem;

struct Paths {
    fs::path home;
    fs::path input;
    // The name of the base statement's own setup in the folder Setup.
    std::string setupName;
};

const Paths* paths = nullptr;

void RemoveHome() {
    std::error_code ec;
    if (paths != nullptr) fs::remove_all(paths->home, ec);
}

void Write(const fs::path& path, const char* bytes, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes, static_cast<std::streamsize>(size));
}

std::string BaseSetupName() {
    platform::ScopedService<platform::Ui> ui(std::make_unique<platform::RecordingUi>());
    auto base = std::make_shared<Quorvan93::CData>();
    if (!base->ReadFile(QUORVAN_FUZZ_SETUP_BASE)) std::abort();
    return Quorvan93::BusinessSetupName(base->Company()->ABN(), base->Company()->ABNBranch());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string home = (fs::temp_directory_path() / "quorvan-fuzz-XXXXXX").string();
    if (mkdtemp(home.data()) == nullptr) std::abort();
    setenv("QUORVAN_HOME", home.c_str(), 1);
    std::atexit(RemoveHome);
    paths = new Paths{home, fs::path(home) / "input", BaseSetupName()};
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    if (size == 0) return 0;
    const char mode = static_cast<char>(bytes[0]);
    const char* file = reinterpret_cast<const char*>(bytes) + 1;
    const size_t fileSize = size - 1;

    platform::ScopedService<platform::Ui> ui(std::make_unique<platform::RecordingUi>());
    auto data = std::make_shared<Quorvan93::CData>();
    if (mode == 'S') {
        Write(Quorvan93::SetupFolder() / paths->setupName, file, fileSize);
        data->ReadFile(QUORVAN_FUZZ_SETUP_BASE);
    } else {
        Write(paths->input, file, fileSize);
        data->ReadFile(paths->input.string(), mode == 'B');
    }
    // No setup outlives its input, so that every input reads the same way on its own.
    std::error_code ec;
    fs::remove_all(Quorvan93::SetupFolder(), ec);
    return 0;
}
