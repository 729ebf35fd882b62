#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLabel>
#include <algorithm>
#include <map>

#include "data/model/CData.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "platform/Error.h"
#include "tests/upgrader/UpgraderTest.h"
#include "upgrader/Main.h"
#include "upgrader/clsConv.h"
#include "upgrader/frmMain.h"

using namespace upgradertest;
using Migrano::clsConv;
using Migrano::FileDialogRequest;
using ::testing::ElementsAre;
namespace fs = std::filesystem;

namespace {

constexpr const char* kFailed = "Failed to important from Quorvan template.";

class Conversion : public UpgraderTest {
protected:
    clsConv::FetchResult Convert(const fs::path& workbook, const fs::path& target) {
        dialogs.Answer(workbook.string());
        return conv.Fetch(target.string());
    }

    Migrano::frmMain window;
    clsConv conv{dialogs, window};
};

bool HasLink(const Quorvan93::CData& data, const std::string& cell, const std::string& code,
             const std::string& section) {
    return data.Links()->Item(cell)->Exists(code, section);
}

}  // namespace

TEST_F(Conversion, WritesTheSetupOfTheWorkbookAndItsDefaultCopy) {
    ASSERT_EQ(Convert(Workbook("setup.xls"), Target()), clsConv::FetchResult::Converted);
    EXPECT_TRUE(ui().boxes.empty());
    EXPECT_EQ(ReadText(Target()), ReadText(Workbook("setup.expected.bas")));
    EXPECT_EQ(ReadText(Home() / "Setup" / "Default.bas"), ReadText(Target()));
    // The workbook asked for, then the window shown during the conversion.
    ASSERT_EQ(dialogs.requests.size(), 1u);
    const FileDialogRequest& open = dialogs.requests.front();
    EXPECT_EQ(open.kind, FileDialogRequest::Kind::Open);
    EXPECT_EQ(open.title, "Select File To Convert");
    EXPECT_EQ(open.folder, Home().string());
    EXPECT_THAT(open.filters,
                ElementsAre("Quorvan Template File (*.xlt)", "Quorvan saved file (*.xls)"));
    EXPECT_EQ(open.defaultSuffix, "xlt");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Label1()->text().toStdString(), "Please wait while extracting data...");
    EXPECT_EQ(window.frameGeometry().bottom() + 1, 294);
}

// The main program reads the converted setup into a statement that has the same records.
TEST_F(Conversion, TheSetupConvertedFromATemplateReadsIntoAStatement) {
    ASSERT_EQ(Convert(Workbook("template.xlt"), Target()), clsConv::FetchResult::Converted);
    auto data = std::make_shared<Quorvan93::CData>();
    ASSERT_TRUE(data->ReadFile(Workbook("statement.txt").string()));
    data->ReadFileSetups(Target().string());
    EXPECT_TRUE(HasLink(*data, "G1", "GST10", "D0"));
    EXPECT_TRUE(HasLink(*data, "G1", "FRE0", "D0"));
    EXPECT_TRUE(HasLink(*data, "G1", "EXP0", "D0"));
    EXPECT_TRUE(HasLink(*data, "W1", "Salary", "D2"));
    EXPECT_TRUE(HasLink(*data, "W1", "VW46.5", "D1"));
    EXPECT_TRUE(HasLink(*data, "T1", "41000", "D3"));
    EXPECT_TRUE(HasLink(*data, "5A", "2-1330", "D3"));
}

TEST_F(Conversion, AnExistingSetupIsReplacedWithoutAQuestion) {
    { std::ofstream(Target()) << "H0\told setup\r\n"; }
    ASSERT_EQ(Convert(Workbook("setup.xls"), Target()), clsConv::FetchResult::Converted);
    EXPECT_TRUE(ui().boxes.empty());
    EXPECT_EQ(ReadText(Target()), ReadText(Workbook("setup.expected.bas")));
}

// A workbook that cannot be converted says so and leaves no file anywhere.
TEST_F(Conversion, FailuresShowTheMessageAndWriteNothing) {
    const fs::path notAWorkbook = folder.path() / "notes.xls";
    { std::ofstream(notAWorkbook) << "not a workbook"; }
    for (const fs::path& workbook : {Workbook("no-calc-sheet.xls"), Workbook("no-basf1.xls"),
                                     Workbook("typed-error.xls"), notAWorkbook}) {
        ui().boxes.clear();
        EXPECT_EQ(Convert(workbook, Target()), clsConv::FetchResult::Failed) << workbook;
        ASSERT_EQ(ui().boxes.size(), 1u);
        EXPECT_EQ(ui().boxes[0].request.text, kFailed);
        EXPECT_EQ(ui().boxes[0].request.icon, platform::MsgIcon::Critical);
        EXPECT_EQ(ui().boxes[0].request.title, "Brenmoor Quorvan");
        EXPECT_THAT(FilesWritten(), ElementsAre("notes.xls"));
    }
}

// A workbook chosen that is no file (a named pipe nobody writes, a folder, a loop of links) is
// refused at once, the message naming it and what it is, and the program ends non-zero.
TEST_F(Conversion, AWorkbookThatIsNoFileIsNamedWithWhatItIs) {
    const fs::path pipe = folder.path() / "pipe.xls";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const fs::path aFolder = folder.path() / "folder.xls";
    fs::create_directory(aFolder);
    const fs::path loop = folder.path() / "loop.xls";
    fs::create_symlink(loop, loop);
    const auto noFile = [](const fs::path& workbook, const std::string& what) {
        return "Path/File access error: " + workbook.string() + " is " + what + ", not a file.";
    };
    for (const auto& [workbook, cause] :
         {std::pair<fs::path, std::string>{pipe, noFile(pipe, "a named pipe")},
          {aFolder, noFile(aFolder, "a folder")},
          {loop, "Path not found: " + loop.string() +
                     " is a symbolic link that leads round in a "
                     "loop, never to a file."}}) {
        ui().boxes.clear();
        EXPECT_EQ(Convert(workbook, Target()), clsConv::FetchResult::Failed) << workbook;
        ASSERT_EQ(ui().boxes.size(), 1u);
        EXPECT_EQ(ui().boxes[0].request.text, std::string(kFailed) + "\r\n\r\n" + cause);
        EXPECT_FALSE(fs::exists(Target()));
        dialogs.Answer(workbook.string());
        EXPECT_EQ(Migrano::Main(Target().string(), dialogs), 1) << workbook;
    }
}

// The data library says why it could not write the setup; the conversion has failed, though the
// default setup, written after it, is there.
TEST_F(Conversion, ASetupThatCannotBeWrittenFailsWithTheDataLibrarysMessage) {
    { std::ofstream(folder.path() / "file") << "a file, not a folder"; }
    EXPECT_EQ(Convert(Workbook("setup.xls"), folder.path() / "file" / "Converted.bas"),
              clsConv::FetchResult::Failed);
    const auto notAFolder = folder.path() / "file";
    EXPECT_EQ(OnlyBoxText(),
              testsupport::ErrorBoxText(
                  76,
                  "Path not found: the file " + (notAFolder / "Converted.bas").string() +
                      " cannot be written: " + notAFolder.string() + " is a file, not a folder.",
                  "CData:WriteFileSetup"));
    EXPECT_EQ(ReadText(Home() / "Setup" / "Default.bas"), ReadText(Workbook("setup.expected.bas")));

    // Either write failing ends the program non-zero: the target's, or the default setup's.
    dialogs.Answer(Workbook("setup.xls").string());
    EXPECT_EQ(Migrano::Main((folder.path() / "file" / "Converted.bas").string(), dialogs), 1);
    fs::remove_all(Home() / "Setup");
    fs::create_directories(Home() / "Setup" / "Default.bas");
    dialogs.Answer(Workbook("setup.xls").string());
    EXPECT_EQ(Migrano::Main(Target().string(), dialogs), 1);
    EXPECT_EQ(ReadText(Target()), ReadText(Workbook("setup.expected.bas")));
}

// Line breaks and TABs inside the workbook's texts become blanks in the setup file, so that its
// lines and fields stay whole and every link reads back with its record.
TEST_F(Conversion, TextsThatWouldBreakTheSetupsLinesAreWrittenWithBlanks) {
    ASSERT_EQ(Convert(Workbook("breaking-texts.xls"), Target()), clsConv::FetchResult::Converted);
    const std::string setup = ReadText(Target());
    for (const char* line :
         {"D0\tG ST\t", "D2\tSalary Bonus\t", "D2\tOver time\t", "D2\tCar  allowance\t",
          "D3\t4-1 000\t", "D3\t2-13 30\t", "L0\tG1\tG ST10\tD0\r\n",
          "L0\tW1\tSalary Bonus\tD2\r\n", "L0\tW1\tOver time\tD2\r\n",
          "L0\tW1\tCar  allowance\tD2\r\n", "L0\tT1\t4-1 000\tD3\r\n", "L0\t5A\t2-13 30\tD3\r\n"})
        EXPECT_NE(setup.find(std::string("\n") + line), std::string::npos) << line;
    // Every line holds the fields of its record, and nothing stands between the lines.
    const std::map<std::string, std::size_t> tabs = {{"H0", 4}, {"H2", 9}, {"H3", 2},
                                                     {"H4", 5}, {"H7", 2}, {"D0", 11},
                                                     {"D2", 4}, {"D3", 4}, {"L0", 3}};
    std::size_t lines = 0;
    for (std::size_t start = 0, end; (end = setup.find("\r\n", start)) != std::string::npos;
         start = end + 2, ++lines) {
        const std::string line = setup.substr(start, end - start);
        ASSERT_EQ(line.find_first_of("\r\n"), std::string::npos) << line;
        EXPECT_EQ(static_cast<std::size_t>(std::count(line.begin(), line.end(), '\t')),
                  tabs.at(line.substr(0, 2)))
            << line;
    }
    EXPECT_EQ(lines, 5u + 1 + 3 + 2 + 1 + 3 + 1 + 1);
}

// One long shared string that thousands of cells show is read once; a category named by it
// makes a setup line longer than the program reads, so no setup is written that it would refuse.
TEST_F(Conversion, ALongStringSharedByThousandsOfCellsConvertsOnce) {
    EXPECT_EQ(Convert(Workbook("long-shared-string.xls"), Target()), clsConv::FetchResult::Failed);
    EXPECT_FALSE(std::filesystem::exists(Target()));
}

TEST_F(Conversion, NoWorkbookChosenWritesNothing) {
    struct Case {
        const char* name;
        std::function<std::string()> answer;
        std::vector<std::string> boxes;
        const char* title;
    };
    const std::string tooLong(32001, 'a');
    const std::vector<Case> cases = {
        {"cancelled", [] { return std::string(); }, {}, ""},
        {"missing",
         [this] { return (folder.path() / "gone.xlt").string(); },
         {"The file doesn't exist."},
         "Brenmoor Quorvan"},
        {"too long",
         [tooLong] { return tooLong; },
         {"The maximum filename can only be 32000 including the path"},
         "Quorvan Upgrader"},
        {"dialog failed",
         []() -> std::string { throw platform::Error(platform::kErrOutOfMemory); },
         {testsupport::ErrorBoxText(7, "Out of memory", "clsConv:GetFile")},
         "Brenmoor Quorvan"},
    };
    for (const auto& c : cases) {
        ui().boxes.clear();
        dialogs.answers.push_back(c.answer);
        EXPECT_EQ(conv.Fetch(Target().string()), clsConv::FetchResult::NoSource) << c.name;
        EXPECT_EQ(ui().Texts(), c.boxes) << c.name;
        if (!ui().boxes.empty()) {
            EXPECT_EQ(ui().boxes[0].request.title, c.title) << c.name;
        }
        EXPECT_FALSE(window.isVisible()) << c.name;
        EXPECT_TRUE(FilesWritten().empty()) << c.name;
    }
}

TEST_F(Conversion, TheSaveDialogOffersSetupFiles) {
    dialogs.Answer((folder.path() / "Chosen.bas").string());
    EXPECT_EQ(conv.GetFileSave(), (folder.path() / "Chosen.bas").string());
    const FileDialogRequest& save = dialogs.requests.front();
    EXPECT_EQ(save.kind, FileDialogRequest::Kind::Save);
    EXPECT_EQ(save.title, "Select file to save to");
    EXPECT_EQ(save.folder, (Home() / "Setup").string());
    EXPECT_THAT(save.filters, ElementsAre("Quorvan setup file (*.bas)"));
    EXPECT_EQ(save.defaultSuffix, "bas");

    dialogs.answers.push_back([]() -> std::string { throw platform::Error(53); });
    EXPECT_EQ(conv.GetFileSave(), "");
    EXPECT_EQ(OnlyBoxText(),
              testsupport::ErrorBoxText(53, "File not found", "clsConv:GetFileSave"));
}

TEST(CommandLine, IsTheTargetPathWithoutItsQuotes) {
    using Migrano::TargetFromCommandLine;
    EXPECT_EQ(TargetFromCommandLine({}), "");
    EXPECT_EQ(TargetFromCommandLine({"/home/kim/Setup/Old setup.bas"}),
              "/home/kim/Setup/Old setup.bas");
    EXPECT_EQ(TargetFromCommandLine({"\"/home/kim/Setup/Old setup.bas\""}),
              "/home/kim/Setup/Old setup.bas");
    // Words the shell split are the one path they were typed as.
    EXPECT_EQ(TargetFromCommandLine({"/home/kim/Old", "setup.bas"}), "/home/kim/Old setup.bas");
    EXPECT_EQ(TargetFromCommandLine({"\""}), "\"");
}

TEST_F(Conversion, TheProgramEndsNonZeroOnlyWhenTheConversionFails) {
    // The target from the command line: no save dialog.
    dialogs.Answer(Workbook("setup.xls").string());
    EXPECT_EQ(Migrano::Main(Target().string(), dialogs), 0);
    EXPECT_EQ(dialogs.requests.size(), 1u);
    EXPECT_TRUE(fs::exists(Target()));

    dialogs.Answer(Workbook("no-calc-sheet.xls").string());
    EXPECT_EQ(Migrano::Main(Target("Other.bas").string(), dialogs), 1);
    EXPECT_FALSE(fs::exists(Target("Other.bas")));

    // No target on the command line: the save dialog, then the workbook.
    dialogs.requests.clear();
    dialogs.Answer(Target("Saved.bas").string());
    dialogs.Answer(Workbook("setup.xls").string());
    EXPECT_EQ(Migrano::Main("", dialogs), 0);
    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.requests[0].kind, FileDialogRequest::Kind::Save);
    EXPECT_TRUE(fs::exists(Target("Saved.bas")));

    // The save dialog cancelled: no workbook is asked for.
    dialogs.requests.clear();
    EXPECT_EQ(Migrano::Main("", dialogs), 0);
    EXPECT_EQ(dialogs.requests.size(), 1u);
}
