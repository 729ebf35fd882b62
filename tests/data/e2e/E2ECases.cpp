/*
 * Finds the end-to-end cases among the fixtures and loads them for the tests. A folder counts as a
 * case once it holds expected.txt; its args file is split at white space and parsed into options,
 * whose file path is then placed inside the case folder. If parsing gives no result, the options
 * keep their defaults.
 */
#include "tests/data/e2e/E2ECases.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace e2e {

namespace fs = std::filesystem;

std::vector<std::string> CaseNames() {
    std::vector<std::string> names;
    // With an error code a missing folder gives an empty list instead of an exception. Sorting is
    // needed because directory order is unspecified.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(testsupport::FixturePath("e2e"), ec))
        if (fs::exists(entry.path() / "expected.txt")) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

Case LoadCase(const std::string& name) {
    Case c;
    c.folder = testsupport::FixturePath("e2e") / name;
    std::vector<std::string> arguments;
    std::istringstream args(ReadText(c.folder / "args"));
    for (std::string word; args >> word;) arguments.push_back(word);
    if (auto options = statementdump::ParseArguments(arguments)) {
        c.options = *options;
        c.options.file = (c.folder / c.options.file).string();
    }
    return c;
}

void CopyHome(const Case& c, const fs::path& into) {
    if (fs::exists(c.folder / "home"))
        fs::copy(c.folder / "home", into, fs::copy_options::recursive);
}

std::string ReadText(const fs::path& path) {
    // A file that cannot be opened yields empty text, so a missing args file means no arguments.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace e2e
