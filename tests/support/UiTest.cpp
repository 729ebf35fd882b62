#include "tests/support/UiTest.h"

#include <cstdlib>

namespace testsupport {

namespace {

// Every test runs with a program folder of its own, so that nothing a test reads or writes
// (Setup/, Data/) lands beside the test executable.
class ProgramFolderEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (!std::getenv("QUORVAN_HOME")) setenv("QUORVAN_HOME", folder_.path().c_str(), 1);
    }

private:
    TempFolder folder_;
};

[[maybe_unused]] const auto* const kProgramFolder =
    ::testing::AddGlobalTestEnvironment(new ProgramFolderEnvironment);

}  // namespace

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
