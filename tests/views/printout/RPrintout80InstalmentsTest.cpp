// The printed PAYG withholding, PAYG instalment and FBT instalment sections: their fields per
// form type, the instalment options' marks and values, form B's two parts, and the notes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CHeaderInstalments.h"
#include "tests/views/printout/SectionRecords.h"

namespace {

using namespace Canvora93;
using namespace Quorvan93;
using namespace printouttest;
using Access = Panora93::RPrintout80TestAccess;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// This looks for a whole line and only answers yes or no, so it also suits the cases where a note
// must be missing.
bool HasText(const Records& records, const std::string& text) {
    const auto texts = Texts(records);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(PrintWithholdingTest, LastRowAndNotePerFormType) {
    struct Case {
        enumStyle30 style;
        std::string last;
        bool summaryNote;
    };
    const Case cases[] = {{enS30_I, "9", false},
                          {enS30_A, "W5", true},
                          {enS30_G, "W5", true},
                          {enS30_C, "W5", false},
                          {enS30_J, "W5", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        PrintoutProbe probe;
        probe.data->Values()->Item("W1")->Value("5000");
        const Records records = probe.Draw(c.style, Access::PrintWithholding, 1.0f, 10.0f);
        const auto fields = Fields(records);
        // W4 stands before W3 because the list follows the drawing order on the form, not the
        // numbers.
        EXPECT_THAT(CellsOf(fields), ElementsAre("W1", "W2", "W4", "W3", c.last));
        EXPECT_FLOAT_EQ(fields[0].top, 11.25f);
        // The first field's top is 11.25 and the fifth's is 15.25, which makes an average step of
        // 1 for each row.
        EXPECT_FLOAT_EQ(fields[4].top, 15.25f);
        EXPECT_EQ(fields[0].value, probe.data->Values()->Item("W1")->FormatedValue());
        EXPECT_EQ(HasText(records, "Write at 4 in summary"), c.summaryNote);
        EXPECT_EQ(HasText(records, "Do not use symbols such as +, -, /, $"), c.style == enS30_I);
        // W1 on the band of the second colour, the others on the body below it.
        EXPECT_EQ(records[0].asked, (CanvasRect{1, 11, 9, 1}));
        EXPECT_EQ(FindText(records, "PAYG tax withheld")->colour, 0x02FFFFFFu);
    }
}

// The titles are compared exactly with the crossed texts. Unlike the GST titles, they have no
// space before the colon.
const char* const kOption1 = "Option 1: PAY a PAYG instalment amount";
const char* const kOption2 = "Option 2: Calculate PAYG instalment using income x rate";

// A quarterly statement at the end of an instalment quarter, so the section is in the period.
void FillInstalments(PrintoutProbe& probe, int option) {
    // The statement is read first, and the option and amounts are then set over what it holds.
    probe.ReadStatement("e2e/bas-a-quarterly/input.txt");
    // A failed ASSERT leaves only this function, and the calling test goes on. The macro also
    // requires the function to return void.
    ASSERT_TRUE(probe.data->IsUsedSection("H4"));
    probe.data->Header_Instalments()->InstalmentOption(option);
    // T3 and T4 are not set here, so a test that wants to see a value has to look at one of the
    // cells in this list.
    for (const char* cell : {"T1", "T5", "T6", "T7", "T8", "T9", "T11"})
        probe.data->Values()->Item(cell)->Value("4000");
    // T2 is a rate, so it gets a decimal number and not the amount used for the others.
    probe.data->Values()->Item("T2")->Value("5.5");
}

TEST(PrintInstalmentTest, OptionsShowTheirValuesOnlyWhenChosen) {
    for (int option : {1, 2}) {
        SCOPED_TRACE("option " + std::to_string(option));
        PrintoutProbe probe;
        FillInstalments(probe, option);
        // The last argument picks the part of the option to draw. The tests use 0 throughout, and
        // 1 only for form B's back page.
        const Records one = probe.Draw(enS30_A, Access::PrintInstalmentOption1, 11.0f, 3.5f, 0);
        const Records two = probe.Draw(enS30_A, Access::PrintInstalmentOption2, 11.0f, 9.2f, 0);
        // The cells are the same for both options, and T4 appears in each box. Only the marks and
        // values depend on the choice.
        EXPECT_THAT(CellsOf(Fields(one)), ElementsAre("T7", "T8", "T9", "T4"));
        EXPECT_THAT(CellsOf(Fields(two)), ElementsAre("T1", "T2", "T3", "T11", "T4"));
        EXPECT_EQ(Crossed(one),
                  option == 1 ? std::vector<std::string>{kOption1} : std::vector<std::string>{});
        EXPECT_EQ(Crossed(two),
                  option == 2 ? std::vector<std::string>{kOption2} : std::vector<std::string>{});
        // The first field stands for its box: T7 and T1 both get an amount from FillInstalments,
        // so an empty one means that the option was not chosen.
        const auto filledOne = Fields(one)[0].value;
        const auto filledTwo = Fields(two)[0].value;
        EXPECT_EQ(filledOne.empty(), option != 1);
        EXPECT_EQ(filledTwo.empty(), option != 2);
        // Rates are 2 cm boxes with "%" after them, the reason code a 1 cm box.
        EXPECT_FLOAT_EQ(FieldOf(Fields(two), "T2")->width, 2);
        EXPECT_FLOAT_EQ(FieldOf(Fields(two), "T4")->width, 1);
        // The box starts 5.25 from the section's left edge, is 2 wide and is followed by a gap of
        // 0.2, so the sign stands at 11 + 7.45 = 18.45.
        EXPECT_EQ(FindText(two, "%")->asked.Left, 11 + 5.25f + 2 + 0.2f);
        EXPECT_EQ(FindText(two, "OR")->font, (CanvasFont{"Arial Narrow", 8}));
    }
}

// A monthly form V in August: the instalment option stays 1, but the quarter's section is not
// in the period, so the option prints as on a blank form, as the screen shows it.
TEST(PrintInstalmentTest, AnOptionOutsideAnInstalmentPeriodPrintsBlank) {
    PrintoutProbe probe;
    probe.ReadStatement("e2e/bas-v-monthly-fuel/input.txt");
    // Both conditions are needed for the case to mean anything: option 1 is chosen, yet H4 is
    // outside the period. If the fixture changed, blank fields would prove nothing.
    ASSERT_EQ(probe.data->Header_Instalments()->InstalmentOption(), 1);
    ASSERT_FALSE(probe.data->IsUsedSection("H4"));
    const Records one = probe.Draw(enS30_V, Access::PrintInstalmentOption1, 11.0f, 3.5f, 0);
    EXPECT_THAT(Crossed(one), IsEmpty());
    for (const auto& field : Fields(one)) EXPECT_EQ(field.value, "") << field.cell;
}

TEST(PrintInstalmentTest, AnnualFormN) {
    PrintoutProbe probe;
    // The data is still the quarterly statement, and form N comes only from the style given to
    // Draw.
    FillInstalments(probe, 1);
    const Records header = probe.Draw(enS30_N, Access::PrintInstalmentHeader, 1.0f, 10.0f);
    // Form N's bar is 19 wide and spans the page, while form B's bar on the back page covers one
    // column of 9.
    EXPECT_EQ(header[0].asked, (CanvasRect{1, 10, 19, 0.5f}));
    EXPECT_THAT(Texts(header),
                ElementsAre("Annual PAYG instalment (income tax instalment)",
                            "Complete Option 1 OR 2 (indicate one choice with an X)"));
    // The line about choosing an option is the last thing drawn, directly under the bar of height
    // 0.5 that starts at 10.
    EXPECT_FLOAT_EQ(header.back().asked.Top, 10.5f);

    const Records one = probe.Draw(enS30_N, Access::PrintInstalmentOption1, 1.0f, 11.0f, 0);
    EXPECT_THAT(CellsOf(Fields(one)), ElementsAre("T5", "T6", "T4"));
    const CanvasRecord* second = FindText(one, "Write the T6 amount at 5A below");
    ExpectAt(second, 9.75f, 14.4f);
    EXPECT_EQ(second->hAlign, AlignRight);
    const Records two = probe.Draw(enS30_N, Access::PrintInstalmentOption2, 11.0f, 11.0f, 0);
    // Form N prints neither T3 nor T4 under option 2, unlike form A.
    EXPECT_THAT(CellsOf(Fields(two)), ElementsAre("T1", "T2", "T11"));
    EXPECT_EQ(FindText(two, "Write the T11 amount at 5A below")->hAlign, AlignRight);
}

TEST(PrintInstalmentTest, FormBFrontAndBackPage) {
    PrintoutProbe probe;
    // Option 2 is chosen, so option 1's parts must stay without values on both pages and option
    // 2's must show theirs.
    FillInstalments(probe, 2);
    const Records header = probe.Draw(enS30_B, Access::PrintInstalmentHeader, 1.0f, 10.0f);
    EXPECT_THAT(Texts(header),
                ElementsAre("PAYG income tax instalment", probe.data->GetPeriodString("H4", true),
                            "Complete Option 1 OR 2 (indicate one choice with an X)"));

    const Records front1 = probe.Draw(enS30_B, Access::PrintInstalmentOption1, 1.0f, 11.5f, 0);
    EXPECT_EQ(front1[0].asked, (CanvasRect{1, 11.5f, 9, 2}));
    // The front holds only the amount itself. The cells for varying it, T8, T9 and T4, are on the
    // back.
    EXPECT_THAT(CellsOf(Fields(front1)), ElementsAre("T7"));
    EXPECT_NE(FindText(front1, "Write this amount at 5A."), nullptr);
    const Records front2 = probe.Draw(enS30_B, Access::PrintInstalmentOption2, 1.0f, 14.0f, 0);
    EXPECT_EQ(front2[0].asked, (CanvasRect{1, 14, 9, 3}));
    EXPECT_THAT(CellsOf(Fields(front2)), ElementsAre("T1", "T2"));
    EXPECT_THAT(Crossed(front2), ElementsAre(kOption2));
    EXPECT_NE(FindText(front2, "Write the result of T1 x T2 at 5A."), nullptr);

    // The back page: a bar with the short title, no box and no mark.
    const Records back1 = probe.Draw(enS30_B, Access::PrintInstalmentOption1, 11.0f, 2.0f, 1);
    EXPECT_EQ(back1[0].asked, (CanvasRect{11, 2, 9, 0.5f}));
    ExpectAt(FindText(back1, "Option 1: PAYG instalment amount"), 11, 2);
    EXPECT_THAT(Crossed(back1), IsEmpty());
    EXPECT_THAT(CellsOf(Fields(back1)), ElementsAre("T8", "T9", "T4"));
    // T8 was given 4000 by FillInstalments, so the blank field comes from the option that was not
    // chosen and not from missing data.
    EXPECT_TRUE(Fields(back1)[0].value.empty());
    const Records back2 = probe.Draw(enS30_B, Access::PrintInstalmentOption2, 11.0f, 7.0f, 1);
    EXPECT_THAT(CellsOf(Fields(back2)), ElementsAre("T3", "T11", "T4"));
    // T11 is the field to look at, because FillInstalments leaves T3 and T4 of this part unset.
    EXPECT_FALSE(FieldOf(Fields(back2), "T11")->value.empty());
    ExpectAt(FindText(back2, "If varying the T2 rate, complete T3 T11 T4"), 11, 7.8f);
}

TEST(PrintFBTInstalmentTest, FieldsAndNotesPerFormType) {
    // secondNote lists the lines of the note as printed, since the forms break it in different
    // places.
    struct Case {
        enumStyle30 style;
        std::vector<std::string> secondNote;
    };
    const Case cases[] = {
        {enS30_J, {"Write the F3 amount at 6A in summary below"}},
        {enS30_C, {"Write the F3 amount", "at 6A in summary"}},
        {enS30_V, {"Write the F3 amount", "at 6A in summary below"}},
    };
    for (const Case& c : cases) {
        PrintoutProbe probe;
        probe.data->Values()->Item("F1")->Value("800");
        const Records records = probe.Draw(c.style, Access::PrintFBTInstalment, 11.0f, 2.0f);
        const auto fields = Fields(records);
        EXPECT_THAT(CellsOf(fields), ElementsAre("F1", "F2", "F3", "F4"));
        EXPECT_EQ(fields[0].value, probe.data->Values()->Item("F1")->FormatedValue());
        EXPECT_FLOAT_EQ(fields[3].top, 7.2f);
        EXPECT_FLOAT_EQ(fields[3].width, 1);
        const auto texts = Texts(records);
        // The first line of the note is looked up, and the lines after it must follow directly in
        // drawing order.
        const auto at = std::find(texts.begin(), texts.end(), c.secondNote.front());
        ASSERT_NE(at, texts.end()) << c.style;
        EXPECT_TRUE(std::equal(c.secondNote.begin(), c.secondNote.end(), at)) << c.style;
        // The section is drawn at 11 and 2, so the note stands 0.1 in from the left and 4.4 down,
        // however many lines it has.
        ExpectAt(FindText(records, c.secondNote.front()), 11.1f, 6.4f);
    }
}

}  // namespace
