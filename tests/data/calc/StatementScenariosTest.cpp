// Whole statements of several form types, computed from the amounts their links write into the
// linked cells and from the figures the user enters. The used cells of each form follow the form
// type's layout; every expected figure is worked out by hand.
#include <gtest/gtest.h>

#include <string>

#include "tests/data/calc/FakeStatement.h"
#include "tests/support/UiTest.h"

using namespace calctest;

namespace {

void ExpectValues(const FakeStatement& s,
                  std::initializer_list<std::pair<const char*, const char*>> expected) {
    for (const auto& [cell, text] : expected) EXPECT_EQ(s.values.at(cell), text) << cell;
}

std::set<std::string> Cells(std::initializer_list<std::initializer_list<const char*>> groups) {
    std::set<std::string> cells;
    for (const auto& group : groups) cells.insert(group.begin(), group.end());
    return cells;
}

// A whole-dollar amount as the statement writes it: "-12,345".
std::string Dollars(long amount) {
    std::string digits = std::to_string(amount < 0 ? -amount : amount);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return (amount < 0 ? "-" : "") + digits;
}

const std::initializer_list<const char*> kWorksheet = {
    "G1",  "G2",  "G3",  "G4",  "G5",  "G6",  "G7",  "G8",  "G9",  "G10",
    "G11", "G12", "G13", "G14", "G15", "G16", "G17", "G18", "G19", "G20"};

}  // namespace

class StatementScenariosTest : public testsupport::UiTest {};

// Quarterly BAS with GST, withholding and instalments on income (option 2).
TEST_F(StatementScenariosTest, FormAWithTheWorksheetAndInstalmentsOnIncome) {
    FakeStatement s;
    s.style = enS30_A;
    s.instalmentOption = 2;
    s.UseOnly(Cells({kWorksheet, {"1A", "1B", "W1",  "W2", "W3", "W4", "W5", "4",  "T1", "T2",
                                  "T3", "T4", "T11", "5A", "5B", "7",  "8A", "8B", "9",  "7Z"}}));
    s.Enter({{"G1", "22,000"},
             {"G2", "2,000"},
             {"G10", "3,300"},
             {"G11", "5,500"},
             {"G13", "1,100"},
             {"W1", "50,000"},
             {"W2", "12,000"},
             {"T1", "40,000"}});
    s.Enter({{"T2", "3.5"}, {"7", "100"}});
    ExpectValues(s, {{"G5", "2,000"},
                     {"G6", "20,000"},
                     {"G8", "20,000"},
                     {"G9", "1,818"},
                     {"1A", "1,818"},
                     {"G12", "8,800"},
                     {"G16", "1,100"},
                     {"G17", "7,700"},
                     {"G19", "7,700"},
                     {"G20", "700"},
                     {"1B", "700"},
                     {"W5", "12,000"},
                     {"4", "12,000"},
                     {"T11", "1,400"},
                     {"5A", "1,400"},
                     {"8A", "15,318"},
                     {"8B", "700"},
                     {"9", "14,618"}});
    EXPECT_TRUE(ui().boxes.empty());
}

// Quarterly GST-only BAS whose GST comes from the tax of the linked codes.
TEST_F(StatementScenariosTest, FormDDerivedFromTheLinkedTaxCodes) {
    FakeStatement s;
    s.style = enS30_D;
    s.method = enCMDerived;
    s.UseOnly({"G1", "G2", "G3", "G10", "G11", "1A", "1B", "9", "7Z"});
    s.taxes[{"G1", "G9"}] = 3000.40;
    s.taxes[{"G10", "G20"}] = 100.25;
    s.taxes[{"G11", "G20"}] = 199.80;
    s.Enter({{"G1", "33,000"}});
    ExpectValues(s, {{"1A", "3,000"}, {"9", "3,000"}});

    s.trace.clear();
    s.Enter({{"G10", "1,100"}});
    const std::vector<std::string> expected = {"LogError",   "Updated 9",  "Updated 9",
                                               "Updated 8B", "Updated 2B", "Updated 1B",
                                               "Updated 1B", "Updated G10"};
    EXPECT_EQ(s.trace, expected);
    s.Enter({{"G11", "2,200"}});
    ExpectValues(s, {{"1B", "300"}, {"9", "2,700"}, {"G12", "0"}, {"G6", "0"}});
}

// Monthly withholding alone: W5, 4, 8A and 8B are not on the form, so 9 adds W2 to W4.
TEST_F(StatementScenariosTest, FormIWithholdingOnly) {
    FakeStatement s;
    s.style = enS30_I;
    s.UseOnly({"W1", "W2", "W3", "W4", "9", "7Z"});
    s.Enter({{"W1", "80,000"}, {"W2", "20,000"}});
    s.trace.clear();
    s.Enter({{"W4", "1,000"}});
    const std::vector<std::string> expected = {"LogError", "Updated 9", "Updated 9", "Updated W5",
                                               "Updated W4"};
    EXPECT_EQ(s.trace, expected);
    ExpectValues(s, {{"9", "21,000"}, {"W5", "0"}, {"4", "0"}});
}

// Quarterly BAS with every section: instalment amount (option 1), FBT instalment, wine and
// luxury car tax.
TEST_F(StatementScenariosTest, FormCWithTheFBTSectionAndTheInstalmentAmount) {
    FakeStatement s;
    s.style = enS30_C;
    s.UseOnly(Cells({kWorksheet, {"1A", "1B", "W1", "W2", "W3", "W4", "W5", "4",  "T4", "T7",
                                  "T8", "T9", "5A", "5B", "F1", "F2", "F3", "F4", "6A", "6B",
                                  "1C", "1D", "1E", "1F", "7",  "8A", "8B", "9",  "7Z"}}));
    s.Enter({{"G1", "11,000"},
             {"T7", "2,500"},
             {"F1", "3,000"},
             {"1C", "500"},
             {"1D", "200"},
             {"1E", "100"}});
    ExpectValues(s, {{"1A", "1,000"},
                     {"5A", "2,500"},
                     {"6A", "3,000"},
                     {"8A", "7,100"},
                     {"8B", "200"},
                     {"9", "6,900"}});

    s.Enter({{"F4", "21"}, {"F3", "2,000"}});
    ExpectValues(s, {{"6A", "2,000"}, {"8A", "6,100"}, {"9", "5,900"}});
}

// The annual GST return with GST paid by instalments: 1A comes from the worksheet, 1B too.
TEST_F(StatementScenariosTest, FormPTheAnnualGSTReturn) {
    FakeStatement s;
    s.style = enS30_P;
    s.gstOption = 3;
    s.annual = true;
    s.UseOnly(Cells({kWorksheet, {"1A", "1B", "1H", "2A", "2B", "9", "7Z"}}));
    s.Enter({{"G1", "110,000"}});
    ExpectValues(s, {{"1A", "10,000"}, {"2A", "10,000"}, {"1H", "0"}, {"9", "10,000"}});
    s.Enter({{"G11", "22,000"}});
    ExpectValues(s, {{"G20", "2,000"}, {"1B", "2,000"}, {"2B", "2,000"}, {"9", "8,000"}});
}

// The annual GST return of a business with wine equalisation tax and luxury car tax: 2A adds
// 1A, 1C and 1E, 2B adds 1B, 1D, 1F and the stored 1H amounts, and form P, which carries no 8A
// or 8B, pays 2A less 2B at 9. Each amount entered changes its total and 9 by itself.
TEST_F(StatementScenariosTest, FormPWithWineEqualisationAndLuxuryCarTax) {
    FakeStatement s;
    s.style = enS30_P;
    s.gstOption = 3;
    s.annual = true;
    s.UseOnly(
        Cells({kWorksheet, {"1A", "1B", "1C", "1D", "1E", "1F", "1H", "2A", "2B", "9", "7Z"}}));
    const long g1 = 330'000, g11 = 88'000;
    const long oneA = g1 / 11, oneB = g11 / 11;
    const long oneC = 21'460, oneD = 1'740, oneE = 6'215, oneF = 935;
    const long oneH = 0;  // no stored amount in the year
    s.Enter({{"G1", Dollars(g1)}, {"G11", Dollars(g11)}});
    ExpectValues(s, {{"1A", Dollars(oneA).c_str()}, {"1B", Dollars(oneB).c_str()}});

    // Each amount as the user enters it, with what 2A, 2B and 9 then come to.
    struct Step {
        const char* cell;
        long amount;
        long twoA, twoB;
    } steps[] = {
        {"1E", oneE, oneA + oneE, oneB + oneH},
        {"1F", oneF, oneA + oneE, oneB + oneF + oneH},
        {"1C", oneC, oneA + oneC + oneE, oneB + oneF + oneH},
        {"1D", oneD, oneA + oneC + oneE, oneB + oneD + oneF + oneH},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.cell);
        s.Enter({{step.cell, Dollars(step.amount)}});
        EXPECT_EQ(s.values.at("2A"), Dollars(step.twoA));
        EXPECT_EQ(s.values.at("2B"), Dollars(step.twoB));
        EXPECT_EQ(s.values.at("9"), Dollars(step.twoA - step.twoB));
    }
    // 2A = 30,000 + 21,460 + 6,215 and 2B = 8,000 + 1,740 + 935: 57,675 less 10,675.
    EXPECT_EQ(s.values.at("9"), "47,000");
    EXPECT_EQ(s.values.at("1H"), Dollars(oneH));
    EXPECT_TRUE(ui().boxes.empty());
}
