// What the user gives the edit boxes of the statement's header and footer, typed a key at a time
// or pasted whole: one rule per box decides both, and once left the box shows what the statement
// holds (and prints); Ctrl+A then typing replaces the text; passing through the boxes changes
// nothing stored. Offscreen the keys are Qt key events with the texts an X11 keyboard gives
// them; the OnX11 twin sends the server's own key events (xdotool) and pastes from the X11
// clipboard.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/CHeaderDocument.h"
#include "tests/app/X11Keys.h"
#include "tests/support/ClipboardText.h"
#include "tests/support/ShowingNothing.h"
#include "tests/support/X11.h"
#include "tests/views/sections/FixtureStatement.h"
#include "tests/views/sections/SectionControls.h"
#include "tests/views/sections/ShownPage.h"
#include "views/sections/Footer93.h"
#include "views/sections/Header93.h"

namespace {

using namespace Panora93;
using namespace Quorvan93;
using apptest::Keys;

// A box and the statement's text it edits.
struct Edited {
    const char* box;
    std::function<void(CData&, const std::string&)> store;
    std::function<std::string(const CData&)> stored;
};

const Edited kDocumentID{"txtDocID",
                         [](CData& d, const std::string& t) { d.Header_Document()->DocumentID(t); },
                         [](const CData& d) { return d.Header_Document()->DocumentID(); }};
const Edited kPhone{"txtPhone", [](CData& d, const std::string& t) { d.Company()->PhoneNumber(t); },
                    [](const CData& d) { return d.Company()->PhoneNumber(); }};
const Edited kContact{"txtContactName",
                      [](CData& d, const std::string& t) { d.Header_Document()->ContactName(t); },
                      [](const CData& d) { return d.Header_Document()->ContactName(); }};
const Edited kHours{"txtHrs",
                    [](CData& d, const std::string& t) {
                        d.Header_Document()->Hours(static_cast<std::int16_t>(std::stoi(t)));
                    },
                    [](const CData& d) { return std::to_string(d.Header_Document()->Hours()); }};
const Edited kMinutes{
    "txtMins",
    [](CData& d, const std::string& t) {
        d.Header_Document()->Minutes(static_cast<std::int16_t>(std::stoi(t)));
    },
    [](const CData& d) { return std::to_string(d.Header_Document()->Minutes()); }};

class HeaderBoxes : public testsupport::UiTest {
protected:
    HeaderBoxes()
        : statement_("bas-a-quarterly"),
          header_(new Header93(&page_)),
          footer_(new Footer93(&page_)),
          after_(new QLineEdit(&page_)) {
        for (Section* section : {static_cast<Section*>(header_), static_cast<Section*>(footer_)}) {
            section->AttachViewer(&viewer_);
            statement_.ShowIn(*section, enS30_A);
        }
    }

    void SetUp() override { viewstest::ShowStacked(page_, {header_, footer_, after_}); }

    virtual void Press(const Keys& keys) { ASSERT_TRUE(apptest::SendKeysOffscreen(keys)); }
    virtual void Type(const std::string& text) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(text));
    }
    virtual void PressPaste() {
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::Paste);
    }
    void Paste(const std::string& text) {
        QApplication::clipboard()->setText(testsupport::ClipboardText(text));
        PressPaste();
    }

    CData& data() { return *statement_.data(); }
    QLineEdit& Box(const char* name) const {
        for (const Section* section :
             {static_cast<Section*>(header_), static_cast<Section*>(footer_)})
            if (QWidget* box = viewstest::Named(*section, name))
                return *static_cast<QLineEdit*>(box);
        throw std::logic_error(name);
    }
    // The sections show the statement anew, as after a restore.
    void Reattach() {
        header_->AttachData(statement_.data());
        footer_->AttachData(statement_.data());
    }
    // The box once the statement holding `stored` in it is shown anew.
    QLineEdit& Holding(const Edited& edited, const std::string& stored) {
        edited.store(data(), stored);
        Reattach();
        return Box(edited.box);
    }
    static bool Reaches(const std::function<bool()>& condition) {
        return QTest::qWaitFor(condition, 5000);
    }
    // Clicked into as a user clicks: the caret at the end, nothing selected.
    void Enter(QLineEdit& box) {
        box.setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(Reaches([&] { return box.hasFocus(); }));
        Press({"End"});
    }
    void LeaveWithTab(QLineEdit& box) {
        Press({"Tab"});
        ASSERT_TRUE(Reaches([&] { return !box.hasFocus(); }));
    }

    virtual void Click(QLineEdit& box) {
        QTest::mouseClick(&box, Qt::LeftButton, {}, box.rect().center());
    }
    // The blanks the pastes are made of.
    virtual std::vector<std::string> BlanksPasted() const { return testsupport::ShowingNothing(); }

    void TypedAndPastedTextsGoByTheBoxsOneRule();
    void CtrlAThenTypingReplacesTheText();
    void TabbingThroughTheBoxesChangesNothingStored();
    void AStoredTextTheRuleWouldNotTakeIsEditedWhole();
    void ANumberKeptAsGivenIsEditedAsKept();
    void APasteThatGivesBackTheTextStoresNothing();
    void APasteOfBlanksOrOfNothingChangesNothing();

    viewstest::FixtureStatement statement_;
    viewstest::RecordingViewer viewer_;
    QWidget page_;
    Header93* header_;
    Footer93* footer_;
    QLineEdit* after_;
};

// What the box holds before, the text given, and what the statement holds (the box showing
// the same once left) after it is typed, and after it is pasted; a text no key can type (a TAB
// moves on) is only pasted.
struct Given {
    const Edited& edited;
    const char* before;
    const char* text;
    std::optional<const char*> typed;
    const char* pasted;
};

const Given kGiven[] = {
    // Only minutes are capped: hours keep a figure above 59. Signs alone are no phone number:
    // refused, never stored as an empty one.
    {kHours, "2", "75", "75", "75"},
    {kPhone, "(03) 9555 0187", "-", "(03) 9555 0187", "(03) 9555 0187"},
    {kPhone, "(03) 9555 0187", "()", "(03) 9555 0187", "(03) 9555 0187"},
    // The document ID takes digits: a key it cannot take is not taken, a pasted text with one
    // is refused whole; blanks between groups and line ends around are no part of it.
    {kDocumentID, "555", "ABC123", "123", "555"},
    {kDocumentID, "555", "12 345 678 901", "12 345 678 901", "12 345 678 901"},
    {kDocumentID, "555", "123456789012", "12 345 678 901", "555"},
    {kDocumentID, "555", "DOC\t42", std::nullopt, "555"},
    {kDocumentID, "555", "\r\n45 678 912\r\n", std::nullopt, "45 678 912"},
    // Groups parted as web pages part them, by a no-break, thin, figure, narrow or ideographic
    // space, are parted by spaces; a TAB or a line separator parts two cells, never two groups.
    {kDocumentID, "555",
     "12\xC2\xA0"
     "345\xE2\x80\x89"
     "678\xE2\x80\x87"
     "901",
     std::nullopt, "12 345 678 901"},
    {kDocumentID, "555",
     "45\xE2\x80\xAF"
     "678\xE3\x80\x80"
     "912",
     std::nullopt, "45 678 912"},
    {kDocumentID, "555", "45678\t912", std::nullopt, "555"},
    {kDocumentID, "555",
     "45678\xE2\x80\xA8"
     "912",
     std::nullopt, "555"},
    // A phone number pasted as a number is taken as written: the statement lays it out where
    // its digits fit a layout and keeps it, plus and all, where they do not (the 61 dropped
    // leaves nine). Written with brackets or hyphens, and typed, it is its digits.
    {kPhone, "(03) 9555 0187", "(02) 9876 5432", "(02) 9876 5432", "(02) 9876 5432"},
    {kPhone, "(03) 9555 0187", "+61 2 9876 5432", "61298765432", "+61 2 9876 5432"},
    {kPhone, "(03) 9555 0187", "+61 02 9876 5432", "(02) 9876 5432", "(02) 9876 5432"},
    {kPhone, "(03) 9555 0187", "0412-345-678", "0412 345 678", "0412 345 678"},
    {kPhone, "(03) 9555 0187", "N/A", "(03) 9555 0187", "(03) 9555 0187"},
    {kPhone, "(03) 9555 0187", "0412 345 678\r\n", std::nullopt, "0412 345 678"},
    {kPhone, "(03) 9555 0187",
     "0412\xC2\xA0"
     "345\xE2\x80\x89"
     "678",
     std::nullopt, "0412 345 678"},
    {kPhone, "(03) 9555 0187",
     "+61\xE2\x80\xAF"
     "2\xE2\x80\x87"
     "9876\xE3\x80\x80"
     "5432",
     std::nullopt, "+61 2 9876 5432"},
    {kPhone, "(03) 9555 0187", "\r\n", std::nullopt, "(03) 9555 0187"},
    {kPhone, "(03) 9555 0187", "\xC2\xA0", "(03) 9555 0187", "(03) 9555 0187"},
    {kPhone, "(03) 9555 0187",
     "\xC2\xA0"
     "0412 345 678\xC2\xA0",
     std::nullopt, "0412 345 678"},
    // The contact is text as written, without line ends around it and none within.
    {kContact, "Ann Lee", "Bo Smith", "Bo Smith", "Bo Smith"},
    {kContact, "Ann Lee", "\r\nBo Smith\r\n", std::nullopt, "Bo Smith"},
    {kContact, "Ann Lee", "Bo\tSmith", std::nullopt, "Ann Lee"},
    {kContact, "Ann Lee", "\r\n", std::nullopt, "Ann Lee"},
    // Blanks around the name are no part of it either; blanks alone are no name.
    {kContact, "Ann Lee", "  Cara Diaz\r\n", std::nullopt, "Cara Diaz"},
    {kContact, "Ann Lee", "\tMo Ng  ", std::nullopt, "Mo Ng"},
    {kContact, "Ann Lee", "Mo Ng  ", "Mo Ng", "Mo Ng"},
    {kContact, "Ann Lee", "   ", "Ann Lee", "Ann Lee"},
    // A no-break space (an empty web table cell, AltGr+Space) is a blank like any other: alone
    // it is no name, around a name no part of it; between words it is written as given.
    {kContact, "Ann Lee", "\xC2\xA0", "Ann Lee", "Ann Lee"},
    {kContact, "Ann Lee", "\xC2\xA0 \xC2\xA0", "Ann Lee", "Ann Lee"},
    {kContact, "Ann Lee",
     "\xC2\xA0"
     "Bo Smith\xC2\xA0\r\n",
     std::nullopt, "Bo Smith"},
    {kContact, "Ann Lee", "Bo\xC2\xA0", "Bo", "Bo"},
    {kContact, "Ann Lee", "Bo\xC2\xA0Smith", "Bo\xC2\xA0Smith", "Bo\xC2\xA0Smith"},
    // A cell copied from a spreadsheet: the name, then a TAB or a line end at once.
    {kContact, "Ann Lee", "Bo Smith\t", std::nullopt, "Bo Smith"},
    {kContact, "Ann Lee", "Bo Smith\n", std::nullopt, "Bo Smith"},
    // A line end of any kind inside the name refuses it: the line and paragraph separators,
    // the next line U+0085; a mark that shows nothing alone is no name.
    {kContact, "Ann Lee",
     "Bo\xE2\x80\xA8"
     "Smith",
     std::nullopt, "Ann Lee"},
    {kContact, "Ann Lee",
     "Bo\xE2\x80\xA9"
     "Smith",
     std::nullopt, "Ann Lee"},
    {kContact, "Ann Lee",
     "Bo\xC2\x85"
     "Smith",
     std::nullopt, "Ann Lee"},
    {kContact, "Ann Lee", "\xE2\x80\x8E", std::nullopt, "Ann Lee"},
    {kContact, "Ann Lee",
     "\xE2\xA0\x80"
     "Bo Smith\xE3\x85\xA4",
     std::nullopt, "Bo Smith"},
    // Hours and minutes are whole: a point ends the number, no sign, at most two digits,
    // minutes at most 59.
    {kHours, "2", "1.5", "1", "1"},
    {kHours, "2", "15", "15", "15"},
    {kHours, "2", "123", "12", "2"},
    {kHours, "2", "-3", "3", "2"},
    {kHours, "2", "4\r\n", std::nullopt, "4"},
    {kMinutes, "10", "75", "59", "59"},
    {kMinutes, "10", "30.5", "30", "30"},
    {kMinutes, "10", " 45\t", std::nullopt, "45"},
};

void HeaderBoxes::TypedAndPastedTextsGoByTheBoxsOneRule() {
    for (const Given& given : kGiven) {
        for (const bool paste : {false, true}) {
            if (!paste && !given.typed) continue;
            SCOPED_TRACE(std::string(given.edited.box) + (paste ? " pasted " : " typed ") +
                         given.text);
            QLineEdit& box = Holding(given.edited, given.before);
            Enter(box);
            Press({"ctrl+a"});
            if (paste)
                Paste(given.text);
            else
                Type(given.text);
            LeaveWithTab(box);
            const std::string expected = paste ? given.pasted : *given.typed;
            EXPECT_EQ(given.edited.stored(data()), expected);
            EXPECT_EQ(box.text().toStdString(), expected);
        }
    }
}

void HeaderBoxes::CtrlAThenTypingReplacesTheText() {
    const struct {
        const Edited& edited;
        const char* before;
        const char* typed;
        const char* after;
    } cases[] = {
        {kDocumentID, "12345678901", "2", "2"},
        {kPhone, "0395550187", "2", "2"},
        {kContact, "Ann Lee", "Bo", "Bo"},
        {kHours, "0", "1.5", "1"},
        {kHours, "15", "2", "2"},
        {kMinutes, "59", "30", "30"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edited.box);
        QLineEdit& box = Holding(c.edited, c.before);
        Enter(box);
        Press({"ctrl+a"});
        Type(c.typed);
        LeaveWithTab(box);
        EXPECT_EQ(c.edited.stored(data()), c.after);
    }
    // The boxes that only show select all the same.
    for (const char* name :
         {"txtABN", "txtBranch", "txtFormDueOn", "txtPaymentDueOn", "txtGSTAccountingMethod"}) {
        QLineEdit& box = Box(name);
        Enter(box);
        ASSERT_FALSE(box.text().isEmpty()) << name;
        Press({"ctrl+a"});
        EXPECT_TRUE(Reaches([&] { return box.selectedText() == box.text(); })) << name;
    }
}

void HeaderBoxes::TabbingThroughTheBoxesChangesNothingStored() {
    for (const char* phone : {"N/A", "+61 2 5550 1234"}) {
        SCOPED_TRACE(phone);
        data().Company()->PhoneNumber(phone);
        data().Header_Document()->DocumentID("DOC42");
        data().Header_Document()->ContactName(" Ann  Lee ");
        data().Header_Document()->Hours(123);
        data().Header_Document()->Minutes(75);
        Reattach();
        const std::vector<std::string> stored = {
            data().Company()->PhoneNumber(), data().Header_Document()->DocumentID(),
            data().Header_Document()->ContactName(), "123", "75"};
        EXPECT_EQ(stored[0], phone);

        Box("txtDocID").setFocus(Qt::MouseFocusReason);
        for (int presses = 0; presses < 20 && !after_->hasFocus(); ++presses) {
            QWidget* from = QApplication::focusWidget();
            Press({"Tab"});
            ASSERT_TRUE(Reaches([&] { return QApplication::focusWidget() != from; }));
        }
        ASSERT_TRUE(after_->hasFocus());
        EXPECT_EQ(std::vector<std::string>({data().Company()->PhoneNumber(),
                                            data().Header_Document()->DocumentID(),
                                            data().Header_Document()->ContactName(),
                                            kHours.stored(data()), kMinutes.stored(data())}),
                  stored);
        EXPECT_EQ(Box("txtPhone").text().toStdString(), phone);
        EXPECT_EQ(Box("txtMins").text(), "75");
    }
}

// A stored text its box's rule would not take (a phone number "N/A" from a data file) is
// edited whole: clicked into, it is selected, and the first key that edits it (a Backspace
// after End) takes all of it, so that what is typed then is the box's.
void HeaderBoxes::AStoredTextTheRuleWouldNotTakeIsEditedWhole() {
    const struct {
        const Edited& edited;
        const char* before;
        Keys keys;
        const char* typed;
        const char* after;
    } cases[] = {
        {kPhone,
         "N/A",
         {"End", "BackSpace", "BackSpace", "BackSpace"},
         "0298765432",
         "(02) 9876 5432"},
        {kDocumentID, "DOC42", {"End", "BackSpace"}, "12345678901", "12 345 678 901"},
        {kHours, "123", {"End", "BackSpace"}, "4", "4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edited.box);
        QLineEdit& box = Holding(c.edited, c.before);
        Click(box);
        ASSERT_TRUE(Reaches([&] { return box.hasFocus(); }));
        EXPECT_TRUE(Reaches([&] { return box.selectedText() == box.text(); }));
        Press(c.keys);
        Type(c.typed);
        LeaveWithTab(box);
        EXPECT_EQ(c.edited.stored(data()), c.after);
        EXPECT_EQ(box.text().toStdString(), c.after);
    }
}

// A phone number the statement keeps as it was given is edited as it is kept, its blanks taken
// out, never as its digits, which stand for another number or for none.
void HeaderBoxes::ANumberKeptAsGivenIsEditedAsKept() {
    const struct {
        const char* stored;
        const char* entered;
    } cases[] = {{"N/A", "N/A"}, {"+61 2 5550 1234", "+61255501234"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        QLineEdit& box = Holding(kPhone, c.stored);
        ASSERT_EQ(kPhone.stored(data()), c.stored);
        Click(box);
        ASSERT_TRUE(Reaches([&] { return box.hasFocus(); }));
        EXPECT_EQ(box.text().toStdString(), c.entered);
        LeaveWithTab(box);
        EXPECT_EQ(kPhone.stored(data()), c.stored);
    }
}

// The document ID pasted as it is stored, its blanks between groups and all, gives back the
// digits the box shows while it is edited: the statement is given nothing, and hears of no new
// document ID.
void HeaderBoxes::APasteThatGivesBackTheTextStoresNothing() {
    QLineEdit& box = Holding(kDocumentID, "12 345 678 901");
    // Entered once the header holds the focus, the box shows the digits alone.
    Enter(box);
    LeaveWithTab(box);
    Enter(box);
    ASSERT_EQ(box.text().toStdString(), "12345678901");
    int announced = 0;
    const auto heard = data().Header_Document()->events.DocIDChanged.Connect(
        [&](std::string&, std::string&) { ++announced; });
    Press({"ctrl+a"});
    Paste("12 345 678 901");
    LeaveWithTab(box);
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(kDocumentID.stored(data()), "12 345 678 901");
}

// A paste of nothing (an empty clipboard) or of blanks alone over a box selected whole changes
// nothing, whatever blanks; blanks around a text count for nothing; and a blank other than a
// space inside a figure refuses the paste whole. What the box then holds is worked out from the
// text pasted without blanks, which the box's rule reads as the table above says.
void HeaderBoxes::APasteOfBlanksOrOfNothingChangesNothing() {
    const struct {
        const Edited& edited;
        const char* before;
        const char* text;
        const char* stored;
        // Whether the text is a figure, which a blank inside refuses...
        bool figure;
        // ... but where it parts the groups of a number (one that does not break the line is a
        // space there).
        bool grouped;
    } boxes[] = {
        {kDocumentID, "555", "45678912", "45 678 912", true, true},
        {kPhone, "(03) 9555 0187", "0412345678", "0412 345 678", true, true},
        {kContact, "Ann Lee", "Bo Smith", "Bo Smith", false, false},
        {kHours, "2", "12", "12", true, false},
        {kMinutes, "10", "45", "45", true, false},
    };
    const auto breaksTheLine = [](const std::string& blank) {
        return blank == "\xC2\x85" || blank == "\xE2\x80\xA8" || blank == "\xE2\x80\xA9";
    };
    const auto pasted = [&](const Edited& edited, const char* before, const std::string& text) {
        QLineEdit& box = Holding(edited, before);
        const std::string held = edited.stored(data());
        Enter(box);
        Press({"ctrl+a"});
        Paste(text);
        LeaveWithTab(box);
        EXPECT_EQ(box.text().toStdString(), edited.stored(data()));
        return std::pair(held, edited.stored(data()));
    };
    for (const auto& c : boxes) {
        SCOPED_TRACE(c.edited.box);
        {
            SCOPED_TRACE("an empty clipboard");
            const auto [held, stored] = pasted(c.edited, c.before, "");
            EXPECT_EQ(stored, held);
        }
        for (const std::string& blank : BlanksPasted()) {
            SCOPED_TRACE(::testing::PrintToString(blank));
            const auto [held, alone] = pasted(c.edited, c.before, blank + blank);
            EXPECT_EQ(alone, held);
            EXPECT_EQ(pasted(c.edited, c.before, blank + c.text + blank).second, c.stored);
            // A space and a TAB are the document ID's and the phone's group signs or refuse it
            // already (the table above).
            if (!c.figure || blank.size() == 1) continue;
            const std::string text = c.text;
            const auto [before, inside] =
                pasted(c.edited, c.before, text.substr(0, 1) + blank + text.substr(1));
            EXPECT_EQ(inside, c.grouped && !breaksTheLine(blank) ? c.stored : before);
        }
    }
}

TEST_F(HeaderBoxes, TypedAndPastedTextsGoByTheBoxsOneRule) {
    TypedAndPastedTextsGoByTheBoxsOneRule();
}
TEST_F(HeaderBoxes, CtrlAThenTypingReplacesTheText) { CtrlAThenTypingReplacesTheText(); }
TEST_F(HeaderBoxes, TabbingThroughTheBoxesChangesNothingStored) {
    TabbingThroughTheBoxesChangesNothingStored();
}
TEST_F(HeaderBoxes, AStoredTextTheRuleWouldNotTakeIsEditedWhole) {
    AStoredTextTheRuleWouldNotTakeIsEditedWhole();
}
TEST_F(HeaderBoxes, ANumberKeptAsGivenIsEditedAsKept) { ANumberKeptAsGivenIsEditedAsKept(); }
TEST_F(HeaderBoxes, APasteThatGivesBackTheTextStoresNothing) {
    APasteThatGivesBackTheTextStoresNothing();
}
TEST_F(HeaderBoxes, APasteOfBlanksOrOfNothingChangesNothing) {
    APasteOfBlanksOrOfNothingChangesNothing();
}

// The keys as the X server sends them to the window, and the X11 clipboard. A no-break space is
// typed as a user types it, AltGr+Space, on a keyboard whose space key gives one there.
class HeaderBoxesOnX11 : public HeaderBoxes {
protected:
    void SetUp() override {
        QUORVAN_NEEDS_X11();
        if (!apptest::XdotoolInstalled()) GTEST_SKIP() << "xdotool is not installed";
        ASSERT_EQ(QProcess::execute("setxkbmap",
                                    {"-option", "lv3:ralt_switch", "-option", "nbsp:level3"}),
                  0);
        keyboardSet_ = true;
        page_.move(0, 0);
        // Room for the sections' boxes, which the stacked page would not give them: the boxes
        // are clicked where they show.
        for (QWidget* section : {static_cast<QWidget*>(header_), static_cast<QWidget*>(footer_)}) {
            QRect boxes;
            for (const QLineEdit* box : section->findChildren<QLineEdit*>())
                boxes |= box->geometry();
            section->setMinimumSize(boxes.right() + 1, boxes.bottom() + 1);
        }
        HeaderBoxes::SetUp();
    }
    // The keyboard as the other tests of the server know it: its options cleared.
    void TearDown() override {
        if (keyboardSet_) {
            EXPECT_EQ(QProcess::execute("setxkbmap", {"-option", ""}), 0);
        }
    }
    void Press(const Keys& keys) override { ASSERT_TRUE(apptest::SendKeysOnX11(keys)); }
    void Type(const std::string& text) override {
        const std::string noBreakSpace = "\xC2\xA0";
        std::size_t from = 0;
        while (from <= text.size()) {
            const std::size_t at = std::min(text.find(noBreakSpace, from), text.size());
            if (at > from) {
                const auto part = QString::fromStdString(text.substr(from, at - from));
                ASSERT_EQ(QProcess::execute("xdotool", {"type", "--", part}), 0);
            }
            if (at == text.size()) break;
            Press({"ISO_Level3_Shift+space"});
            from = at + noBreakSpace.size();
        }
    }
    void PressPaste() override { Press({"ctrl+v"}); }
    void Click(QLineEdit& box) override { ASSERT_TRUE(apptest::ClickOnX11(box)); }
    // Through the server's keys every blank would take minutes: a few of each kind stand for
    // them, those a user meets most among them.
    std::vector<std::string> BlanksPasted() const override {
        return {"\t",           "\xC2\xA0",     "\xE2\x80\xAF", "\xE2\x80\x87",
                "\xE3\x80\x80", "\xE2\x80\x8B", "\xEF\xBB\xBF"};
    }

private:
    bool keyboardSet_ = false;
};

TEST_F(HeaderBoxesOnX11, TypedAndPastedTextsGoByTheBoxsOneRule) {
    TypedAndPastedTextsGoByTheBoxsOneRule();
}
TEST_F(HeaderBoxesOnX11, CtrlAThenTypingReplacesTheText) { CtrlAThenTypingReplacesTheText(); }
TEST_F(HeaderBoxesOnX11, TabbingThroughTheBoxesChangesNothingStored) {
    TabbingThroughTheBoxesChangesNothingStored();
}
TEST_F(HeaderBoxesOnX11, AStoredTextTheRuleWouldNotTakeIsEditedWhole) {
    AStoredTextTheRuleWouldNotTakeIsEditedWhole();
}
TEST_F(HeaderBoxesOnX11, ANumberKeptAsGivenIsEditedAsKept) { ANumberKeptAsGivenIsEditedAsKept(); }
TEST_F(HeaderBoxesOnX11, APasteThatGivesBackTheTextStoresNothing) {
    APasteThatGivesBackTheTextStoresNothing();
}
TEST_F(HeaderBoxesOnX11, APasteOfBlanksOrOfNothingChangesNothing) {
    APasteOfBlanksOrOfNothingChangesNothing();
}

}  // namespace
