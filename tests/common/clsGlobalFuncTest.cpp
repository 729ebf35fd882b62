/*
 * Pins down the static helpers of clsGlobalFunc: comparing variants, showing errors, splitting
 * colours, building XML, and turning numbers into text or text into numbers. The helpers are
 * called directly and most cases just compare the answer. Where a helper reaches the user, the
 * fixture's ui() records the boxes and pointer or supplies a scripted answer, so no real dialog is
 * needed.
 */
#include "common/clsGlobalFunc.h"

#include <gtest/gtest.h>

#include "platform/Ui.h"
#include "tests/support/UiTest.h"

using platform::Variant;
using Sysmora93::clsGlobalFunc;

class GlobalFuncTest : public testsupport::UiTest {};

TEST_F(GlobalFuncTest, MaxAndMinAnswerTheArgumentAsItCame) {
    // On a tie the second argument is answered, with its own type: 2 against 2.0 gives the Double.
    Variant second = clsGlobalFunc::Max(Variant(std::int16_t{2}), Variant(2.0));
    EXPECT_EQ(second.TypeName(), "Double");
    EXPECT_EQ(clsGlobalFunc::Min(Variant(std::int16_t{3}), Variant(std::int16_t{1})),
              Variant(std::int16_t{1}));
    EXPECT_EQ(clsGlobalFunc::Max(Variant(7.5), Variant(std::int32_t{7})), Variant(7.5));
}

TEST_F(GlobalFuncTest, ErrorMessageShowsTheSystemsErrorBox) {
    ui().SetPointer(platform::kPointerHourglass);
    clsGlobalFunc::ErrorMessage(platform::Error(5), "clsParser:GetString");
    EXPECT_EQ(OnlyBoxText(), testsupport::ErrorBoxText(5, "Invalid procedure call or argument",
                                                       "clsParser:GetString"));
    EXPECT_EQ(ui().boxes[0].request.title, "Brenmoor Quorvan");
    // The box must appear under the normal pointer, and the hourglass set by the caller must be
    // back once it closes.
    EXPECT_EQ(ui().boxes[0].pointerWhileShown, platform::kPointerDefault);
    EXPECT_EQ(ui().Pointer(), platform::kPointerHourglass);
}

TEST_F(GlobalFuncTest, MonthsColoursAndXml) {
    EXPECT_EQ(clsGlobalFunc::GetMonthString(1), "January");
    EXPECT_EQ(clsGlobalFunc::GetMonthString(12), "December");
    // Months outside 1 to 12 give empty text, not an error.
    EXPECT_EQ(clsGlobalFunc::GetMonthString(0), "");
    EXPECT_EQ(clsGlobalFunc::GetMonthString(13), "");
    const std::int32_t rgb = 0x00336699;  // red 0x99, green 0x66, blue 0x33
    EXPECT_EQ(clsGlobalFunc::GetRed(rgb), 0x99);
    EXPECT_EQ(clsGlobalFunc::GetGreen(rgb), 0x66);
    EXPECT_EQ(clsGlobalFunc::GetBlue(rgb), 0x33);
    const auto systemColour = static_cast<std::int32_t>(0x8000000F);
    // With its top bit set this value is negative as a 32-bit integer. Its own bytes are split as
    // they stand, without looking up a colour: the lowest, 0x0F, is red and the next, 0, is green.
    EXPECT_EQ(clsGlobalFunc::GetGreen(systemColour), 0);
    EXPECT_EQ(clsGlobalFunc::GetRed(systemColour), 0x0F);
    // Attributes go into the tag exactly as passed, so id=7 stays unquoted; the quotes come from
    // CreateXMLAttribute. Empty content still gets an opening and a closing tag.
    EXPECT_EQ(clsGlobalFunc::CreateXMLNode("a", "5", {Variant("id=7")}), "<a id=7>5</a>");
    EXPECT_EQ(clsGlobalFunc::CreateXMLNode("a", "", {Variant("id=7")}), "<a id=7></a>");
    EXPECT_EQ(clsGlobalFunc::CreateXMLAttribute("id", "7"), "id=\"7\"");
    std::shared_ptr<int> nothing;
    EXPECT_TRUE(clsGlobalFunc::IsNothing(nothing));
    EXPECT_FALSE(clsGlobalFunc::IsNothing(std::make_shared<int>(1)));
}

// Decimals are cut, not rounded: 1234567.89 ends in 567. A text with no whole digits becomes "0"
// and loses its minus, and ten digits, more than a 32-bit integer holds, are still grouped.
TEST_F(GlobalFuncTest, MaskItDropsTheDecimalsAndGroupsTheDigits) {
    struct Case {
        const char* text;
        const char* masked;
    } cases[] = {{"1234567.89", "1,234,567"},
                 {"-1234.5", "-1,234"},
                 {"", "0"},
                 {"-.5", "0"},
                 {".75", "0"},
                 {"1000", "1,000"},
                 {"0", "0"},
                 {"12", "12"},
                 {"9999999999", "9,999,999,999"}};
    for (const auto& c : cases) EXPECT_EQ(clsGlobalFunc::MaskIt(c.text), c.masked) << c.text;
}

// The amount is rounded to a whole number before it is split into groups, so a carry reaches the
// higher words: 999.5 becomes 1000. "and" joins a hundreds digit to what follows it in the same
// group, hence none in 1050. Zero and negative amounts give empty text, and 3000000000 comes back
// as grouped digits. The words end in a space.
TEST_F(GlobalFuncTest, NumberToStringSpellsTheRoundedAmount) {
    struct Case {
        double number;
        const char* words;
    } cases[] = {
        {1205, "One Thousand Two Hundred and Five "},
        {300, "Three Hundred "},
        {1050, "One Thousand Fifty "},
        {2000000, "Two Million "},
        {21, "Twenty One "},
        {0, ""},
        {100, "One Hundred "},
        {101, "One Hundred and One "},
        {25.5, "Twenty Six "},
        {99.6, "One Hundred "},    // rounded once: never "Ninety Ten"
        {999.5, "One Thousand "},  // never "Ten Hundred"
        {5.5, "Six "},
        {-5, ""},
        {3000000000, "3,000,000,000"},
        {1234567, "One Million Two Hundred and Thirty Four Thousand Five Hundred and Sixty Seven "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clsGlobalFunc::NumberToString(c.number), c.words) << c.number;
}

TEST_F(GlobalFuncTest, SummArrayAndXClngNeverFail) {
    EXPECT_DOUBLE_EQ(
        clsGlobalFunc::SummArray({Variant(std::int16_t{1}), Variant(std::int16_t{2}), Variant("3")})
            .ToDouble(),
        6);
    // Adding stops at the first value that is no number and keeps the sum so far: 1, then "x", so
    // the 5 is never reached. Text holding a number, like "3" above, does count.
    EXPECT_DOUBLE_EQ(
        clsGlobalFunc::SummArray({Variant(1.0), Variant("x"), Variant(5.0)}).ToDouble(), 1);
    EXPECT_DOUBLE_EQ(clsGlobalFunc::SummArray({}).ToDouble(), 0);
    EXPECT_EQ(clsGlobalFunc::xClng(Variant(platform::Null{})), 0);
    EXPECT_EQ(clsGlobalFunc::xClng(Variant("abc")), 0);
    // Too large for a 32-bit integer, which gives 0 just as Null and plain text do.
    EXPECT_EQ(clsGlobalFunc::xClng(Variant(1e20)), 0);
    // Halves go to the even neighbour: 12.5 down to 12, 13.5 up to 14.
    EXPECT_EQ(clsGlobalFunc::xClng(Variant("12.5")), 12);
    EXPECT_EQ(clsGlobalFunc::xClng(Variant(13.5)), 14);
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(GlobalFuncTest, BrowseForFolderAsksTheUserInterface) {
    // The scripted folder stands in for the user's choice and must come back unchanged.
    ui().ScriptFolder("/home/user/old");
    EXPECT_EQ(clsGlobalFunc::BrowseForFolder(Sysmora93::enCSIDL_DESKTOP,
                                             Sysmora93::enBIF_RETURNONLYFSDIRS, "Find"),
              "/home/user/old");
}
