// A link list keeps its total of accounts and GST tax codes between calls: whatever happens to
// the links, the records or the headers their amounts depend on, the total must be the one a
// fresh pass over the links gives.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "data/model/CHeaderFBT.h"
#include "data/model/CHeaderGST.h"
#include "data/model/Internal.h"
#include "data/records/CAccount.h"
#include "data/records/CAccounts.h"
#include "data/records/CGTaxCodes.h"
#include "data/records/CLink.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "data/records/CPayrolls.h"
#include "data/records/LinkLoadRun.h"
#include "platform/Currency.h"
#include "platform/Regional.h"
#include "tests/support/RecordsTestSupport.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;
using platform::Currency;

namespace {

class KeptLinksTotalTest : public testsupport::UiTest {
protected:
    std::shared_ptr<CData> data = std::make_shared<CData>();

    CLinkList& T1() { return *data->Links()->Item("T1"); }
    CLinkList& List(const std::string& cell) { return *data->Links()->Item(cell); }

    void LoadAccount(const std::string& number, double amount) {
        Internal::Load(*data->Accounts(),
                       "D3\t" + number + "\tIncome\t" + platform::DoubleToText(amount));
    }

    // A fresh pass: each linked record's amount added as the list adds them, in list order.
    double Recounted(const std::string& cell = "T1") {
        double total = 0;
        for (int i = 1; i <= List(cell).Count(); ++i) {
            const auto link = List(cell).Item(i);
            total = (Currency::FromDouble(total) + link->Data()->Amount(cell)).ToDouble();
        }
        return total;
    }
};

TEST_F(KeptLinksTotalTest, TheTotalFollowsEveryChangeOfTheLinksAndTheAccounts) {
    Internal::IsUsed(*data->Values()->Item("T1"), true);
    for (int i = 0; i < 40; ++i) LoadAccount("4-" + std::to_string(1000 + i), (i % 7 - 3) * 12.34);
    for (int i = 0; i < 39; ++i)
        Internal::Load(*data->Links(), "L0\tT1\t4-" + std::to_string(1000 + i) + "\tD3");
    ASSERT_EQ(T1().Count(), 39);
    EXPECT_EQ(T1().TotalAmount(), Recounted());

    T1().Add("T1", "4-1039", "D3");
    EXPECT_EQ(T1().TotalAmount(), Recounted());
    T1().Remove("T1", "4-1005", "D3");
    EXPECT_EQ(T1().TotalAmount(), Recounted());
    data->Accounts()->Item("4-1010")->NetActivity(1000.01);
    EXPECT_EQ(T1().TotalAmount(), Recounted());
    T1().Sort();
    EXPECT_EQ(T1().TotalAmount(), Recounted());
    // A link given another record.
    T1().Item(1)->Copy(*T1().Item(2));
    EXPECT_EQ(T1().TotalAmount(), Recounted());
    // A record that is not an account answers for the cell itself.
    Internal::Load(*data->Payrolls(), "D2\tWages\tWAGES\t6-1000\t250");
    T1().Add("T1", "Wages", "D2");
    EXPECT_EQ(T1().TotalAmount(), Recounted());
    T1().Remove("T1", "4-1001", "D3");
    EXPECT_EQ(T1().TotalAmount(), Recounted());

    // Off the form the total is 0, and on it again the links count as before.
    Internal::IsUsed(*data->Values()->Item("T1"), false);
    EXPECT_EQ(T1().TotalAmount(), 0);
    Internal::IsUsed(*data->Values()->Item("T1"), true);
    EXPECT_EQ(T1().TotalAmount(), Recounted());

    T1().Clear();
    EXPECT_EQ(T1().TotalAmount(), 0);
    EXPECT_TRUE(ui().boxes.empty());
}

// A file's links, read as one run, leave their sum kept for the cell's value; a total asked
// half-way through the run, or kept from before it, does not stand in for the links after it.
TEST_F(KeptLinksTotalTest, LinksReadAsARunLeaveTheTotalAFreshPassGives) {
    Internal::IsUsed(*data->Values()->Item("T1"), true);
    for (int i = 0; i < 30; ++i) LoadAccount("4-" + std::to_string(1000 + i), (i % 5 - 2) * 7.5);
    auto load = [&](int from, int to) {
        for (int i = from; i < to; ++i)
            Internal::Load(*data->Links(), "L0\tT1\t4-" + std::to_string(1000 + i) + "\tD3");
    };
    {
        LinkLoadRun run(*data->Links());
        load(0, 10);
    }
    EXPECT_EQ(T1().TotalAmount(), Recounted());
    {
        LinkLoadRun run(*data->Links());
        load(10, 20);
        EXPECT_EQ(T1().TotalAmount(), Recounted());
        load(20, 25);
        run.Settle();
        load(25, 30);
    }
    EXPECT_EQ(T1().Count(), 30);
    EXPECT_EQ(T1().TotalAmount(), Recounted());
    data->Accounts()->Item("4-1003")->NetActivity(99.99);
    EXPECT_EQ(T1().TotalAmount(), Recounted());
    EXPECT_TRUE(ui().boxes.empty());
}

// Amounts too large to go through a Double exactly are added in list order, as always.
TEST_F(KeptLinksTotalTest, HugeAmountsAreAddedInListOrder) {
    Internal::IsUsed(*data->Values()->Item("T1"), true);
    const double amounts[] = {4e13 + 0.0123, -3e13 + 0.0007, 9e12 + 0.4321, 0.0051};
    for (int i = 0; i < 4; ++i) {
        LoadAccount("8-" + std::to_string(i), amounts[i]);
        Internal::Load(*data->Links(), "L0\tT1\t8-" + std::to_string(i) + "\tD3");
    }
    EXPECT_EQ(T1().TotalAmount(), Recounted());
    T1().Remove("T1", "8-0", "D3");
    EXPECT_EQ(T1().TotalAmount(), Recounted());
    T1().Add("T1", "8-0", "D3");
    EXPECT_EQ(T1().TotalAmount(), Recounted());
}

// Each change is one that moves a GST code's amount at G14 or 1D, from inside the list or from
// outside it; the totals kept before it must not survive it.
TEST_F(KeptLinksTotalTest, GSTCodeTotalsFollowTheRecordsTheHeadersAndTheOtherLists) {
    const struct {
        const char* code;
        enumTaxType type;
        double rate;
        testsupport::TaxCodeValues values;
    } codes[] = {
        {"FA", enTT_GST, 0, {.purchase = 120.5}},
        {"FB", enTT_GST, 0, {.purchase = 80.25}},
        // Negative purchases: its purchases variant may be linked on the sales side.
        {"FN", enTT_GST, 0, {.purchase = -40}},
        // Listed at G14 only under simplified accounting.
        {"FS", enTT_GST, 5, {.purchase = 300}},
        {"FC", enTT_GST, 0, {.purchase = 7.75}},
        // At 1D while FBT is reported.
        {"LX", enTT_GST, 20, {.purchase = 900, .paid = 150}},
    };
    for (const auto& c : codes)
        Internal::Load(*data->GSTTaxCodes(), testsupport::D0Line(c.code, c.type, c.rate, c.values));
    for (const char* cell : {"G14", "1D"}) Internal::IsUsed(*data->Values()->Item(cell), true);
    for (const char* code : {"FA0", "FB0", "FN0", "FS5"})
        Internal::Load(*data->Links(), std::string("L0\tG14\t") + code + "\tD0");
    Internal::Load(*data->Links(), "L0\t1D\tLX20\tD0");
    ASSERT_EQ(List("G14").Count(), 4);

    auto& gst = *data->Header_GST();
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a code added", [&] { List("G14").Add("G14", "FC0", "D0"); }},
        {"a code removed", [&] { List("G14").Remove("G14", "FB0", "D0"); }},
        {"a linked code's purchases",
         [&] { data->GSTTaxCodes()->Item("FA0")->GST_PurchaseValue(99.5); }},
        {"its purchases variant linked on the sales side",
         [&] { List("G2").Add("G2", "FN0(P)", "D0"); }},
        {"simplified accounting",
         [&] {
             gst.SimplifiedAccounting(true);
             gst.PurchasesPercentage(40);
         }},
        {"the purchases percentage", [&] { gst.PurchasesPercentage(60); }},
        {"a linked code's identity", [&] { data->GSTTaxCodes()->Item("FN0")->code("FM"); }},
        {"a link given another record", [&] { List("G14").Item(1)->Copy(*List("G14").Item(2)); }},
        {"FBT no longer reported", [&] { data->Header_FBT()->Obligations(enRPNever); }},
    };
    double before = List("G14").TotalAmount() + List("1D").TotalAmount();
    EXPECT_EQ(List("G14").TotalAmount(), Recounted("G14"));
    EXPECT_EQ(List("1D").TotalAmount(), Recounted("1D"));
    for (const auto& [what, change] : changes) {
        change();
        const double g14 = List("G14").TotalAmount(), box1D = List("1D").TotalAmount();
        EXPECT_EQ(g14, Recounted("G14")) << what;
        EXPECT_EQ(box1D, Recounted("1D")) << what;
        // Else the change tells nothing of what the totals keep.
        EXPECT_NE(g14 + box1D, before) << what;
        before = g14 + box1D;
    }
    EXPECT_TRUE(ui().boxes.empty());
}

}  // namespace
