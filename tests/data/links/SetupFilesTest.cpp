/*
 * Checks how a setup file is named after a business and which file of a setup folder is chosen for
 * merging. The name is built from the ABN and branch, and the choice looks for that name among the
 * files present, with NoAbn.bas and Default.bas to fall back on. A choice carries the file and
 * whether its stored 1H amounts are to be read; no choice means nothing is merged. Answers to
 * questions are scripted before the call, and the boxes shown are compared afterwards.
 */
#include "data/model/SetupFiles.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/UiTest.h"

using namespace Quorvan93;
using platform::MsgAnswer;

namespace {

class SetupFilesTest : public testsupport::UiTest {
protected:
    testsupport::TempFolder folder;

    // Each file holds the same bare header line, so the tests differ in which names exist, not in
    // what the files contain.
    void Create(const std::string& name) { std::ofstream(folder.path() / name) << "H0\r\n"; }
};

// The last line names the company window of the product in use; the table's row for the other
// product expects its own wording.
const char* const kNoAbnMessage =
    "The data file has no ABN/TFN.\r\n\r\nTo save a unique setup for this data file enter an "
    "ABN/TFN at A2\r\nand in the Brenmoor Company Information window.";
const char* const kNewAbnQuestion =
    "A data file with a new ABN/TFN has been opened. Do you wish to use the last saved setup ?";

TEST(SetupFileName, IsTheABNWithoutBlanksAndTheBranchInSafeCharacters) {
    EXPECT_EQ(BusinessSetupName("12 345 678 901", "001"), "12345678901001.bas");
    EXPECT_EQ(BusinessSetupName("", "002"), "002.bas");
    // Each dot and slash turns into one underscore, so the six characters of ../../ give six and
    // the branch /x gives _x. The name cannot lead out of the setup folder.
    EXPECT_EQ(BusinessSetupName("../../etc", "/x"), "______etc_x.bas");
    EXPECT_EQ(BusinessSetupName("12 345", "0\\1:"), "123450_1_.bas");
    // A number run far past an ABN's length still makes a name the file system takes.
    EXPECT_EQ(BusinessSetupName(std::string(300, '7'), "001"), std::string(64, '7') + ".bas");
    testsupport::TempFolder folder;
    // Only a blank number and branch fall back to NoAbn.bas; characters that are merely unsafe
    // still make a name, as the next check shows.
    EXPECT_EQ(BusinessSetupFile(folder.path(), " ", ""), folder.path() / "NoAbn.bas");
    EXPECT_EQ(BusinessSetupFile(folder.path(), "..", "/"), folder.path() / "___.bas");
}

struct Choice {
    const char* name;
    std::vector<std::string> files;  // present in the setup folder
    std::string given;               // the file asked for
    bool askPersist;                 // whether the caller asks for the 1H amounts
    std::string abn;
    std::string branch;
    enumProduct product;
    // Given in the order the questions come; a row that expects no question leaves this empty.
    std::vector<MsgAnswer> answers;
    std::string chosen;  // empty: nothing merged
    // In the rows that ask for the 1H amounts, the business's own file and NoAbn.bas give true,
    // while Default.bas gives false.
    bool readPersist;
    std::vector<std::string> boxes;
};

TEST_F(SetupFilesTest, TheFileToMergeAndTheQuestionsOnTheWay) {
    const std::string abn = "12 345 678 901";
    const std::string marbellow =
        "The data file has no ABN/TFN.\r\n\r\nTo save a unique setup for this data file enter an "
        "ABN/TFN at A2\r\nand in the Marbellow Company Information window.";
    // The rows follow the order of preference: the file asked for if it exists, then the
    // business's own. Without a number or branch the message is shown even when no file is found,
    // and NoAbn.bas goes before Default.bas. With a number, Default.bas is taken only after a Yes,
    // and with no Default.bas nothing is asked.
    const Choice choices[] = {
        {"an import that exists",
         {"Import.bas", "12345678901001.bas"},
         "Import.bas",
         false,
         abn,
         "001",
         enPKestrin,
         {},
         "Import.bas",
         false,
         {}},
        {"an import that does not exist",
         {"12345678901001.bas"},
         "Missing.bas",
         true,
         abn,
         "001",
         enPKestrin,
         {},
         "12345678901001.bas",
         true,
         {}},
        {"the business's own",
         {"12345678901001.bas", "Default.bas"},
         "",
         true,
         abn,
         "001",
         enPKestrin,
         {},
         "12345678901001.bas",
         true,
         {}},
        {"a branch alone", {"002.bas"}, "", true, "", "002", enPKestrin, {}, "002.bas", true, {}},
        {"no number, NoAbn",
         {"NoAbn.bas", "Default.bas"},
         "",
         true,
         " ",
         " ",
         enPKestrin,
         {},
         "NoAbn.bas",
         true,
         {kNoAbnMessage}},
        {"no number, Default",
         {"Default.bas"},
         "",
         true,
         "",
         "",
         enPMarbellow,
         {},
         "Default.bas",
         false,
         {marbellow}},
        {"no number, nothing", {}, "", true, "", "", enPKestrin, {}, "", false, {kNoAbnMessage}},
        {"a new business takes the last",
         {"Default.bas"},
         "",
         true,
         abn,
         "001",
         enPKestrin,
         {MsgAnswer::Yes},
         "Default.bas",
         false,
         {kNewAbnQuestion}},
        {"a new business declines",
         {"Default.bas"},
         "",
         true,
         abn,
         "001",
         enPKestrin,
         {MsgAnswer::No},
         "",
         false,
         {kNewAbnQuestion}},
        {"a new business, nothing saved", {}, "", true, abn, "001", enPKestrin, {}, "", false, {}},
    };
    for (const auto& c : choices) {
        // A new folder for each row keeps the files of one from being found by the next.
        testsupport::TempFolder setup;
        for (const auto& file : c.files) std::ofstream(setup.path() / file) << "H0\r\n";
        ui().boxes.clear();
        ui().Script(c.answers);
        // An empty name has to stay empty: joined to the folder it would give the folder's own
        // path, as if a file had been asked for.
        const auto given = c.given.empty() ? std::string() : (setup.path() / c.given).string();

        const auto choice =
            ChooseSetupFile(given, c.askPersist, c.abn, c.branch, c.product, setup.path());

        EXPECT_EQ(ui().Texts(), c.boxes) << c.name;
        if (c.chosen.empty()) {
            EXPECT_FALSE(choice) << c.name;
            continue;
        }
        ASSERT_TRUE(choice) << c.name;
        EXPECT_EQ(choice->file, setup.path() / c.chosen) << c.name;
        EXPECT_EQ(choice->readPersist, c.readPersist) << c.name;
    }
}

// A number without a file of its own, beside a Default.bas, is what brings up the question. The
// pointer must be the default while the box is open and the caller's hourglass again afterwards.
TEST_F(SetupFilesTest, TheQuestionsAreAskedWithTheDefaultPointer) {
    Create("Default.bas");
    ui().SetPointer(platform::kPointerHourglass);
    ui().Script({MsgAnswer::No});
    ChooseSetupFile("", true, "1", "", enPKestrin, folder.path());
    // Stops the test here if no box was shown, as the lines below read the first one.
    ASSERT_EQ(ui().boxes.size(), 1u);
    EXPECT_EQ(ui().boxes[0].request.buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(ui().boxes[0].pointerWhileShown, platform::kPointerDefault);
    EXPECT_EQ(ui().Pointer(), platform::kPointerHourglass);
}

}  // namespace
