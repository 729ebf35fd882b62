// The standard menu of every kind of box on the real main window over the example business, used
// as a user uses it (a right click on the box, a click on the item): each item changes the box by
// the box's one rule, as keys and pastes do, and the statement with it; the menu outlives its
// item's handler, under which the statement's work runs and lets no window event run (a menu
// freed under its click ended the program). The program's own way of yielding is installed, so
// that a yield under the handler would run the menu's deferred deletion as the program did.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "data/model/CData.h"
#include "data/model/CHeaderDocument.h"
#include "platform/Service.h"
#include "tests/app/ExampleSheetTest.h"
#include "tests/app/SheetBoxes.h"
#include "tests/support/BoxMenu.h"
#include "tests/support/ClipboardText.h"
#include "tests/support/YieldingUi.h"

namespace apptest {
namespace {

// What the menu's item does to the box: the item, what the clipboard holds when it is clicked,
// and what the statement then holds for the box (StoredFor), all the box held selected first.
struct MenuUse {
    SheetBox box;
    const char* item;
    const char* clipboard;
    const char* stored;
};

const std::vector<MenuUse> kUses = {
    {{BoxKind::Amount, "G10"}, "Paste", "250", "250"},
    {{BoxKind::Amount, "G10"}, "Paste", "\xC2\xA0", "16,500"},
    {{BoxKind::Amount, "G10"}, "Cut", "", ""},
    {{BoxKind::Amount, "G10"}, "Delete", "", ""},
    {{BoxKind::Rate, "T2"}, "Paste", "4.75", "4.75"},
    {{BoxKind::Rate, "T2"}, "Delete", "", ""},
    {{BoxKind::DocumentID, "DIN"},
     "Paste",
     "12\xE2\x80\xAF"
     "345 678 901",
     "12 345 678 901"},
    {{BoxKind::DocumentID, "DIN"}, "Delete", "", ""},
    {{BoxKind::Phone, "PHONE"}, "Paste", "(02) 9876 5432", "(02) 9876 5432"},
    {{BoxKind::Contact, "CONTACT"}, "Paste", "Cara Diaz", "Cara Diaz"},
    {{BoxKind::Contact, "CONTACT"}, "Cut", "", ""},
};

class BoxMenus : public ExampleSheetTest {
protected:
    void SetUp() override {
        ExampleSheetTest::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        ShowExample();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), kWindowWaitMs));
    }

    virtual testsupport::ClickAt Clicks() const { return testsupport::ClickOffscreen; }
    virtual void ClickIn(QWidget& control) {
        QTest::mouseClick(&control, Qt::LeftButton, {}, control.rect().center());
    }

    // The example with a document ID and a contact person, which the menu's Cut and Delete take.
    void ShowExample() {
        const auto data = Read(ExampleFile());
        data->Header_Document()->DocumentID("12 345 678 901");
        data->Header_Document()->ContactName("Ann Lee");
        window->SetData(data);
    }

    QLineEdit& Control(const SheetBox& box) {
        window->SelectCell(box.kind == BoxKind::Hours ? "MINS" : box.cell);
        return *static_cast<QLineEdit*>(ControlOf(*window->View(), box));
    }

    // The box clicked into and its text selected whole.
    void EnterSelected(QLineEdit& box) {
        ClickIn(box);
        ASSERT_TRUE(Reaches([&] { return QApplication::focusWidget() == &box; }));
        Press({"ctrl+a"});
        ASSERT_TRUE(Reaches([&] { return box.selectedText() == box.text(); }));
    }

    void PutOnClipboard(const std::string& text) {
        const QString given = testsupport::ClipboardText(text);
        QApplication::clipboard()->setText(given);
        ASSERT_TRUE(Reaches([&] { return QApplication::clipboard()->text() == given; }));
    }

    // The item clicked: the menu lived through its handler and no window event ran under it.
    void Use(QLineEdit& box, const char* item) {
        yielding_->yields = 0;
        const auto used = testsupport::UseBoxMenu(box, item, Clicks());
        EXPECT_TRUE(used.clicked) << item << " never told of: the menu "
                                  << (used.opened ? "opened" : "never opened") << ", the item "
                                  << (used.enabled ? "enabled" : "disabled or missing");
        EXPECT_TRUE(used.gone) << "the menu left behind";
        EXPECT_FALSE(used.destroyedUnderItsHandler) << "the menu freed under " << item;
        EXPECT_EQ(yielding_->yields, 0) << "window events let run under " << item;
    }

    // Each item over every kind of box: the statement holds what the box's rule makes.
    void EveryItemGoesByTheBoxsRule() {
        for (const MenuUse& use : kUses) {
            SCOPED_TRACE(use.box.cell + " " + use.item + " " + use.clipboard);
            QLineEdit& box = Control(use.box);
            EnterSelected(box);
            if (use.clipboard[0]) PutOnClipboard(use.clipboard);
            Use(box, use.item);
            Press({"Tab"});
            ASSERT_TRUE(Reaches([&] { return !box.hasFocus(); }));
            EXPECT_EQ(StoredFor(*window->Data(), use.box), use.stored);
            EXPECT_TRUE(ShowsWhenLeft(use.box, box.text().toStdString(), use.stored))
                << box.text().toStdString();
            ShowExample();
        }
    }

    // Undo and Redo of a figure typed: the box's text as it was, then as typed, and the
    // statement with it, down to the amount payable.
    void UndoAndRedoGoByTheBoxsRule() {
        const SheetBox g10{BoxKind::Amount, "G10"};
        QLineEdit& box = Control(g10);
        EnterSelected(box);
        const std::string nine = Value("9");
        Press({"2", "5", "0"});
        ASSERT_EQ(Value("G10"), "250");
        Use(box, "Undo");
        EXPECT_EQ(Value("G10"), "16,500");
        EXPECT_EQ(Value("9"), nine);
        Use(box, "Redo");
        EXPECT_EQ(Value("G10"), "250");
        EXPECT_NE(Value("9"), nine);
    }

private:
    platform::ScopedService<platform::Ui> yieldingService_{
        std::make_unique<testsupport::YieldingUi>()};
    testsupport::YieldingUi* yielding_ = static_cast<testsupport::YieldingUi*>(&*yieldingService_);
};

TEST_F(BoxMenus, EveryItemGoesByTheBoxsRule) { EveryItemGoesByTheBoxsRule(); }
TEST_F(BoxMenus, UndoAndRedoGoByTheBoxsRule) { UndoAndRedoGoByTheBoxsRule(); }

// The right click and the item's click on the X server, as a user's mouse gives them.
class BoxMenusOnX11 : public OnX11Keys<BoxMenus> {
protected:
    testsupport::ClickAt Clicks() const override {
        return [this](QWindow& on, const QPoint& at, Qt::MouseButton button) {
            const int released = arrived_.released;
            const QPoint screen = on.mapToGlobal(at);
            return ClickOnX11(screen, button == Qt::RightButton ? 3 : 1) &&
                   arrived_.Reach(released + 1);
        };
    }
    void ClickIn(QWidget& control) override { ASSERT_TRUE(ClickOnX11(control)); }
    void Press(const Keys& keys) override {
        ASSERT_TRUE(arrived_.Send(keys)) << "keys never reached the program";
    }

private:
    mutable ArrivedInput arrived_;
};

TEST_F(BoxMenusOnX11, EveryItemGoesByTheBoxsRule) { EveryItemGoesByTheBoxsRule(); }
TEST_F(BoxMenusOnX11, UndoAndRedoGoByTheBoxsRule) { UndoAndRedoGoByTheBoxsRule(); }

}  // namespace
}  // namespace apptest
