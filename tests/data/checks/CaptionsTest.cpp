/*
 * Fixes the wording shown for each cell and the reasons offered for a variation. CellCaption
 * chooses by cell name, form type and worksheet flag, and for cell 9 it also asks a lookup
 * function for amounts to decide which cell is named first. Most tests pass a lookup that throws,
 * which proves that their captions need no amounts. ReasonCodes gives its list by cell and
 * instalment option. The last tests go through CData, which supplies form type, option and cell
 * amounts from the statement itself and can put a caption on one line.
 */
#include "data/cells/Captions.h"

#include <gtest/gtest.h>

#include "data/cells/AmountText.h"
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "data/model/CHeaderInstalments.h"
#include "data/model/Internal.h"
#include "platform/Error.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;

namespace {

// Stands in wherever a caption should not depend on amounts: a caption that does ask for one ends
// in an error and fails its test.
const CellValueLookup kNoValues = [](const std::string&) -> platform::Currency {
    throw platform::Error(platform::kErrTypeMismatch);
};

std::string Caption(const std::string& cell, enumStyle30 style = enS30_A, bool worksheet = false) {
    return CellCaption(cell, style, worksheet, kNoValues);
}

// Includes enS30_NoStyle, so the captions common to all forms are also tested for a statement
// without a form type.
const enumStyle30 kAllForms[] = {enS30_A, enS30_B, enS30_C, enS30_D, enS30_F, enS30_G,
                                 enS30_I, enS30_J, enS30_N, enS30_P, enS30_Q, enS30_U,
                                 enS30_V, enS30_W, enS30_X, enS30_Y, enS30_Z, enS30_NoStyle};

}  // namespace

TEST(CaptionsTest, CaptionsOfEveryFormType) {
    // T2, T11, 1A, 8A, 8B and 9 are left out because their captions change with the form type;
    // tests below cover them. The line breaks are part of the text and must match. An unknown or
    // empty cell name gives an empty caption and no error.
    const std::pair<const char*, const char*> captions[] = {
        {"G1", "Total sales"},
        {"G2", "Export sales"},
        {"G3", "Other GST-free sales"},
        {"G4", "Input taxed sales"},
        {"G5", "G2 + G3 + G4"},
        {"G6", "Total sales subject to GST\r\n(G1 minus G5)"},
        {"G7", "Adjustments (if applicable)"},
        {"G8", "Total sales subject to GST after adjustments\r\n(G6 + G7)"},
        {"G9", "GST on sales (G8 divided by eleven)"},
        {"G10", "Capital purchases"},
        {"G11", "Non-capital purchases"},
        {"G12", "G10 + G11"},
        {"G13", "Purchases for making input taxed sales"},
        {"G14", "Purchases without GST in the price"},
        {"G15", "Estimated purchases for private use\r\nor not income tax deductible"},
        {"G16", "G13 + G14 + G15"},
        {"G17", "Total purchases subject to GST\r\n(G12 minus G16)"},
        {"G18", "Adjustments (if applicable)"},
        {"G19", "Total purchases subject to GST after\r\nadjustments (G17 + G18)"},
        {"G20", "GST on purchases (G19 divided by eleven)"},
        {"G21", "ATO instalment amount"},
        {"G22", "Estimated net\r\nGST for the year"},
        {"G23", "Varied amount for the\r\nquarter"},
        {"G24", "Reason code for variation"},
        {"W1", "Total salary, wages and\r\nother payments"},
        {"W2", "Amounts withheld from\r\npayments shown at W1"},
        {"W3", "Other amounts withheld\r\n(excluding any amount \r\nshown at W2 or W4)"},
        {"W4", "Amounts withheld where\r\nno ABN is quoted"},
        {"W5", "Total amounts withheld\r\n(W2 + W3 + W4)"},
        {"T1", "PAYG instalment income"},
        {"T3", "New varied rate"},
        {"T4", "Reason code for variation"},
        {"T5", "ATO instalment amount"},
        {"T6", "Varied instalment amount"},
        {"T7", "ATO instalment amount"},
        {"T8", "Estimated tax for the year"},
        {"T9", "Varied amount for the\r\nquarter"},
        {"F1", "ATO instalment amount"},
        {"F2", "Estimated FBT\r\nfor the year"},
        {"F3", "Varied amount for\r\nthe quarter"},
        {"F4", "Reason code for variation"},
        {"1B", "GST on purchases"},
        {"1C", "Wine equalisation tax"},
        {"1D", "Wine equalisation tax\r\nrefundable"},
        {"1E", "Luxury car tax"},
        {"1F", "Luxury car tax refundable"},
        {"1H",
         "GST instalments\r\n(amounts reported at 1A\r\nin your BAS for the period\r\nshown on "
         "front)"},
        {"2A", "Add 1A + 1C + 1E"},
        {"2B", "Add 1B + 1D + 1F + 1G"},
        {"4", "PAYG tax withheld"},
        {"5A", "PAYG income tax\r\ninstalment"},
        {"5B", "Credit from PAYG income\r\ntax instalment variation"},
        {"6A", "FBT instalment"},
        {"6B", "Credit from FBT\r\ninstalment variation"},
        {"7", "Deferred company/fund\r\ninstalment"},
        {"7A", "GST Deferred on\r\nimported goods"},
        {"7C", "Fuel tax credit over claim\r\n(Do not claim in litres)"},
        {"7D", "Fuel tax credit\r\n(Do not claim in litres)"},
        {"7Z", ""},
        {"DIN", ""},
        {"", ""},
        {"g1", ""},  // names are compared exactly
    };
    // Runs the whole table once for each form type, so a caption that starts to differ on a single
    // form shows up here with that form's number.
    for (enumStyle30 style : kAllForms)
        for (const auto& [cell, caption] : captions)
            EXPECT_EQ(Caption(cell, style), caption) << cell << " on " << style;
}

TEST(CaptionsTest, CaptionsThatDependOnTheWorksheet) {
    EXPECT_EQ(Caption("G1", enS30_A, true), "Total sales (including any GST)");
    EXPECT_EQ(Caption("G10", enS30_A, true), "Capital purchases (including any GST)");
    EXPECT_EQ(Caption("G11", enS30_A, true), "Non-capital purchases (including any GST)");
    // G2 is the counterexample: the worksheet flag adds the words about GST to G1, G10 and G11 but
    // leaves this caption as it is.
    EXPECT_EQ(Caption("G2", enS30_A, true), "Export sales");
}

TEST(CaptionsTest, CaptionsThatDependOnTheFormType) {
    EXPECT_EQ(Caption("T2", enS30_N), "ATO instalment rate");
    EXPECT_EQ(Caption("T2", enS30_B), "Commissioner's rate");
    // Form B multiplies T1 by T3, the same two cells that the zero flag table gives as the inputs
    // of T11 on that form.
    EXPECT_EQ(Caption("T11", enS30_B), "T3 x T1");
    EXPECT_EQ(Caption("T11", enS30_N), "Multiply T1 x T2");
    EXPECT_EQ(Caption("T11", enS30_J), "T1 x T2 (or x T3)");
    EXPECT_EQ(Caption("1A", enS30_P), "GST on sales");
    EXPECT_EQ(Caption("1A", enS30_Z), "GST on sales");
    EXPECT_EQ(Caption("1A", enS30_Q), "GST on sales\r\nor GST instalment");
}

TEST(CaptionsTest, SummaryCaptionsByFormType) {
    struct Row {
        enumStyle30 style;
        const char* total8A;
        const char* total8B;
    };
    // An empty text means the form has no caption for that total. Forms B and F have one for 8A
    // but none for 8B, and D, I, N, Q and enS30_NoStyle have neither. Where the line breaks fall
    // differs between forms with similar sums, so compare C with G before reusing a text.
    const Row rows[] = {
        {enS30_A, "1A + 4 + 5A + 7", "1B + 5B"},
        {enS30_B, "5A + 7", ""},
        {enS30_C, "1A + 1C + 1E + 4 + 5A\r\n+ 6A + 7", "1B + 1D + 1F + 5B + 6B"},
        {enS30_D, "", ""},
        {enS30_F, "1A + 4", ""},
        {enS30_G, "1A + 1C + 1E + 4\r\n+ 5A + 6A + 7 + 7A", "1B + 1D + 1F\r\n+ 5B + 6B"},
        {enS30_I, "", ""},
        {enS30_J, "4 + 5A + 6A + 7", "5B + 6B"},
        {enS30_N, "", ""},
        {enS30_P, "1A + 1C + 1E", "1B + 1D + 1F + 1H"},
        {enS30_Q, "", ""},
        {enS30_U, "1A + 4 + 5A + 7C", "1B + 5B + 7D"},
        {enS30_V, "1A + 1C + 1E + 4\r\n+ 5A + 6A + 7A + 7C", "1B + 1D + 1F\r\n+ 5B + 6B + 7D"},
        {enS30_W, "1A + 7C", "1B + 7D"},
        {enS30_X, "1A + 4 + 7C", "1B + 7D"},
        {enS30_Y, "1A + 1C + 1E + 4 + 5A\r\n+ 6A + 7C", "1B + 1D + 1F + 5B\r\n+ 6B + 7D"},
        {enS30_Z, "1A + 1C + 1E + 7C", "1B + 1D + 1F + 7D"},
        {enS30_NoStyle, "", ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Caption("8A", row.style), row.total8A) << row.style;
        EXPECT_EQ(Caption("8B", row.style), row.total8B) << row.style;
    }
}

TEST(CaptionsTest, TheNetAmountNamesTheLargerCellFirst) {
    std::map<std::string, std::string> values;
    auto caption = [&](enumStyle30 style) {
        return CellCaption("9", style, false, [&](const std::string& cell) {
            // A cell missing from the map counts as zero. The count test also keeps operator[]
            // from inserting an empty text, and the result of AmountOfText is dereferenced at
            // once, so the map may hold only texts that are amounts.
            return values.count(cell) ? *AmountOfText(values[cell], kLargestCellFigure)
                                      : platform::Currency();
        });
    };
    values = {{"8A", "100"}, {"8B", "250"}};
    EXPECT_EQ(caption(enS30_A), "8B minus 8A");
    // On equal amounts 8A stays in front: 8B is named first only when it is strictly larger.
    values = {{"8A", "250"}, {"8B", "250"}};
    EXPECT_EQ(caption(enS30_A), "8A minus 8B");
    // The comparison is by amount and not by text. As text, "1,500" sorts before "250" and 8B
    // would wrongly come first; as amounts, 1500 is larger than 250.
    values = {{"8A", "1,500"}, {"8B", "250"}};
    EXPECT_EQ(caption(enS30_Y), "8A minus 8B");

    // The pair depends on the form. B and F have no caption for 8B, so 8A is set against 5B or 1B;
    // D has neither summary cell and compares 1A with 1B; P uses 2A and 2B although it has
    // captions for both summary cells.
    const std::tuple<enumStyle30, const char*, const char*> pairs[] = {
        {enS30_B, "8A", "5B"}, {enS30_D, "1A", "1B"}, {enS30_F, "8A", "1B"}, {enS30_P, "2A", "2B"},
        {enS30_C, "8A", "8B"}, {enS30_G, "8A", "8B"}, {enS30_J, "8A", "8B"}, {enS30_U, "8A", "8B"},
        {enS30_V, "8A", "8B"}, {enS30_W, "8A", "8B"}, {enS30_X, "8A", "8B"}, {enS30_Z, "8A", "8B"},
    };
    for (const auto& [style, first, second] : pairs) {
        // Only the second cell gets an amount, so 5 stands against zero and the order turns round.
        // This shows that the form reads exactly that cell, since a wrong one would leave the
        // first in front.
        values = {{second, "5"}};
        EXPECT_EQ(caption(style), std::string(second) + " minus " + first) << style;
    }
    // These forms have no caption for the net amount, whatever the cells hold.
    for (enumStyle30 style : {enS30_N, enS30_Q, enS30_NoStyle}) EXPECT_EQ(caption(style), "");
    // Form I does not look at any value.
    EXPECT_EQ(Caption("9", enS30_I), "Total payment amount\r\n(W2 + W3 + W4)");
}

TEST(CaptionsTest, ReasonCodes) {
    EXPECT_EQ(
        ReasonCodes("G24", 1),
        (std::vector<std::string>{
            "22 - Current business structure not continuing",
            "23 - Significant change in trading conditions", "24 - Internal business restructure",
            "25 - Change in legislation or product mix", "26 - Financial market changes"}));
    // The number is the instalment option. Option 1 offers eight reasons for T4; option 2 adds
    // codes 12 and 75, which makes ten.
    EXPECT_EQ(ReasonCodes("T4", 1),
              (std::vector<std::string>{
                  "21 - Change in investments", "22 - Current business structure not continuing",
                  "23 - Significant change in trading conditions",
                  "24 - Internal business restructure", "25 - Change in legislation or product mix",
                  "26 - Financial market changes", "27 - Use of income tax losses",
                  "33 - Variation due to entering or exiting a consolidated group"}));
    // Codes 12 and 25 have the same wording, so a reason can be told apart only by its code.
    EXPECT_EQ(
        ReasonCodes("T4", 2),
        (std::vector<std::string>{
            "12 - Change in legislation or product mix", "21 - Change in investments",
            "22 - Current business structure not continuing",
            "23 - Significant change in trading conditions", "24 - Internal business restructure",
            "25 - Change in legislation or product mix", "26 - Financial market changes",
            "27 - Use of income tax losses",
            "33 - Variation due to entering or exiting a consolidated group", "75 - High rate"}));
    // An option of 0 gets the longer list of option 2, not the list of option 1 or an empty one.
    EXPECT_EQ(ReasonCodes("T4", 0), ReasonCodes("T4", 2));
    EXPECT_EQ(ReasonCodes("F4", 1),
              (std::vector<std::string>{"22 - Current business structure not continuing",
                                        "30 - Change in Fringe Benefits for employees",
                                        "31 - Change in employees with Fringe Benefits",
                                        "32 - Fringe Benefits Rebate now claimed"}));
    // A cell without reason codes gives an empty list and no error, and the lower-case t4 counts
    // as such a cell.
    EXPECT_TRUE(ReasonCodes("T3", 1).empty());
    EXPECT_TRUE(ReasonCodes("t4", 1).empty());
}

// Through the statement: a new one is on form A with instalment option 1.
class CDataCaptionsTest : public testsupport::UiTest {
protected:
    std::shared_ptr<CData> data = std::make_shared<CData>();
};

TEST_F(CDataCaptionsTest, CaptionOnOneLine) {
    // With false as the second argument each line break becomes a single blank.
    EXPECT_EQ(data->GetCaption("G6", false), "Total sales subject to GST (G1 minus G5)");
    // The two blanks are intended: the caption already has a blank before its line break, and the
    // break adds another. Blanks are not merged.
    EXPECT_EQ(data->GetCaption("W3", false),
              "Other amounts withheld (excluding any amount  shown at W2 or W4)");
    EXPECT_EQ(data->GetCaption("G1"), "Total sales");
    // The third argument asks for the worksheet wording, which is otherwise not used.
    EXPECT_EQ(data->GetCaption("G1", true, true), "Total sales (including any GST)");
}

TEST_F(CDataCaptionsTest, CaptionOfTheNetAmountReadsTheCells) {
    data->Values()->Item("8A")->Value("100");
    // The comma must be read as part of the amount: 1,250 is larger than 100, so 8B is named first
    // on form A.
    data->Values()->Item("8B")->Value("1,250");
    EXPECT_EQ(data->GetCaption("9"), "8B minus 8A");
    EXPECT_TRUE(ui().boxes.empty());
}

// A record that is no amount leaves its cell as it was, so the caption always reads amounts.
TEST_F(CDataCaptionsTest, ARecordThatIsNoAmountLeavesTheCaptionReadingTheCellsAmount) {
    data->Values()->Item("8A")->Value("100");
    data->Values()->Item("8B")->Value("250");
    // Load reports the failure and 8B keeps its 250, which is still larger than 100. Had the cell
    // been emptied, 8A would be the larger and the caption would read the other way round.
    EXPECT_FALSE(Internal::Load(*data->Values()->Item("8B"), "V0\t8B\ta lot\tFalse"));
    EXPECT_EQ(data->GetCaption("9"), "8B minus 8A");
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(CDataCaptionsTest, ReasonsAndOneReason) {
    Internal::Load(*data->Header_Instalments(), "H4\tQUARTERLY\tCASH\t1\t0\t2400");
    const auto reasons = data->GetReasons("T4");
    // Eight is the length of the list for option 1. The test has to stop here if it is shorter,
    // because the next line reads the eighth entry.
    ASSERT_EQ(reasons.size(), 8u);
    EXPECT_EQ(reasons[7].ToText(),
              "33 - Variation due to entering or exiting a consolidated group");
    EXPECT_TRUE(data->GetReasons("G1").empty());

    // The reason is looked up by its code but returned with its whole text. Where nothing matches,
    // the result is an empty value, which the callers below test with IsEmpty.
    EXPECT_EQ(data->GetReason("F4", "31").ToText(),
              "31 - Change in employees with Fringe Benefits");
    EXPECT_TRUE(data->GetReason("T4", "75").IsEmpty());  // only with instalment option 2
    EXPECT_TRUE(data->GetReason("F4", "2").IsEmpty());   // a one-character code never matches
    EXPECT_TRUE(data->GetReason("G1", "22").IsEmpty());  // a cell without codes has none
}
