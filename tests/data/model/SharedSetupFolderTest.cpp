// A Setup folder shared by every user (the sticky bit, any user may write): another user's link
// or file at the business's setup name is not read, as the save does not write through or over
// it, and the box says so in the words of the refused save. The statement takes none of that
// file's links or stored amounts, and the save leaves it as it stands.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/model/CData.h"
#include "data/model/CPersists.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "tests/support/ModelFiles.h"
#include "tests/support/ScopedProgramFolder.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;
namespace fs = std::filesystem;

namespace {

const std::string kBusinessSetup = "53004085260001.bas";

int LinkCount(CData& statement) {
    int count = 0;
    for (const auto& cell : CLinks::CellNames()) count += statement.Links()->Item(cell)->Count();
    return count;
}

// What follows "cannot be read: " or "cannot be written: " in a box: why.
std::string Why(const std::string& box, const std::string& after) {
    const auto at = box.find(after);
    return at == std::string::npos ? "(no \"" + after + "\" in: " + box + ")"
                                   : box.substr(at + after.size());
}

class SharedSetupFolderTest : public testsupport::UiTest {
protected:
    SharedSetupFolderTest() {
        fs::create_directories(BusinessSetup().parent_path());
        ::chmod(BusinessSetup().parent_path().c_str(), 01777);
        // Another user's setup: the example's without its links at G1, with a stored amount.
        std::istringstream lines(
            testsupport::FileText(fs::path(QUORVAN_EXAMPLES_DIR) / "Setup" / kBusinessSetup));
        std::string text;
        for (std::string line; std::getline(lines, line);)
            if (!line.starts_with("L0\tG1\t")) text += line + "\n";
        std::ofstream(Theirs(), std::ios::binary) << text + "P0\t31/12/2025\t777\t\r\n";
    }

    static fs::path ExampleData() {
        return fs::path(QUORVAN_EXAMPLES_DIR) / "wattlebrook-joinery.txt";
    }
    fs::path BusinessSetup() const { return home_.path() / "Setup" / kBusinessSetup; }
    fs::path Theirs() const { return home_.path() / "theirs.bas"; }

private:
    testsupport::TempFolder home_;
    testsupport::ScopedProgramFolder programFolder_{home_.path()};
};

TEST_F(SharedSetupFolderTest, AnotherUsersLinkOrFileAtTheBusinessSetupIsNotRead) {
    const uid_t other = ::geteuid() + 1000;
    const std::string linkWhy =
        "is another user's symbolic link in the shared folder " +
        BusinessSetup().parent_path().string() +
        ", which is not followed: there any user may lay a link that leads to a file of yours.";
    const std::string fileWhy = "is another user's file in the shared folder " +
                                BusinessSetup().parent_path().string() +
                                ", where only its owner may replace it.";
    const struct Case {
        const char* what;
        bool (*lay)(const fs::path& setup, const fs::path& theirs, uid_t other);
        std::string why;
    } cases[] = {
        {"their link",
         [](const fs::path& setup, const fs::path& theirs, uid_t other) {
             fs::create_symlink(theirs, setup);
             return ::lchown(setup.c_str(), other, other) == 0;
         },
         linkWhy},
        {"their file",
         [](const fs::path& setup, const fs::path& theirs, uid_t other) {
             fs::copy_file(theirs, setup);
             return ::chown(setup.c_str(), other, other) == 0;
         },
         fileWhy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(BusinessSetup());
        if (!c.lay(BusinessSetup(), Theirs(), other))
            GTEST_SKIP() << "no link or file of another user's can be made here";
        const std::string laid = testsupport::FileText(BusinessSetup());
        ui().boxes.clear();
        auto data = std::make_shared<CData>();
        ASSERT_TRUE(data->ReadFile(ExampleData().string()));
        ASSERT_EQ(ui().boxes.size(), 1u);
        EXPECT_EQ(
            Why(ui().Texts()[0], "The file " + BusinessSetup().string() + " cannot be read: it "),
            c.why + "\r\n\r\nCData:ReadFileSetups");
        EXPECT_EQ(LinkCount(*data), 0);
        EXPECT_EQ(data->Persists()->Count1H(), 0);

        // The save leaves it as it stands, saying why in the same words.
        ui().boxes.clear();
        const auto writes = data->WriteFileSetups();
        ASSERT_EQ(writes.files.size(), 2u);
        EXPECT_EQ(writes.files[0].result, SetupFileResult::LeftAsRefused);
        EXPECT_EQ("it " + writes.files[0].refusal + ".", "it " + c.why);
        EXPECT_EQ(testsupport::FileText(BusinessSetup()), laid);
    }
    // A save pointed at their link refuses it in the words the read used.
    fs::remove(BusinessSetup());
    fs::create_symlink(Theirs(), BusinessSetup());
    ASSERT_EQ(::lchown(BusinessSetup().c_str(), other, other), 0);
    auto data = std::make_shared<CData>();
    ASSERT_TRUE(data->ReadFile(ExampleData().string()));
    ui().boxes.clear();
    EXPECT_FALSE(data->WriteFileSetups(BusinessSetup().string()));
    ASSERT_FALSE(ui().boxes.empty());
    EXPECT_EQ(
        Why(ui().Texts()[0], "The file " + BusinessSetup().string() + " cannot be written: it "),
        linkWhy);
    EXPECT_EQ(testsupport::FileText(Theirs()).find("L0\tG1\t"), std::string::npos);
}

}  // namespace
