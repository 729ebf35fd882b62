// A link list of accounts keeps its total between calls: whatever happens to the links or to
// the accounts' net activity, the total must be the one a fresh pass over the links gives.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "data/model/Internal.h"
#include "data/records/CAccount.h"
#include "data/records/CAccounts.h"
#include "data/records/CLink.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "data/records/CPayrolls.h"
#include "platform/Currency.h"
#include "platform/Regional.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;
using platform::Currency;

namespace {

class AccountLinksTotalTest : public testsupport::UiTest {
protected:
    std::shared_ptr<CData> data = std::make_shared<CData>();

    CLinkList& T1() { return *data->Links()->Item("T1"); }

    void LoadAccount(const std::string& number, double amount) {
        Internal::Load(*data->Accounts(),
                       "D3\t" + number + "\tIncome\t" + platform::DoubleToText(amount));
    }

    // A fresh pass: each linked record's amount added as the list adds them, in list order.
    double Recounted() {
        double total = 0;
        for (int i = 1; i <= T1().Count(); ++i) {
            const auto link = T1().Item(i);
            total = (Currency::FromDouble(total) + link->Data()->Amount("T1")).ToDouble();
        }
        return total;
    }
};

TEST_F(AccountLinksTotalTest, TheTotalFollowsEveryChangeOfTheLinksAndTheAccounts) {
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

// Amounts too large to go through a Double exactly are added in list order, as always.
TEST_F(AccountLinksTotalTest, HugeAmountsAreAddedInListOrder) {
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

}  // namespace
