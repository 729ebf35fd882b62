// What a statement file is taken for, and what is written of it: a data file that brings a
// document header is still a data file, a name the code page cannot carry keeps its link through
// a save and a new start, and no backup or setup is written that its reader would refuse.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "data/model/CHeaderDocument.h"
#include "data/records/CLink.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "data/records/CPayroll.h"
#include "data/records/CPayrolls.h"
#include "platform/LineReader.h"
#include "tests/support/ScopedProgramFolder.h"
#include "tests/support/UiTest.h"
#include "tests/tools/statement_dump/StatementDump.h"

using namespace Quorvan93;
namespace fs = std::filesystem;

namespace {

const std::string kBusinessSetup = "53004085260001.bas";
const std::string kMark = "\xEF\xBB\xBF";

std::string Contents(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string Fixture(const std::string& name) {
    return testsupport::FixturePath("model/" + name).string();
}

fs::path Examples() { return fs::path(QUORVAN_EXAMPLES_DIR); }

std::string Example() { return (Examples() / "wattlebrook-joinery.txt").string(); }

// The statement as the windows show it: its cells, links and findings.
std::string Shown(const CData& statement) {
    std::ostringstream out;
    statementdump::PrintStatement(statement, out);
    return out.str();
}

// The same without the findings, which the document header's entries change.
std::string CellsAndLinks(const CData& statement) {
    std::istringstream shown(Shown(statement));
    std::string kept;
    for (std::string line; std::getline(shown, line);)
        if (!line.starts_with("finding\t")) kept += line + "\n";
    return kept;
}

// The entries of the document header.
std::string Entries(const CData& statement) {
    const auto& document = *statement.Header_Document();
    return document.DocumentID() + "|" + std::to_string(document.Hours()) + "|" +
           std::to_string(document.Minutes()) + "|" + document.ContactName();
}

// The example business in a program folder of its own, with the setup it is given.
class ReadAndWrittenBackTest : public testsupport::UiTest {
protected:
    ReadAndWrittenBackTest() { fs::create_directories(home_.path() / "Setup"); }

    void UseSetup(const fs::path& from) {
        fs::copy_file(from, Setup(), fs::copy_options::overwrite_existing);
    }
    fs::path Setup() const { return home_.path() / "Setup" / kBusinessSetup; }
    fs::path Home() const { return home_.path(); }
    std::string Write(const std::string& name, const std::string& text) const {
        const fs::path file = Home() / name;
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }

private:
    testsupport::TempFolder home_;
    testsupport::ScopedProgramFolder programFolder_{home_.path()};
};

}  // namespace

// Only the backup writer writes a document header: a file that holds one (filled or empty)
// and no statement values is a backup that lost them, whatever else it holds. Taken at the
// start as a data file it would open as part of the backup's figures; it is refused there in
// the words File > Restore Data and the import refuse it in, and the statement stays as it was.
TEST_F(ReadAndWrittenBackTest, AFileWithADocumentHeaderAndNoValuesIsRefusedAtEveryDoor) {
    UseSetup(Examples() / "Setup" / kBusinessSetup);
    const std::string withHeader = Fixture("document-header.txt");
    const std::string emptyHeader = Write("empty-header.txt", [&] {
        std::string text = Contents(withHeader);
        const auto start = text.find("H5\t");
        return text.replace(start, text.find("\r\n", start) - start, "H5");
    }());
    for (const auto& file : {withHeader, emptyHeader}) {
        SCOPED_TRACE(file);
        const std::vector<std::string> refused = {
            "The file " + file +
            " is damaged and has not been read.\r\n\r\nIt holds no statement values."};
        ui().boxes.clear();
        EXPECT_FALSE(std::make_shared<CData>()->ReadFile(file));
        EXPECT_EQ(ui().Texts(), refused);

        ui().boxes.clear();
        EXPECT_FALSE(std::make_shared<CData>()->ReadFile(file, true));
        EXPECT_EQ(ui().Texts(), refused);

        auto statement = std::make_shared<CData>();
        ASSERT_TRUE(statement->ReadFile(Example()));
        const std::string before = CellsAndLinks(*statement);
        ui().boxes.clear();
        statement->ReadFileSetups(file, true);
        EXPECT_EQ(ui().Texts(), refused);
        EXPECT_EQ(CellsAndLinks(*statement), before);
    }
}

TEST_F(ReadAndWrittenBackTest, ANameTheCodePageLacksKeepsItsLinkThroughASaveAndANewStart) {
    const fs::path fixture = testsupport::FixturePath("e2e/bas-a-utf8-payroll-name");
    UseSetup(fixture / "home" / "Setup" / kBusinessSetup);
    const std::string file = (fixture / "input.txt").string();
    const std::string name = "Wages \xC4\x81-wiki";
    auto first = std::make_shared<CData>();
    ASSERT_TRUE(first->ReadFile(file));
    ASSERT_EQ(first->Values()->Item("W1")->FormatedValue(), "48,000");
    ASSERT_TRUE(first->WriteFileSetups());
    const std::string setup = Contents(Setup());
    EXPECT_TRUE(setup.starts_with(kMark + "H0\t"));
    EXPECT_NE(setup.find("\r\nL0\tW1\t" + name + "\tD2\r\n"), std::string::npos);

    auto next = std::make_shared<CData>();
    ASSERT_TRUE(next->ReadFile(file));
    EXPECT_EQ(ui().Texts(), std::vector<std::string>{});
    EXPECT_EQ(Shown(*next), Shown(*first));

    const fs::path backup = Home() / "BASMar26.bak";
    ASSERT_TRUE(next->WriteFile(backup.string()));
    EXPECT_TRUE(Contents(backup).starts_with(kMark + "H0\t"));
    auto restored = std::make_shared<CData>();
    ASSERT_TRUE(restored->ReadFile(backup.string(), true));
    EXPECT_EQ(ui().Texts(), std::vector<std::string>{});
    ASSERT_NE(restored->Payrolls()->Item(name), nullptr);
    const auto& w1 = *restored->Links()->Item("W1");
    ASSERT_EQ(w1.Count(), 1);
    EXPECT_EQ(w1.Item(1)->code(), name);
    EXPECT_EQ(Shown(*restored), Shown(*first));
    EXPECT_EQ(Entries(*restored), Entries(*first));

    // The business's setup read with the plain export, whose text the code page carries, is
    // written in the code page again, without the mark.
    UseSetup(Examples() / "Setup" / kBusinessSetup);
    auto plain = std::make_shared<CData>();
    ASSERT_TRUE(plain->ReadFile(Example()));
    ASSERT_TRUE(plain->WriteFileSetups());
    EXPECT_TRUE(Contents(Setup()).starts_with("H0\t"));
}

// A record as long as a line may be, whose full form adds fields the data file left out (an
// account or a payroll category without its amount, a code without its figures): the data file
// reads, but no backup is written that its restore would refuse. The write says why, and an
// earlier backup of that name stays as it was.
TEST_F(ReadAndWrittenBackTest, NoBackupIsWrittenThatWouldNotReadBack) {
    UseSetup(Examples() / "Setup" / kBusinessSetup);
    const std::string example = Contents(Example());
    const std::size_t limit = platform::LineReader::kMaxLineBytes;
    // The line of `start` and `end`, filled out between them with letters to `length` bytes.
    const auto filled = [](const std::string& start, std::size_t length,
                           const std::string& end = "") {
        return start + std::string(length - start.size() - end.size(), 'x') + end;
    };
    const std::vector<std::string> lines = {
        filled("D3\t9-9999\t", limit - 1),
        filled("D3\t9-9999\t", limit),
        filled("D6\t9-9998\t", limit),
        filled("D2\tWages2\tWAGES\t", limit),
        filled("D1\tWHT\t", limit, "\tNO ABN/TFN"),
        filled("D0\tOTH\t", limit),
    };
    const fs::path backup = Home() / "BASMar26.bak";
    for (const auto& line : lines) {
        SCOPED_TRACE(line.substr(0, 16) + " of " + std::to_string(line.size()) + " bytes");
        ui().boxes.clear();
        const std::string file = Write("long-line.txt", example + line + "\r\n");
        auto data = std::make_shared<CData>();
        ASSERT_TRUE(data->ReadFile(file));
        ui().boxes.clear();
        std::ofstream(backup, std::ios::binary) << "earlier";
        EXPECT_FALSE(data->WriteFile(backup.string()));
        ASSERT_EQ(ui().boxes.size(), 1U);
        EXPECT_NE(ui().Texts()[0].find("The file " + backup.string() +
                                       " has not been written: one of its lines would be longer "
                                       "than any record of a Brenmoor Quorvan file."),
                  std::string::npos)
            << ui().Texts()[0];
        EXPECT_EQ(Contents(backup), "earlier");
    }
}
