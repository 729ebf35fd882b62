// Blanks alone (any character that shows nothing), or nothing, given to a figure selected whole
// on the real main window over the example business (pasted, as an empty spreadsheet cell copies
// or an empty clipboard holds, or a blank typed) are no text: the box keeps its figure, typed or
// from the file, and the statement its value, down to the amount payable; once left, the box shows
// what the statement holds. The keys go offscreen as Qt key events with the texts an X11 keyboard
// gives them, and on an X11 server as the server's own key events (xdotool), each waited for until
// it has arrived.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <iostream>
#include <string>
#include <vector>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "platform/Regional.h"
#include "tests/app/ExampleSheetTest.h"
#include "tests/support/ClipboardText.h"

namespace apptest {
namespace {

// The example's figures: G10 and G11, the GST credits 1B (a eleventh of what G10 and G11 add),
// the instalment T11 at the commissioner's rate of 4.5%, and the amount payable 9.
constexpr int kG10 = 16500;
constexpr int kG11 = 29480;
constexpr int k1B = 3710;
constexpr int kT11 = 3898;
constexpr int kNine = 16349;

int Number(const std::string& text) { return static_cast<int>(platform::TextToDouble(text)); }

// Each way of giving a box selected whole blanks alone, or nothing: pasted (nullptr: a blank
// typed). Every character that shows nothing is a blank, a lone U+FEFF (which a copied web cell
// carries) among them.
const std::vector<std::pair<const char*, const char*>> kBlanks = {
    {"a line end pasted", "\n"},
    {"CR LF pasted", "\r\n"},
    {"three blanks pasted", "   "},
    {"a TAB pasted", "\t"},
    {"a blank typed", nullptr},
    {"an empty clipboard pasted", ""},
    {"a lone U+FEFF pasted", "\xEF\xBB\xBF"},
    {"U+FEFF twice pasted", "\xEF\xBB\xBF\xEF\xBB\xBF"},
    {"a figure space and a narrow no-break space pasted", "\xE2\x80\x87\xE2\x80\xAF"},
    {"a thin space pasted", "\xE2\x80\x89"},
    {"an ideographic space pasted", "\xE3\x80\x80"},
    {"a zero-width space pasted", "\xE2\x80\x8B"},
};

class PastedBlanks : public ExampleSheetTest {
protected:
    struct Figure {
        const char* cell;
        int value;
    };

    virtual void Click(QWidget& control) {
        QTest::mouseClick(&control, Qt::LeftButton, {}, control.rect().center());
    }

    // The page of the cell turned to, and its box clicked, as a user enters it.
    void Enter(const std::string& cell) {
        window->SelectCell(cell);
        Click(*Field(cell)->findChild<QLineEdit*>());
        ASSERT_TRUE(Reaches([&] { return Edits(cell); }));
    }

    // Gives the box being edited every way of blanks alone: each leaves it showing `shown`
    // and the statement's figures as they were.
    void GiveBlanks(const std::string& cell, const std::string& shown,
                    const std::vector<Figure>& figures) {
        const bool zeroShown = window->Data()->Values()->Item(cell)->AllowZero();
        for (const auto& [way, pasted] : kBlanks) {
            SCOPED_TRACE(way);
            if (pasted) {
                const QString text = testsupport::ClipboardText(pasted);
                QApplication::clipboard()->setText(text);
                ASSERT_TRUE(Reaches([&] { return QApplication::clipboard()->text() == text; }));
                Press({"ctrl+a", "ctrl+v"});
            } else {
                Press({"ctrl+a", "space"});
            }
            EXPECT_EQ(Shown(cell), shown);
            EXPECT_EQ(window->Data()->Values()->Item(cell)->AllowZero(), zeroShown);
            for (const Figure& figure : figures)
                EXPECT_EQ(Number(Value(figure.cell)), figure.value) << figure.cell;
        }
        Press({"Tab"});
        ASSERT_TRUE(Reaches([&] { return !Edits(cell); }));
        EXPECT_EQ(Shown(cell), window->Data()->Values()->Item(cell)->FormatedValue());
        for (const Figure& figure : figures)
            EXPECT_EQ(Number(Value(figure.cell)), figure.value) << figure.cell;
    }

    // Whether the keyboard sends the key: offscreen every key is sent as a Qt key event.
    virtual bool KeyboardHas(const QString& /*key*/) const { return true; }

    // The selection holds the text (nothing: it is cleared), once the program would read it.
    static void Hold(QClipboard::Mode mode, const std::string& text) {
        QClipboard& clipboard = *QApplication::clipboard();
        if (mode == QClipboard::Selection && !clipboard.supportsSelection()) return;
        const QString given = testsupport::ClipboardText(text);
        if (given.isEmpty())
            clipboard.clear(mode);
        else
            clipboard.setText(given, mode);
        ASSERT_TRUE(Reaches([&] { return clipboard.text(mode) == given; }));
    }

    // Every key that pastes reads the selection it pastes, as the box pastes it (on X11
    // Ctrl+Shift+Insert the primary selection, every other key the clipboard): blanks or nothing
    // there change nothing, whatever the other selection holds, and a figure there is pasted,
    // whatever blanks the other holds.
    void EveryPasteKeyReadsWhatItPastes() {
        Enter("G10");
        const bool x11 = QGuiApplication::platformName() == QLatin1String("xcb");
        for (const QString& key : PasteKeys()) {
            SCOPED_TRACE(key.toStdString());
            if (!KeyboardHas(key)) {
                std::cout << "[ skipped  ] " << key.toStdString()
                          << ": the server's keyboard has no such key\n";
                continue;
            }
            const bool primary = x11 && key == QLatin1String("ctrl+shift+Insert");
            const auto pasted = primary ? QClipboard::Selection : QClipboard::Clipboard;
            const auto other = primary ? QClipboard::Clipboard : QClipboard::Selection;
            for (const char* nothing : {"", "\xEF\xBB\xBF", "\xC2\xA0"}) {
                SCOPED_TRACE(::testing::PrintToString(std::string(nothing)));
                // Selected first: on X11 a selection made is the primary selection.
                Press({"ctrl+a"});
                Hold(other, "250");
                Hold(pasted, nothing);
                Press({key});
                EXPECT_EQ(Shown("G10"), std::to_string(kG10));
                EXPECT_EQ(Number(Value("G10")), kG10);
                EXPECT_EQ(Number(Value("9")), kNine);
            }
            Press({"ctrl+a"});
            Hold(other, "\xC2\xA0");
            Hold(pasted, "250");
            Press({key});
            EXPECT_EQ(Number(Value("G10")), 250);
            Press({"ctrl+a", "1", "6", "5", "0", "0"});
            ASSERT_EQ(Number(Value("G10")), kG10);
        }
    }

    // G10 as the file gives it, and G11 typed 1,100 higher, 1B following by a eleventh.
    void AmountsKeepTheirFigures() {
        Enter("G10");
        GiveBlanks("G10", std::to_string(kG10), {{"G10", kG10}, {"1B", k1B}, {"9", kNine}});

        Enter("G11");
        const int typed = kG11 + 1100;
        Press({"ctrl+a", "3", "0", "5", "8", "0"});
        ASSERT_EQ(Number(Value("G11")), typed);
        GiveBlanks("G11", std::to_string(typed),
                   {{"G11", typed}, {"1B", k1B + 100}, {"9", kNine - 100}});
        EXPECT_EQ(Shown("G11"), "30,580");
    }

    // The commissioner's rate T2 as the file gives it, and a varied rate T3 typed: 4.8, whose
    // instalment is T1's whole dollars at 4.8% and replaces T2's in the amount payable, and 0,
    // which pays none.
    void RatesKeepTheirFigures() {
        Enter("T2");
        GiveBlanks("T2", "4.50", {{"T11", kT11}, {"9", kNine}});

        const int t1 = Number(Value("T1"));
        const int varied = t1 * 48 / 1000;
        Enter("T3");
        Press({"ctrl+a", "4", "period", "8"});
        ASSERT_EQ(Number(Value("T11")), varied);
        GiveBlanks("T3", "4.8", {{"T11", varied}, {"9", kNine - kT11 + varied}});

        Enter("T3");
        Press({"ctrl+a", "0"});
        ASSERT_EQ(Number(Value("T11")), 0);
        GiveBlanks("T3", "0", {{"T3", 0}, {"T11", 0}, {"5A", 0}, {"9", kNine - kT11}});
        EXPECT_EQ(Shown("T3"), "0.00");
    }
};

TEST_F(PastedBlanks, AmountsKeepTheirFigures) { AmountsKeepTheirFigures(); }

TEST_F(PastedBlanks, EveryPasteKeyReadsWhatItPastes) { EveryPasteKeyReadsWhatItPastes(); }

TEST_F(PastedBlanks, RatesKeepTheirFigures) { RatesKeepTheirFigures(); }

// The keys as the X server sends them to the program's window.
class PastedBlanksOnX11 : public OnX11Keys<PastedBlanks> {
protected:
    void Click(QWidget& control) override { ASSERT_TRUE(ClickOnX11(control)); }
    void Press(const Keys& keys) override {
        ASSERT_TRUE(arrived_.Send(keys)) << "keys never reached the program";
    }
    // The virtual server's keyboard has no Paste key of the Sun keyboards (F18, XF86Paste).
    bool KeyboardHas(const QString& key) const override {
        return key != QLatin1String("F18") && key != QLatin1String("XF86Paste");
    }

    ArrivedInput arrived_;
};

TEST_F(PastedBlanksOnX11, AmountsKeepTheirFigures) { AmountsKeepTheirFigures(); }

TEST_F(PastedBlanksOnX11, EveryPasteKeyReadsWhatItPastes) { EveryPasteKeyReadsWhatItPastes(); }

// The middle button pastes the primary selection: blanks or nothing there change nothing, the
// clipboard holding a figure.
TEST_F(PastedBlanksOnX11, TheMiddleButtonReadsThePrimarySelection) {
    Enter("G10");
    for (const char* nothing : {"", "\xEF\xBB\xBF", "\xC2\xA0"}) {
        SCOPED_TRACE(::testing::PrintToString(std::string(nothing)));
        Hold(QClipboard::Clipboard, "250");
        Hold(QClipboard::Selection, nothing);
        const int released = arrived_.released;
        ASSERT_TRUE(ClickOnX11(*Field("G10")->findChild<QLineEdit*>(), 2));
        ASSERT_TRUE(arrived_.Reach(released + 1));
        EXPECT_EQ(Number(Value("G10")), kG10);
        EXPECT_EQ(Number(Value("9")), kNine);
    }
}

TEST_F(PastedBlanksOnX11, RatesKeepTheirFigures) { RatesKeepTheirFigures(); }

}  // namespace
}  // namespace apptest
