#include "tests/support/UiTest.h"

#include <cstdlib>

namespace testsupport {

std::string UiTest::OnlyBoxText() {
    EXPECT_EQ(ui().boxes.size(), 1u);
    return ui().boxes.empty() ? "" : ui().boxes.front().request.text;
}

std::string ErrorBoxText(long number, const std::string& description, const std::string& tag) {
    return "Error : " + std::to_string(number) + " - 0\r\n\r\n" + description + "\r\n\r\n" + tag;
}

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvan-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path FixturePath(const std::string& name) {
    const char* root = std::getenv("QUORVAN_FIXTURES");
    return std::filesystem::path(root ? root : QUORVAN_FIXTURES_DIR) / name;
}

}  // namespace testsupport
