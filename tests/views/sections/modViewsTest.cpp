#include "views/sections/modViews.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "controls/Tag.h"
#include "platform/Error.h"
#include "tests/views/sections/FixtureStatement.h"
#include "views/contracts/IAttachable.h"
#include "views/contracts/IFocusable.h"
#include "views/sections/Placement.h"

namespace {

using namespace Panora93;

TEST(HelpTopicTest, FieldAndButtonTopicsByNameWithoutCase) {
    const struct {
        const char* name;
        // The same cell can have one topic for its field and another for its button: G1 gives 1
        // and 61, while G5 gives 5 for both.
        bool onButton;
        // An empty optional means the name has no topic, which is not the same as topic 0.
        std::optional<std::int32_t> topic;
    } cases[] = {
        {"ABNBRANCH", false, 123}, {"abn", false, 123}, {"G1", false, 1},     {"G1", true, 61},
        {"G5", false, 5},          {"G5", true, 5},     {"w1", true, 71},     {"9", false, 78},
        {"MINS", false, 100},      {"G24", false, 118}, {"PHONE", false, {}}, {"7Z", true, {}},
        {"", false, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HelpTopic(c.name, c.onButton), c.topic) << c.name << ' ' << c.onButton;
}

TEST(HelpTopicTest, ANameWithoutTopicOrNoHostLeavesTheTopic) {
    viewstest::RecordingViewer viewer;
    // A topic set beforehand shows whether the call wrote to the viewer: 7 must survive "PHONE",
    // which has no topic.
    viewer.topic = 7;
    SetHelpContext(&viewer, "PHONE", false);
    EXPECT_EQ(viewer.topic, 7);
    SetHelpContext(&viewer, "G10", true);
    EXPECT_EQ(viewer.topic, 65);
    // There is nothing to compare here; the test passes if the call returns without using the null
    // viewer.
    SetHelpContext(nullptr, "G10", false);
}

TEST(DigitsOnlyKeyPressTest, DigitsAndLineKeysPassOthersAreDropped) {
    QLineEdit box("123");
    const struct {
        int key;
        // The key code is changed in place, and 0 means the key is dropped. The codes 10 and 13,
        // line feed and carriage return, pass like the digits.
        int after;
    } cases[] = {{'0', '0'}, {'9', '9'}, {'a', 0}, {' ', 0}, {'-', 0}, {10, 10}, {13, 13}};
    for (const auto& c : cases) {
        std::int16_t key = static_cast<std::int16_t>(c.key);
        DigitsOnlyKeyPress(key, box, "0");
        EXPECT_EQ(key, c.after) << c.key;
    }
    // The helper only filters the key; inserting the digit is left to the box, so the text is
    // unchanged even after the keys that pass.
    EXPECT_EQ(box.text(), "123");
}

TEST(DigitsOnlyKeyPressTest, BackspaceThatWouldEmptyTheBoxPutsTheDefaultBack) {
    QLineEdit box("7");
    box.setCursorPosition(1);
    std::int16_t key = 8;
    DigitsOnlyKeyPress(key, box, "000");
    // The key must be dropped once the default is in the box; otherwise the backspace would still
    // be carried out and turn "000" into "00".
    EXPECT_EQ(key, 0);
    EXPECT_EQ(box.text(), "000");
    EXPECT_FALSE(box.hasSelectedText());

    QLineEdit longer("1234");
    // The first call set key to 0, so it has to be loaded again.
    key = 8;
    DigitsOnlyKeyPress(key, longer, "000");
    EXPECT_EQ(key, 8);
    EXPECT_EQ(longer.text(), "1234");
    // A selection of three of the four characters is enough to bring the default back, although
    // "4" would be left.
    longer.setSelection(0, 3);
    DigitsOnlyKeyPress(key, longer, "000");
    EXPECT_EQ(longer.text(), "000");
}

TEST(IndexOfTagTest, FirstElementWhoseTagMatchesWithoutCase) {
    QWidget a, b, c;
    Widgora93::Tag(a, "W1");
    Widgora93::Tag(b, "W5");
    Widgora93::Tag(c, "w5");
    // The null entry is skipped but keeps its place, so b is found at 2, not 1. Its tag "W5"
    // matches "w5" without case and comes before c at 3.
    const std::vector<QWidget*> controls{&a, nullptr, &b, &c};
    EXPECT_EQ(IndexOfTag(controls, "w5"), 2);
    EXPECT_EQ(IndexOfTag(controls, "W1"), 0);
    EXPECT_EQ(IndexOfTag(controls, "9"), -1);
}

// Logs each call with a space after it, so a second call would show up as "first first " and fail
// the comparison.
class FocusLog : public IFocusable {
public:
    void FirstControl() override { calls += "first "; }
    void LastControl() override { calls += "last "; }
    std::string calls;
};

TEST(RouteEnterFocusTest, TabGoesFirstShiftTabLastOtherEntriesStay) {
    const struct {
        Qt::FocusReason reason;
        const char* calls;
    } cases[] = {
        {Qt::TabFocusReason, "first "}, {Qt::BacktabFocusReason, "last "},
        {Qt::MouseFocusReason, ""},     {Qt::OtherFocusReason, ""},
        {Qt::ShortcutFocusReason, ""},
    };
    for (const auto& c : cases) {
        FocusLog log;
        RouteEnterFocus(log, c.reason);
        EXPECT_EQ(log.calls, c.calls) << c.reason;
    }
}

TEST(ShowAndMoveTest, MovesOnlyWhatItShows) {
    QWidget parent;
    QWidget control(&parent);
    SetPlace(control, {75, 75, 540, 390});
    // The new position passed with false must be ignored: left stays at 75 instead of becoming
    // 900.
    ShowAndMove(control, false, 900, 900);
    EXPECT_TRUE(control.isHidden());
    EXPECT_EQ(PlaceOf(control).left, 75);
    ShowAndMove(control, true, 900, 1200);
    // The parent is never shown, so isVisible() would be false in either case; isHidden() tells
    // the control's own state.
    EXPECT_FALSE(control.isHidden());
    const platform::TwipRect place = PlaceOf(control);
    EXPECT_EQ(place.left, 900);
    EXPECT_EQ(place.top, 1200);
    EXPECT_EQ(place.width, 540);
}

TEST(FitDropDownWidthTest, AListNearTheScreensRightEdgeIsNarrowedToTheRoomLeft) {
    QWidget window;
    QComboBox combo(&window);
    combo.setGeometry(0, 0, 40, 20);
    // QRect::right() is left + width - 1, so 1 is added to get the edge: on a screen 1920 wide
    // starting at 0 it gives 1919, and the edge is 1920.
    const int screenRight = combo.screen()->geometry().right() + 1;
    window.move(screenRight - 100, 0);
    window.show();
    // Measured after show(), because the window frame may shift the combo from the 100 pixels
    // asked for.
    const int room = screenRight - combo.mapToGlobal(QPoint(0, 0)).x();
    FitDropDownWidth(combo, room + 300);
    EXPECT_EQ(combo.view()->minimumWidth(), room);
    // A width that fits is taken as given, even one narrower than the combo's own 40.
    FitDropDownWidth(combo, 30);
    EXPECT_EQ(combo.view()->minimumWidth(), 30);
}

TEST(UndoCheckBoxClickTest, TheUsersClickIsUndoneACodeChangeStays) {
    QCheckBox box;
    QPushButton other;
    int undone = 0;
    // The box's own change calls the procedure again, as a click handler would.
    QObject::connect(&box, &QCheckBox::stateChanged, [&] {
        ++undone;
        UndoCheckBoxClick(box, &box);
    });
    box.setChecked(true);  // a click: the box has the focus
    EXPECT_FALSE(box.isChecked());
    // The first call comes from the click and the second from the undo's own change. The nested
    // call must leave the box alone, or the two would go on switching it back and forth.
    EXPECT_EQ(undone, 2);

    QCheckBox shown;
    shown.setChecked(true);
    // The focus is said to be on another control, so the change counts as made by code and stays.
    UndoCheckBoxClick(shown, &other);
    EXPECT_TRUE(shown.isChecked());
    shown.setCheckState(Qt::PartiallyChecked);
    UndoCheckBoxClick(shown, &shown);
    // The undo is not a plain reversal of isChecked(): that is true for a partially checked box
    // too, and reversing it would give Unchecked.
    EXPECT_EQ(shown.checkState(), Qt::Checked);
}

// An attachable child that writes its name into a log shared with its siblings, so the log shows
// who was reached and in what order.
class AttachLog : public QWidget, public IAttachable {
public:
    AttachLog(QWidget* parent, std::vector<std::string>& log, std::string name, bool fails)
        : QWidget(parent), log_(log), name_(std::move(name)), fails_(fails) {}
    void AttachData(const std::shared_ptr<Quorvan93::CData>&) override {
        // Thrown before the name is logged, so a failing child leaves no entry.
        if (fails_) throw platform::Error(platform::kErrInvalidCall);
        log_.push_back(name_);
    }
    void DetachData() override {}
    void AttachViewer(IViewer*) override {}
    void DetachViewer() override {}

private:
    std::vector<std::string>& log_;
    std::string name_;
    bool fails_;
};

TEST(ForEachAttachableTest, AFailingChildDoesNotKeepTheOthersFromTheirs) {
    QWidget view;
    std::vector<std::string> log;
    new AttachLog(&view, log, "header", false);
    // Not an IAttachable, so the walk has to pass over it.
    new QLineEdit(&view);
    // The page is not attachable either, but the walk must still go down into it to reach the two
    // children there.
    auto* page = new QWidget(&view);
    new AttachLog(page, log, "worksheet", true);
    new AttachLog(page, log, "footer", false);
    ForEachAttachable(view, [](IAttachable& child) { child.AttachData(nullptr); });
    // "footer" comes after the child that throws, so its presence shows that the error was caught
    // for that child alone and did not end the walk.
    EXPECT_EQ(log, (std::vector<std::string>{"header", "footer"}));
}

}  // namespace
