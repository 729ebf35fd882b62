/*
 * Captures what a writer callback produces by sending it through a real temporary file and reading
 * the bytes back; a separate step splits such text into lines.
 */
#include "tests/support/ModelFiles.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "tests/support/UiTest.h"

namespace testsupport {

std::string WrittenText(const std::function<void(platform::LineWriter&)>& write) {
    TempFolder folder;
    const auto path = folder.path() / "written.txt";
    platform::LineWriter writer;
    if (!writer.Open(path)) return "<cannot open>";
    write(writer);
    // Read back only after a successful commit; a failure comes back as a bracketed marker in
    // place of the text.
    if (!writer.Commit()) return "<cannot commit>";
    return FileText(path);
}

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // getline has already cut the LF, so "a\r\n\r\nb\n" gives "a", "", "b", with no empty line
        // after the last LF.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

}  // namespace testsupport
