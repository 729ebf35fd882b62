// A write past the largest file the process may write fails and is told with its cause, as a
// full disk is, and leaves nothing behind: a setup or backup's write, and a new file's (the
// printout's), run in a child process as the program runs, with no signal set by the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/FileErrors.h"
#include "platform/FileSaver.h"
#include "platform/LineFile.h"
#include "tests/support/ChildUnderFileSizeLimit.h"
#include "tests/support/UiTest.h"

namespace {

namespace fs = std::filesystem;

constexpr rlim_t kLimit = 4096;

// More lines than the limit lets through.
const std::string kLine(100, 'x');
constexpr int kLines = 100;

std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

}  // namespace

TEST(WritePastSizeLimit, FailsToldWithItsCauseAndLeavesNothing) {
    const struct Case {
        const char* what;
        // Writes past the limit into the folder; the file's name and its failure's description.
        std::function<std::pair<fs::path, std::string>(const fs::path&)> write;
    } cases[] = {
        {"a setup, line by line",
         [](const fs::path& folder) {
             platform::LineWriter file;
             if (!file.Open(folder / "Setup.bas")) return std::pair{fs::path(), std::string()};
             for (int line = 0; line < kLines; ++line) file.WriteLine(kLine);
             if (file.Commit()) return std::pair{fs::path(), std::string("committed")};
             return std::pair{folder / "Setup.bas",
                              file.Failure(platform::kErrDeviceIO).Description()};
         }},
        {"a new file at a free name",
         [](const fs::path& folder) {
             platform::FileSaver file;
             if (!file.Create(folder, "Printout", ".pdf"))
                 return std::pair{fs::path(), std::string()};
             std::string bytes;
             for (int line = 0; line < kLines; ++line) bytes += kLine + "\n";
             if (file.Write(bytes) && file.Commit())
                 return std::pair{fs::path(), std::string("committed")};
             return std::pair{folder / "Printout.pdf",
                              file.Failure(platform::kErrDeviceIO).Description()};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempFolder folder;
        fs::path file;
        const std::string told = testsupport::InAChildUnderFileSizeLimit(kLimit, [&] {
            const auto [name, description] = c.write(folder.path());
            return name.string() + "\n" + description;
        });
        ASSERT_NE(told.find('\n'), std::string::npos) << told;
        file = told.substr(0, told.find('\n'));
        EXPECT_EQ(told.substr(told.find('\n') + 1),
                  platform::CannotWrite(file, EFBIG, platform::kErrDeviceIO).Description());
        EXPECT_EQ(told.substr(told.find('\n') + 1), "Device I/O error: the file " + file.string() +
                                                        " cannot be written (File too large).");
        EXPECT_EQ(NamesIn(folder.path()), std::vector<std::string>{}) << "nothing half left";
    }
}
