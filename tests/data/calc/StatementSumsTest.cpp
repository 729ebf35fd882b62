// Each sum of the statement as the form adds it, asked of the four places that add it up: the
// formula that stores the total, the recalculation a change of a term starts, the show-zero flags
// and the audit amounts. The sums are written here from the form, so that a term one place
// leaves out fails here.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/cells/AuditAmounts.h"
#include "data/cells/ShowZeroTotals.h"
#include "tests/data/calc/FakeStatement.h"
#include "tests/support/UiTest.h"

using namespace calctest;

namespace {

struct Term {
    const char* cell;
    int sign;
};

struct FormSum {
    const char* total;
    std::vector<Term> terms;  // in the form's order
};

const FormSum kFormSums[] = {
    {"G5", {{"G2", 1}, {"G3", 1}, {"G4", 1}}},
    {"G6", {{"G1", 1}, {"G5", -1}}},
    {"G8", {{"G6", 1}, {"G7", 1}}},
    {"G12", {{"G10", 1}, {"G11", 1}}},
    {"G16", {{"G13", 1}, {"G14", 1}, {"G15", 1}}},
    {"G17", {{"G12", 1}, {"G16", -1}}},
    {"G19", {{"G17", 1}, {"G18", 1}}},
    {"W5", {{"W2", 1}, {"W3", 1}, {"W4", 1}}},
    {"4", {{"W2", 1}, {"W3", 1}, {"W4", 1}}},
    {"2A", {{"1A", 1}, {"1C", 1}, {"1E", 1}}},
    {"2B", {{"1B", 1}, {"1D", 1}, {"1F", 1}, {"1H", 1}}},
};

// The amounts the terms hold before one of them is entered, and the amount entered.
const long kTermAmounts[] = {40'000, 3'000, 200, 10};
constexpr long kEntered = 600'000;

// A whole-dollar amount as the statement writes it: "-12,345".
std::string Dollars(long amount) {
    std::string digits = std::to_string(amount < 0 ? -amount : amount);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(at, ",");
    return (amount < 0 ? "-" : "") + digits;
}

const FormSum* FormSumOf(const std::string& total) {
    for (const auto& sum : kFormSums)
        if (sum.total == total) return &sum;
    return nullptr;
}

// The cells whose audit amounts are their own links' and the worksheet's cells that pass a
// cell's on; every other cell outside a sum has none (G7, G18, 1F, 1H).
const std::set<std::string> kOwnLinks = {"G1",  "G2", "G3", "G4", "G10", "G11", "G13", "G14",
                                         "G15", "W2", "W3", "W4", "1C",  "1D",  "1E"};

// The tax-exclusive audit amount of a cell, worked out from the links the test gave.
double AuditExAmount(const FakeStatement& s, const std::string& cell) {
    if (kOwnLinks.count(cell)) return s.LinkTotal(LinkAmount::Ex, cell);
    if (cell == "G9" || cell == "1A") return AuditExAmount(s, "G8");
    if (cell == "G20" || cell == "1B") return AuditExAmount(s, "G19");
    const FormSum* sum = FormSumOf(cell);
    if (!sum) return 0;
    double total = 0;
    for (const auto& term : sum->terms) total += term.sign * AuditExAmount(s, term.cell);
    return total;
}

}  // namespace

class StatementSumsTest : public testsupport::UiTest {};

// A term entered recomputes its total, which adds it with the others as they stand.
TEST_F(StatementSumsTest, ATermEnteredRecomputesItsTotalFromAllItsTerms) {
    for (const auto& sum : kFormSums) {
        for (size_t entered = 0; entered < sum.terms.size(); ++entered) {
            SCOPED_TRACE(std::string(sum.total) + " after " + sum.terms[entered].cell);
            FakeStatement s;
            long expected = 0;
            for (size_t i = 0; i < sum.terms.size(); ++i) {
                const long amount = i == entered ? kEntered : kTermAmounts[i];
                s.values.at(sum.terms[i].cell) = Dollars(kTermAmounts[i]);
                expected += sum.terms[i].sign * amount;
            }
            s.Enter({{sum.terms[entered].cell, Dollars(kEntered)}});
            EXPECT_EQ(s.values.at(sum.total), Dollars(expected));
        }
    }
    EXPECT_TRUE(ui().boxes.empty());
}

// A zero shown at a term shows at its total once its terms all say so. 4 follows W5, whose terms
// are its own.
TEST(StatementSums, ATermsShowZeroFlagLeadsToItsTotalWithAllItsTerms) {
    for (const auto& sum : kFormSums) {
        if (sum.total == std::string("4")) continue;
        std::vector<std::string> terms;
        for (const auto& term : sum.terms) terms.push_back(term.cell);
        for (const auto& term : sum.terms) {
            SCOPED_TRACE(std::string(sum.total) + " of " + term.cell);
            const ShowZeroTotal* total = ShowZeroTotalOf(term.cell, enS30_A);
            ASSERT_TRUE(total);
            EXPECT_EQ(total->target, sum.total);
            EXPECT_EQ(total->inputs, terms);
        }
    }
    const ShowZeroTotal* four = ShowZeroTotalOf("W5", enS30_A);
    ASSERT_TRUE(four);
    EXPECT_EQ(four->target, "4");
}

// The audit amounts of a sum add up those of its terms, down to the links; W5 has none of its
// own.
TEST_F(StatementSumsTest, TheAuditAmountsOfASumAddUpThoseOfItsTerms) {
    FakeStatement s;
    double amount = 1;
    for (const char* cell : {"G1", "G2", "G3", "G4", "G7", "G10", "G11", "G13", "G14", "G15", "G18",
                             "W2", "W3", "W4", "1C", "1D", "1E", "1F", "1H"}) {
        s.linkTotals[{LinkAmount::Ex, cell}] = amount;
        amount *= 2;
    }
    for (const auto& sum : kFormSums) {
        const double expected = sum.total == std::string("W5") ? 0 : AuditExAmount(s, sum.total);
        EXPECT_EQ(AuditAmounts::ExAmount(s, sum.total), expected) << sum.total;
    }
    // 2A: G1 less G2 to G4 (1 - 14) at 1A, with 1C and 1E.
    EXPECT_EQ(AuditAmounts::ExAmount(s, "2A"), 1 - (2 + 4 + 8) + 16384 + 65536);
}
