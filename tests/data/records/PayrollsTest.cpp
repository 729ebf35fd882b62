/*
 * Loads D2 lines as payroll categories and checks the records and their list. The category's type
 * decides at which of W1 and W2 it is listed and which sign its amount takes there. The list
 * merges lines of the same name, sorts by type and name, writes a full and a setup form, and
 * announces the categories of a cell through an event. Most tests fill the list through Load and
 * then read it back by name or by position, counted from 1.
 */
#include <gtest/gtest.h>

#include "data/model/CData.h"
#include "data/model/CHeaderWithholdings.h"
#include "data/model/Internal.h"
#include "data/records/CPayrolls.h"
#include "tests/support/RecordsTestSupport.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;
using platform::Currency;

namespace {

class PayrollsTest : public testsupport::UiTest {
protected:
    std::shared_ptr<CData> data = std::make_shared<CData>();
    CPayrolls& payrolls() { return *data->Payrolls(); }

    // The type comes first here but follows the name in the line. The linked account is 500
    // throughout.
    std::shared_ptr<CPayroll> Load(const std::string& type, const std::string& name,
                                   double amount) {
        Internal::Load(payrolls(),
                       "D2\t" + name + "\t" + type + "\t500\t" + platform::DoubleToText(amount));
        // Exists is asked first because Item puts up an error box for a name it does not find, and
        // that box would disturb tests that count boxes.
        return payrolls().Exists(name) ? payrolls().Item(name) : nullptr;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (int i = 1; i <= data->Payrolls()->Count(); ++i)
            names.push_back(data->Payrolls()->Item(i)->CategoryName());
        return names;
    }
};

}  // namespace

TEST_F(PayrollsTest, TheTypeDecidesTheCellsAndTheSignThere) {
    const auto wages = Load("WAGES", "Salaries", 1000);
    const auto deductions = Load("DEDUCTIONS", "Union fees", 200);
    const auto super = Load("SUPERANNUATION", "Salary sacrifice", 90);
    const auto tax = Load("TAX", "PAYG", 300);
    const auto unknown = Load("BONUS", "Other", 10);
    EXPECT_EQ(wages->Amount("W1"), Currency::FromDouble(1000));
    // Deductions and superannuation reduce the wages at W1, so 200 reads as -200 there. At W2 the
    // same deduction counts as a positive 200.
    EXPECT_EQ(deductions->Amount("W1"), Currency::FromDouble(-200));
    EXPECT_EQ(super->Amount("W1"), Currency::FromDouble(-90));
    // The cell name is matched by case: "w1" is not W1, so the amount keeps its own sign, as it
    // does with no cell given.
    EXPECT_EQ(super->Amount("w1"), Currency::FromDouble(90));
    EXPECT_EQ(super->Amount(), Currency::FromDouble(90));
    EXPECT_EQ(deductions->TaxAmount("W2"), Currency::FromDouble(200));
    EXPECT_EQ(tax->TaxAmount("W2"), Currency::FromDouble(300));
    EXPECT_EQ(tax->ExpectedTax("W2"), Currency::FromDouble(300));
    EXPECT_EQ(tax->IncAmount("W2"), Currency{});
    EXPECT_EQ(tax->ExAmount("W2"), Currency{});
    EXPECT_EQ(deductions->IncAmount("W1"), Currency::FromDouble(-200));
    // AccountAmount leaves out the sign change at W1 that Amount and IncAmount apply.
    EXPECT_EQ(deductions->AccountAmount("W1"), Currency::FromDouble(200));
    EXPECT_EQ(platform::Variant::Compare(deductions->GSTIncAmount("W1"), "-200"), 0);

    struct Listing {
        std::shared_ptr<CPayroll> payroll;
        bool atW1, atW2;
    };
    // Deductions are the one type listed at both cells, and an unknown type is listed at neither.
    for (const auto& l :
         {Listing{wages, true, false}, Listing{deductions, true, true}, Listing{super, true, false},
          Listing{tax, false, true}, Listing{unknown, false, false}}) {
        EXPECT_EQ(l.payroll->IsListed("W1"), l.atW1) << l.payroll->CategoryName();
        EXPECT_EQ(l.payroll->IsListed("W2"), l.atW2) << l.payroll->CategoryName();
        EXPECT_FALSE(l.payroll->IsListed("W3"));
    }
    EXPECT_EQ(unknown->PayrollType(), enPT_Unknown);
    // True asks for any of the cells and false for all of them. Wages are listed at W1 only, and
    // an empty "all" holds.
    EXPECT_TRUE(wages->IsListedEx(true, {"W2", "W1"}));
    EXPECT_FALSE(wages->IsListedEx(false, {"W1", "W2"}));
    EXPECT_TRUE(wages->IsListedEx(false, {}));

    const IData& asData = *wages;
    EXPECT_EQ(asData.UniversalCode(), "Salaries");
    EXPECT_EQ(asData.Section(), "D2");
    EXPECT_EQ(asData.LinkedAccount("G1"), "500");
    EXPECT_TRUE(asData.IsLinkedAccount("W2", "500"));
    // Accounts are compared exactly, so a trailing space makes a different account.
    EXPECT_FALSE(asData.IsLinkedAccount("W2", "500 "));
}

TEST_F(PayrollsTest, ACategoryReadTwiceAddsItsAmount) {
    Load("WAGES", "Salaries", 500);
    // The flag is set before the second line arrives, to show that merging leaves it alone. The
    // amounts add up to 500 + 250 = 750 and the first line's type stays, while "salaries" differs
    // in case and becomes a record of its own.
    payrolls().Item("Salaries")->IsNew(true);
    Load("TAX", "Salaries", 250);
    Load("WAGES", "salaries", 1);
    ASSERT_EQ(Names(), (std::vector<std::string>{"Salaries", "salaries"}));
    const auto merged = payrolls().Item(1);
    EXPECT_EQ(merged->Amount(), Currency::FromDouble(750));
    EXPECT_EQ(merged->PayrollType(), enPT_Wages);
    EXPECT_TRUE(merged->IsNew());
}

TEST_F(PayrollsTest, SortOrdersWagesDeductionsTaxSuperannuation) {
    // Names are unique in the list, so each carries its type's initial.
    const std::vector<std::pair<std::string, std::string>> loaded = {
        {"SUPERANNUATION", "Bs"}, {"TAX", "At"},   {"WAGES", "Zw"},
        {"DEDUCTIONS", "Cd"},     {"WAGES", "Aw"}, {"SUPERANNUATION", "As"}};
    for (const auto& [type, name] : loaded) Load(type, name, 1);
    Internal::Sort(payrolls());
    // Type ranks first and the name decides within a type: Aw before Zw, then Cd, At, As and Bs.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Aw", "Zw", "Cd", "At", "As", "Bs"}));

    data = std::make_shared<CData>();
    for (const auto& [type, name] : std::vector<std::pair<std::string, std::string>>{
             {"TAX", "A"}, {"OTHER", "X"}, {"DEDUCTIONS", "B"}, {"WAGES", "C"}})
        Load(type, name, 1);
    Internal::Sort(payrolls());
    // With an unknown type among them, the wages category C still moves to the front, while A, X
    // and B keep the order in which they were loaded.
    EXPECT_EQ(Names(), (std::vector<std::string>{"C", "A", "X", "B"}));
    // B was loaded third, so finding it at 4 shows that lookups follow the sorted order.
    EXPECT_EQ(payrolls().Find("B"), 4);
}

TEST_F(PayrollsTest, LinesInTheFullAndTheSetupForm) {
    Load("SUPERANNUATION", "Super", 123.45);
    const auto full = testsupport::WrittenLines(
        [&](platform::LineWriter& file) { Internal::Output(payrolls(), file, false); });
    EXPECT_EQ(full, (std::vector<std::string>{"D2\tSuper\tSUPERANNUATION\t500\t123.45"}));
    const auto setup = testsupport::WrittenLines(
        [&](platform::LineWriter& file) { Internal::Output(payrolls(), file, true); });
    // The setup form keeps the name and empties the type, account and amount, but the tabs stay,
    // so the line still has five fields.
    EXPECT_EQ(setup, (std::vector<std::string>{"D2\tSuper\t\t\t"}));

    auto restored = std::make_shared<CData>();
    // Reading the setup line back gives a category with an unknown type and a zero amount.
    Internal::Load(*restored->Payrolls(), setup[0]);
    ASSERT_EQ(restored->Payrolls()->Count(), 1);
    EXPECT_EQ(restored->Payrolls()->Item(1)->PayrollType(), enPT_Unknown);
    EXPECT_EQ(restored->Payrolls()->Item(1)->Amount(), Currency{});
}

TEST_F(PayrollsTest, ANewCategoryIsLeftOutOfTheBackupWhenWithholdingIsUnused) {
    Load("WAGES", "New", 1);
    Load("WAGES", "Old", 2);
    payrolls().Item("New")->IsNew(true);
    Internal::IsUsed(*data->Header_Withholdings(), false);
    const auto setup = testsupport::WrittenLines(
        [&](platform::LineWriter& file) { Internal::Output(payrolls(), file, true); });
    // The setup form keeps both categories: neither the new flag nor the unused header removes a
    // line from it.
    EXPECT_EQ(setup.size(), 2u);
    // Leaving out new categories depends on section H3 counting as unused, so the backup is
    // compared only when the statement says so.
    if (data->IsUsedSection("H3")) GTEST_SKIP() << "needs the statement's used sections";
    const auto backup = testsupport::WrittenLines(
        [&](platform::LineWriter& file) { Internal::Output(payrolls(), file, false); });
    EXPECT_EQ(backup, (std::vector<std::string>{"D2\tOld\tWAGES\t500\t2"}));
}

TEST_F(PayrollsTest, ItemReportsAMissingName) {
    // A missing name is reported in a box and answered with null; no exception reaches the caller.
    EXPECT_EQ(payrolls().Item("Salaries"), nullptr);
    EXPECT_EQ(OnlyBoxText(),
              testsupport::ErrorBoxText(9, "Subscript out of range", "CPayrolls:Item"));
}

TEST_F(PayrollsTest, CopyKeepsNamesAndAmountsButNotTheNewFlag) {
    Load("WAGES", "Salaries", 500);
    // Set on the source so that a false answer from the copy shows the flag was left behind, not
    // that it was never set.
    payrolls().Item(1)->IsNew(true);
    auto copy = std::make_shared<CData>();
    copy->Payrolls()->Copy(payrolls());
    ASSERT_EQ(copy->Payrolls()->Count(), 1);
    EXPECT_FALSE(copy->Payrolls()->Item(1)->IsNew());
    EXPECT_EQ(copy->Payrolls()->Item(1)->Amount(), Currency::FromDouble(500));
    EXPECT_EQ(copy->Payrolls()->Item(1)->LinkedAccount(), "500");
}

TEST_F(PayrollsTest, GenerateListAnnouncesTheCategoriesOfTheCell) {
    Load("WAGES", "Salaries", 1);
    Load("TAX", "PAYG", 1);
    Load("DEDUCTIONS", "Union", 1);
    std::vector<std::pair<std::string, int>> announced;
    auto connection = data->events.ListPayroll.Connect(
        [&](std::shared_ptr<CPayroll>& payroll, std::int16_t& index) {
            announced.emplace_back(payroll->CategoryName(), index);
        });
    data->GenerateList("W2");
    // The index is the position in the whole list. Salaries holds position 1 but wages are not
    // listed at W2, so the announcements start at 2.
    EXPECT_EQ(announced, (std::vector<std::pair<std::string, int>>{{"PAYG", 2}, {"Union", 3}}));
}
