// Typing on the real main window over the example business: an amount typed with cents counts
// its whole dollars only, a minus typed stays, a rate typed with a leading point is a fraction
// of a percent, a rate pasted with more digits than a number holds is 100, and the contact phone
// number on the front sheet takes and loses digits as typed and keeps a pasted plus. The keys go
// offscreen as Qt key events with the texts an X11 keyboard gives them, and on an X11 server as
// the server's own key events (xdotool), the phone box clicked as a user clicks it.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <string>

#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "tests/app/ExampleSheetTest.h"

namespace apptest {
namespace {

class TypedOnTheSheet : public ExampleSheetTest {
protected:
    virtual void Click(QWidget& control) {
        QTest::mouseClick(&control, Qt::LeftButton, {}, control.rect().center());
    }

    QLineEdit& Phone() const {
        return *window->View()->Object()->findChild<QLineEdit*>("txtPhone");
    }
    std::string Stored() const { return window->Data()->Company()->PhoneNumber(); }
    // Types the keys into the adjustments G7 (added to G6's 61,840 in G8) and leaves it with
    // Tab.
    void TypeIntoG7(const Keys& keys) {
        window->SelectCell("G7");
        ASSERT_TRUE(Reaches([&] { return Edits("G7"); }));
        Press(keys);
        Press({"Tab"});
        ASSERT_TRUE(Reaches([&] { return !Edits("G7"); }));
    }

    void TypedCentsCountWholeDollars() {
        TypeIntoG7({"1", "2", "3", "4", "period", "5", "6"});
        EXPECT_EQ(Value("G7"), "1,234");
        EXPECT_EQ(Shown("G7"), "1,234");
        EXPECT_EQ(Shown("G8"), "63,074") << "61,840 + 1,234";

        TypeIntoG7({"minus", "2", "5", "0"});
        EXPECT_EQ(Value("G7"), "-250");
        EXPECT_EQ(Shown("G8"), "61,590") << "61,840 - 250";
    }

    // The commissioner's rate (4.50 in the example) typed afresh with a leading point: a
    // fraction of a percent, not 75.
    void RateTypedWithALeadingPoint() {
        window->SelectCell("T2");
        ASSERT_TRUE(Reaches([&] { return Edits("T2"); }));
        Press({"ctrl+a", "BackSpace", "period", "7", "5", "Tab"});
        ASSERT_TRUE(Reaches([&] { return !Edits("T2"); }));
        EXPECT_EQ(Value("T2"), ".75");
        EXPECT_EQ(Shown("T2"), "0.75");
    }

    // A rate of 309 nines pasted over the commissioner's rate is over 100 however far a number
    // reaches: it is 100 at once, and the keys after it raise no box.
    void LongPastedRateIsAHundred() {
        window->SelectCell("T2");
        ASSERT_TRUE(Reaches([&] { return Edits("T2"); }));
        QApplication::clipboard()->setText(QString(309, u'9'));
        const auto boxes = ui().boxes.size();
        Press({"ctrl+a", "ctrl+v"});
        ASSERT_TRUE(Reaches([&] { return Value("T2") == "100"; })) << Value("T2");
        EXPECT_EQ(Shown("T2"), "100");
        Press({"BackSpace", "Tab"});
        ASSERT_TRUE(Reaches([&] { return !Edits("T2"); }));
        EXPECT_EQ(Value("T2"), "10");
        EXPECT_EQ(ui().boxes.size(), boxes);
    }

    // Clicked, the box shows the number's digits; each way of editing them is stored at once,
    // and the box shows the stored number once left. An international number pasted over them
    // keeps its plus: the 61 dropped leaves nine digits, which no layout fits.
    void PhoneTakesAndLosesDigits() {
        struct Way {
            const char* name;
            Keys keys;
            const char* typed;
            const char* stored;
        };
        const Way ways[] = {
            {"End, Backspace", {"End", "BackSpace"}, "039555018", "039555018"},
            {"Home, Delete", {"Home", "Delete"}, "395550187", "395550187"},
            {"Ctrl+A, Backspace", {"ctrl+a", "BackSpace"}, "", ""},
            {"Ctrl+A, Delete", {"ctrl+a", "Delete"}, "", ""},
            {"Ctrl+A, digits",
             {"ctrl+a", "0", "2", "5", "5", "5", "0", "9", "8", "1", "0"},
             "0255509810",
             "(02) 5550 9810"},
            {"Ctrl+A, pasted", {"ctrl+a", "ctrl+v"}, "+61 2 5550 1234", "+61 2 5550 1234"},
        };
        QApplication::clipboard()->setText("+61 2 5550 1234");
        for (const Way& way : ways) {
            SCOPED_TRACE(way.name);
            window->Data()->Company()->PhoneNumber("03 9555 0187");
            window->SelectCell("DIN");
            ASSERT_TRUE(Reaches([&] { return Phone().isVisible() && !Phone().hasFocus(); }));
            Click(Phone());
            ASSERT_TRUE(Reaches([&] { return Phone().hasFocus(); }));
            EXPECT_EQ(Phone().text().toStdString(), "0395550187");

            Press(way.keys);
            ASSERT_TRUE(Reaches([&] { return Phone().text().toStdString() == way.typed; }))
                << Phone().text().toStdString();
            EXPECT_EQ(Stored(), way.stored);
            Press({"shift+Tab"});
            ASSERT_TRUE(Reaches([&] { return !Phone().hasFocus(); }));
            EXPECT_EQ(Phone().text().toStdString(), Stored());
        }
    }
};

TEST_F(TypedOnTheSheet, TypedCentsCountWholeDollarsAndAMinusStays) {
    TypedCentsCountWholeDollars();
}

TEST_F(TypedOnTheSheet, PhoneNumberTakesAndLosesDigitsAsTyped) { PhoneTakesAndLosesDigits(); }

TEST_F(TypedOnTheSheet, ARateTypedWithALeadingPointIsAFraction) { RateTypedWithALeadingPoint(); }

TEST_F(TypedOnTheSheet, ALongPastedRateIsAHundred) { LongPastedRateIsAHundred(); }

// The keys and the click as the X server sends them to the program's window.
class TypedOnTheSheetOnX11 : public OnX11Keys<TypedOnTheSheet> {
protected:
    void Click(QWidget& control) override { ASSERT_TRUE(ClickOnX11(control)); }
};

TEST_F(TypedOnTheSheetOnX11, TypedCentsCountWholeDollarsAndAMinusStays) {
    TypedCentsCountWholeDollars();
}

TEST_F(TypedOnTheSheetOnX11, PhoneNumberTakesAndLosesDigitsAsTyped) { PhoneTakesAndLosesDigits(); }

TEST_F(TypedOnTheSheetOnX11, ARateTypedWithALeadingPointIsAFraction) {
    RateTypedWithALeadingPoint();
}

TEST_F(TypedOnTheSheetOnX11, ALongPastedRateIsAHundred) { LongPastedRateIsAHundred(); }

}  // namespace
}  // namespace apptest
