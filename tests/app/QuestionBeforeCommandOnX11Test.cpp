// A figure typed on the real main window whose storing asks whether G18 may set G7 to 0, then,
// within a moment of its last digit, a command: the exit, the window's close from the window
// manager, the File menu's Backup and Save Setup & Exit, Print, Check, or Tab and a click on
// another field. The question comes first, and the command acts on the figure answered; No leaves
// the box as it was and the user in it. While it is asked, the box shows the figure asked about.
// The keys and clicks go as the X server's own events, 20 ms apart; the questions are answered
// from the recording user interface's script, save where the program's own box must take the
// click or be seen.
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/errorlist/frmErrors.h"
#include "app/preview/frmPreview.h"
#include "controls/BASTab.h"
#include "platform/Service.h"
#include "platform/qt/QtColour.h"
#include "tests/app/ExampleSheetTest.h"
#include "tests/support/OnScreen.h"
#include "tests/support/QuestionAnswerer.h"
#include "tools/RecordingCanvas.h"

namespace apptest {
namespace {

using platform::MsgAnswer;

constexpr const char* kG18Question =
    "Entering a value at G18 will set the value at G7 to 0. Do you wish to continue ";
constexpr const char* kG7Question =
    "Entering a value at G7 will set the value at G18 to 0. Do you wish to continue ?";

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs a call each time the watched window is shown.
class AtShow : public QObject {
public:
    AtShow(QWidget& window, std::function<void()> call) : call_(std::move(call)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Show) call_();
        return false;
    }

private:
    std::function<void()> call_;
};

// The amount printed in the cell's box: the text on the line of the cell's name.
std::string PrintedIn(const std::vector<Canvora93::CanvasRecord>& records,
                      const std::string& cell) {
    for (const auto& name : records) {
        if (name.kind != Canvora93::CanvasRecord::Text || name.text != cell) continue;
        for (const auto& value : records)
            if (value.kind == Canvora93::CanvasRecord::Text && &value != &name &&
                value.asked.Top == name.asked.Top && value.hAlign == Canvora93::AlignRight)
                return value.text;
        return "";
    }
    return "(no " + cell + ")";
}

class QuestionBeforeCommandOnX11 : public OnX11Keys<ExampleSheetTest> {
protected:
    void SetUp() override {
        OnX11Keys::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        EnterBlankG18BesideG7();
        if (HasFatalFailure()) return;
        dialogs->Answer(Backup().string());
    }

    // Types the keys of the figure into the field being edited and then the keys or xdotool
    // commands given, 20 ms apart, while the program takes its events.
    void TypeThen(const QStringList& figure, const QStringList& after) {
        xdotool_.start("xdotool",
                       QStringList{"key", "--clearmodifiers", "--delay", "20"} + figure + after);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Typed(); }, 10000));
        ASSERT_EQ(xdotool_.exitCode(), 0);
    }
    void Type250Then(const QStringList& after) { TypeThen({"2", "5", "0"}, after); }
    // The same with a click in the middle of the control after the 250.
    void Type250ThenClick(const QWidget& control) { Type250Then(ClickOn(control)); }
    // The xdotool commands of a click in the middle of the control.
    static QStringList ClickOn(const QWidget& control) {
        const QPoint at = control.mapToGlobal(control.rect().center());
        return {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"};
    }
    bool Typed() const { return xdotool_.state() == QProcess::NotRunning; }

    // Rolls the mouse wheel over the sheet until the middle of the control is in sight, where
    // a click lands on it, as a user scrolls to it without leaving the field being edited.
    bool RollIntoSight(const QWidget& control) {
        const QScrollBar& bar = *window->VerticalBar();
        const auto middle = [&] { return control.mapTo(window.get(), control.rect().center()); };
        const auto inSight = [&] {
            const QWidget* at = window->childAt(middle());
            return at == &control || control.isAncestorOf(at);
        };
        for (int roll = 0; roll < kMostRolls && !inSight(); ++roll) {
            const int was = bar.value();
            const bool below = middle().y() > bar.parentWidget()->height() / 2;
            if (!ClickOnX11(*bar.parentWidget(), below ? kWheelDown : kWheelUp) ||
                !Reaches([&] { return bar.value() != was; }))
                return false;
        }
        return inSight();
    }
    static constexpr int kMostRolls = 40;
    static constexpr int kWheelUp = 4;
    static constexpr int kWheelDown = 5;

    // The exit's way, its questions in the program's own boxes, each answered Yes once the
    // keys are sent: the G18 question first, the backup offered after, and the backup written
    // with the figure answered.
    void ExitBacksUpTheFigure(const QStringList& keys) {
        ProgramBoxes boxes(*this);
        Type250Then(keys);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 10000));
        ASSERT_EQ(boxes.Texts().size(), 2u);
        EXPECT_EQ(boxes.Texts()[0], kG18Question);
        EXPECT_NE(boxes.Texts()[1].find("Do you wish to backup"), std::string::npos);
        EXPECT_EQ(BackedUpG18(), "V0\tG18\t250\tTrue");
    }

    // The program's own boxes in place of the script, each answered once the keys are sent (Yes
    // unless told), after `asked` has looked at the program with the box open; by a click on
    // the button, or by the key given.
    class ProgramBoxes {
    public:
        explicit ProgramBoxes(QuestionBeforeCommandOnX11& test,
                              QMessageBox::StandardButton answer = QMessageBox::Yes,
                              std::function<void(QMessageBox& box)> asked = {}, QString key = {})
            : answerer_(
                  answer, [&test] { return test.Typed(); }, std::move(asked), std::move(key)) {}
        const std::vector<std::string>& Texts() const {
            return static_cast<const testsupport::BoxShowingUi&>(*boxes_).texts;
        }
        int Answers() const { return answerer_.answers; }

    private:
        platform::ScopedService<platform::Ui> boxes_{std::make_unique<testsupport::BoxShowingUi>()};
        testsupport::Answerer answerer_;
    };

    // The index of a visible tab of another page than the one shown.
    int OtherPagesTab() const {
        for (int i = 0; i < 3; ++i)
            if (window->Tab(i)->isVisible() && i != window->CurrentPage()) return i;
        return -1;
    }
    // The visible tabs shown active: on the screen, the tab filled in its active colour beside
    // its caption, or as the tab paints itself.
    std::vector<int> TabsShownActive() const {
        std::vector<int> active;
        for (int i = 0; i < 3; ++i) {
            Widgora93::BASTab& tab = *window->Tab(i);
            if (!tab.isVisible()) continue;
            const QColor fill =
                testsupport::OnScreen(tab).pixelColor(tab.width() / 8, tab.height() / 2);
            if (tab.IsActive() || fill == platform::ToQColor(tab.ActiveColor()))
                active.push_back(i);
        }
        return active;
    }
    // The tab of the page shown is the one shown active, the others inactive.
    bool OneTabShownActive() const {
        return TabsShownActive() == std::vector<int>{window->CurrentPage()};
    }

    std::filesystem::path Backup() const { return Scratch() / "statement.bak"; }
    // The G18 line of the backup written.
    std::string BackedUpG18() const {
        const std::string contents = Contents(Backup());
        const auto at = contents.find("V0\tG18\t");
        return at == std::string::npos ? "(none)"
                                       : contents.substr(at, contents.find('\r', at) - at);
    }

    QProcess xdotool_;
};

TEST_F(QuestionBeforeCommandOnX11, TheExitByItsKeyBacksUpTheFigureAnswered) {
    ExitBacksUpTheFigure({"alt+x"});
}

TEST_F(QuestionBeforeCommandOnX11, TheWindowManagersCloseBacksUpTheFigureAnswered) {
    ExitBacksUpTheFigure({"alt+F4"});
}

TEST_F(QuestionBeforeCommandOnX11, SaveSetupAndExitFromTheMenuBacksUpTheFigureAnswered) {
    ExitBacksUpTheFigure({"alt+f", "x"});
}

TEST_F(QuestionBeforeCommandOnX11, BackupFromTheMenuHoldsTheFigureAnswered) {
    ProgramBoxes boxes(*this);
    Type250Then({"alt+f", "b"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(Backup()); }, 10000));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{kG18Question});
    EXPECT_EQ(BackedUpG18(), "V0\tG18\t250\tTrue");
    EXPECT_TRUE(Reaches([&] { return Edits("G18"); }));
}

TEST_F(QuestionBeforeCommandOnX11, PrintShowsTheFigureAnswered) {
    platform::ScopedService<Canvora93::CanvasOutputFactory> output{
        std::make_unique<Canvora93::RecordingOutputFactory>()};
    auto& recorded = static_cast<Canvora93::RecordingOutputFactory&>(*output);
    ui().Script({MsgAnswer::Yes, MsgAnswer::No});  // G7 may go to 0; not the error list
    Type250Then({"alt+p"});
    ASSERT_TRUE(Reaches([&] { return wiring.Preview() && wiring.Preview()->isVisible(); }));
    EXPECT_EQ(ui().Texts().front(), kG18Question);
    ASSERT_FALSE(recorded.outputs.empty());
    ASSERT_FALSE(recorded.outputs.back()->Pictures().empty());
    std::vector<Canvora93::CanvasRecord> printed;
    for (const auto& page : recorded.outputs.back()->Pictures())
        printed.insert(printed.end(), page->Records().begin(), page->Records().end());
    EXPECT_EQ(PrintedIn(printed, "G18"), "250");
}

TEST_F(QuestionBeforeCommandOnX11, CheckListsTheFindingsOfTheFigureAnswered) {
    std::string g18AtShow = "(not shown)";
    AtShow watch(*wiring.Errors(), [&] { g18AtShow = Value("G18"); });
    Type250Then({"alt+k"});
    ASSERT_TRUE(Reaches([&] { return wiring.Errors()->isVisible(); }));
    EXPECT_EQ(ui().Texts(), std::vector<std::string>{kG18Question});
    EXPECT_EQ(g18AtShow, "250");
}

// The other way round, G18 at 100 and 250 typed into G7: Tab asks at once, and neither the key
// typed after it nor a click on G1 at once after that takes a key to a box the user never
// entered (G10, the stop after G1); G1 has the caret.
TEST_F(QuestionBeforeCommandOnX11, KeysAndAClickAfterLeavingReachNoOtherBox) {
    auto& cells = *window->Data()->Values();
    cells.Item("G7")->Value("0");
    cells.Item("G18")->AllowZero(true);
    cells.Item("G18")->Value("100");
    const std::string g1 = Value("G1");
    const std::string g10 = Value("G10");
    window->SelectCell("G7");
    ASSERT_TRUE(Reaches([&] { return Edits("G7"); }));
    const QLineEdit& box = *Field("G1")->findChild<QLineEdit*>();
    const QPoint at = box.mapToGlobal(box.rect().center());
    Type250Then(
        {"Tab", "9", "mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    ASSERT_TRUE(Reaches([&] { return Edits("G1"); }));
    EXPECT_EQ(ui().Texts(), std::vector<std::string>{kG7Question});
    EXPECT_EQ(Value("G7"), "250");
    EXPECT_EQ(Value("G18"), "0");
    EXPECT_EQ(Value("G1"), g1);
    EXPECT_EQ(Value("G10"), g10);
}

// Yes answered as the field is left by a click on another box: every box shows what the
// statement holds once it is answered, the one clicked, which has the caret while the statement
// changes, as entering it shows it, the figure without its digit groups. The box clicked is the
// partner set to 0, either way round, or the locked total G8, computed again.
TEST_F(QuestionBeforeCommandOnX11, AfterYesEveryBoxShowsWhatTheStatementHolds) {
    struct Case {
        const char* typedInto;
        const char* partner;
        const char* clicked;
    };
    const Case cases[] = {{"G18", "G7", "G7"}, {"G18", "G7", "G8"}, {"G7", "G18", "G18"}};
    auto& cells = *window->Data()->Values();
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.typedInto) + ", a click on " + test.clicked);
        cells.Item(test.typedInto)->AllowZero(false);
        cells.Item(test.typedInto)->Value("0");
        cells.Item(test.partner)->AllowZero(true);
        cells.Item(test.partner)->Value("100");
        window->SelectCell(test.clicked);
        window->SelectCell(test.typedInto);
        ASSERT_TRUE(Reaches([&] { return Edits(test.typedInto); }));
        const QWidget& clicked = *Field(test.clicked)->findChild<QLineEdit*>();
        ui().Script({MsgAnswer::Yes});
        const std::size_t asked = ui().boxes.size();
        TypeThen({"8", "8"}, {});
        ASSERT_TRUE(RollIntoSight(clicked));
        ASSERT_TRUE(ClickOnX11(clicked));
        ASSERT_TRUE(Reaches([&] { return ui().boxes.size() > asked && Edits(test.clicked); }));
        EXPECT_EQ(Value(test.typedInto), "88");
        EXPECT_EQ(Value(test.partner), "0");
        for (const char* cell : {test.typedInto, test.partner, "G8"}) {
            QString held = QString::fromStdString(cells.Item(cell)->FormatedValue());
            if (cell == std::string(test.clicked)) held.remove(',');
            EXPECT_EQ(Shown(cell), held.toStdString()) << cell;
        }
    }
}

// The Check button's click, answered in the program's own box: the box takes the click it is
// given, and the button's own click still runs Check after it.
TEST_F(QuestionBeforeCommandOnX11, AClickedCommandRunsAfterTheAnswerInTheProgramsBox) {
    ProgramBoxes boxes(*this);
    std::string g18AtShow = "(not shown)";
    AtShow watch(*wiring.Errors(), [&] { g18AtShow = Value("G18"); });
    Type250ThenClick(*window->Button("cmdCheck"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return wiring.Errors()->isVisible(); }, 10000));
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{kG18Question});
    EXPECT_EQ(g18AtShow, "250");
}

// No at a command's start: the command does not run, G18 is blank again, its zero not shown,
// and a backup made after holds it so.
TEST_F(QuestionBeforeCommandOnX11, NoAtACommandKeepsTheBlankAndTheUserInTheField) {
    ui().Script({MsgAnswer::No});
    Type250ThenClick(*window->Button("cmdCheck"));
    ASSERT_TRUE(Reaches([&] { return !ui().boxes.empty() && Edits("G18"); }));
    EXPECT_EQ(ui().Texts(), std::vector<std::string>{kG18Question});
    EXPECT_FALSE(wiring.Errors()->isVisible());
    EXPECT_EQ(Shown("G18"), "");
    EXPECT_EQ(Value("G7"), "100");

    window->MenuItem("mnuSave")->trigger();
    EXPECT_EQ(BackedUpG18(), "V0\tG18\t0\tFalse");
}

// No at a command started by its key or from the menu, the caret staying in G18: the command
// does not run, and G18 shows blank again, as the statement holds it, the caret in it.
TEST_F(QuestionBeforeCommandOnX11, NoAtACommandByItsKeyOrTheMenuShowsTheBlankKept) {
    for (const QStringList& command : {QStringList{"alt+k"}, QStringList{"alt+f", "b"}}) {
        SCOPED_TRACE(command.join(' ').toStdString());
        ui().Script({MsgAnswer::No});
        const std::size_t asked = ui().boxes.size();
        Type250Then(command);
        ASSERT_TRUE(Reaches([&] { return ui().boxes.size() > asked; }));
        EXPECT_TRUE(Edits("G18"));
        EXPECT_EQ(Shown("G18"), "");
        EXPECT_EQ(Value("G18"), "0");
        EXPECT_EQ(Value("G7"), "100");
    }
    EXPECT_EQ(ui().Texts(), std::vector<std::string>(2, kG18Question));
    EXPECT_FALSE(wiring.Errors()->isVisible());
    EXPECT_FALSE(std::filesystem::exists(Backup()));
}

// While the question is open G18 shows the figure asked about, on the screen as the field draws
// it, whichever way the question came: the field left by Tab, by a click on another field or on
// a page's tab, a button clicked, a command's key, the menu. Each time No takes the user back
// into G18, blank, for the next. The page stays, and its tab alone is shown active while asked
// and after.
TEST_F(QuestionBeforeCommandOnX11, WhileAskedTheFieldShowsTheFigureAskedAbout) {
    QLineEdit& g18 = *Field("G18")->findChild<QLineEdit*>();
    const QWidget& g17 = *Field("G17")->findChild<QLineEdit*>();
    ASSERT_FALSE(g17.visibleRegion().isEmpty());
    const int page = window->CurrentPage();
    ASSERT_NE(OtherPagesTab(), -1);
    const Widgora93::BASTab* otherPage = window->Tab(OtherPagesTab());

    std::string shownWhileAsked;
    ProgramBoxes boxes(*this, QMessageBox::No, [&](QMessageBox& box) {
        // Where the box covers the field it is moved aside, as a user drags it, so that the
        // field is seen.
        const QRect field(g18.mapToGlobal(QPoint(0, 0)), g18.size());
        if (box.frameGeometry().intersects(field))
            box.move(box.x(), field.center().y() < box.screen()->geometry().center().y()
                                  ? field.bottom() + 40
                                  : field.top() - 40 - box.frameGeometry().height());
        shownWhileAsked = g18.text().toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return testsupport::ShowsAsDrawn(g18); }, 5000))
            << "the screen shows another G18 than the field draws";
        EXPECT_TRUE(Reaches([&] { return OneTabShownActive(); }))
            << "while asked, tabs shown active: " << testing::PrintToString(TabsShownActive());
    });
    // The clicks are placed where the controls are once the user is back in G18, which the
    // sheet scrolls to.
    const std::vector<std::pair<const char*, std::function<QStringList()>>> ways = {
        {"Tab", [] { return QStringList{"Tab"}; }},
        {"a click on G17", [&] { return ClickOn(g17); }},
        {"a click on another page's tab", [&] { return ClickOn(*otherPage); }},
        {"a click on Check", [&] { return ClickOn(*window->Button("cmdCheck")); }},
        {"Alt+X", [] { return QStringList{"alt+x"}; }},
        {"File > Backup Data",
         [] {
             return QStringList{"alt+f", "b"};
         }},
    };
    for (const auto& [way, keys] : ways) {
        SCOPED_TRACE(way);
        shownWhileAsked = "(not asked)";
        const int answers = boxes.Answers();
        TypeThen({"8", "8"}, keys());
        ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.Answers() > answers; }, 10000));
        EXPECT_EQ(shownWhileAsked, "88");
        ASSERT_TRUE(Reaches([&] { return Edits("G18"); }));
        ASSERT_TRUE(Reaches([&] { return Shown("G18").empty(); }));
        EXPECT_EQ(window->CurrentPage(), page);
        EXPECT_TRUE(Reaches([&] { return OneTabShownActive(); }))
            << "tabs shown active: " << testing::PrintToString(TabsShownActive());
    }
    EXPECT_EQ(Value("G7"), "100");
}

// A click on another page's tab, the question answered No by its key: the page stays and its
// tab alone is shown active. Yes to the same turns the page, and the tab clicked is the one.
TEST_F(QuestionBeforeCommandOnX11, AfterATabClickTheTabOfThePageShownAloneIsActive) {
    const int page = window->CurrentPage();
    const int other = OtherPagesTab();
    ASSERT_NE(other, -1);
    {
        ProgramBoxes boxes(*this, QMessageBox::No, {}, "n");
        TypeThen({"8", "8"}, ClickOn(*window->Tab(other)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.Answers() == 1; }, 10000));
        ASSERT_TRUE(Reaches([&] { return Edits("G18") && Shown("G18").empty(); }));
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{kG18Question});
        EXPECT_EQ(window->CurrentPage(), page);
        EXPECT_TRUE(Reaches([&] { return OneTabShownActive(); }))
            << "tabs shown active: " << testing::PrintToString(TabsShownActive());
    }
    ui().Script({MsgAnswer::Yes});
    TypeThen({"8", "8"}, ClickOn(*window->Tab(other)));
    ASSERT_TRUE(Reaches([&] { return window->CurrentPage() == other; }));
    EXPECT_TRUE(Reaches([&] { return OneTabShownActive(); }))
        << "tabs shown active: " << testing::PrintToString(TabsShownActive());
    EXPECT_EQ(ui().Texts(), std::vector<std::string>{kG18Question});
    EXPECT_EQ(Value("G18"), "88");
}

}  // namespace
}  // namespace apptest
