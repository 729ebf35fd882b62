// The printed payment or refund question: which box gets the X for the statement's totals, the
// two arrangements, and form N's total payment amount.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/cells/Captions.h"
#include "tests/views/printout/SectionRecords.h"
#include "views/sections/PaymentAnswer.h"

namespace {

using namespace Canvora93;
using namespace Quorvan93;
using namespace printouttest;
using Access = Panora93::RPrintout80TestAccess;
using ::testing::ElementsAre;

// A cell holding the amount typed as `text`; none for a cell never set.
CValue CellHolding(const char* text) {
    CValue cell;
    // A std::string must not be built from a null pointer. Skipping the call also keeps a cell
    // never set distinct from one set to an empty text; the table below has both.
    if (text) cell.Value(std::string(text));
    return cell;
}

TEST(PaymentAnswerTest, FirstIsMoreAsWholeDollarsIn64Bits) {
    struct Case {
        const char* first;
        const char* second;
        bool more;
    };
    // The largest signed 32-bit number is 2,147,483,647. Cut to 32 bits, 3000000000 would become
    // -1,294,967,296 and count as less than 1, turning round both cases that pair them. 100.4 and
    // 100.3 are both 100 in whole dollars, so neither is more.
    const Case cases[] = {
        {"0", "0", false},          {"100", "100", false},
        {"101", "100", true},       {"-5", "-10", true},  // signs do not matter, only which is less
        {"0", "-3", true},          {"", "", false},
        {nullptr, "-1", true},      // a cell holding no amount counts 0
        {"100.4", "100.3", false},  // whole dollars
        {"3000000000", "1", true},  // beyond 32 bits
        {"1", "3000000000", false}, {"5000000000", "4000000000", true},
    };
    // The message replaces a null `first` because a null text must not be streamed; `second` is
    // never null in the table.
    for (const Case& c : cases)
        EXPECT_EQ(Panora93::FirstIsMore(CellHolding(c.first), CellHolding(c.second)), c.more)
            << (c.first ? c.first : "none") << " against " << c.second;
}

TEST(PrintPaymentOrRefundTest, TheTotalsChooseTheBox) {
    struct Case {
        enumStyle30 style;
        const char* first;
        const char* second;
        const char* crossed;
    };
    // "Yes" needs the first total to be strictly more: 200 against 200 and 0 against 0 both cross
    // "No", while 0 against -300 crosses "Yes". P's 4000000000 carries the 64-bit rule through to
    // the printout.
    const Case cases[] = {
        {enS30_A, "500", "200", "Yes"}, {enS30_A, "200", "200", "No"},
        {enS30_A, "0", "0", "No"},      {enS30_B, "0", "-300", "Yes"},
        {enS30_D, "10", "20", "No"},    {enS30_P, "4000000000", "1", "Yes"},
        {enS30_C, "7", "3", "Yes"},
    };
    for (const Case& c : cases) {
        PrintoutProbe probe;
        // The cells to compare are asked for by form type, so the totals land in the pair that
        // form uses; on D the question names 1A and 1B. The result is dereferenced unchecked, so a
        // style added to the table must have a pair.
        const auto pair = *NetAmountCells(c.style);
        probe.data->Values()->Item(pair.first)->Value(c.first);
        probe.data->Values()->Item(pair.second)->Value(c.second);
        const Records records = probe.Draw(c.style, Access::PrintPaymentOrRefund, 1.0f, 20.5f);
        // ElementsAre also fails when both boxes are crossed or neither is.
        EXPECT_THAT(Crossed(records), ElementsAre(c.crossed))
            << c.style << ": " << c.first << " against " << c.second;
        const auto fields = Fields(records);
        // Stops here on a wrong count, since the next line reads the first field.
        ASSERT_EQ(fields.size(), 1u);
        EXPECT_EQ(fields[0].cell, "9");
    }
}

TEST(PrintPaymentOrRefundTest, TwoColumnsAndOneColumn) {
    PrintoutProbe probe;
    Records d = probe.Draw(enS30_D, Access::PrintPaymentOrRefund, 1.0f, 15.5f);
    // With 1, 15.5 passed, the question stands 0.6 below the top, the instruction 5 to the right
    // and 1.35 below, and the amount 10 to the right and 1.1 below.
    ExpectAt(FindText(d, "Is 1A more than 1B?"), 1, 16.1f);
    ExpectAt(FindText(d, "then write the result of 1B minus 1A at 9. This amount is"), 6, 16.85f);
    EXPECT_EQ(FindText(d, "Your payment or refund amount")->hAlign, AlignRight);
    const DrawnField nine = Fields(d).at(0);
    EXPECT_FLOAT_EQ(nine.left, 11);
    EXPECT_FLOAT_EQ(nine.top, 16.6f);

    // Drawn at 11 to show that the single column moves with the left passed: the amount's box then
    // starts at 11 + 3.25 = 14.25.
    Records y = probe.Draw(enS30_Y, Access::PrintPaymentOrRefund, 11.0f, 16.0f);
    ExpectAt(FindText(y, "Is 8A more than 8B? (indicate with an x)"), 11, 16.5f);
    EXPECT_EQ(FindText(y, "Do not use symbols such as +, -, /, $")->hAlign, AlignCenter);
    // The amount's box spans 3.25 to 6.75 cm of the column.
    EXPECT_FLOAT_EQ(Fields(y).at(0).left + 5.25f, 14.25f);
    // 3.35 below the top of 16, under the question, where D has the amount in its right column.
    EXPECT_FLOAT_EQ(Fields(y).at(0).top, 19.35f);
}

TEST(PrintPaymentOrRefundTest, FormNShowsTheTotalPaymentAmountOnly) {
    PrintoutProbe probe;
    probe.data->Values()->Item("5A")->Value("1500");
    const Records records = probe.Draw(enS30_N, Access::PrintPaymentOrRefund, 1.0f, 16.5f);
    // Form N asks no question, so neither box may be crossed whatever 5A holds.
    EXPECT_TRUE(Crossed(records).empty());
    const auto fields = Fields(records);
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].cell, "5A");
    EXPECT_FLOAT_EQ(fields[0].left, 5.5f);
    // The field must show the formatted value, not the raw "1500" the cell was given.
    EXPECT_EQ(fields[0].value, probe.data->Values()->Item("5A")->FormatedValue());
    EXPECT_EQ(FindText(records, "Total payment amount")->vAlign, AlignMiddle);
    // With 1, 16.5 passed, the hint stands 13.25 to the right and 0.8 below, whereas Y centres the
    // same words in its column.
    ExpectAt(FindText(records, "Do not use symbols such as +, -, /, $"), 14.25f, 17.3f);
}

}  // namespace
