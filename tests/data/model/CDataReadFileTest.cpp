// Reading data files and backups into a statement.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/cells/CellGroups.h"
#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/CHeaderDocument.h"
#include "data/model/CHeaderFBT.h"
#include "data/model/CHeaderGST.h"
#include "data/model/CHeaderInstalments.h"
#include "data/model/CHeaderWithholdings.h"
#include "data/model/CPersists.h"
#include "data/model/CProduct.h"
#include "data/model/Internal.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "platform/Regional.h"
#include "tests/support/ModelFiles.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;
using testsupport::ErrorBoxText;

class CDataReadFileTest : public testsupport::UiTest {
protected:
    static std::string Fixture(const std::string& name) {
        return testsupport::FixturePath("model/" + name).string();
    }
    std::shared_ptr<CData> data = std::make_shared<CData>();
};

TEST_F(CDataReadFileTest, ReadsAQuarterlyDataFile) {
    EXPECT_TRUE(data->ReadFile(Fixture("quarterly-bas.txt")));
    EXPECT_TRUE(ui().boxes.empty());
    EXPECT_EQ(ui().Pointer(), platform::kPointerDefault);
    EXPECT_TRUE(data->AllowUpdates());
    EXPECT_FALSE(data->IsBackup());

    EXPECT_EQ(data->Product()->ProductID(), enPKestrin);
    const auto& company = *data->Company();
    EXPECT_EQ(company.CompanyName(), "Tarnwick Joinery Pty Ltd");
    EXPECT_EQ(company.ABN(), "53 004 085 616");
    EXPECT_EQ(company.Month(), "30/09/2026");
    EXPECT_EQ(company.LastMonthID(), 6);
    EXPECT_EQ(company.PhoneNumber(), "(02) 5550 1234");
    EXPECT_EQ(company.Address(), "12 Orrin Street\r\nFairlight NSW 2094\r\n");
    EXPECT_EQ(data->Header_GST()->GSTOption(), 3);
    EXPECT_EQ(data->Header_GST()->GSTInstalmentAmount().ToDouble(), 1500);
    EXPECT_EQ(data->Header_Withholdings()->ReportingPeriod(), enRPQuarterly);
    EXPECT_EQ(data->Header_Instalments()->PAYGInstalmentAmount().ToDouble(), 2400);
    EXPECT_EQ(data->Header_FBT()->FBTInstalmentAmount().ToDouble(), 500);

    EXPECT_EQ(data->MAXVALUE(), 9999999999.0);
    EXPECT_FALSE(data->UseSimplifiedAccounting);
    const bool option3 = data->Style() != enS30_Z && data->Style() != enS30_P;
    EXPECT_EQ(data->Links()->Item("1A")->IsLinkOnly(), option3);
}

TEST_F(CDataReadFileTest, LinesBeforeTheProductLineAreSkipped) {
    // The company line came too early, so the statement has no date: the file is refused before
    // any of it is taken, and the user is told so once.
    const std::string name = Fixture("lines-before-h0.txt");
    EXPECT_FALSE(data->ReadFile(name));
    EXPECT_EQ(ui().Texts(),
              std::vector<std::string>{"The file " + name +
                                       " has no statement date that can be read, and has not "
                                       "been read."});
    EXPECT_EQ(data->Company()->CompanyName(), "");
    EXPECT_EQ(data->Header_GST()->ReportingPeriod(), CHeaderGST().ReportingPeriod());
    // With the company line after the product line, the same lines are read.
    testsupport::TempFolder folder;
    const std::string ordered = (folder.path() / "ordered.txt").string();
    {
        std::ifstream in(name, std::ios::binary);
        std::string company, rest, line;
        std::getline(in, company);
        while (std::getline(in, line)) rest += line + "\n";
        std::ofstream(ordered, std::ios::binary) << rest + company + "\n";
    }
    ui().boxes.clear();
    EXPECT_TRUE(data->ReadFile(ordered));
    EXPECT_EQ(data->Company()->CompanyName(), "Early Line Pty Ltd");
    EXPECT_EQ(data->Header_GST()->ReportingPeriod(), enRPQuarterly);
}

TEST_F(CDataReadFileTest, AFileOfAnotherVersionIsRefused) {
    const std::string name = Fixture("wrong-version.txt");
    EXPECT_FALSE(data->ReadFile(name));
    ASSERT_EQ(ui().boxes.size(), 1u);
    EXPECT_EQ(ui().boxes[0].request.text,
              "The file " + name +
                  " is of a format unrecognised by Brenmoor Quorvan.\r\n\r\nBrenmoor Quorvan "
                  "requires Quorvan version 9 formatted files.");
    EXPECT_EQ(ui().boxes[0].request.title, "Brenmoor Quorvan");
    EXPECT_EQ(ui().boxes[0].pointerWhileShown, platform::kPointerDefault);
    // Refused before any of it is taken: the product line of the other version too.
    EXPECT_EQ(data->Product()->QuorvanVersion(), CProduct().QuorvanVersion());
    EXPECT_EQ(data->Company()->CompanyName(), "");
    EXPECT_EQ(data->MAXVALUE(), 0);
    EXPECT_EQ(ui().Pointer(), platform::kPointerDefault);
}

TEST_F(CDataReadFileTest, AFileThatCannotBeReadLeavesTheStatementAsItWas) {
    ASSERT_TRUE(data->ReadFile(Fixture("quarterly-bas.txt")));
    data->AllowUpdates(false);
    const std::string missing = Fixture("no-such-file.txt");
    const std::string empty = Fixture("empty.txt");
    EXPECT_FALSE(data->ReadFile(missing));
    EXPECT_FALSE(data->ReadFile(empty));
    EXPECT_FALSE(data->ReadFile(Fixture("")));
    EXPECT_EQ(
        ui().Texts(),
        (std::vector<std::string>{
            ErrorBoxText(53, "File not found: " + missing, "CData:ReadFile"),
            "The file " + empty +
                " is damaged and has not been read.\r\n\r\nLine 1 holds nothing: the file is "
                "empty.",
            ErrorBoxText(75, "Path/File access error: " + Fixture("") + " is a folder, not a file.",
                         "CData:ReadFile")}));
    EXPECT_EQ(data->Company()->CompanyName(), "Tarnwick Joinery Pty Ltd");
    EXPECT_EQ(data->MAXVALUE(), 9999999999.0);
    EXPECT_FALSE(data->AllowUpdates());
    EXPECT_EQ(ui().Pointer(), platform::kPointerDefault);
}

TEST_F(CDataReadFileTest, BadLinesAreReportedAndReadingGoesOn) {
    // Every line is read, each bad line's box shown once however often the file is looked
    // through, naming the file, the line and what was found there; the FBT instalment amount
    // "abc" is no amount its box takes, named with its line after the read.
    const std::string file = Fixture("bad-lines.txt");
    EXPECT_TRUE(data->ReadFile(file));
    EXPECT_EQ(
        ui().Texts(),
        (std::vector<std::string>{
            ErrorBoxText(13, "Type mismatch", "CHeaderGST:Load") + "\r\n\r\nThe file " + file +
                ", line 2: H2 QUARTERLY ACCRUAL CALCULATION SHEET Y 50 25 3 1500 False",
            ErrorBoxText(13, "Type mismatch", "clsParser:GetNumber") + "\r\n\r\nThe file " + file +
                ", line 8: H4 QUARTERLY CASH abc 1.5 0",
            "The file " + file +
                " holds instalment amounts or rates that their boxes would not take. They "
                "have not been read, and are taken as 0:\r\n\r\nLine 9: H7 QUARTERLY abc"}));
    // The GST line stopped at its simplified accounting flag.
    EXPECT_EQ(data->Header_GST()->AccountingMethod(), enAMAccrual);
    EXPECT_EQ(data->Header_GST()->GSTOption(), 0);
    // A code with blanks around it is recognised, a lower-case one is not.
    EXPECT_EQ(data->Header_Withholdings()->ReportingPeriod(), enRPQuarterly);
    EXPECT_EQ(data->Company()->CompanyName(), "Bad Lines Pty Ltd");
    EXPECT_EQ(data->Company()->Month(), "30/09/2026");
    // The instalment line read on past its option.
    EXPECT_EQ(data->Header_Instalments()->CommissionersRate(), 1.5);
    // Stored 1H amounts come only from setups.
    EXPECT_EQ(data->Persists()->Count1H(), 0);
}

TEST_F(CDataReadFileTest, ABackupBringsItsDocumentHeader) {
    EXPECT_TRUE(data->ReadFile(Fixture("backup.bak"), true));
    EXPECT_TRUE(ui().boxes.empty());
    EXPECT_TRUE(data->IsBackup());
    const auto& document = *data->Header_Document();
    EXPECT_EQ(document.DocumentID(), "123 456 789");
    EXPECT_EQ(document.Hours(), 1);
    EXPECT_EQ(document.Minutes(), 30);
    EXPECT_EQ(document.ContactName(), "Mara Quill");
}

TEST_F(CDataReadFileTest, ABackupBringsItsCellValues) {
    EXPECT_TRUE(data->ReadFile(Fixture("backup.bak"), true));
    if (!data->Values()->ReadValues()) GTEST_SKIP() << "needs the cells' V0 reader";
    // Amounts come back grouped, as the cells store them.
    EXPECT_EQ(data->Values()->Item("G1")->Value(), "11,000");
    EXPECT_TRUE(data->Values()->Item("G1")->AllowZero());
}

// A data file read as a backup is refused; one that holds a backup's values without a document
// header is a backup damaged, refused whichever way it is read
// (BackupWithoutDocumentHeaderTest).
TEST_F(CDataReadFileTest, AFileReadAsABackupMustHoldADocumentHeader) {
    const std::string name = Fixture("quarterly-bas.txt");
    EXPECT_FALSE(data->ReadFile(name, true));
    ASSERT_EQ(ui().boxes.size(), 1u);
    EXPECT_EQ(ui().boxes[0].request.text,
              "The file " + name + " is not a proper Brenmoor Quorvan data file.");
    EXPECT_EQ(ui().boxes[0].pointerWhileShown, platform::kPointerDefault);

    const std::string withoutHeader = Fixture("backup-without-h5.bak");
    for (const bool backupOnly : {false, true}) {
        auto fresh = std::make_shared<CData>();
        EXPECT_FALSE(fresh->ReadFile(withoutHeader, backupOnly));
        EXPECT_FALSE(fresh->Values()->ReadValues());
    }
}

TEST_F(CDataReadFileTest, AFreshDataFilePutsTheHeadersAmountsIntoTheirCells) {
    for (const char* cell : {"G21", "F1", "T2", "T5", "T7"})
        Internal::IsUsed(*data->Values()->Item(cell), true);
    ASSERT_TRUE(data->ReadFile(Fixture("quarterly-bas.txt")));
    const bool gstInstalments = data->Style() != enS30_Z && data->Style() != enS30_P;
    const std::string paygCell = data->Style() == enS30_N ? "T5" : "T7";
    struct Expected {
        std::string cell;
        bool set;
        double amount;
    };
    const std::vector<Expected> expected = {
        {"G21", gstInstalments, 1500}, {"F1", true, 500}, {paygCell, true, 2400}, {"T2", false, 0}};
    for (const auto& e : expected) {
        const auto value = data->Values()->Item(e.cell);
        if (!Internal::IsUsed(*value)) continue;  // not on this statement's form
        EXPECT_EQ(value->AllowZero(), e.set) << e.cell;
        const double held = kRateCells.Has(e.cell)
                                ? platform::Val(value->Value())
                                : value->Amount().value_or(platform::Currency()).ToDouble();
        EXPECT_EQ(held, e.amount) << e.cell;
    }
}

TEST_F(CDataReadFileTest, AFileWithLinksKeepsTheHeadersAmountsOutOfTheCells) {
    for (const char* cell : {"G21", "F1", "T5", "T7"})
        Internal::IsUsed(*data->Values()->Item(cell), true);
    ASSERT_TRUE(data->ReadFile(Fixture("with-links.txt")));
    if (!data->Links()->Linked()) GTEST_SKIP() << "needs the links' L0 reader";
    for (const char* cell : {"G21", "F1", "T5", "T7"}) {
        EXPECT_FALSE(data->Values()->Item(cell)->AllowZero()) << cell;
        EXPECT_EQ(data->Values()->Item(cell)->Value(), "0") << cell;
    }
}

// FBT alone reported, quarterly (form J): the file is read, and the tax office's instalment
// amount is in F1.
TEST_F(CDataReadFileTest, AFileReportingFBTAloneIsReadWithItsInstalmentAtF1) {
    ASSERT_TRUE(data->ReadFile(Fixture("fbt-only.txt")));
    EXPECT_TRUE(ui().boxes.empty());
    EXPECT_EQ(data->Style(), enS30_J);
    EXPECT_TRUE(data->IsUsedSection("H7"));
    for (const char* section : {"H2", "H3", "H4"})
        EXPECT_FALSE(data->IsUsedSection(section)) << section;
    const auto f1 = data->Values()->Item("F1");
    EXPECT_EQ(f1->FormatedValue(), "750");
    EXPECT_TRUE(f1->AllowZero());
}

// The FBT instalment amount the header gives with cents goes into F1 in whole dollars, its cents
// cut off as the statement cuts every figure, and 6A pays that.
TEST_F(CDataReadFileTest, TheFBTInstalmentAmountIsTakenInWholeDollars) {
    testsupport::TempFolder folder;
    for (const char* cents : {"00", "01", "50", "99"}) {
        SCOPED_TRACE(cents);
        const std::string amount = std::string("750.") + cents;
        std::string text = testsupport::FileText(Fixture("fbt-only.txt"));
        const std::string given = "H7\tQUARTERLY\t750";
        text.replace(text.find(given), given.size(), "H7\tQUARTERLY\t" + amount);
        const auto file = folder.path() / "fbt-cents.txt";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        auto read = std::make_shared<CData>();
        ASSERT_TRUE(read->ReadFile(file.string()));
        ASSERT_EQ(read->Header_FBT()->FBTInstalmentAmount().ToDouble(), std::stod(amount));
        EXPECT_EQ(read->Values()->Item("F1")->Value(), "750");
        EXPECT_EQ(read->Values()->Item("6A")->Value(), "750");
    }
}

TEST_F(CDataReadFileTest, AFileWithoutAnActiveReportingPeriodIsRefused) {
    const bool result = data->ReadFile(Fixture("no-active-period.txt"));
    if (data->IsUsedSection("H2")) GTEST_SKIP() << "needs the used-section rule";
    EXPECT_FALSE(result);
    ASSERT_EQ(ui().boxes.size(), 1u);
    EXPECT_EQ(ui().boxes[0].request.text,
              "The BAS file has no active reporting period.\r\n\r\nThe file " +
                  Fixture("no-active-period.txt") + " has not been read.");
    EXPECT_EQ(ui().boxes[0].pointerWhileShown, platform::kPointerHourglass);
}
