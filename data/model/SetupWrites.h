#pragma once
// What became of each file of one save of a business's setup. A file refused when it was read
// is left alone rather than written, which is no failure but is not a save either: whoever
// tells the user must not call it saved.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace Quorvan93 {

enum class SetupFileResult {
    Written,
    // Refused at reading (damaged, or not a setup): the statement holds none of its links.
    LeftAsRefused,
    // The write failed; the data library has told the user why.
    Failed,
};

struct SetupFileWrite {
    std::filesystem::path file;
    SetupFileResult result = SetupFileResult::Written;
    // Why a file left alone was refused at reading, in words following "it" ("may not be
    // read", "is a folder, not a file"); empty for one found damaged.
    std::string refusal = {};
};

// The files in the order they were taken: the business's own (or the one asked for), then
// "Default.bas". None when nothing was saved.
struct SetupWrites {
    std::vector<SetupFileWrite> files;

    bool Has(SetupFileResult result) const {
        return std::ranges::any_of(files, [&](const auto& file) { return file.result == result; });
    }
    bool AllWritten() const {
        return !files.empty() && std::ranges::all_of(files, [](const auto& file) {
            return file.result == SetupFileResult::Written;
        });
    }
    // No write failed.
    explicit operator bool() const { return !Has(SetupFileResult::Failed); }
};

}  // namespace Quorvan93
