// The voucher on every end-to-end statement: its allocation lines add up to the payment or
// refund, leaving the rounding line no more than cents where the data holds every account that
// links carry an amount to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "data/model/CData.h"
#include "data/records/CAccount.h"
#include "data/records/CAccounts.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "platform/Regional.h"
#include "tests/views/reports/ReportTestSupport.h"
#include "tests/views/sections/FixtureStatement.h"
#include "views/reports/RRecordTransation80.h"

namespace {

using namespace reporttest;

// How the rounding line's name starts, whatever room the printer leaves it.
const std::string kRoundingStart = "Rounding, various";

struct Allocation {
    double lines = 0;     // the account, label and clearing lines
    double rounding = 0;  // the rounding line
    double total = 0;     // the totals row
};

// Adds up the amounts drawn in the amount column between the heading and the totals row.
Allocation AllocationOf(const std::vector<Page>& pages) {
    Allocation allocation;
    bool inTable = false, rounding = false, total = false;
    for (const auto& page : pages)
        for (const auto* text : TextsOf(page)) {
            if (text->text == "Allocation Account") inTable = true;
            if (!inTable) continue;
            if (text->text.starts_with(kRoundingStart)) rounding = true;
            if (text->text == "Total Allocated") total = true;
            if (text->asked.Left != 14.75f) continue;
            const double amount = platform::TextToDouble(text->text);
            if (total) return allocation.total = amount, allocation;
            (rounding ? allocation.rounding : allocation.lines) += amount;
        }
    return allocation;
}

// Whether the data holds every account that links carry an amount to: an amount carried to one
// it lacks is no line of an account, nor an adjustment the user made, and is left to rounding.
bool HoldsEveryAccountCarried(const Quorvan93::CData& data) {
    const auto carried = data.Links()->AccountsCarried();
    if (!carried) return true;
    return std::ranges::all_of(
        *carried, [&](const std::string& number) { return data.Accounts()->Find(number) > 0; });
}

TEST_F(ReportTest, OnEveryFixtureTheVoucherAllocatesThePaymentToTheCent) {
    int bounded = 0;
    for (const auto& entry : std::filesystem::directory_iterator(testsupport::FixturePath("e2e"))) {
        const std::string name = entry.path().filename();
        viewstest::FixtureStatement statement(name);
        Quorvan93::CData& data = *statement.data();
        const bool everyAccount = HoldsEveryAccountCarried(data);
        bounded += everyAccount;
        for (bool contra : {false, true}) {
            SCOPED_TRACE(name + (contra ? " with the contra account" : ""));
            PrintableHeightCm(28.7);
            Panora93::RRecordTransation80 voucher;
            ASSERT_TRUE(voucher.Printout(data, data.Style(), contra, false));
            const Allocation allocation = AllocationOf(PrintedPages());
            if (everyAccount) {
                EXPECT_LT(std::fabs(allocation.rounding), 1);
            }
            EXPECT_NEAR(allocation.lines + allocation.rounding, allocation.total, 0.005);
        }
    }
    EXPECT_GT(bounded, 0) << "no fixture holds every account its links carry to";
}

// The instalments paid are a credit of the payment. The WET refund at 1D is the figure the
// statement worked out, no adjustment of the user's, and the account it is posted to (2-1340)
// is not in the data: the rounding line takes it.
TEST_F(ReportTest, GSTInstalmentsPaidAreACreditOfThePayment) {
    viewstest::FixtureStatement statement("annual-p-gst-instalments");
    Panora93::RRecordTransation80 voucher;
    ASSERT_TRUE(voucher.Printout(*statement.data(), statement.data()->Style(), false, false));
    const auto texts = TextsFrom(PrintedPages().front(), "Adj - 1H - GST Instalments");
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(texts[1], "-$14,400.00");
    EXPECT_TRUE(texts[2].starts_with(kRoundingStart));
    EXPECT_EQ(texts[3], "-$1,740.00");
}

// The voucher asks only the accounts that links can carry an amount to: every other account
// must carry nothing.
TEST_F(ReportTest, OnEveryFixtureOnlyTheAccountsCarriedHoldAnAmount) {
    for (const auto& entry : std::filesystem::directory_iterator(testsupport::FixturePath("e2e"))) {
        const std::string name = entry.path().filename();
        SCOPED_TRACE(name);
        viewstest::FixtureStatement statement(name);
        const Quorvan93::CData& data = *statement.data();
        const auto carried = data.Links()->AccountsCarried();
        if (!carried) continue;
        const auto& accounts = *data.Accounts();
        for (std::int32_t i = 1; i <= accounts.Count(); ++i) {
            const auto account = accounts.Item(i);
            if (account->AllocatedAcountAmount() != 0) {
                EXPECT_TRUE(carried->contains(account->AccountNumber()))
                    << account->AccountNumber();
            }
        }
    }
}

// The account lines of the allocation table, over every page: each account's number and amount.
std::vector<std::pair<std::string, std::string>> AccountLines(const std::vector<Page>& pages) {
    std::vector<std::pair<std::string, std::string>> lines;
    bool inTable = false;
    for (const auto& page : pages) {
        std::optional<float> accountTop;
        for (const auto* text : TextsOf(page)) {
            if (text->text == "Allocation Account") inTable = true;
            if (!inTable || text->text.empty()) continue;
            if (text->asked.Left == 2.25f) {
                lines.emplace_back(text->text, "");
                accountTop = text->asked.Top;
            } else if (text->asked.Left == 14.75f && accountTop && text->asked.Top == *accountTop) {
                lines.back().second = text->text;
                accountTop.reset();
            }
        }
    }
    return lines;
}

// Every account the links carry an amount to has its line, in the order of the data, as much as
// the links carry to it. An account linked where the links make the figure (a sales account at
// G1) carries its activity to every account: the voucher cannot narrow its question then, and
// asks them all.
TEST_F(ReportTest, EveryAccountCarryingAnAmountHasItsLineAlsoWhenLinksCarryToEveryAccount) {
    for (const bool accountAtG1 : {false, true}) {
        SCOPED_TRACE(accountAtG1 ? "an account linked at G1" : "as the setup links");
        viewstest::FixtureStatement statement("bas-a-quarterly");
        Quorvan93::CData& data = *statement.data();
        if (accountAtG1) data.Links()->Item("G1")->Add("G1", "4-2000", "D3");
        EXPECT_EQ(data.Links()->AccountsCarried().has_value(), !accountAtG1);
        std::vector<std::pair<std::string, std::string>> expected;
        const auto& accounts = *data.Accounts();
        for (std::int32_t i = 1; i <= accounts.Count(); ++i) {
            const auto account = accounts.Item(i);
            if (const double amount = account->AllocatedAcountAmount())
                expected.emplace_back(account->AccountNumber(),
                                      Dollars(std::llround(amount * 100)));
        }
        EXPECT_GE(expected.size(), accountAtG1 ? accounts.Count() : 1);
        PrintableHeightCm(28.7);
        Panora93::RRecordTransation80 voucher;
        ASSERT_TRUE(voucher.Printout(data, data.Style(), false, false));
        EXPECT_EQ(AccountLines(PrintedPages()), expected);
    }
}

}  // namespace
