// The voucher's manual-adjustment lines: a label draws one only where the figure the statement
// shows lies away from the whole dollars of what its links work out to; the cents its records
// carry beyond that figure go to the rounding line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "tests/views/reports/ReportTestSupport.h"
#include "views/reports/RRecordTransation80.h"

namespace {

using namespace reporttest;

const std::string kRounding = "Rounding, various Adjustments and data entry error";
const std::string kEllipsis = "\xE2\x80\xA6";

// One line of the allocation table: its account, its name and its amount.
struct Row {
    std::string account, name, amount;
    bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << "{" << row.account << " | " << row.name << " | " << row.amount << "}";
}

// The table's lines below its heading, the totals row included, read by where their texts
// stand; a name cut to its box is written out again from the one it was cut from.
std::vector<Row> AllocationRows(const Page& page, const std::vector<std::string>& names) {
    std::vector<Row> rows;
    std::optional<float> heading;
    float top = 0;  // of the row being read
    for (const auto* text : TextsOf(page)) {
        if (text->text == "Allocation Account") heading = top = text->asked.Top;
        if (!heading || text->asked.Top <= *heading) continue;
        if (text->asked.Top > top) rows.push_back({}), top = text->asked.Top;
        const float left = text->asked.Left;
        if (left == 2.25f) rows.back().account = text->text;
        if (left == 14.75f) rows.back().amount = text->text;
        if (left != 4.25f && left != 11.75f) continue;
        rows.back().name = text->text;
        if (!text->text.ends_with(kEllipsis)) continue;
        const std::string cut = text->text.substr(0, text->text.size() - kEllipsis.size());
        for (const auto& name : names)
            if (name.starts_with(cut)) rows.back().name = name;
    }
    return rows;
}

// A label the user may set apart by hand: the record that carries its amount in the data file
// (the amount left to fill in), where that record is linked and the account its amount is
// posted to.
struct Label {
    std::string cell, lineText;
    bool credit = false;
    std::string record;  // with {} where the amount goes
    std::string linkCell, code, section, account;
    // Where the user's own figure is typed: the label itself, or W3 for 4, the total of W2 to W4.
    std::string typedAt;
};

const Label kLabels[] = {
    {"1A", "Adj - 1A - GST payable", false,
     "D0\tGST\tGoods and services tax\tGOODS & SERVICES TAX\t2-1310\t2-1330\t10\t20000\t0\t{}\t0",
     "G1", "GST10", "D0", "2-1310", "1A"},
    {"1B", "Adj - 1B - GST paid", true,
     "D0\tGSP\tGST purchases\tGOODS & SERVICES TAX\t2-1310\t2-1330\t10\t0\t20000\t0\t{}", "G11",
     "GSP10", "D0", "2-1330", "1B"},
    {"1C", "Adj - 1C - Wine equalisation tax payable", false,
     "D0\tWET\tWine equalisation tax\tSALES TAX\t2-1320\t2-1340\t29\t5000\t0\t{}\t0", "1C", "WET29",
     "D0", "2-1320", "1C"},
    {"1D", "Adj - 1D - Wine equalisation tax refund", true,
     "D0\tWTR\tWET refundable\tGOODS & SERVICES TAX\t2-1320\t2-1340\t29\t0\t5000\t0\t{}", "1D",
     "WTR29", "D0", "2-1340", "1D"},
    {"1E", "Adj - 1E - Luxury car tax payable", false,
     "D0\tLCT\tLuxury car tax\tLUXURY CAR TAX\t2-1350\t2-1350\t33\t5000\t0\t{}\t0", "1E", "LCT33",
     "D0", "2-1350", "1E"},
    {"4", "Adj - 4 - PAYG Withholding", false, "D2\tPAYG withholding\tTAX\t2-1420\t{}", "W2",
     "PAYG withholding", "D2", "2-1420", "W3"},
};

// $50,000 on the other side of the net amount, which turns it round: at 1A against a credit
// label, at 1B against a payable one. Its account carries it to the dollar.
const Label kPayableCounter{
    "1A",  "",
    false, "D0\tSAL\tTaxable sales\tGOODS & SERVICES TAX\t2-1310\t2-1330\t10\t550000\t0\t50000\t0",
    "G1",  "SAL10",
    "D0",  "2-1310",
    ""};
const Label kCreditCounter{
    "1B",
    "",
    true,
    "D0\tPUR\tTaxable purchases\tGOODS & SERVICES TAX\t2-1310\t2-1330\t10\t0\t550000\t0\t50000",
    "G11",
    "PUR10",
    "D0",
    "2-1330",
    ""};
constexpr std::int64_t kCounterCents = std::int64_t{50000} * 100;

// The accounts, in the order the data file lists them.
const std::vector<std::pair<std::string, std::string>> kAccounts{
    {"2-1310", "GST collected"}, {"2-1320", "WET payable"},
    {"2-1330", "GST paid"},      {"2-1340", "WET refundable"},
    {"2-1350", "LCT payable"},   {"2-1420", "PAYG withholding payable"}};

// What the user did: a record of the label carries $1,234 and some cents, a payment or a
// refund, and a figure typed that many dollars above the one the statement shows (or none).
struct Case {
    const Label& label;
    int cents = 0;
    bool refund = false;
    std::int64_t typed = 0;

    static constexpr std::int64_t kDollars = 1234;
    std::int64_t RecordCents() const { return kDollars * 100 + cents; }
    std::string RecordAmount() const {
        return std::to_string(kDollars) + "." + (cents < 10 ? "0" : "") + std::to_string(cents);
    }
    // A payable label alone is paid, a credit alone comes back: the counter turns it round.
    const Label* Counter() const {
        if (refund == label.credit) return nullptr;
        return label.credit ? &kPayableCounter : &kCreditCounter;
    }
    // The sign a label's amounts take on the voucher: the credits negated on a payment, the
    // payables on a refund.
    int Sign(bool credit) const { return (refund ? -1 : 1) * (credit ? -1 : 1); }
};

// The allocation table the voucher should draw, worked out from the figures: the accounts
// carry what the records carry, the label's manual adjustment is the figure shown less the
// whole dollars of what its record works out to (a line only where the form carries the
// label), and the rounding line takes what remains.
std::vector<Row> ExpectedAllocation(const Case& c, bool formCarriesLabel = true) {
    // The statement shows the record's amount cut to whole dollars, unless the user typed.
    const std::int64_t shown = Case::kDollars + c.typed;
    const Label* counter = c.Counter();
    std::int64_t net = (c.label.credit ? -shown : shown) * 100;
    if (counter) net += counter->credit ? -kCounterCents : kCounterCents;
    EXPECT_EQ(net < 0, c.refund);

    std::vector<Row> rows;
    std::int64_t allocated = 0;
    for (const auto& [number, name] : kAccounts) {
        std::int64_t carried = 0;
        if (number == c.label.account) carried += c.Sign(c.label.credit) * c.RecordCents();
        if (counter && number == counter->account)
            carried += c.Sign(counter->credit) * kCounterCents;
        if (carried == 0) continue;
        rows.push_back({number, name, Dollars(carried)});
        allocated += carried;
    }
    const std::int64_t adjustment =
        formCarriesLabel ? c.Sign(c.label.credit) * (shown - c.RecordCents() / 100) * 100 : 0;
    if (adjustment != 0) rows.push_back({"", c.label.lineText, Dollars(adjustment)});
    allocated += adjustment;
    const std::int64_t rounding = std::llabs(net) - allocated;
    if (rounding != 0) rows.push_back({"", kRounding, Dollars(rounding)});
    rows.push_back({"", "Total Allocated", Dollars(std::llabs(net))});
    return rows;
}

class VoucherAdjustmentsTest : public ReportTest {
protected:
    // A quarterly BAS with FBT reported (form C, which carries 1C to 1F), its GST derived from
    // the accounts, so that 1A and 1B are the tax of their codes; what the user did.
    std::shared_ptr<Quorvan93::CData> Statement(
        const Case& c, const std::vector<std::string>& headers = {
                           "H2\tQUARTERLY\tCASH\tDERIVED FROM ACCOUNTS\tFalse\t0\t0\t1\t0\tFalse",
                           "H4\tNEVER\tCASH\t0\t0\t0", "H7\tQUARTERLY\t0"}) {
        auto lines = WithHeaders(QuarterlyBasLines(), headers);
        std::string record = c.label.record;
        lines.push_back(record.replace(record.find("{}"), 2, c.RecordAmount()));
        const Label* counter = c.Counter();
        if (counter) lines.push_back(counter->record);
        for (const auto& [number, name] : kAccounts)
            lines.push_back("D3\t" + number + "\t" + name + "\t0");
        auto data = Read(lines);
        for (const Label* linked : {&c.label, counter})
            if (linked)
                data->Links()
                    ->Item(linked->linkCell)
                    ->Add(linked->linkCell, linked->code, linked->section);
        if (c.typed) {
            // Typed over the record's own amount, or at a cell that holds none.
            const bool overTheRecord =
                c.label.typedAt == c.label.cell || c.label.typedAt == c.label.linkCell;
            data->Values()
                ->Item(c.label.typedAt)
                ->Value(std::to_string(overTheRecord ? Case::kDollars + c.typed : c.typed));
        }
        return data;
    }
};

TEST_F(VoucherAdjustmentsTest, OnlyAFigureTheUserSetApartDrawsALineAndTheCentsGoToRounding) {
    std::vector<std::string> names{kRounding, "Total Allocated"};
    for (const auto& label : kLabels) names.push_back(label.lineText);
    for (const auto& label : kLabels)
        for (const int cents : {0, 25, 50, 75, 99})
            for (const bool refund : {false, true})
                for (const std::int64_t typed : {0, 100}) {
                    const Case c{label, cents, refund, typed};
                    SCOPED_TRACE(label.cell + " ." + std::to_string(cents) +
                                 (refund ? " refund" : " payment") + (typed ? " typed +100" : ""));
                    const auto data = Statement(c);
                    EXPECT_TRUE(data->IsUsedCell(label.cell));
                    PrintableHeightCm(28.7);
                    Panora93::RRecordTransation80 voucher;
                    ASSERT_TRUE(voucher.Printout(*data, data->Style(), false, false));
                    EXPECT_EQ(AllocationRows(PrintedPages().front(), names), ExpectedAllocation(c));
                }
}

// A label whose value the voucher draws where no link carries it enters on its side of the net
// amount: a payment negates the credits (1F, the luxury car tax refundable, among them), a
// refund the amounts owed. The counter turns the net amount round where the label alone would
// not.
TEST_F(VoucherAdjustmentsTest, AnUnlinkedValueEntersOnTheSideOfItsLabel) {
    struct ValueLabel {
        std::string cell, lineText;
        bool credit = false;
    };
    const ValueLabel labels[] = {
        {"1F", "Adj - 1F - Luxury car tax refundable", true},
        {"6B", "Adj - 6B - FBT Instalment Credit", true},
        {"6A", "Adj - 6A - FBT Instalment", false},
        {"7", "Adj - 7", false},
    };
    constexpr std::int64_t kTyped = 300;
    for (const auto& label : labels)
        for (const bool refund : {false, true}) {
            SCOPED_TRACE(label.cell + (refund ? " refund" : " payment"));
            auto lines = WithHeaders(QuarterlyBasLines(),
                                     {"H2\tQUARTERLY\tCASH\tDERIVED FROM ACCOUNTS\tFalse\t0\t0\t1"
                                      "\t0\tFalse",
                                      "H4\tNEVER\tCASH\t0\t0\t0", "H7\tQUARTERLY\t0"});
            const Label* counter = nullptr;
            if (refund != label.credit) counter = label.credit ? &kPayableCounter : &kCreditCounter;
            if (counter) lines.push_back(counter->record);
            for (const auto& [number, name] : kAccounts)
                lines.push_back("D3\t" + number + "\t" + name + "\t0");
            const auto data = Read(lines);
            ASSERT_TRUE(data->IsUsedCell(label.cell));
            if (counter)
                data->Links()
                    ->Item(counter->linkCell)
                    ->Add(counter->linkCell, counter->code, counter->section);
            data->Values()->Item(label.cell)->Value(std::to_string(kTyped));
            PrintableHeightCm(28.7);
            Panora93::RRecordTransation80 voucher;
            ASSERT_TRUE(voucher.Printout(*data, data->Style(), false, false));
            const auto rows = AllocationRows(PrintedPages().front(), {label.lineText});
            const int sign = (refund ? -1 : 1) * (label.credit ? -1 : 1);
            EXPECT_THAT(rows,
                        testing::Contains(Row{"", label.lineText, Dollars(sign * kTyped * 100)}));
        }
}

// Form I, the monthly withholding form, has W2 to W4 but no 4: no line is drawn under a label
// the form does not carry, so a W2 the user typed over its payroll amount, below or above it,
// is left to the rounding line, while the account the payroll posts to keeps its line.
TEST_F(VoucherAdjustmentsTest, OnAFormWithout4AW2TypedOverItsRecordsGoesToRounding) {
    const Label withheldAtW2{
        "4",  "Adj - 4 - PAYG Withholding", false, "D2\tPAYG withholding\tTAX\t2-1420\t{}",
        "W2", "PAYG withholding",           "D2",  "2-1420",
        "W2"};
    const std::vector<std::string> names{kRounding, "Total Allocated", withheldAtW2.lineText};
    for (const int cents : {0, 50, 99})
        for (const std::int64_t typed : {0, 100, -1000}) {
            const Case c{withheldAtW2, cents, false, typed};
            SCOPED_TRACE("." + std::to_string(cents) + " typed " + std::to_string(typed));
            const auto data = Statement(c, WithholdingOnlyHeaders());
            ASSERT_EQ(data->Style(), Quorvan93::enS30_I);
            EXPECT_FALSE(data->IsUsedCell("4"));
            PrintableHeightCm(28.7);
            Panora93::RRecordTransation80 voucher;
            ASSERT_TRUE(voucher.Printout(*data, data->Style(), false, false));
            EXPECT_EQ(AllocationRows(PrintedPages().front(), names), ExpectedAllocation(c, false));
        }
}

}  // namespace
