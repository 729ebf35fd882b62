// The record-transaction voucher: payment and refund, the amount in words, the memo, the
// allocation table and its pages.
#include "views/reports/RRecordTransation80.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "platform/Date.h"
#include "platform/Regional.h"
#include "tests/support/ScopedProgramFolder.h"
#include "tests/views/reports/ReportTestSupport.h"
#include "views/sections/LinkedAccount.h"

namespace {

using namespace reporttest;
using Canvora93::AlignLeft;
using Canvora93::AlignRight;
using Canvora93::CanvasRecord;

const std::string kClearing = "PAYG Clearing";
const std::string kRounding = "Rounding, various Adjustments and data entry error";
// The recording printer's characters are wide enough to cut the rounding line's name.
const std::string kRoundingCut = "Rounding, various Adjustments and \xE2\x80\xA6";

// The bakery with the accounts that GST collected and tax withheld are posted to, and a tax
// withheld payroll category posted to the latter.
std::vector<std::string> VoucherLines() {
    auto lines = BakeryLines();
    lines.push_back("D2\tPAYG Tax\tTAX\t2-1420\t9000");
    lines.push_back("D3\t2-1310\tGST collected\t-5000");
    lines.push_back("D3\t2-1420\tPAYG withholding payable\t-9000");
    return lines;
}

class VoucherTest : public ReportTest {
protected:
    void Print(Quorvan93::CData& data, bool contraAccount = false) {
        Panora93::RRecordTransation80 voucher;
        ASSERT_TRUE(voucher.Printout(data, data.Style(), contraAccount, false));
        EXPECT_EQ(FirstOutput().job, Canvora93::RecordingCanvasOutput::Job::Ended);
    }
    struct Link {
        std::string cell, code, section = "D0";
    };
    // The bakery, with the lines given, T1 linked (so 5A carries 3,030 that no link of its own
    // carries) and the cell links given.
    std::shared_ptr<Quorvan93::CData> Statement(const std::vector<Link>& links,
                                                std::vector<std::string> lines = VoucherLines()) {
        lines.push_back(
            "D0\tBIG\tBig purchase\tGOODS & SERVICES TAX\t2-1310\t2-1330\t10\t0\t110000\t0\t"
            "10000");
        lines.push_back(
            "D0\tHUG\tHuge sale\tGOODS & SERVICES TAX\t2-1310\t2-1330\t10\t9876543210\t0\t"
            "987654321\t0");
        auto data = Read(lines);
        data->Links()->Item("T1")->Add("T1", "4-1000", "D3");
        for (const auto& [cell, code, section] : links)
            data->Links()->Item(cell)->Add(cell, code, section);
        return data;
    }
    // 1A 5,000 and 5A 3,030: $8,030.00 to pay.
    std::shared_ptr<Quorvan93::CData> Payment() { return Statement({{"G1", "GST10"}}); }
    // 1B 10,000 against 5A 3,030: $6,970.00 to come back.
    std::shared_ptr<Quorvan93::CData> Refund() { return Statement({{"G10", "BIG10"}}); }
    // The texts of the allocation table, from its heading to the totals row.
    std::vector<std::string> Allocation() const {
        std::vector<std::string> texts;
        for (const auto& page : PrintedPages())
            for (const auto& text : TextsFrom(page, "Allocation Account")) texts.push_back(text);
        return {texts.begin() + 4, texts.end()};
    }
};

TEST_F(VoucherTest, APaymentIsSpendMoneyWithTheAmountInWordsAndTheSignature) {
    const auto data = Payment();
    Print(*data);
    ASSERT_EQ(PrintedPages().size(), 1u);
    const Page& page = PrintedPages().front();
    // The heading's title and the title bar.
    EXPECT_EQ(TextOn(page, "Spend Money").colour, 0x02000080u);
    const auto voucher = TextsFrom(page, "Card : ");
    const std::vector<std::string> expected{"Card : ",
                                            "Cheque No : ",
                                            "Australian Taxation Office",
                                            "1",
                                            "Payee : ",
                                            "Date : ",
                                            "Australian Taxation Office",
                                            platform::FormatShortDate(platform::Date::Today()),
                                            "Amount : ",
                                            "$8,030.00",
                                            "Eight Thousand Thirty  Dollars and 0 Cents",
                                            "Memo : ",
                                            "BAS " + data->GetStatementReportingPeriod(false),
                                            "Harrow Lane Bakery Pty Lt"};
    ASSERT_GE(voucher.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(voucher.begin(), voucher.begin() + expected.size()),
              expected);
    // The company signs for it, cut to 5 cm, italic and underlined; the voucher is in black.
    const CanvasRecord& company = TextOn(page, "Harrow Lane Bakery Pty Lt");
    EXPECT_FLOAT_EQ(company.asked.Left, 13);
    EXPECT_TRUE(company.font.Italic && company.font.Underline);
    EXPECT_EQ(company.colour, 0u);
    EXPECT_FLOAT_EQ(TextOn(page, "Card : ").asked.Left, 5.25f);
    EXPECT_EQ(TextOn(page, "Card : ").hAlign, AlignRight);
    for (const auto& record : page) {
        if (record.kind == CanvasRecord::Box && record.asked.Top > 9) {
            EXPECT_FALSE(record.fill.has_value()) << "a box of the voucher is filled";
        }
    }
}

TEST_F(VoucherTest, ARefundIsReceiveMoneyWithoutWordsOrSignature) {
    const auto data = Refund();
    Print(*data);
    const Page& page = PrintedPages().front();
    const auto voucher = TextsFrom(page, "Payor : ");
    const std::vector<std::string> expected{"Payor : ",
                                            "ID # : ",
                                            "Australian Taxation Office",
                                            "1",
                                            "Amount received : ",
                                            "Date : ",
                                            "$6,970.00",
                                            platform::FormatShortDate(platform::Date::Today()),
                                            "Payment method : ",
                                            "Memo : ",
                                            "BAS " + data->GetStatementReportingPeriod(false),
                                            "Allocation Account"};
    ASSERT_GE(voucher.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(voucher.begin(), voucher.begin() + expected.size()),
              expected);
    EXPECT_EQ(TextsFrom(page, "Receive Money").size() > 0, true);
    EXPECT_FALSE(HasText(page, "Harrow Lane Bakery Pty Lt"));
    // The refund's table starts 0.75 cm higher than a payment's.
    EXPECT_FLOAT_EQ(TextOn(page, "Allocation Account").asked.Top, 9.2f + 4.0f);
}

TEST_F(VoucherTest, AnIASIsNamedSoInTheMemo) {
    const auto data = Read(WithHeaders(VoucherLines(), WithholdingOnlyHeaders()));
    ASSERT_EQ(data->Style(), Quorvan93::enS30_I);
    Print(*data);
    EXPECT_EQ(TextsFrom(PrintedPages().front(), "Memo : ").at(1),
              "IAS " + data->GetStatementReportingPeriod(false));
}

TEST_F(VoucherTest, WordsTooWideForTheLineBecomeFigures) {
    const auto data = Statement({{"G1", "HUG10"}});
    Print(*data);
    EXPECT_TRUE(HasText(PrintedPages().front(), "897,870,594 Dollars and 0 Cents"));
}

TEST_F(VoucherTest, TheAllocationAddsUpToTheAmountThroughTheRoundingLine) {
    // A payment: the accounts and 5A carry it all, so there is no rounding line.
    Print(*Payment());
    EXPECT_EQ(Allocation(),
              (std::vector<std::string>{"2-1310", "GST collected", "$5,000.00",
                                        "Adj - 5A - PAYG Instalment", "$3,030.00",
                                        "Total Allocated", "$8,030.00", "Tax :", "$0.00"}));
    // A refund negates the payable 5A. The GST paid, whose account is not in the data, is the
    // figure the statement worked out, no adjustment of the user's: the rounding line takes it.
    PrintableHeightCm(28.7);
    Print(*Refund());
    EXPECT_EQ(Allocation(), (std::vector<std::string>{"Adj - 5A - PAYG Instalment", "-$3,030.00",
                                                      kRoundingCut, "$10,000.00", "Total Allocated",
                                                      "$6,970.00", "Tax :", "$0.00"}));
}

// G7 typed 1,100 adds 1,100 / 11 = 100 to 1A beyond what its codes work out to: the user's own
// adjustment, drawn at its label with the sign it has in the payment.
TEST_F(VoucherTest, ATypedG7IsAManualAdjustmentOf1A) {
    const auto data = Payment();
    data->Values()->Item("G7")->Value("1100");
    Print(*data);
    EXPECT_EQ(Allocation(), (std::vector<std::string>{
                                "2-1310", "GST collected", "$5,000.00", "Adj - 1A - GST payable",
                                "$100.00", "Adj - 5A - PAYG Instalment", "$3,030.00",
                                "Total Allocated", "$8,130.00", "Tax :", "$0.00"}));
}

// Fuel tax credits of $573 and some cents, which 7D cuts to 573: the cheque account that 7Z
// links carries them all, so the fuel tax credit label draws no line and the cents, half a
// dollar or more included, are the rounding line's.
TEST_F(VoucherTest, FuelTaxCreditsTheAccountsCarryLeaveOnlyTheirCentsToRounding) {
    const std::string& rounding = kRoundingCut;
    for (const int cents : {50, 51, 75, 99}) {
        auto lines = WithHeaders(
            VoucherLines(), {"H2\tQUARTERLY\tCASH\tCALCULATION SHEET\tFalse\t0\t0\t1\t0\tTrue"});
        lines.push_back("D3\t2-1330\tGST paid\t-10000");
        std::vector<Link> fuelLinks{{"7Z", "1-1100", "D3"}};
        // $444.10 on four accounts and $129 and some cents on the fifth.
        const std::string last = "129." + std::to_string(cents - 50 + 40);
        for (const std::string& fuel : std::vector<std::string>{
                 "6-5200\tFuel - trucks\t100", "6-5201\tFuel - vans\t107.35",
                 "6-5202\tFuel - forklifts\t114.7", "6-5203\tFuel - mowers\t122.05",
                 "6-5204\tFuel - generators\t" + last}) {
            lines.push_back("D6\t" + fuel);
            fuelLinks.push_back({"7D", fuel.substr(0, 6), "D6"});
        }
        const std::string part = "." + std::to_string(cents);
        struct Case {
            Link gst;  // G1 makes a payment, G10 a refund
            std::vector<std::string> allocation;
        } cases[] = {
            {{"G1", "GST10"},
             {"1-1100", "Cheque account", "-$573" + part, "2-1310", "GST collected", "$5,000.00",
              "Adj - 5A - PAYG Instalment", "$3,030.00", rounding, "$0" + part, "Total Allocated",
              "$7,457.00", "Tax :", "$0.00"}},
            {{"G10", "BIG10"},
             {"1-1100", "Cheque account", "$573" + part, "2-1330", "GST paid", "$10,000.00",
              "Adj - 5A - PAYG Instalment", "-$3,030.00", rounding, "-$0" + part, "Total Allocated",
              "$7,543.00", "Tax :", "$0.00"}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.gst.cell + part);
            auto links = fuelLinks;
            links.push_back(c.gst);
            const auto data = Statement(links, lines);
            ASSERT_TRUE(data->IsUsedCell("7Z"));
            ASSERT_EQ(data->Values()->Item("7D")->Value(), "573");
            PrintableHeightCm(28.7);
            Print(*data);
            EXPECT_EQ(Allocation(), c.allocation);
        }
    }
}

// A field that only links (5A, and 7Z, where 7D's account is linked) may have several accounts
// linked by a data file, or one account twice: its figure is allocated once, to the first of
// them, the account the field names; the others draw nothing and no label line balances them,
// even where another field carries its figure to one of them.
TEST_F(VoucherTest, AFieldThatOnlyLinksAllocatesItsFigureOnceToTheAccountItNames) {
    auto lines = WithHeaders(VoucherLines(),
                             {"H2\tQUARTERLY\tCASH\tCALCULATION SHEET\tFalse\t0\t0\t1\t0\tTrue"});
    lines.push_back("D3\t2-1450\tPAYG instalments payable\t3600");
    std::vector<Link> fuelLinks{{"G1", "GST10"}};
    // The fuel tax credits, in cents.
    std::int64_t fuelCents = 0;
    for (const auto& [number, cents] : std::vector<std::pair<std::string, std::int64_t>>{
             {"6-5200", 10000}, {"6-5201", 10735}, {"6-5202", 11470}}) {
        lines.push_back("D6\t" + number + "\tFuel\t" + std::to_string(cents / 100) + "." +
                        std::to_string(cents % 100));
        fuelLinks.push_back({"7D", number, "D6"});
        fuelCents += cents;
    }
    // The accounts as the data lists them, by number; GST collected carries 1A's $5,000.
    const std::vector<std::pair<std::string, std::string>> accounts{
        {"1-1100", "Cheque account"},
        {"2-1310", "GST collected"},
        {"2-1420", "PAYG withholding payable"},
        {"2-1450", "PAYG instalments payable"},
        {"4-1000", "Sales"},
        {"8-1000", "Interest income"}};
    const std::int64_t gstCents = std::int64_t{5000} * 100;
    // 5A is 4.5% of T1's whole dollars (4-1000's $67,350.75), itself in whole dollars; 7D the
    // whole dollars of the credits.
    const std::int64_t instalment = 67350 * 45 / 1000;
    const std::int64_t fuel = fuelCents / 100;

    const struct {
        // The accounts linked at 5A and at 7Z, in the order of the data file's lines.
        std::vector<std::string> at5A;
        std::vector<std::string> at7Z;
    } cases[] = {
        {{"2-1450", "1-1100"}, {}},
        {{"1-1100", "2-1450"}, {}},
        {{"2-1450", "2-1450"}, {}},
        {{}, {"2-1450", "1-1100"}},
        // 1-1100, 5A's second account, carries 7D's credits.
        {{"2-1450", "1-1100"}, {"1-1100"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("5A " + testing::PrintToString(c.at5A) + ", 7Z " +
                     testing::PrintToString(c.at7Z));
        auto withLinks = lines;
        for (const auto& [cell, linked] : {std::pair{"5A", &c.at5A}, {"7Z", &c.at7Z}})
            for (const auto& account : *linked)
                withLinks.push_back("L0\t" + std::string(cell) + "\t" + account + "\tD3");
        const auto data = Statement(fuelLinks, withLinks);
        // A data file that brings its own links puts no rate of its headers: the user types it.
        data->Values()->Item("T2")->Value("4.5");
        ASSERT_EQ(data->Values()->Item("5A")->Number(), instalment);
        ASSERT_EQ(data->Values()->Item("7D")->Number(), fuel);

        // Each field's figure as the account it names carries it: the instalment to pay, or the
        // credits (to the cent, as the fuel accounts carry them) taken off the payment. A field
        // without links is its label's.
        struct Field {
            const std::vector<std::string>& linked;
            std::int64_t carried;
            const char* label;
            std::int64_t labelCents;
        };
        const Field fields[] = {
            {c.at5A, instalment * 100, "Adj - 5A - PAYG Instalment", instalment * 100},
            {c.at7Z, -fuelCents, "Adj - 7D - Fuel tax credit", -fuel * 100},
        };
        std::vector<std::string> expected;
        std::int64_t allocated = 0;
        for (const auto& [number, name] : accounts) {
            std::int64_t cents = number == "2-1310" ? gstCents : 0;
            for (const auto& field : fields)
                if (!field.linked.empty() && number == field.linked[0]) cents += field.carried;
            if (cents == 0) continue;
            expected.insert(expected.end(), {number, name, Dollars(cents)});
            allocated += cents;
        }
        for (const auto& field : fields) {
            if (!field.linked.empty()) continue;
            expected.insert(expected.end(), {field.label, Dollars(field.labelCents)});
            allocated += field.labelCents;
        }
        const std::int64_t payment = (5000 + instalment - fuel) * 100;
        if (payment != allocated)
            expected.insert(expected.end(), {kRoundingCut, Dollars(payment - allocated)});
        expected.insert(expected.end(), {"Total Allocated", Dollars(payment), "Tax :", "$0.00"});
        PrintableHeightCm(28.7);
        Print(*data);
        EXPECT_EQ(Allocation(), expected);
        for (const auto& [cell, linked] : {std::pair{"5A", &c.at5A}, {"7Z", &c.at7Z}})
            if (!linked->empty()) {
                EXPECT_EQ(Panora93::LinkedAccountCaption(*data, cell), "Account: " + linked->at(0));
            }
    }
}

// The example business that ships with the program: its data file lists the accounts its tax
// codes and payroll categories post to, so that its voucher posts the GST and the tax withheld
// by account, and leaves the rounding line the cents alone.
TEST_F(VoucherTest, TheExampleBusinessPostsGSTAndWithholdingByAccount) {
    const std::filesystem::path examples = QUORVAN_EXAMPLES_DIR;
    testsupport::TempFolder home;
    std::filesystem::copy(examples / "Setup", home.path() / "Setup");
    const testsupport::ScopedProgramFolder programFolder(home.path());
    const auto data = std::make_shared<Quorvan93::CData>();
    ASSERT_TRUE(data->ReadFile((examples / "wattlebrook-joinery.txt").string()));

    // The data file's figures, in cents. GST collected is the GST code's; GST paid that of the
    // codes its setup links at G10 and G11 (GST, CAP, PRV), less PRV's again at G15 (private
    // use); the tax withheld from wages at W2 and from suppliers without an ABN at W4, both
    // posted to 2-1420. The instalment is 4.5% of T1's whole dollars (the income accounts'
    // $74,218.40, $12,000 and $412.60), itself in whole dollars.
    const std::int64_t collected = 562182;
    const std::int64_t paid = 221000 + 150000 + 7000 - 7000;
    const std::int64_t withheld = 960000 + 94000;
    const std::int64_t instalment = (7421840 + 1200000 + 41260) / 100 * 45 / 1000;
    // Each label's figure is in whole dollars.
    const std::int64_t payment = collected / 100 - paid / 100 + withheld / 100 + instalment;
    const std::int64_t allocated = collected - paid + withheld + instalment * 100;
    const std::int64_t rounding = payment * 100 - allocated;
    ASSERT_LT(std::llabs(rounding), 100);

    Print(*data);
    EXPECT_EQ(Allocation(),
              (std::vector<std::string>{
                  "2-1310", "GST collected", Dollars(collected), "2-1330", "GST paid",
                  Dollars(-paid), "2-1420", "PAYG withholding payable", Dollars(withheld), "2-1450",
                  "PAYG instalments payable", Dollars(instalment * 100), kRoundingCut,
                  Dollars(rounding), "Total Allocated", Dollars(payment * 100), "Tax :", "$0.00"}));
}

TEST_F(VoucherTest, TheContraAccountGathersTheTaxWithheldAccountsIntoOneClearingLine) {
    const auto data = Statement({{"G1", "GST10"}, {"W2", "PAYG Tax", "D2"}});
    Print(*data, true);
    const auto withContra = Allocation();
    EXPECT_EQ(std::count(withContra.begin(), withContra.end(), "2-1420"), 0);
    const auto clearing = std::find(withContra.begin(), withContra.end(), kClearing);
    ASSERT_NE(clearing, withContra.end());
    EXPECT_EQ(*(clearing + 1), "$9,000.00");
    EXPECT_EQ(std::count(withContra.begin(), withContra.end(), kRounding), 0);

    PrintableHeightCm(28.7);
    Print(*data, false);
    const auto without = Allocation();
    EXPECT_EQ(std::count(without.begin(), without.end(), kClearing), 0);
    const auto account = std::find(without.begin(), without.end(), "2-1420");
    ASSERT_NE(account, without.end());
    EXPECT_EQ(*(account + 2), "$9,000.00");
}

TEST_F(VoucherTest, ContinuationPagesCarryOnlyTheirStamp) {
    auto data = Payment();
    PrintableHeightCm(15);  // the page ends past 28 x 15 / 29.5 = 14.2 cm
    Print(*data);
    const auto& pages = PrintedPages();
    ASSERT_EQ(pages.size(), 2u);
    const Page& second = pages[1];
    EXPECT_TRUE(HasText(second, "Page 2"));
    EXPECT_FALSE(HasText(second, "Allocation Account"));
    const auto texts = TextsOf(second);
    ASSERT_GT(texts.size(), 4u);
    // Right under the stamp, in black.
    EXPECT_FLOAT_EQ(texts[4]->asked.Top, 3.85f);
    EXPECT_EQ(texts[0]->colour, 0u);
}

TEST_F(VoucherTest, APageTooShortForItsStampStillEnds) {
    auto data = Payment();
    PrintableHeightCm(1);
    Print(*data);
    EXPECT_GT(PrintedPages().size(), 5u);
    EXPECT_TRUE(HasText(PrintedPages().back(), "Total Allocated"));
}

}  // namespace
