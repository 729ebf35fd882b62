#pragma once
// The end-to-end cases of tests/fixtures/e2e/: each folder holds `args` (the command line of
// statement_dump, file names relative to the folder), optionally `home/` (the program folder
// with its Setup/) and `expected.txt` (the statement as worked out by hand).

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/UiTest.h"
#include "tests/tools/statement_dump/StatementDump.h"

namespace e2e {

std::vector<std::string> CaseNames();

struct Case {
    std::filesystem::path folder;
    statementdump::Options options;  // file made absolute; home not yet set
};

// Empty options.file when the case's args do not parse.
Case LoadCase(const std::string& name);

// A copy of the case's program folder in `into` (nothing when the case has none).
void CopyHome(const Case& c, const std::filesystem::path& into);

std::string ReadText(const std::filesystem::path& path);
std::vector<std::string> Lines(const std::string& text);

}  // namespace e2e
