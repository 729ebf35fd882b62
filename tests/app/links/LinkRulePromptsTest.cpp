// The questions the link rules' findings raise while the dialog handles a press, their exact
// texts, and the links each answer adds or removes; the choice box.
#include <gtest/gtest.h>

#include "tests/app/links/LinkDialogFixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/links/LinkPromptTexts.h"
#include "app/links/LinkRulePrompts.h"
#include "app/links/frmReselect.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"

namespace linkdialogtest {
namespace {

using platform::MsgAnswer;
using Quorvan::frmReselect;

// What a choice box showed.
struct ChoiceShown {
    std::string line1;
    std::string line2;
    std::vector<std::string> options;  // the visible ones
    int checked = 0;                   // 1 to 3; 0: none
};

ChoiceShown Read(frmReselect& box) {
    ChoiceShown shown;
    shown.line1 = box.findChild<QLabel*>("lblMessage(0)")->text().toStdString();
    shown.line2 = box.findChild<QLabel*>("lblMessage(1)")->text().toStdString();
    for (int i = 0; i < 3; ++i) {
        auto* option = box.findChild<QRadioButton*>(QString("optChoice(%1)").arg(i));
        if (option->isVisibleTo(&box)) shown.options.push_back(option->text().toStdString());
        if (option->isChecked()) shown.checked = i + 1;
    }
    return shown;
}

// Answers the next choice box: reads it, then lets `answer` act on it.
void AnswerChoiceBox(ChoiceShown& shown, std::function<void(frmReselect&)> answer) {
    QTimer::singleShot(0, [&shown, answer] {
        auto* box = qobject_cast<frmReselect*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = Read(*box);
        answer(*box);
    });
}

// Clicks the option (on its round button, where it takes clicks) and OK.
void Choose(frmReselect& box, int option) {
    auto* choice = box.findChild<QRadioButton*>(QString("optChoice(%1)").arg(option - 1));
    QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(8, choice->height() / 2));
    QTest::mouseClick(box.findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
}

// The prompts on the fixture statement, answering while `clicking` is set, as they do while
// the dialog handles a press. A change made with `clicking` set is a press: the link rules
// report their findings about it; Quiet changes set up the statement before the press.
class PromptsTest : public LinkDialogTest {
protected:
    PromptsTest() { prompts.Listen(*data); }

    void Tick(const std::string& cell, const std::string& code, const std::string& section) {
        data->Links()->Item(cell)->Add(cell, code, section);
    }
    void Untick(const std::string& cell, const std::string& code, const std::string& section) {
        data->Links()->Item(cell)->Remove(cell, code, section);
    }
    void QuietTick(const std::string& cell, const std::string& code, const std::string& section) {
        const bool was = std::exchange(clicking, false);
        Tick(cell, code, section);
        clicking = was;
    }
    void QuietUntick(const std::string& cell, const std::string& code, const std::string& section) {
        const bool was = std::exchange(clicking, false);
        Untick(cell, code, section);
        clicking = was;
    }
    bool Has(const std::string& cell, const std::string& code, const std::string& section) {
        return data->Links()->Item(cell)->Exists(code, section);
    }
    std::vector<std::string> TakeTexts() {
        auto texts = ui().Texts();
        ui().boxes.clear();
        return texts;
    }

    bool clicking = true;
    frmReselect box;
    Quorvan::LinkRulePrompts prompts{clicking, box};
};

TEST(LinkPromptTexts, NameRecordsAndPairs) {
    EXPECT_EQ(Quorvan::JoinPair("W2", "W1"), "W1 and W2");
    EXPECT_EQ(Quorvan::JoinPair("G2", "G10"), "G10 and G2");
    EXPECT_EQ(Quorvan::JoinPair("g1", "G2"), "g1 and G2");
}

TEST_F(PromptsTest, CodeCaptionNamesEachKindOfRecord) {
    EXPECT_EQ(Quorvan::CodeCaption(*data, "D0", "GST10"), "GST [10.0%] ");
    EXPECT_EQ(Quorvan::CodeCaption(*data, "D0", "WEG12.9"), "WEG [12.9%] ");
    EXPECT_EQ(Quorvan::CodeCaption(*data, "D1", "VOL5"), "VOL [5.0%] ");
    EXPECT_EQ(Quorvan::CodeCaption(*data, "D2", "Wages"), "Wages");
    EXPECT_EQ(Quorvan::CodeCaption(*data, "D3", "4-1000"), "");
    // A code the statement does not hold is named by its code, not a failure.
    EXPECT_EQ(Quorvan::CodeCaption(*data, "D0", "XYZ7"), "XYZ7");
    EXPECT_TRUE(ui().boxes.empty());
}

// The variant warnings answered Yes change nothing, so they are asked straight.
TEST_F(PromptsTest, VariantWarningsAskOnlyWhereTheVariantReaches) {
    struct Case {
        const char* cell;
        const char* code;
        bool selecting;
        const char* question;  // empty: none
    };
    const Case cases[] = {
        {"G1", "GST10", true, ""},
        {"G1", "GST10(S)", true,
         "Selecting the tax code GST [10.0%] ) will affect values at G1 to G9.\r\n\r\nDo you "
         "wish to continue ?"},
        {"1D", "GST10(S)", true, ""},
        {"G11", "GST10(P)", true,
         "Selecting the tax code GST [10.0%]  will affect values at G10 to G20.\r\n\r\nDo you "
         "wish to continue ?"},
        {"1D", "GST10(P)", true,
         "Selecting the tax code GST [10.0%]  will affect values at G10 to G20.\r\n\r\nDo you "
         "wish to continue ?"},
        {"G1", "GST10(S)", false,
         "De-selecting this tax code GST [10.0%]  will affect values at G1 to G9.\r\n\r\nDo you "
         "wish to continue ?"},
        {"1D", "GST10(S)", false, ""},
        // A code the statement does not hold has no variant: no question, no failure.
        {"G1", "XYZ7", true, ""},
    };
    for (const auto& c : cases) {
        std::string cell = c.cell, code = c.code, section = "D0";
        if (c.selecting)
            data->events.LinkSelectionExtra.Raise(cell, code, section);
        else
            data->events.LinkDeselectionExtra.Raise(cell, code, section);
        const auto texts = TakeTexts();
        if (*c.question)
            EXPECT_EQ(texts, std::vector<std::string>{c.question}) << c.cell << " " << c.code;
        else
            EXPECT_TRUE(texts.empty()) << c.cell << " " << c.code;
        EXPECT_TRUE(clicking);
    }
}

TEST_F(PromptsTest, NoToAVariantWarningUndoesTheChangeAndEndsTheQuestions) {
    ui().Script({MsgAnswer::No});
    Tick("G11", "GST10(P)", "D0");
    EXPECT_EQ(TakeTexts().size(), 1u);
    EXPECT_FALSE(Has("G11", "GST10(P)", "D0"));
    EXPECT_FALSE(clicking);

    // No on unticking links the code again, and asks nothing more of the press.
    QuietTick("G11", "GST10(P)", "D0");
    clicking = true;
    ui().Script({MsgAnswer::No});
    Untick("G11", "GST10(P)", "D0");
    EXPECT_EQ(TakeTexts().size(), 1u);
    EXPECT_TRUE(Has("G11", "GST10(P)", "D0"));
    EXPECT_FALSE(clicking);
}

TEST_F(PromptsTest, FindingsOutsideAPressAreLetPass) {
    clicking = false;
    Tick("W1", "VOL5", "D1");
    Tick("G1", "WET29", "D0");
    EXPECT_TRUE(ui().boxes.empty());
    EXPECT_TRUE(Has("W3", "VOL5", "D1"));
    EXPECT_FALSE(Has("G1", "WEG12.9", "D0"));
}

TEST_F(PromptsTest, ASelectionWithOneCandidateAsksOkOrCancel) {
    QuietUntick("W3", "VOL5", "D1");
    ui().Script({MsgAnswer::Ok});
    Tick("W1", "VOL5", "D1");
    EXPECT_EQ(TakeTexts(), std::vector<std::string>{
                               "VOL [5.0%]  should be selected at both W1 and W2.\r\n\r\nClick OK "
                               "to select tax code VOL [5.0%]  at both W1 and W2"});
    EXPECT_TRUE(Has("W2", "VOL5", "D1"));

    // Already at the candidate: nothing is asked.
    QuietUntick("W1", "VOL5", "D1");
    Tick("W1", "VOL5", "D1");
    EXPECT_TRUE(TakeTexts().empty());

    // Cancel takes the tick back.
    QuietUntick("W1", "VOL5", "D1");
    QuietUntick("W2", "VOL5", "D1");
    ui().Script({MsgAnswer::Cancel});
    Tick("W1", "VOL5", "D1");
    EXPECT_EQ(TakeTexts().size(), 1u);
    EXPECT_FALSE(Has("W1", "VOL5", "D1"));
    EXPECT_FALSE(Has("W2", "VOL5", "D1"));
}

TEST_F(PromptsTest, ASelectionWithSeveralCandidatesOffersTheChoiceBox) {
    ChoiceShown shown;
    AnswerChoiceBox(shown, [](frmReselect& box) { Choose(box, 1); });
    Tick("G1", "FRE0", "D0");
    EXPECT_EQ(shown.line1,
              "The tax code FRE [0.0%]  selected at G1 should also be selected in one of the "
              "following fields.");
    EXPECT_EQ(shown.line2, "Select a field and click OK.");
    ASSERT_EQ(shown.options.size(), 3u);
    EXPECT_EQ(shown.options[0].substr(0, 5), "G2 - ");
    EXPECT_EQ(shown.options[1].substr(0, 5), "G3 - ");
    EXPECT_EQ(shown.options[2].substr(0, 5), "G4 - ");
    // G3 is the cell the rules prefer.
    EXPECT_EQ(shown.checked, 2);
    // OK links at the chosen cell only.
    EXPECT_TRUE(Has("G2", "FRE0", "D0"));
    EXPECT_FALSE(Has("G3", "FRE0", "D0"));
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(PromptsTest, CancellingTheChoiceBoxTakesTheTickBack) {
    using Answer = std::function<void(frmReselect&)>;
    const std::vector<std::pair<const char*, Answer>> cancels = {
        {"Cancel",
         [](frmReselect& b) {
             QTest::mouseClick(b.findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
         }},
        {"Esc", [](frmReselect& b) { QTest::keyClick(&b, Qt::Key_Escape); }},
        {"title bar", [](frmReselect& b) { b.close(); }},
    };
    for (const auto& [what, cancel] : cancels) {
        clicking = true;
        ChoiceShown shown;
        AnswerChoiceBox(shown, cancel);
        Tick("G1", "FRE0", "D0");
        EXPECT_EQ(shown.options.size(), 3u) << what;
        EXPECT_FALSE(Has("G1", "FRE0", "D0")) << what;
        EXPECT_FALSE(Has("G2", "FRE0", "D0")) << what;
        EXPECT_FALSE(Has("G3", "FRE0", "D0")) << what;
    }
}

TEST_F(PromptsTest, ASwitchListsEveryConflictingCellAndOkClearsThemAll) {
    QuietUntick("W3", "VOL5", "D1");
    QuietTick("W1", "VOL5", "D1");
    QuietTick("W2", "VOL5", "D1");
    QuietTick("W4", "VOL5", "D1");
    ui().Script({MsgAnswer::Ok});
    Tick("W3", "VOL5", "D1");
    EXPECT_EQ(TakeTexts(), std::vector<std::string>{
                               "VOL [5.0%]  cannot be selected at W3 when it is already selected "
                               "at W1 W2 W4 .\r\n\r\nClick OK to de-select tax code VOL [5.0%]  "
                               "from W1 W2 W4 "});
    EXPECT_TRUE(Has("W3", "VOL5", "D1"));
    for (const char* other : {"W1", "W2", "W4"}) EXPECT_FALSE(Has(other, "VOL5", "D1")) << other;
}

TEST_F(PromptsTest, ADeselectionNamesTheFirstHolderAndOkClearsEveryOne) {
    for (const char* cell : {"G1", "G2", "G3"}) QuietTick(cell, "FRE0", "D0");
    ui().Script({MsgAnswer::Ok});
    Untick("G1", "FRE0", "D0");
    EXPECT_EQ(TakeTexts(), std::vector<std::string>{
                               "FRE [0.0%]  should be selected at both G1 and G2.\r\n\r\nClick OK "
                               "to de-select tax code FRE [0.0%]  from both G1 and G2"});
    EXPECT_FALSE(Has("G2", "FRE0", "D0"));
    EXPECT_FALSE(Has("G3", "FRE0", "D0"));

    // Cancel links the code at the cell again.
    for (const char* cell : {"G1", "G3"}) QuietTick(cell, "FRE0", "D0");
    ui().Script({MsgAnswer::Cancel});
    Untick("G1", "FRE0", "D0");
    EXPECT_EQ(TakeTexts().size(), 1u);
    EXPECT_TRUE(Has("G1", "FRE0", "D0"));
    EXPECT_TRUE(Has("G3", "FRE0", "D0"));
}

TEST_F(PromptsTest, RelatedCodesFollowEachOtherAndKeepTheHourglass) {
    ui().Script({MsgAnswer::Ok});
    Tick("G1", "WET29", "D0");
    ASSERT_EQ(ui().boxes.size(), 1u);
    EXPECT_EQ(ui().boxes[0].request.text,
              "Both WET [29.0%]  and WEG [12.9%]  should be selected at G1.\r\n\r\nClick OK to "
              "select both WET [29.0%]  AND WEG [12.9%]  at G1.");
    EXPECT_EQ(ui().boxes[0].pointerWhileShown, platform::kPointerHourglass);
    EXPECT_TRUE(Has("G1", "WEG12.9", "D0"));
    ui().boxes.clear();

    // Unticking one: Cancel links it again.
    ui().Script({MsgAnswer::Cancel});
    Untick("G1", "WET29", "D0");
    EXPECT_EQ(TakeTexts(),
              std::vector<std::string>{
                  "Both WET [29.0%]  and WEG [12.9%]  should be selected at G1.\r\n\r\nClick OK "
                  "to de-select both WET [29.0%]  AND WEG [12.9%]  at G1."});
    EXPECT_TRUE(Has("G1", "WET29", "D0"));
    EXPECT_TRUE(Has("G1", "WEG12.9", "D0"));
}

// The whole series of one press in the dialog: a voluntary withholding code ticked at W1 while
// it is linked at W3.
TEST_F(LinkDialogTest, TickingAtW1ACodeLinkedAtW3AsksTheSwitchThenThePair) {
    Open("W1");
    ui().Script({MsgAnswer::Cancel, MsgAnswer::Ok});
    Press("VOL5");
    EXPECT_EQ(ui().Texts(),
              (std::vector<std::string>{
                  "VOL [5.0%]  cannot be selected at W1 when it is already selected at W3 ."
                  "\r\n\r\nClick OK to de-select tax code VOL [5.0%]  from W3 ",
                  "VOL [5.0%]  should be selected at both W1 and W2.\r\n\r\nClick OK to select "
                  "tax code VOL [5.0%]  at both W1 and W2"}));
    // The switch's Cancel took the tick at W1 back; the pair's OK linked W2 alone.
    EXPECT_EQ(Links("W1"), "Wages");
    EXPECT_FALSE(Marked("VOL5"));
    EXPECT_TRUE(data->Links()->Item("W2")->Exists("VOL5", "D1"));
    EXPECT_TRUE(data->Links()->Item("W3")->Exists("VOL5", "D1"));
}

}  // namespace
}  // namespace linkdialogtest
