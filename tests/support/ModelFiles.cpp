#include "tests/support/ModelFiles.h"

#include <fstream>
#include <iterator>

#include "tests/support/UiTest.h"

namespace testsupport {

std::string WrittenText(const std::function<void(platform::LineWriter&)>& write) {
    TempFolder folder;
    const auto path = folder.path() / "written.txt";
    platform::LineWriter writer;
    if (!writer.Open(path)) return "<cannot open>";
    write(writer);
    if (!writer.Commit()) return "<cannot commit>";
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace testsupport
