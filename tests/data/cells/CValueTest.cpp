#include "data/cells/CValue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/cells/AmountText.h"
#include "data/cells/CValues.h"
#include "data/model/Internal.h"
#include "platform/Error.h"
#include "platform/Regional.h"
#include "tests/support/UiTest.h"

using namespace Quorvan93;
using platform::MsgAnswer;

namespace {

// A collection of its own, with every Update it raises recorded in order.
class CValueTest : public testsupport::UiTest {
protected:
    CValueTest() {
        values.Clear();
        connection = values.events.Update.Connect([this](std::string& cell) {
            updates.push_back(cell);
            pointersAtUpdate.push_back(ui().Pointer());
        });
    }

    CValue& Cell(const std::string& name) { return *values.Item(name); }

    CValues values;
    std::vector<std::string> updates;
    std::vector<int> pointersAtUpdate;
    platform::Connection connection;
};

struct InputCase {
    const char* cell;
    const char* before;  // set first, before recording
    const char* input;
    const char* stored;
};

}  // namespace

TEST_F(CValueTest, InputRulesByKindOfCell) {
    const InputCase cases[] = {
        {"G1", "5", "", "0"},                // an empty text is a zero
        {"G1", "5", "   ", "0"},             // and so is a text of blanks
        {"G1", "0", " 12 ", "12"},           // an amount is held as its figure, grouped
        {"G1", "0", "1234", "1,234"},        //
        {"G1", "0", "1,234", "1,234"},       // digit-group commas are a number
        {"G1", "0", "1234.99", "1,234.99"},  // a figure set with cents carries them
        {"G1", "0", "-75", "-75"},           // amounts may be negative here; the checks say so
        {"9", "0", "-1500", "-1,500"},       // the net amount keeps its sign in the store
        {"T2", "0", "   ", "0"},             // a rate of blanks is a zero
        {"T2", "0", "7.5", "7.5"},           //
        {"T3", "0", "", "0"},                //
        {"T4", " ", "", "0"},                // an empty reason code is a zero too
        {"T4", "0", " ", " "},               // but a blank reason code stays blank
        {"G24", " ", " 5", " 5"},            // reason codes are stored exactly as given
        {"F4", " ", "ab", "ab"},             // and are not read as numbers
        {"G7", "0", "50", "50"},             // G18 holds nothing: no question
        {"G18", "0", "-5", "-5"},            //
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cell) + " <- '" + c.input + "'");
        Cell(c.cell).Value(c.before);
        updates.clear();
        Cell(c.cell).Value(c.input);
        EXPECT_EQ(Cell(c.cell).Value(), c.stored);
        EXPECT_EQ(updates, std::vector<std::string>{c.cell});
    }
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(CValueTest, AnUnchangedTextStillAnnouncesButIsNotStoredAgain) {
    // G7 and G18 both holding an amount can only come from a raw copy; a text equal to the
    // stored one skips the input rules, so no question is asked.
    values.Item("G18")->Value("100");
    CValues source;
    source.Clear();
    source.Item("G7")->Value("50");
    Cell("G7").Copy(*source.Item("G7"));
    updates.clear();
    Cell("G7").Value("50");
    EXPECT_TRUE(ui().boxes.empty());
    EXPECT_EQ(updates, std::vector<std::string>{"G7"});
}

TEST_F(CValueTest, NoEventsSilencesTheUpdate) {
    Cell("G1").NoEvents(true);
    Cell("G1").Value("10");
    EXPECT_EQ(Cell("G1").Value(), "10");
    Cell("G1").Refresh();  // a refresh is never silenced
    EXPECT_EQ(updates, std::vector<std::string>{"G1"});
}

TEST_F(CValueTest, TextThatIsNotAnAmountShowsTheErrorBoxAndChangesNothing) {
    for (const char* text : {"abc", "1e5", "&H10", "$5", "(5)"}) {
        SCOPED_TRACE(text);
        Cell("G1").Value("12");
        updates.clear();
        ui().boxes.clear();
        ui().SetPointer(platform::kPointerDefault);
        Cell("G1").Value(text);
        EXPECT_EQ(Cell("G1").Value(), "12");
        EXPECT_TRUE(updates.empty());
        EXPECT_EQ(OnlyBoxText(),
                  testsupport::ErrorBoxText(13, "Type mismatch", "CValue:Value\r\nFor value G1"));
        EXPECT_EQ(ui().Pointer(), platform::kPointerDefault);
        EXPECT_FALSE(Cell("G1").AsksToStore(text));
    }
}

TEST_F(CValueTest, ThePointerIsTheHourglassWhileSettingAndPutBackAfter) {
    ui().SetPointer(platform::kPointerDefault);
    Cell("G1").Value("3");
    EXPECT_EQ(pointersAtUpdate, std::vector<int>{platform::kPointerHourglass});
    EXPECT_EQ(ui().Pointer(), platform::kPointerDefault);
}

TEST_F(CValueTest, G7AskedWhileG18HoldsAnAmountNoKeepsTheOldValue) {
    Cell("G18").Value("100");
    updates.clear();
    ui().Script({MsgAnswer::No});
    ui().SetPointer(platform::kPointerDefault);
    Cell("G7").Value("50");

    ASSERT_EQ(ui().boxes.size(), 1u);
    const auto& box = ui().boxes[0];
    EXPECT_EQ(box.request.text,
              "Entering a value at G7 will set the value at G18 to 0. Do you wish to continue ?");
    EXPECT_EQ(box.request.title, "Brenmoor Quorvan");
    EXPECT_EQ(box.request.buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(box.request.icon, platform::MsgIcon::None);
    EXPECT_EQ(box.request.helpTopic, 92);
    EXPECT_EQ(box.pointerWhileShown, platform::kPointerDefault);
    EXPECT_EQ(Cell("G7").Value(), "0");
    EXPECT_EQ(Cell("G18").Value(), "100");
    // Once at the No, so that the field shows the kept value, and once as always.
    EXPECT_EQ(updates, (std::vector<std::string>{"G7", "G7"}));
    EXPECT_EQ(pointersAtUpdate.back(), platform::kPointerHourglass);
    EXPECT_EQ(ui().Pointer(), platform::kPointerDefault);
}

TEST_F(CValueTest, G18AskedWhileG7HoldsAnAmountYesClearsG7First) {
    Cell("G7").Value("100");
    updates.clear();
    ui().Script({MsgAnswer::Yes});
    Cell("G18").Value("50");
    EXPECT_EQ(OnlyBoxText(),
              "Entering a value at G18 will set the value at G7 to 0. Do you wish to continue ");
    EXPECT_EQ(Cell("G7").Value(), "0");
    EXPECT_EQ(Cell("G18").Value(), "50");
    EXPECT_EQ(updates, (std::vector<std::string>{"G7", "G18"}));
}

TEST_F(CValueTest, OnlyAPositiveAmountAgainstAPositivePartnerAsks) {
    Cell("G18").Value("100");
    Cell("G7").Value("0");
    Cell("G7").Value("-5");
    EXPECT_TRUE(ui().boxes.empty());
    // A line that is no amount leaves the partner as it was, and no other cell looks at G7 or
    // G18 at all.
    EXPECT_FALSE(Internal::Load(Cell("G18"), "V0\tG18\tabc\tFalse"));
    EXPECT_EQ(Cell("G18").Value(), "100");
    Cell("G18").Value("-1");
    Cell("G7").Value("50");
    Cell("G1").Value("5");
    EXPECT_TRUE(ui().boxes.empty());
    EXPECT_EQ(Cell("G7").Value(), "50");
    EXPECT_EQ(Cell("G1").Value(), "5");
}

// One amount has one text and one figure, whoever wrote it: typed with or without groups, set
// as an amount, read from a backup line; a backup writes it in the one file text.
TEST_F(CValueTest, AnAmountHasOneTextWhateverWroteIt) {
    struct Case {
        const char* text;  // what was typed, or the backup line's value
        const char* held;
        const char* file;  // its one text in a file
    };
    const Case cases[] = {{"17950", "17,950", "17950"},
                          {"17,950", "17,950", "17950"},
                          {"-1,500", "-1,500", "-1500"},
                          {"0", "0", "0"},
                          {"99,999,999,999", "99,999,999,999", "99999999999"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto amount = AmountOfText(c.text, kLargestCellFigure);
        ASSERT_TRUE(amount);
        Cell("G1").Value(c.text);
        EXPECT_EQ(Cell("G1").Value(), c.held);
        EXPECT_EQ(Cell("G1").Amount(), amount);
        Cell("G1").Value("5");
        Cell("G1").Value(*amount);
        EXPECT_EQ(Cell("G1").Value(), c.held);
        Cell("G1").Value("5");
        ASSERT_TRUE(Internal::Load(Cell("G1"), std::string("V0\tG1\t") + c.text + "\tTrue"));
        EXPECT_EQ(Cell("G1").Value(), c.held);
        EXPECT_EQ(Cell("G1").Amount(), amount);
        EXPECT_EQ(AmountFileText(*Cell("G1").Amount()), c.file);
    }
    EXPECT_TRUE(ui().boxes.empty());
}

// A field asks it before it sets the text, so that the question waits for the typed figure.
TEST_F(CValueTest, AsksToStoreExactlyWhereSettingTheTextAsks) {
    Cell("G7").Value("100");
    EXPECT_TRUE(Cell("G18").AsksToStore("2"));
    EXPECT_TRUE(Cell("G18").AsksToStore("1,250"));
    for (const char* text : {"", "0", "-5", "   ", "abc"})
        EXPECT_FALSE(Cell("G18").AsksToStore(text));
    EXPECT_FALSE(Cell("G1").AsksToStore("5"));
    EXPECT_FALSE(Cell("G7").AsksToStore("50")) << "G18 holds none";
    // G7 and G18 both hold an amount only when a file brings them: the text G7 holds is no
    // new entry.
    Internal::Load(Cell("G18"), "V0\tG18\t30\tTrue");
    EXPECT_FALSE(Cell("G7").AsksToStore("100"));
    EXPECT_TRUE(Cell("G7").AsksToStore("101"));
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(CValueTest, ANoWithNoEventsAnnouncesNothing) {
    Cell("G18").Value("100");
    Cell("G7").NoEvents(true);
    updates.clear();
    ui().Script({MsgAnswer::No});
    Cell("G7").Value("50");
    EXPECT_EQ(ui().boxes.size(), 1u);
    EXPECT_TRUE(updates.empty());
}

namespace {

struct FormatCase {
    const char* cell;
    const char* value;
    bool used;
    bool allowZero;
    const char* shown;
};

}  // namespace

TEST_F(CValueTest, FormatedValueByKindOfCell) {
    const FormatCase cases[] = {
        {"G1", "0", true, true, "0"},
        {"G1", "0", true, false, ""},
        {"G1", "0", false, true, ""},  // a zero shows only on a used cell
        {"G1", "1234.6", true, false, "1,235"},
        {"G1", "1,234", false, false, "1,234"},
        {"G1", "-1500", true, true, "-1,500"},
        {"G1", " 12 ", true, false, "12"},
        {"9", "-1500", true, false, "1,500"},
        {"9", "0", true, true, "0"},
        {"9", "0", true, false, ""},
        {"T2", "0", true, false, ""},
        {"T2", "0", true, true, "0.00"},
        {"T2", "7.5", false, false, "7.50"},
        {"T3", "7.125", true, false, "7.125"},
        {"T2", "0.00", true, false, "0.00"},  // only the exact text 0 is hidden
        {"T4", "5", true, false, "05"},
        {"F4", "12", true, false, "12"},
        {"G24", " ", true, true, " "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cell) + " '" + c.value + "'");
        CValue& cell = Cell(c.cell);
        cell.Value(c.value);
        Internal::IsUsed(cell, c.used);
        cell.AllowZero(c.allowZero);
        EXPECT_EQ(cell.FormatedValue(), c.shown);
    }
    // A line that is no amount leaves the cell as it was; a blank one is 0.
    Internal::Load(Cell("G2"), "V0\tG2\tabc");
    EXPECT_EQ(Cell("G2").FormatedValue(), "");
    Internal::Load(Cell("T4"), "V0\tT4\t");
    EXPECT_EQ(Cell("T4").FormatedValue(), "");
    Internal::Load(Cell("9"), "V0\t9\tabc");
    EXPECT_EQ(Cell("9").FormatedValue(), "");
    Internal::Load(Cell("9"), "V0\t9\t");
    EXPECT_EQ(Cell("9").FormatedValue(), "");
}

// The checks ask whether a cell shows anything without laying its text out: the answer must be
// the laid-out text's, for every kind of cell, stored text and show-zero state.
TEST_F(CValueTest, ShowsValueAnswersAsTheLaidOutText) {
    const char* texts[] = {
        "0",   "",     " ",   "0.00",  "12",     "-12", "0.4", "0.5", "-0.5", "0.49999999999999994",
        "abc", " 12 ", "(3)", "1e400", "$1,234", "\t"};
    for (const char* name : {"G1", "9", "T2", "T3", "T4", "G24", "5A"}) {
        for (const char* text : texts) {
            for (const bool used : {false, true}) {
                for (const bool allowZero : {false, true}) {
                    SCOPED_TRACE(std::string(name) + " '" + text + "' " + (used ? "used " : "") +
                                 (allowZero ? "zero shown" : ""));
                    CValue& cell = Cell(name);
                    // Loaded, so that the text is kept as it is rather than by the input rules.
                    Internal::Load(cell, std::string("V0\t") + name + "\t" + text);
                    Internal::IsUsed(cell, used);
                    cell.AllowZero(allowZero);
                    std::string shown;
                    try {
                        shown = cell.FormatedValue();
                    } catch (const platform::Error&) {
                        shown = cell.Value();
                    }
                    EXPECT_EQ(cell.ShowsValue(), !platform::Trim(shown).empty());
                    // Typed, where the input rules take the text (blanks become 0).
                    if (!platform::IsNumeric(text) && !platform::Trim(text).empty()) continue;
                    cell.Value(text);
                    try {
                        shown = cell.FormatedValue();
                    } catch (const platform::Error&) {
                        shown = cell.Value();
                    }
                    EXPECT_EQ(cell.ShowsValue(), !platform::Trim(shown).empty());
                }
            }
        }
    }
}
