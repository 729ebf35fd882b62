// Whether two names stand for one file: the one answer the setup save asks of the file it is
// about to replace, against the file it read and the files it refused.
#include "platform/SameFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/UiTest.h"

namespace fs = std::filesystem;

TEST(SameFileTest, NamesThatLeadToOneFileAreOneFile) {
    testsupport::TempFolder folder;
    const fs::path root = folder.path();
    fs::create_directories(root / "Setup");
    const fs::path file = root / "Setup" / "Default.bas";
    std::ofstream(file) << "H1\r\n";
    std::ofstream(root / "Other.bas") << "H1\r\n";
    fs::create_symlink(file, root / "link.bas");
    fs::create_hard_link(file, root / "hard.bas");
    fs::create_symlink(root / "loop-b", root / "loop-a");
    fs::create_symlink(root / "loop-a", root / "loop-b");

    const struct {
        fs::path a, b;
        bool same;
    } cases[] = {
        {file, file, true},
        {file, root / "link.bas", true},
        {file, root / "hard.bas", true},
        {file, root / "Setup" / ".." / "Setup" / "Default.bas", true},
        {file, root / "Other.bas", false},
        {root / "missing.bas", root / "missing.bas", true},  // the same name, file or none
        {root / "missing.bas", root / "absent.bas", false},
        {root / "loop-a", root / "loop-a", true},
        {root / "loop-a", root / "loop-b", false},  // neither leads to a file
        {file, root / "loop-a", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::IsSameFile(c.a, c.b), c.same) << c.a << " and " << c.b;
        EXPECT_EQ(platform::IsSameFile(c.b, c.a), c.same) << c.b << " and " << c.a;
    }
}
