// What a statement field shows: the statement's announcements, entry and exit.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QSignalSpy>

#include "data/model/CCompany.h"
#include "data/model/CHeaderDocument.h"
#include "platform/Assert.h"
#include "platform/Regional.h"
#include "tests/controls/FieldWindow.h"

using namespace controltests;

TEST_F(FieldWindow, ShowsTheCellFormattedAndEditsItPlain) {
    Store("G1", "1234567");
    auto& field = Field("G1");
    EXPECT_EQ(Text(field), "1,234,567");
    EXPECT_EQ(Box(field).maxLength(), 11);

    QSignalSpy gotFocus(&field, &Widgora93::BASField93::GotFocus);
    QSignalSpy lostFocus(&field, &Widgora93::BASField93::LostFocus);
    Enter(field);
    EXPECT_EQ(Text(field), "1234567");
    EXPECT_EQ(Box(field).selectedText(), "1234567");
    // The amount rule refuses more digits than the field holds; the box cuts nothing.
    EXPECT_EQ(Box(field).maxLength(), 32767);
    EXPECT_EQ(gotFocus.count(), 1);

    Leave();
    EXPECT_EQ(Text(field), "1,234,567");
    EXPECT_EQ(Box(field).maxLength(), 11);
    EXPECT_EQ(lostFocus.count(), 1);
    EXPECT_EQ(Cell("G1").Value(), "1,234,567") << "nothing is written back on exit";
}

// A cell may hold cents (a total worked out to the cent, as form N's 9 is): the field shows
// the nearest dollar, a half away from zero, and is edited as the figure shown.
TEST_F(FieldWindow, AFigureWithCentsIsEditedAsTheDollarsShown) {
    const struct {
        const char* held;
        const char* shown;
        const char* edited;
    } cases[] = {{"1234.5", "1,235", "1235"},
                 {"1234.49", "1,234", "1234"},
                 {"-2.5", "-3", "-3"},
                 {"-2.49", "-2", "-2"},
                 {"0.5", "1", "1"}};
    for (const auto& c : cases) {
        Store("G1", c.held);
        auto& field = Field("G1");
        EXPECT_EQ(Text(field), c.shown) << c.held;
        Enter(field);
        EXPECT_EQ(Text(field), c.edited) << c.held;
        Leave();
        delete &field;
    }
}

TEST_F(FieldWindow, ClearedAmountOrRateShowsBlankAfterExit) {
    for (const char* cell : {"G1", "T2", "T3"}) {
        for (const char* keys : {"\b", "\x7f"}) {
            Store(cell, "7");
            auto& field = Field(cell);
            Enter(field);
            Type(field, keys);
            Leave();
            EXPECT_EQ(Text(field), "") << cell << " " << (*keys == '\b' ? "Backspace" : "Delete");
            delete &field;
        }
    }
}

// The statement counts an amount in whole dollars, cents cut off; a pasted amount with cents
// is edited as those dollars and their point (so that digits typed next stay behind it) and
// shown as the dollars after.
TEST_F(FieldWindow, PastedCentsAreCutToTheDollarsCounted) {
    const struct {
        const char* pasted;
        const char* edited;
        const char* stored;
        const char* shown;
    } cases[] = {{"12.75", "12.", "12", "12"},
                 {"1,234.56", "1,234.", "1,234", "1,234"},
                 {"0.99", "0.", "0", "0"},
                 {"-12.75", "-12.", "-12", "-12"}};
    for (const auto& c : cases) {
        Store("G7", "5");
        auto& field = Field("G7");
        Enter(field);
        Paste(field, c.pasted);
        EXPECT_EQ(Text(field), c.edited) << c.pasted;
        EXPECT_EQ(Cell("G7").Value(), c.stored) << c.pasted;
        EXPECT_EQ(platform::TextToDouble(Cell("G8").Value()),
                  platform::TextToDouble(Cell("G6").Value()) + platform::TextToDouble(c.stored))
            << c.pasted;
        Leave();
        EXPECT_EQ(Text(field), c.shown) << c.pasted;
        delete &field;
    }
}

TEST_F(FieldWindow, InternetLodgementTakesLongerAmounts) {
    Open(kInternet);
    auto& field = Field("G1");
    EXPECT_EQ(Box(field).maxLength(), 13);
    Enter(field);
    Type(field, "12345678901");
    EXPECT_EQ(Text(field), "1234567890");
}

TEST_F(FieldWindow, DisplayLongerThanTheLimitIsShownWhole) {
    // A computed total may pass the largest amount that can be typed.
    Store("G1", "12,345,678,901");
    auto& field = Field("G1");
    EXPECT_EQ(Text(field), "12,345,678,901");
    Enter(field);
    EXPECT_EQ(Text(field), "12345678901");
    Paste(field, "x");  // refused: the box holds what it held, the figure whole
    EXPECT_EQ(Text(field), "12345678901");
    EXPECT_EQ(Cell("G1").Value(), "12,345,678,901");
    Leave();
    EXPECT_EQ(Text(field), "12,345,678,901");
}

TEST_F(FieldWindow, RateEntrySelectsWithoutReformattingAndLeavingFormats) {
    auto& field = Field("T2");
    EXPECT_EQ(Text(field), "1.50");
    EXPECT_EQ(Box(field).maxLength(), 6);
    Enter(field);
    EXPECT_EQ(Text(field), "1.50");
    EXPECT_EQ(Box(field).selectedText(), "1.50");
    EXPECT_EQ(ui().yields, 0) << "window events let run under the focus-in";

    Type(field, "2.5");
    Leave();
    EXPECT_EQ(Text(field), "2.50");
}

TEST_F(FieldWindow, FollowsOnlyItsOwnCellAndNotWhileEdited) {
    Store("G1", "100");
    auto& field = Field("G1");
    Store("G2", "200");
    EXPECT_EQ(Text(field), "100") << "another cell";
    Store("G1", "300");
    EXPECT_EQ(Text(field), "300");

    auto& twin = Field("G1");
    Enter(field);
    Store("G1", "4000");
    EXPECT_EQ(Text(field), "300") << "the user's text while focused";
    EXPECT_EQ(Text(twin), "4,000") << "another field of the same cell follows";
    Leave();
    EXPECT_EQ(Text(field), "4,000");
}

TEST_F(FieldWindow, ReasonCodeFollowsTheStatement) {
    auto& field = Field("T4");
    Store("T4", "05");
    EXPECT_EQ(Text(field), "05");
}

TEST_F(FieldWindow, HeaderNumbersAreEnteredAsDigits) {
    auto& abn = Field("ABN");
    Enter(abn);
    Type(abn, "53004 085616x");
    EXPECT_EQ(Text(abn), "53004085616");
    Leave();
    EXPECT_EQ(Text(abn), "53 004 085 616") << "in the statement's own layout";
    EXPECT_EQ(data->Company()->ABN(), "53 004 085 616");
    EXPECT_EQ(Box(abn).maxLength(), 14);
    Enter(abn);
    EXPECT_EQ(Text(abn), "53004085616");
    EXPECT_EQ(Box(abn).maxLength(), 11);

    auto& documentID = Field("DIN");
    Enter(documentID);
    Type(documentID, "12345678901");
    Leave();
    EXPECT_EQ(Text(documentID), "12 345 678 901");
    EXPECT_EQ(data->Header_Document()->DocumentID(), "12 345 678 901");
    data->Header_Document()->DocumentID("98765432109");
    EXPECT_EQ(Text(documentID), "98 765 432 109") << "the statement announces the document ID";

    auto& branch = Field("ABNBRANCH");
    Enter(branch);
    Type(branch, "0x2");
    EXPECT_EQ(Text(branch), "02");
    EXPECT_EQ(data->Company()->ABNBranch(), "02");
}

TEST_F(FieldWindow, LockedColourShowsOnlyWhileLocked) {
    auto& field = Field("G1");
    field.LockedColor(0x00C0FFFF);
    EXPECT_EQ(Box(field).palette().color(QPalette::Base), QColor(Qt::white));
    field.locked(true);
    EXPECT_EQ(Box(field).palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
    field.locked(false);
    EXPECT_EQ(Box(field).palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_F(FieldWindow, FieldWithoutTabStopTakesFocusByClick) {
    auto& first = Field("G1");
    auto& second = Field("G2");
    second.TabStop(false);
    Enter(first);
    QTest::keyClick(&Box(first), Qt::Key_Tab);
    EXPECT_FALSE(Box(second).hasFocus());
    QTest::mouseClick(&Box(second), Qt::LeftButton);
    EXPECT_TRUE(Box(second).hasFocus());
}

TEST_F(FieldWindow, HelpKeyIsLeftToTheWindow) {
    // The window around the field opens the help of the focused field.
    struct HelpKeys : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::KeyPress &&
                static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1)
                ++count;
            return false;
        }
    } help;
    window->installEventFilter(&help);
    auto& field = Field("T4");  // a reason code takes no key at all
    Enter(field);
    QTest::keyClick(&Box(field), Qt::Key_F1);
    EXPECT_EQ(help.count, 1);
}

// A field's cell comes from its view's design, and every statement has every cell: a field
// without its cell is a fault of the program, which stops the run where it shows rather than
// becoming an error box.
TEST_F(FieldWindow, AFieldWithoutItsCellStopsTheRun) {
    if (!platform::AssertionsStop()) GTEST_SKIP() << "a release build shows the error box";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            auto& field = Field("Z9");
            Enter(field);
            Leave();
        },
        "Assertion failed: value != nullptr");
}
