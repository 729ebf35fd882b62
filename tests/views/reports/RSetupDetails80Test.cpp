// The setup details report: its page, and the lines each setting prints.
#include "views/reports/RSetupDetails80.h"

#include <gtest/gtest.h>

#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/CHeaderFBT.h"
#include "data/model/CHeaderGST.h"
#include "data/model/CHeaderInstalments.h"
#include "platform/Currency.h"
#include "tests/views/reports/ReportTestSupport.h"
#include "tools/clsCanvas.h"
#include "views/reports/SetupDetailLines.h"

namespace {

using namespace reporttest;
using namespace Panora93;
using Lines = std::vector<std::string>;
using Quorvan93::enRPNever;
using Quorvan93::enRPQuarterly;

class SetupDetailsTest : public ReportTest {
protected:
    // An unreadable file marks the test as failed but does not stop it: the statement still comes
    // back non-null, holding whatever was loaded.
    std::shared_ptr<Quorvan93::CData> ReadFixture(const std::string& name) {
        auto data = std::make_shared<Quorvan93::CData>();
        EXPECT_TRUE(data->ReadFile(testsupport::FixturePath("e2e/" + name).string()));
        return data;
    }
};

TEST_F(SetupDetailsTest, ThePageListsTheBlocksOfTheSectionsInUseAndTheDisclaimer) {
    const auto data = Read(QuarterlyBasLines());
    RSetupDetails80 report;
    ASSERT_TRUE(report.Printout(*data, false));
    ASSERT_EQ(PrintedPages().size(), 1u);
    EXPECT_EQ(report.Canvas()->PageCount(), 0);
    const Page& page = PrintedPages().front();

    // The setting lines come from the same functions the report is expected to print, so this test
    // pins the order, the titles and the disclaimer, while the wording of the settings is pinned
    // by the tests further down. No FBT title appears, since form type A yields no FBT lines.
    Lines expected{"Activity Statement",
                   "Form Type : A (Quarterly BAS - GST, PAYG withholdings and PAYG instalment)",
                   "Goods and Services Tax"};
    const auto append = [&](const Lines& lines) {
        expected.insert(expected.end(), lines.begin(), lines.end());
    };
    append(GSTSetupLines(*data));
    expected.push_back("PAYG Withholdings");
    append(WithholdingSetupLines(*data));
    expected.push_back("PAYG Instalment");
    append(InstalmentSetupLines(*data));
    append(
        {"Quorvan has been designed as a calculation tool to help you complete activity "
         "statements.",
         "It does not attempt to provide tax advice.",
         "We strongly recommend you verify the completed activity statement with a "
         "registered professional",
         "or tax agent before lodging it."});
    // TextsFrom drops what was drawn before the first title, such as the stamp, but keeps
    // everything after it, so an extra text behind the disclaimer would fail here too.
    EXPECT_EQ(TextsFrom(page, "Activity Statement"), expected);

    // Below the stamp: the title, the form type 0.5 cm lower, the first block 1 cm below
    // that; a block of n lines moves the next title 0.5 n + 0.5 cm below its first line.
    EXPECT_FLOAT_EQ(TextOn(page, "Activity Statement").asked.Top, 9.2f);
    EXPECT_TRUE(TextOn(page, "Activity Statement").font.Bold);
    // 9.2 for the title, 0.5 to the form type and 1 to the block make 10.7; the first setting
    // follows its block title by another 0.5, at 11.2.
    EXPECT_FLOAT_EQ(TextOn(page, "Goods and Services Tax").asked.Top, 10.7f);
    const auto gstLines = GSTSetupLines(*data);
    ASSERT_EQ(gstLines.size(), 7u);
    EXPECT_FLOAT_EQ(TextOn(page, gstLines.front()).asked.Top, 11.2f);
    // Seven lines have six steps between them, so the last is drawn 3 cm below the first.
    EXPECT_FLOAT_EQ(
        TextOn(page, gstLines.back()).drawn.Top - TextOn(page, gstLines.front()).drawn.Top,
        6 * 0.5f);
    EXPECT_FLOAT_EQ(TextOn(page, "PAYG Withholdings").asked.Top, 11.2f + 7 * 0.5f + 0.5f);
    // Form type A has no FBT lines: their empty text still takes 0.5 cm before the 1 cm gap.
    const float afterInstalments = TextOn(page, "PAYG Instalment").asked.Top + 0.5f +
                                   0.5f * InstalmentSetupLines(*data).size() + 0.5f;
    // This is the second line of the disclaimer, which accounts for the last 0.5 in the sum below.
    // With five instalment lines, afterInstalments is the title's top plus 3.5 cm, and this line
    // sits 5.5 cm under that title.
    const auto& disclaimer = TextOn(page, "It does not attempt to provide tax advice.");
    EXPECT_FLOAT_EQ(disclaimer.asked.Top, afterInstalments + 0.5f + 1.0f + 0.5f);
    EXPECT_TRUE(disclaimer.font.Italic);
    EXPECT_EQ(disclaimer.asked.Left, 2);
    EXPECT_EQ(disclaimer.colour, 0x02000000u);
}

// One header object is changed step by step, so each expectation also rests on the settings made
// before it; moving a step changes what the later ones see.
TEST_F(SetupDetailsTest, GSTLinesFollowTheSettings) {
    const auto data = Read(QuarterlyBasLines());
    auto& gst = *data->Header_GST();
    const std::string period = data->GetPeriodString("H2", true);

    gst.ReportingPeriod(enRPNever);
    // Without a registration the basis, option and period lines all go, but the fuel tax credit
    // line stays.
    EXPECT_EQ(GSTSetupLines(*data),
              (Lines{"Reporting Frequency - Not registered", "I Claim Fuel Tax Credits - No"}));

    gst.ReportingPeriod(enRPQuarterly);
    // Option 3 brings in the instalment amount and leaves out the calculation method.
    gst.GSTOption(3);
    gst.GSTInstalmentAmount(platform::Currency::FromDouble(3150));
    gst.FuelTaxCreditClaimed(true);
    EXPECT_EQ(GSTSetupLines(*data),
              (Lines{"Reporting Frequency - Quarterly", "Accounting Basis - Cash", "Option - 3",
                     "Instalment Amount - $3,150.00", "I Claim Fuel Tax Credits - Yes", period}));

    // The amount of 3150 is still set here, yet option 2 does not print it; the calculation method
    // takes part instead. The percentages print without padding, 35.5 and 40.
    gst.GSTOption(2);
    gst.SimplifiedAccounting(true);
    gst.SalesPercentage(35.5);
    gst.PurchasesPercentage(40);
    EXPECT_EQ(GSTSetupLines(*data),
              (Lines{"Reporting Frequency - Quarterly", "Accounting Basis - Cash", "Option - 2",
                     "I Claim Fuel Tax Credits - Yes", "Calculation Method - Calculation worksheet",
                     "Simplified Accounting Method - Yes", "GST-free Sales - 35.5",
                     "GST-free Purchases - 40", period}));

    // Only the two percentage lines depend on the simplified method being used: nine lines become
    // seven, and the method itself stays at index 5 with "No".
    gst.SimplifiedAccounting(false);
    EXPECT_EQ(GSTSetupLines(*data)[5], "Simplified Accounting Method - No");
    EXPECT_EQ(GSTSetupLines(*data).size(), 7u);
    // A method other than the worksheet also removes the simplified accounting line, which leaves
    // six.
    gst.CalculationMethod(Quorvan93::enCMDerived);
    EXPECT_EQ(GSTSetupLines(*data)[4], "Calculation Method - Accounts");
    EXPECT_EQ(GSTSetupLines(*data).size(), 6u);
}

TEST_F(SetupDetailsTest, InstalmentLinesShowTheAmountOrTheRateOfTheOption) {
    const auto data = Read(QuarterlyBasLines());
    auto& instalments = *data->Header_Instalments();
    const std::string period = data->GetPeriodString("H4", true);
    instalments.CommissionersRate(4.5);
    instalments.PAYGInstalmentAmount(platform::Currency::FromDouble(6200));
    // The rate and the amount are both set by now, so the option alone decides which is printed: 2
    // gives the rate, 1 the amount.
    instalments.InstalmentOption(2);
    EXPECT_EQ(InstalmentSetupLines(*data),
              (Lines{"Reporting Frequency - Quarterly", "Accounting Basis - Cash", "Option - 2",
                     "Instalment Rate - 4.5", period}));
    instalments.InstalmentOption(1);
    EXPECT_EQ(InstalmentSetupLines(*data),
              (Lines{"Reporting Frequency - Quarterly", "Accounting Basis - Cash", "Option - 1",
                     "Instalment Amount - $6,200.00", period}));
    // Never reporting cuts the block to a single line; even the period goes.
    instalments.ReportingPeriod(enRPNever);
    EXPECT_EQ(InstalmentSetupLines(*data), (Lines{"Reporting Frequency - Not registered"}));
}

TEST_F(SetupDetailsTest, FBTLinesBelongToTheFormTypesWithFBTInstalments) {
    const auto j = ReadFixture("ias-j-withholding-instalments-fbt/statement.txt");
    // The wording depends on the form type, so the style is asserted first: J asks about FBT
    // alone, G about FBT, WET and LCT together.
    ASSERT_EQ(j->Style(), Quorvan93::enS30_J);
    j->Header_FBT()->Obligations(enRPNever);
    EXPECT_EQ(FBTSetupLines(*j), (Lines{"Has FBT Obligations - No"}));

    const auto g = ReadFixture("bas-g-monthly/input.txt");
    ASSERT_EQ(g->Style(), Quorvan93::enS30_G);
    EXPECT_EQ(FBTSetupLines(*g),
              (Lines{"Has FBT, WET and LCT Obligations - Yes", "Instalment Amount $1,875.00",
                     g->GetPeriodString("H7", true)}));

    const auto a = Read(QuarterlyBasLines());
    // An empty list means the form type has no FBT block at all, unlike the "No" line that J
    // prints when there are no obligations.
    EXPECT_TRUE(FBTSetupLines(*a).empty());
}

TEST_F(SetupDetailsTest, SettingsThatOutgrowThePageGoOnUnderTheStampOfTheNext) {
    // A monthly BAS with every setting that adds a line, under a five-line address.
    const auto data = ReadFixture("bas-g-monthly/input.txt");
    data->Company()->Address(
        "Unit 4\r\nLevel 2\r\n118 Lorimer Street\r\nPort Melbourne\r\nVIC 3207\r\n");
    data->Header_GST()->SimplifiedAccounting(true);
    data->Header_Instalments()->InstalmentOption(1);
    // The overflow tested here depends on the settings being this long, so a fixture that yields
    // fewer lines stops the test before the page checks.
    ASSERT_EQ(GSTSetupLines(*data).size(), 8u);
    RSetupDetails80 report;
    ASSERT_TRUE(report.Printout(*data, false));
    const auto& pages = PrintedPages();
    ASSERT_EQ(pages.size(), 2u);
    // The printable height is 28.7 cm and the report keeps half a centimetre clear of it, so
    // nothing may end below 28.2.
    EXPECT_EQ(DrawnBelow(pages, 28.7f - 0.5f), std::vector<std::string>{});
    // The disclaimer goes whole to the top of the second page, below the first page's stamp.
    const std::string& date = TextsOf(pages[1])[0]->text;
    // The first text drawn on the second page has to be the stamp's session date; rfind from
    // position 0 is a test for a prefix.
    EXPECT_EQ(date.rfind("Session Date", 0), 0u);
    EXPECT_TRUE(HasText(pages[0], date));
    EXPECT_TRUE(HasText(pages[1], "Page 2"));
    const auto& disclaimer =
        TextOn(pages[1],
               "Quorvan has been designed as a calculation tool to help you complete activity "
               "statements.");
    EXPECT_FLOAT_EQ(disclaimer.asked.Top, 2 + 1.85f);
    EXPECT_TRUE(HasText(pages[1], "or tax agent before lodging it."));
}

TEST_F(SetupDetailsTest, FormTypeDescriptions) {
    EXPECT_EQ(FormTypeDescription(Quorvan93::enS30_N), "N (Annual Instalment Activity Statement");
    EXPECT_EQ(FormTypeDescription(Quorvan93::enS30_Z), "Z (Annual GST Return and FTC)");
    // No style, and the number 17 cast to a style, both give an empty description rather than an
    // error.
    EXPECT_EQ(FormTypeDescription(Quorvan93::enS30_NoStyle), "");
    EXPECT_EQ(FormTypeDescription(static_cast<Quorvan93::enumStyle30>(17)), "");
}

}  // namespace
