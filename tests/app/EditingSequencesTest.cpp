// Seeded sequences of what a user does on the real main window, over every kind of box the
// statement is typed into (amounts, rates, the document ID, the phone number, the contact
// person, the hours and minutes taken, a reason list) on three form types: keys, pastes (by every
// paste key of the platform, each reading its own selection while the other holds a figure, and
// by the box's own menu, whose Delete and Cut stand for some Delete keys), pauses, clicks, page
// turns and the commands that act on the statement (Check, Print, Backup,
// Save Setup & Exit, the window's close, the exit mostly cancelled at its offer of a backup so
// that the sequence goes on). After each step:
// - a box that is not being edited shows what the statement holds, and the one being edited
//   stands for it; what a backup restores and the printout shows is what the boxes show;
// - a key or paste that leaves the box's text as it was changes no figure of the statement;
// - a key or paste changes no other box, and no box is shown but the questions the step asks:
//   whether G7 or G18 may go to 0 only once a figure is finished (its box left, or a command
//   started), answered Yes or No as drawn;
// - the statement holds what the box's rule makes of a pasted text without the blanks around
//   it, or what it held where the rule refuses the text; a typed key leaves a text the rule
//   takes as it stands; a box entered holding a text its rule refuses holds it selected whole
//   (the rules are the test's own, SheetBoxes.h);
// - an exit ends the program where the backup it offers is written or declined, and leaves it
//   open where the offer or the backup's file is cancelled.
// The sequences are drawn from fixed seeds, with the seeds that found a fault kept as cases;
// QUORVAN_SEQUENCES adds that many more seeds per form type and QUORVAN_SEQUENCE_STEPS sets the
// steps of each (see README); a run closes with a line of how many steps its sequences played.
// Keys go offscreen as Qt key events with the texts an X11 keyboard gives them, and on an X11
// server as the server's own events, the clipboard the server's.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/errorlist/frmErrors.h"
#include "app/preview/frmPreview.h"
#include "controls/BASTab.h"
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/cells/CellGroups.h"
#include "data/cells/CellIds.h"
#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/CHeaderDocument.h"
#include "platform/Service.h"
#include "tests/app/ExampleSheetTest.h"
#include "tests/app/SheetBoxes.h"
#include "tests/support/BoxMenu.h"
#include "tests/support/ClipboardText.h"
#include "tools/RecordingCanvas.h"
#include "views/contracts/IView.h"

namespace apptest {
namespace {

using platform::MsgAnswer;

struct Form {
    const char* name;
    // Under tests/fixtures; empty for the example business.
    const char* file;
    std::vector<SheetBox> boxes;
    // A phone number the statement holds as it was given, in place of the file's.
    const char* phone = nullptr;
    // An amount the statement holds in place of the file's.
    const char* cell = nullptr;
    const char* amount = nullptr;
};

// The example (form A, instalment option 2, with G7 at 100, which a figure typed into G18 asks
// to set to 0, and the other way round), an IAS with an FBT instalment and its reason list
// (J, no contact person), and an annual GST return (P, the contact person before the phone,
// which holds a text no phone number is made of).
const std::vector<Form>& Forms() {
    static const std::vector<Form> forms = {
        {"ExampleA",
         "",
         {{BoxKind::Amount, "G2"},
          {BoxKind::Amount, "G7"},
          {BoxKind::Amount, "G18"},
          {BoxKind::Amount, "G10"},
          {BoxKind::Amount, "W2"},
          {BoxKind::Amount, "T1"},
          {BoxKind::Rate, "T2"},
          {BoxKind::Rate, "T3"},
          {BoxKind::Reason, "T4"},
          {BoxKind::DocumentID, "DIN"},
          {BoxKind::Phone, "PHONE"},
          {BoxKind::Contact, "CONTACT"},
          {BoxKind::Hours, "HRS"},
          {BoxKind::Minutes, "MINS"}},
         nullptr,
         "G7",
         "100"},
        {"IasJ",
         "e2e/ias-j-withholding-instalments-fbt/statement.txt",
         {{BoxKind::Amount, "W1"},
          {BoxKind::Amount, "F1", false},
          {BoxKind::Amount, "F3", false},
          {BoxKind::Rate, "T2"},
          {BoxKind::Rate, "T3"},
          {BoxKind::Reason, "F4"},
          {BoxKind::DocumentID, "DIN"},
          {BoxKind::Phone, "PHONE"},
          {BoxKind::Hours, "HRS"},
          {BoxKind::Minutes, "MINS"}}},
        {"AnnualP",
         "e2e/annual-p-gst-instalments/statement.txt",
         {{BoxKind::Amount, "G1"},
          {BoxKind::Amount, "G3"},
          {BoxKind::Amount, "G11"},
          {BoxKind::DocumentID, "DIN"},
          {BoxKind::Contact, "CONTACT"},
          {BoxKind::Phone, "PHONE"},
          {BoxKind::Hours, "HRS"},
          {BoxKind::Minutes, "MINS"}},
         "N/A"},
    };
    return forms;
}

struct SequenceCase {
    std::size_t form;
    unsigned seed;
    // Why a seed that found a fault cannot pass yet; empty for one that passes.
    const char* unmended = "";
    // Found on an X11 server, where the keys and clicks are the server's.
    bool onX11 = false;
    // The steps the seed plays, as far as the fault it found; 0 for the steps of the run.
    int steps = 0;
};

// Named by its form type and seed in the test's name and in ctest's list.
void PrintTo(const SequenceCase& sequence, std::ostream* out) { *out << "seed " << sequence.seed; }

int FromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : otherwise;
}

// The steps of a sequence, and how many seeds beyond the fixed ones each form type plays.
// Forty steps a sequence keep the fixed seeds within the time `make test` gives them, now that
// an exit seldom ends a sequence early.
int StepsPerSequence() { return FromEnvironment("QUORVAN_SEQUENCE_STEPS", 40); }
int MoreSeeds() { return FromEnvironment("QUORVAN_SEQUENCES", 0); }

// More digits than a double holds.
const std::string kThreeHundredNineNines(309, '9');

// What the steps draw from. A paste is drawn from texts that each rule reads a different way.
const std::string kPasted[] = {"250", "1,000", "4,5", ".75", "12.345", "999", "  Cara Diaz\r\n",
                               "\tMo Ng  ", "N/A", "-250", "12345678901", "123456789012", "   ",
                               "(02) 5550-9810", "+61 2 5550 1234", "1.5", "75", "abc", "0",
                               "3\r\n", "1234.56", "99999999999999999999",
                               // Nothing (an empty clipboard), and characters that show nothing:
                               // alone, around a text and inside a figure.
                               "", "\uFEFF", "\u200B\u3000", "\u202F250\u2007",
                               "\u00A0 Cara\u00A0Diaz\u2009", "12\u2009345", "\u206045\u205F\r\n"};
const char* const kTextKeys[] = {"0",    "1",         "2",         "3",         "4",     "5",
                                 "6",    "7",         "8",         "9",         "0",     "1",
                                 "5",    "9",         "period",    "comma",     "minus", "space",
                                 "a",    "BackSpace", "BackSpace", "Delete",    "Home",  "End",
                                 "Left", "ctrl+a",    "Tab",       "shift+Tab", "Return"};
const char* const kListKeys[] = {"Down", "Up", "Return", "Escape", "2", "1", "Tab", "shift+Tab"};
// A paste given by the box's own menu rather than a key.
const QString kByMenu = QStringLiteral("the box's menu");
// What the other selection holds while a paste reads one (on X11 the primary selection and the
// clipboard are two): a figure, which a paste that read the wrong one would put in the box.
const char* const kOtherSelection = "250";

// The longest pause: beyond any delay the program might give a figure before it counts.
const int kPauses[] = {0, 30, 30, 300, 900};

enum class Act { Key, Paste, Pause, Click, Page, Check, Print, Backup, Exit, Close };

// How the exit's offer of a backup is answered: mostly Cancel, which keeps the program open
// and the sequence going, as does Yes with the backup's file dialog cancelled; Yes with a file
// chosen, or No, and the program ends.
enum class Leaving { Cancel, BackupCancelled, Backup, NoBackup };

struct Step {
    Act act = Act::Pause;
    QString key;
    // How a paste is given (a paste key by its X11 name, or kByMenu), and the item of the box's
    // menu that stands for a Delete key (empty: the key itself).
    QString way;
    QString menuItem;
    std::string text;
    std::size_t box = 0;
    int number = 0;
    // A command from its button, clicked (the focus goes to the button first), or from the
    // menu, whose shortcut leaves the focus where it is.
    bool clicked = false;
    Leaving leaving = Leaving::Cancel;
};

// How many steps the sequences of a run played, for the run's closing line.
struct PlayedSteps {
    int sequences = 0;
    long asked = 0;
    long played = 0;
    // Sequences that played every step asked, and those the program's end stopped.
    int whole = 0;
    int ended = 0;
};

std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '\r')
            quoted += "\\r";
        else if (c == '\n')
            quoted += "\\n";
        else if (c == '\t')
            quoted += "\\t";
        else
            quoted += c;
    }
    return quoted + "\"";
}

bool AsksAboutG7OrG18(const std::string& text) { return text.starts_with("Entering a value at G"); }
bool OffersBackup(const std::string& text) {
    return text.find("Do you wish to backup") != std::string::npos;
}

// The recording user interface, which answers No to the offer of the error list before a
// printout, so that Print goes on to the printout, whether G7 or G18 may go to 0 as the
// sequence draws it, and the offer of a backup at the exit as the step says.
class AnsweringUi : public testsupport::RecordingUi {
public:
    MsgAnswer ShowMessage(const platform::MessageRequest& request) override {
        if (request.text.find("view the Error List") != std::string::npos) Script({MsgAnswer::No});
        if (OffersBackup(request.text)) Script({atExit});
        if (AsksAboutG7OrG18(request.text)) {
            const MsgAnswer answer = drawAnswer();
            declined = declined || answer == MsgAnswer::No;
            answers +=
                answer == MsgAnswer::No ? ", asked of G7 or G18: No" : ", asked of G7 or G18: Yes";
            Script({answer});
        }
        return RecordingUi::ShowMessage(request);
    }
    std::function<MsgAnswer()> drawAnswer;
    MsgAnswer atExit = MsgAnswer::Cancel;
    // A question of G7 or G18 was answered No since the last step began.
    bool declined = false;
    // The answers to the questions of G7 or G18 since the last step began, for the steps
    // played.
    std::string answers;
};

class EditingSequences : public MainWindowWiringTest,
                         public ::testing::WithParamInterface<SequenceCase> {
protected:
    void SetUp() override {
        if (*GetParam().unmended) GTEST_SKIP() << GetParam().unmended;
        const Form& form = Forms()[GetParam().form];
        const auto file = *form.file ? testsupport::FixturePath(form.file) : ExampleFile();
        const auto data = Read(file);
        if (form.phone) data->Company()->PhoneNumber(form.phone);
        if (form.cell) {
            data->Values()->Item(form.cell)->AllowZero(true);
            data->Values()->Item(form.cell)->Value(form.amount);
        }
        window->SetData(data);
        ASSERT_TRUE(window->ShowsData());
        asked_.boxes.clear();
        boxes_ = form.boxes;
        for (SheetBox& box : boxes_) box.digits = AmountDigitsOf(*data);
        // A page's controls are made when it is first shown.
        for (const SheetBox& box : boxes_) {
            window->SelectCell(SelectedBy(box));
            ASSERT_NE(ControlOf(*window->View(), box), nullptr) << box.cell;
        }
        window->SelectCell(SelectedBy(boxes_.front()));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        random_.seed(GetParam().seed);
        std::seed_seq leavings{GetParam().seed, 1U};
        leavings_.seed(leavings);
        std::seed_seq ways{GetParam().seed, 2U};
        ways_.seed(ways);
        asked_.drawAnswer = [this] { return Draw(2) == 0 ? MsgAnswer::Yes : MsgAnswer::No; };
    }

    virtual void Press(const Keys& keys) { ASSERT_TRUE(SendKeysOffscreen(keys)); }
    // The paste given its way over the edited box's text, selected whole before.
    void Paste(const QString& way) {
        if (way == kByMenu)
            UseMenu("Paste");
        else
            Press({way});
    }
    // The item of the box being edited clicked in its menu: the menu outlives the item's
    // handler, and a menu item enabled is clicked.
    void UseMenu(const QString& item) {
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!box) return;
        const auto used = testsupport::UseBoxMenu(*box, item, MenuClicks());
        EXPECT_TRUE(used.opened) << "the menu of the box never opened";
        EXPECT_TRUE(used.clicked || !used.enabled) << item.toStdString() << " never told of";
        EXPECT_FALSE(used.destroyedUnderItsHandler)
            << "the menu freed under its " << item.toStdString();
    }
    virtual testsupport::ClickAt MenuClicks() { return testsupport::ClickOffscreen; }
    // The paste keys the keyboard sends: offscreen every one, as a Qt key event.
    virtual Keys PasteKeysSent() const { return PasteKeys(); }
    // Answers whether the click reached the control.
    virtual bool Click(QWidget& control) {
        QTest::mouseClick(&control, Qt::LeftButton, {}, control.rect().center());
        return true;
    }
    // Escape pressed in another window, which it closes.
    virtual void PressEscape() { Press({"Escape"}); }
    // What the window manager does once another window is gone: the main window is in front.
    virtual void FrontAgain() { window->activateWindow(); }

    void Play() {
        const int steps = GetParam().steps > 0 ? GetParam().steps : StepsPerSequence();
        ++run_.sequences;
        run_.asked += steps;
        for (int i = 0; i < steps; ++i) {
            if (!window->isVisible()) {
                ++run_.ended;
                return;
            }
            const Step step = Next();
            played_ << "\n  " << i << ": " << Describe(step);
            ++run_.played;
            const Seen before = See();
            asked_.declined = false;
            Do(step);
            played_ << std::exchange(asked_.answers, "");
            CheckAfter(step, before);
            if (HasFailure()) {
                ADD_FAILURE() << "seed " << GetParam().seed << " played:" << played_.str();
                return;
            }
        }
        ++run_.whole;
    }

    // The run's closing line: how many steps its sequences played of those asked.
    static void TearDownTestSuite() {
        if (run_.sequences == 0) return;
        std::cout << "[ played   ] " << run_.sequences << " sequences played " << run_.played
                  << " steps of " << run_.asked << " asked: " << run_.whole << " every step, "
                  << run_.ended << " ended by the exit, "
                  << run_.sequences - run_.whole - run_.ended << " stopped by a failure\n";
        run_ = {};
    }

private:
    // What the sheet and the statement showed before a step.
    struct Seen {
        QWidget* focus = nullptr;
        std::optional<std::size_t> edited;
        std::vector<std::string> shown;
        std::vector<std::string> figures;
    };

    std::size_t Draw(std::size_t count) { return random_() % count; }

    QWidget* Control(std::size_t box) const { return ControlOf(*window->View(), boxes_[box]); }

    // The box whose control has the focus in the window, or is the list open over it; where
    // another window is in front, the box the window gives the focus back to.
    std::optional<std::size_t> Edited() const {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != window.get()) focus = window->focusWidget();
        for (; focus; focus = focus->parentWidget())
            for (std::size_t box = 0; box < boxes_.size(); ++box)
                if (focus == Control(box)) return box;
        return std::nullopt;
    }

    // Every figure of the statement and every text of its header a box edits.
    std::vector<std::string> Figures() const {
        const auto& data = *window->Data();
        std::vector<std::string> figures;
        for (const std::string& name : Quorvan93::kAllCells.Names()) {
            const auto cell = data.Values()->Item(name);
            figures.push_back(name + "=" + cell->Value() + (cell->AllowZero() ? " shown" : ""));
        }
        figures.push_back("DIN=" + data.Header_Document()->DocumentID());
        figures.push_back("PHONE=" + data.Company()->PhoneNumber());
        figures.push_back("CONTACT=" + data.Header_Document()->ContactName());
        figures.push_back("HRS=" + std::to_string(data.Header_Document()->Hours()));
        figures.push_back("MINS=" + std::to_string(data.Header_Document()->Minutes()));
        return figures;
    }

    static std::string Changes(const std::vector<std::string>& before,
                               const std::vector<std::string>& after) {
        std::string changes;
        for (std::size_t i = 0; i < before.size(); ++i)
            if (before[i] != after[i]) changes += before[i] + " became " + after[i] + "; ";
        return changes;
    }

    Seen See() const {
        Seen seen{window->focusWidget(), Edited(), {}, Figures()};
        for (std::size_t box = 0; box < boxes_.size(); ++box)
            seen.shown.push_back(ShownIn(*Control(box)));
        return seen;
    }

    // Mostly keys into the box being edited, and a click into one when none is.
    Step Next() {
        Step step;
        const auto edited = Edited();
        const std::size_t roll = edited ? Draw(100) : 60 + Draw(40);
        if (roll < 50) {
            step.act = Act::Key;
            step.key = boxes_[*edited].kind == BoxKind::Reason
                           ? kListKeys[Draw(std::size(kListKeys))]
                           : kTextKeys[Draw(std::size(kTextKeys))];
            // The menu's Delete and Cut take the selection as the key does; with none they do
            // nothing, where the key deletes a character.
            const auto* box = qobject_cast<const QLineEdit*>(QApplication::focusWidget());
            if (step.key == QLatin1String("Delete") && box && box->hasSelectedText())
                step.menuItem = DrawDeleteItem();
        } else if (roll < 58) {
            step.act = boxes_[*edited].kind == BoxKind::Reason ? Act::Click : Act::Paste;
            step.text = kPasted[Draw(std::size(kPasted))];
            step.box = Draw(boxes_.size());
            if (step.act == Act::Paste) step.way = DrawPasteWay();
        } else if (roll < 61) {
            step.act = Act::Pause;
            step.number = kPauses[Draw(std::size(kPauses))];
        } else if (roll < 85) {
            step.act = Act::Click;
            step.box = Draw(boxes_.size());
        } else if (roll < 89) {
            step.act = Act::Page;
            step.number = static_cast<int>(Draw(3));
        } else {
            const Act commands[] = {Act::Check,  Act::Check,  Act::Print, Act::Print, Act::Backup,
                                    Act::Backup, Act::Backup, Act::Exit,  Act::Close};
            step.act = commands[Draw(std::size(commands))];
            step.clicked = Draw(2) == 0;
            if (step.act == Act::Exit || step.act == Act::Close) step.leaving = DrawLeaving();
        }
        return step;
    }

    // Every paste key of the platform and the box's menu alike, drawn apart as the exits are.
    QString DrawPasteWay() {
        const Keys keys = PasteKeysSent();
        const std::size_t way = ways_() % (keys.size() + 1);
        return way == keys.size() ? kByMenu : keys[way];
    }
    // A Delete key, or the menu's Delete or Cut, which take the selection as the key does.
    QString DrawDeleteItem() {
        switch (ways_() % 3) {
            case 0:
                return QStringLiteral("Delete");
            case 1:
                return QStringLiteral("Cut");
            default:
                return {};
        }
    }

    // One exit in eight ends the program. Drawn apart, so that the other steps of a seed are
    // those it drew when every exit ended it.
    Leaving DrawLeaving() {
        switch (leavings_() % 16) {
            case 0:
                return Leaving::Backup;
            case 1:
                return Leaving::NoBackup;
            case 2:
            case 3:
                return Leaving::BackupCancelled;
            default:
                return Leaving::Cancel;
        }
    }

    std::string Describe(const Step& step) const {
        const char* by = step.clicked ? " (button)" : " (menu)";
        switch (step.act) {
            case Act::Key:
                if (!step.menuItem.isEmpty()) return "the menu's " + step.menuItem.toStdString();
                return "key " + step.key.toStdString();
            case Act::Paste:
                return "paste " + Quoted(step.text) + " by " + step.way.toStdString();
            case Act::Pause:
                return "pause " + std::to_string(step.number) + " ms";
            case Act::Click:
                return "click " + boxes_[step.box].cell;
            case Act::Page:
                return "page " + std::to_string(step.number + 1);
            case Act::Check:
                return std::string("Check") + by;
            case Act::Print:
                return std::string("Print") + by;
            case Act::Backup:
                return "Backup Data";
            case Act::Exit:
                return "Save Setup & Exit" + LeavingText(step.leaving);
            case Act::Close:
                return "close the window" + LeavingText(step.leaving);
        }
        return "";
    }

    static std::string LeavingText(Leaving leaving) {
        switch (leaving) {
            case Leaving::Cancel:
                return ", backup offered: Cancel";
            case Leaving::BackupCancelled:
                return ", backup offered: Yes, its file not chosen";
            case Leaving::Backup:
                return ", backup offered: Yes";
            case Leaving::NoBackup:
                return ", backup offered: No";
        }
        return "";
    }

    void Do(const Step& step) {
        switch (step.act) {
            case Act::Key:
                if (step.menuItem.isEmpty())
                    Press({step.key});
                else
                    UseMenu(step.menuItem);
                break;
            case Act::Paste: {
                // Selected first: on X11 a selection made is the primary selection. Then the
                // selection the way pastes holds the text; the other a figure.
                Press({"ctrl+a"});
                const bool primary = step.way == QLatin1String("ctrl+shift+Insert") &&
                                     QGuiApplication::platformName() == QLatin1String("xcb");
                Hold(primary ? QClipboard::Clipboard : QClipboard::Selection, kOtherSelection);
                Hold(primary ? QClipboard::Selection : QClipboard::Clipboard, step.text);
                Paste(step.way);
                break;
            }
            case Act::Pause:
                QTest::qWait(step.number);
                break;
            case Act::Click:
                ClickBox(step.box);
                break;
            case Act::Page:
                TurnTo(step.number);
                break;
            case Act::Check:
                if (!Command(step.clicked ? "cmdCheck" : "mnuCheck") || asked_.declined) break;
                ASSERT_TRUE(QTest::qWaitFor([&] { return wiring.Errors()->isVisible(); }, 5000));
                BackFrom(*wiring.Errors());
                break;
            case Act::Print:
                Print(step.clicked);
                break;
            case Act::Backup:
                BackUp();
                break;
            case Act::Exit:
            case Act::Close:
                Leave(step);
                break;
        }
        QCoreApplication::processEvents();
    }

    // The hours are selected with the minutes beside them.
    static std::string SelectedBy(const SheetBox& box) {
        return box.kind == BoxKind::Hours ? "MINS" : box.cell;
    }

    // A box out of sight is clicked once its page is turned to and the sheet scrolled to it,
    // as a user must.
    void ClickBox(std::size_t box) {
        const auto inSight = [&] {
            QWidget& control = *Control(box);
            if (!control.isVisible()) return false;
            // Where a click lands: the box, not a scroll bar laid over it.
            const QWidget* at =
                window->childAt(control.mapTo(window.get(), control.rect().center()));
            return at == &control || control.isAncestorOf(at);
        };
        if (!inSight()) {
            window->SelectCell(SelectedBy(boxes_[box]));
            // No to the question the page turn raised leaves the page as it was, with the user
            // in the figure declined: the box is out of sight, and no user clicks it.
            if (asked_.declined) return;
        }
        if (!Click(*Control(box))) return;
        // A box that takes the focus has it before the next step; a list not in force does not.
        if (!Control(box)->isEnabled()) return;
        EXPECT_TRUE(QTest::qWaitFor([&] { return Edited() == box; }, 5000))
            << boxes_[box].cell << " clicked and not entered";
    }

    void TurnTo(int page) {
        auto* tab = window->findChild<Widgora93::BASTab*>(QString("TabSheet(%1)").arg(page));
        if (tab && tab->isVisible()) Click(*tab);
    }

    // The other window is closed as a user closes it: once in front, with Escape. The next
    // step waits for the main window to have the focus again (Qt counts the main window active
    // while one of its own, such as the preview, has it, where the keys go to that one).
    void BackFrom(QWidget& other) {
        ASSERT_TRUE(IsInFront(other)) << other.objectName().toStdString() << " never in front";
        PressEscape();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !other.isVisible(); }, kWindowWaitMs))
            << other.objectName().toStdString() << " not closed by Escape";
        FrontAgain();
        ASSERT_TRUE(IsInFront(*window)) << "the main window not in front again";
    }

    static bool IsInFront(const QWidget& top) {
        return QTest::qWaitFor([&] { return QApplication::activeWindow() == &top; }, kWindowWaitMs);
    }

    // The paste waits for the selection to hold the text, as the program will read it; a
    // platform with one selection has no other.
    static void Hold(QClipboard::Mode mode, const std::string& text) {
        QClipboard& clipboard = *QGuiApplication::clipboard();
        if (mode == QClipboard::Selection && !clipboard.supportsSelection()) return;
        const QString given = testsupport::ClipboardText(text);
        clipboard.setText(given, mode);
        ASSERT_TRUE(QTest::qWaitFor([&] { return clipboard.text(mode) == given; }, kWindowWaitMs))
            << "the selection does not hold " << Quoted(text);
    }

    // Whether the command was given: a click may not reach its button.
    bool Command(const char* name) {
        if (name[0] == 'c') return Click(*window->Button(name));
        window->MenuItem(name)->trigger();
        return true;
    }

    void Print(bool clicked) {
        if (!Command(clicked ? "cmdPrint" : "mnuBASForm") || asked_.declined) return;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return (wiring.Preview() && wiring.Preview()->isVisible()) ||
                       wiring.Errors()->isVisible();
            },
            5000));
        if (wiring.Errors()->isVisible()) {
            BackFrom(*wiring.Errors());
            return;
        }
        ASSERT_FALSE(printed_.outputs.empty());
        for (const auto& page : printed_.outputs.back()->Pictures()) {
            printedPages_.emplace_back();
            for (const auto& record : page->Records())
                if (record.kind == Canvora93::CanvasRecord::Text)
                    printedPages_.back().push_back(record);
        }
        BackFrom(*wiring.Preview());
    }

    // The file the backup's dialog answers, or none where the dialog is cancelled; none left
    // from a backup a No stopped. The boxes are seen as the file is chosen: the command has
    // finished the figure typed, as the question of G7 or G18 was answered, and the window
    // may be gone by the step's end.
    std::filesystem::path NextBackup(bool chosen = true) {
        const auto file = Scratch() / ("backup-" + std::to_string(++backups_) + ".bak");
        dialogs->answers.clear();
        backedUpFrom_.reset();
        dialogs->answers.push_back([this, file, chosen] {
            backedUpFrom_ = See();
            return chosen ? file.string() : std::string();
        });
        return file;
    }

    void BackUp() {
        const auto file = NextBackup();
        window->MenuItem("mnuSave")->trigger();
        if (!asked_.declined) backedUp_ = file;
    }

    // The program ends where the backup offered is written or declined, and stays open where
    // the offer or the backup's file dialog is cancelled, or a question of G7 or G18 is
    // answered No.
    void Leave(const Step& step) {
        const auto file = NextBackup(step.leaving == Leaving::Backup);
        asked_.atExit = step.leaving == Leaving::Cancel     ? MsgAnswer::Cancel
                        : step.leaving == Leaving::NoBackup ? MsgAnswer::No
                                                            : MsgAnswer::Yes;
        if (step.act == Act::Exit)
            window->MenuItem("mnuExit")->trigger();
        else
            window->close();
        if (asked_.declined) {
            EXPECT_TRUE(window->isVisible()) << "the program ended after No";
            return;
        }
        const bool ends = step.leaving == Leaving::Backup || step.leaving == Leaving::NoBackup;
        EXPECT_EQ(window->isVisible(), !ends) << Describe(step);
        if (step.leaving == Leaving::Backup) backedUp_ = file;
    }

    void CheckAfter(const Step& step, const Seen& before) {
        const bool answered =
            std::any_of(asked_.boxes.begin(), asked_.boxes.end(),
                        [](const auto& shown) { return AsksAboutG7OrG18(shown.request.text); });
        CheckBoxesShown(step);
        if (!window->isVisible()) {
            if (!backedUp_.empty()) CheckBackup();
            return;
        }
        const Seen after = See();
        FollowTyping(step, before, after, answered);
        const auto& data = *window->Data();
        for (std::size_t box = 0; box < boxes_.size(); ++box) {
            const SheetBox& sheetBox = boxes_[box];
            const std::string stored = StoredFor(data, sheetBox);
            const bool agrees =
                after.edited == box
                    ? StandsFor(sheetBox, after.shown[box], stored) ||
                          HoldsBack(data, sheetBox, after.shown[box], typedInto_ == box)
                    : ShowsWhenLeft(sheetBox, after.shown[box], stored);
            EXPECT_TRUE(agrees) << sheetBox.cell << " shows " << Quoted(after.shown[box])
                                << (after.edited == box ? " while edited" : "")
                                << ", the statement holds " << Quoted(stored);
        }
        if (step.act == Act::Key || step.act == Act::Paste) CheckTyped(step, before, after);
        if (step.act == Act::Click && after.edited == step.box && after.focus != before.focus)
            CheckEntered(boxes_[step.box]);
        if (!backedUp_.empty()) CheckBackup();
        if (!printedPages_.empty()) CheckPrinted();
    }

    // The box whose figure keys or a paste changed since it was entered, until the figure is
    // finished: the box left, or a question of G7 or G18 answered.
    void FollowTyping(const Step& step, const Seen& before, const Seen& after, bool answered) {
        const bool stayed =
            before.edited && after.edited == before.edited && after.focus == before.focus;
        if (answered || !stayed) {
            typedInto_.reset();
            return;
        }
        const bool typed = step.act == Act::Key || step.act == Act::Paste;
        if (typed && after.shown[*after.edited] != before.shown[*after.edited])
            typedInto_ = after.edited;
    }

    // A key or paste reaches the box being edited alone, and what it leaves there is what the
    // box's rule makes of it; a text left as it was changes no figure.
    void CheckTyped(const Step& step, const Seen& before, const Seen& after) {
        if (!before.edited || after.focus != before.focus) return;
        const std::size_t edited = *before.edited;
        const SheetBox& box = boxes_[edited];
        for (std::size_t other = 0; other < boxes_.size(); ++other) {
            if (other == edited) continue;
            EXPECT_EQ(after.shown[other], before.shown[other])
                << boxes_[other].cell << " changed by a " << Describe(step) << " in " << box.cell;
        }
        const std::string& was = before.shown[edited];
        const std::string& now = after.shown[edited];
        if (now == was && !EmptiesRate(step, box)) {
            EXPECT_EQ(Changes(before.figures, after.figures), "")
                << Describe(step) << " left " << box.cell << " showing " << Quoted(was)
                << " and changed the statement";
        }
        if (step.act == Act::Paste) {
            // A box locked for the user takes no paste.
            const auto* edit = qobject_cast<const QLineEdit*>(before.focus);
            const std::string pasted =
                edit && edit->isReadOnly() ? was : AfterPaste(box, step.text, was).value_or(was);
            const std::string stored = StoredFor(*window->Data(), box);
            // The box shows the rule's text itself (a name with the blanks typed after it).
            EXPECT_TRUE(now == pasted || StandsFor(box, now, pasted))
                << Describe(step) << " over " << Quoted(was) << " in " << box.cell << " shows "
                << Quoted(now) << ", the rule makes " << Quoted(pasted);
            EXPECT_TRUE(StandsFor(box, pasted, stored) ||
                        HoldsBack(*window->Data(), box, now, typedInto_ == edited))
                << Describe(step) << " over " << Quoted(was) << " in " << box.cell
                << ": the statement holds " << Quoted(stored) << ", the rule makes "
                << Quoted(pasted);
        } else if (now != was) {
            EXPECT_TRUE(TakesAsItStands(box, now, was))
                << Describe(step) << " made " << Quoted(now) << " of " << Quoted(was) << " in "
                << box.cell << ", which its rule does not take as it stands";
        }
    }

    // A rate emptied by Backspace or Delete is no rate: the box shows 0, the emptied rate's own
    // text, selected whole so that the next digit replaces it, and the statement holds no rate
    // there (its 0 not shown), the figures computed from it following. Where the box held a
    // rate of 0 typed, its text is the same as before while the statement changed.
    bool EmptiesRate(const Step& step, const SheetBox& box) const {
        if (box.kind != BoxKind::Rate || (step.key != "BackSpace" && step.key != "Delete"))
            return false;
        const auto* edit = qobject_cast<const QLineEdit*>(Control(*Edited()));
        return edit && edit->text() == "0" && edit->selectedText() == "0" &&
               StoredFor(*window->Data(), box).empty();
    }

    // A box entered whose text its rule refuses holds it selected whole, so that the first key
    // replaces it.
    void CheckEntered(const SheetBox& box) {
        const auto* edit = qobject_cast<const QLineEdit*>(Control(*Edited()));
        if (!edit || !Refuses(box, edit->text().toStdString())) return;
        EXPECT_EQ(edit->selectedText().toStdString(), edit->text().toStdString())
            << box.cell << " entered holding " << Quoted(edit->text().toStdString())
            << ", which its rule refuses, with only this selected";
    }

    // Whether the step finishes a figure typed: it leaves the box or starts a command.
    static bool Finishes(const Step& step) {
        switch (step.act) {
            case Act::Key:
                return step.key == "Tab" || step.key == "shift+Tab";
            case Act::Paste:
            case Act::Pause:
                return false;
            case Act::Click:
            case Act::Page:
            case Act::Check:
            case Act::Print:
            case Act::Backup:
            case Act::Exit:
            case Act::Close:
                break;
        }
        return true;
    }

    // No box is shown but the questions a command asks (whether to see the error list before
    // printing, whether to back up at the exit) and, once a figure is finished, whether G7 or
    // G18 may go to 0.
    void CheckBoxesShown(const Step& step) {
        for (const auto& shown : asked_.boxes) {
            const std::string& text = shown.request.text;
            const bool errorList =
                step.act == Act::Print && text.find("view the Error List") != std::string::npos;
            const bool backup =
                (step.act == Act::Exit || step.act == Act::Close) && OffersBackup(text);
            // Asked when the figure is finished, never while it is typed.
            const bool finished = AsksAboutG7OrG18(text) && Finishes(step);
            EXPECT_TRUE(errorList || backup || finished)
                << Describe(step) << " showed a box: " << Quoted(shown.request.title) << " "
                << Quoted(text);
        }
        asked_.boxes.clear();
    }

    // The backup restores what the boxes showed as it was written.
    void CheckBackup() {
        const auto file = backedUp_;
        backedUp_.clear();
        ASSERT_TRUE(std::filesystem::exists(file)) << "no backup written";
        ASSERT_TRUE(backedUpFrom_) << "a backup written without its file chosen";
        const Seen seen = *std::exchange(backedUpFrom_, std::nullopt);
        auto restored = std::make_shared<Quorvan93::CData>();
        ASSERT_TRUE(restored->ReadFile(file.string(), true));
        asked_.boxes.clear();
        for (std::size_t box = 0; box < boxes_.size(); ++box) {
            const std::string stored = StoredFor(*restored, boxes_[box]);
            EXPECT_TRUE(StandsFor(boxes_[box], seen.shown[box], stored))
                << boxes_[box].cell << " shows " << Quoted(seen.shown[box]) << ", the backup holds "
                << Quoted(stored);
        }
    }

    // The printout shows the figures of the amount and rate boxes beside their cells' names,
    // and nothing where a box shows nothing.
    void CheckPrinted() {
        const auto& data = *window->Data();
        for (const SheetBox& box : boxes_) {
            if (box.kind != BoxKind::Amount && box.kind != BoxKind::Rate) continue;
            const std::string stored = StoredFor(data, box);
            const auto printed = PrintedBeside(box.cell);
            const bool found = std::find(printed.begin(), printed.end(),
                                         stored.empty() ? "0" : stored) != printed.end();
            EXPECT_EQ(found, !stored.empty())
                << box.cell << " shows " << Quoted(stored)
                << ", printed beside it: " << ::testing::PrintToString(printed);
        }
        printedPages_.clear();
    }

    // The figures printed on the lines of the cell's name, right of it and left of the next
    // cell's name: the cell's own, and where it has none another cell's.
    std::vector<std::string> PrintedBeside(const std::string& cell) const {
        std::vector<std::string> printed;
        for (const auto& page : printedPages_) {
            for (const auto& name : page) {
                if (name.text != cell) continue;
                const auto onItsLine = [&](const Canvora93::CanvasRecord& text) {
                    return std::abs(text.asked.Top - name.asked.Top) < kSameLineCm &&
                           text.asked.Left > name.asked.Left;
                };
                double next = std::numeric_limits<double>::max();
                for (const auto& text : page)
                    if (onItsLine(text) && text.hAlign == Canvora93::AlignLeft &&
                        Quorvan93::CellIdOf(text.text))
                        next = std::min<double>(next, text.asked.Left);
                for (const auto& text : page)
                    if (onItsLine(text) && text.asked.Left < next &&
                        text.hAlign == Canvora93::AlignRight)
                        printed.push_back(text.text);
            }
        }
        return printed;
    }

    static constexpr double kSameLineCm = 0.05;

    std::vector<SheetBox> boxes_;
    std::optional<std::size_t> typedInto_;
    std::mt19937 random_;
    std::mt19937 leavings_;
    std::mt19937 ways_;
    std::ostringstream played_;
    int backups_ = 0;
    std::filesystem::path backedUp_;
    std::optional<Seen> backedUpFrom_;
    std::vector<std::vector<Canvora93::CanvasRecord>> printedPages_;
    static inline PlayedSteps run_;
    platform::ScopedService<platform::Ui> ui_{std::make_unique<AnsweringUi>()};
    AnsweringUi& asked_ = static_cast<AnsweringUi&>(*ui_);
    platform::ScopedService<Canvora93::CanvasOutputFactory> output_{
        std::make_unique<Canvora93::RecordingOutputFactory>()};
    Canvora93::RecordingOutputFactory& printed_ =
        static_cast<Canvora93::RecordingOutputFactory&>(*output_);
};

TEST_P(EditingSequences, KeepsTheSheetAndTheStatementAlike) { Play(); }

// The seeds that found a fault, of the program or of these checks, played whatever seeds the
// run draws.
const SequenceCase kFoundFaults[] = {
    // Backspace at the start of G10, and in T2 (A): the text stayed, the cell's zero was hidden
    // and the totals after it changed.
    {0, 17},
    {0, 31},
    // Backspace in T3 holding a typed rate of 0 (J), and in T2 (A): the box shows the 0 an
    // emptied rate shows, and the rate of 0 is gone, which the check took for a key changing
    // the statement while the text stayed.
    {1, 51},
    // Blanks around a pasted contact person were stored (A, P).
    {0, 58},
    {2, 18},
    // A paste refused in G18 holding 1 typed and held back (G7 at 100) left it blank (A).
    {0, 43},
    // Save Setup & Exit finishing a figure typed into G18, answered Yes (A): G7 went to 0
    // before the backup was written, and the check held the backup to the boxes as they were
    // before the command. (These exits are now cancelled at the offer of a backup; the backup
    // an exit writes of the figure answered is QuestionBeforeCommandOnX11's.)
    {0, 70},
    {0, 90},
    // A phone number of twelve digits beginning with 61 (J, P): the statement keeps it without
    // the 61, which the check did not.
    {1, 129},
    {1, 139},
    {2, 139},
    // Found in long runs, none a fault of the program, each played as far as its fault. A
    // minus typed before a nought in W1 (J): the statement holds -0, which the check took for
    // another figure than 0.
    {1, 186, "", false, 20},
    {1, 324, "", false, 53},
    // A tenth digit typed into F1 or W1 of a statement lodged by internet (J), which takes ten:
    // the check held every statement to nine.
    {1, 188, "", false, 51},
    {1, 234, "", false, 119},
    {1, 241, "", false, 17},
    // Blanks pasted over a contact person typed with a blank after it (P): the box keeps the
    // blank, which the check dropped from what the box shows but not from what the rule makes.
    {2, 361, "", false, 10},
    // Backspace and Delete in T2 holding a pasted rate of 0 (A), as IasJ_51.
    {0, 284, "", false, 112},
    {0, 316, "", false, 112},
    // Three blanks pasted over T3 holding a typed rate of 0 (J): the box kept its 0 while the
    // statement lost the rate, a fault of the program.
    {1, 456, "", false, 19},
    // The document ID box left showing 9147 where the statement holds 9 147 (A): left by code
    // while the error list was in front, the box got the focus back with the window, unentered,
    // took a key, and was left by Shift+Tab without showing the statement's text.
    {0, 2700, "", false, 178},
    // On the X server, none a fault of the program (each step works by hand): a box clicked
    // was not entered (A, J, P), the phone box holding N/A was entered with only the caret (P),
    // a paste changed nothing (A, J). The test closed the print preview or the error list from
    // code before the window manager had shown it, which then showed it and gave it the focus;
    // moved the main window once it was mapped, so that the first click landed where the window
    // manager had not yet put it; clicked the middle of a box under the sheet's scroll bar; and
    // looked at a step a fixed time after its keys.
    {0, 2, "", true},
    {0, 5, "", true},
    {1, 2, "", true},
    {1, 4, "", true},
    {1, 5, "", true},
    {2, 2, "", true},
    {2, 4, "", true},
    {2, 6, "", true},
    // On the X server, faults of these checks: a box on another page clicked after No to the
    // question the page turn raised (A), which leaves the page as it was and the box out of
    // sight; a click while the F4 list was open (J), which only closes the list, or on the list
    // is a click in it, and reaches no other control.
    {0, 36, "", true, 4},
    {0, 56, "", true, 6},
    {1, 17, "", true, 48},
    {1, 25, "", true, 19},
    {1, 31, "", true, 42},
};

// The first seeds of each form type and the seeds that found a fault, offscreen or on X11.
std::vector<SequenceCase> Cases(unsigned seeds, bool onX11) {
    std::vector<SequenceCase> cases;
    for (const SequenceCase& found : kFoundFaults)
        if (found.onX11 == onX11) cases.push_back(found);
    for (std::size_t form = 0; form < Forms().size(); ++form)
        for (unsigned seed = 1; seed <= seeds; ++seed)
            if (std::none_of(
                    std::begin(kFoundFaults), std::end(kFoundFaults), [&](const auto& found) {
                        return found.form == form && found.seed == seed && found.onX11 == onX11;
                    }))
                cases.push_back({form, seed});
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<SequenceCase>& info) {
    return std::string(Forms()[info.param.form].name) + "_" + std::to_string(info.param.seed);
}

INSTANTIATE_TEST_SUITE_P(Seeds, EditingSequences,
                         ::testing::ValuesIn(Cases(4 + static_cast<unsigned>(MoreSeeds()), false)),
                         CaseName);

// The same sequences as the X server sends a user's keys, clicks and pastes to the program's
// window, each waited for until the program has it; the clipboard is the server's, and the
// window manager brings the main window back to the front.
class EditingSequencesOnX11 : public OnX11Keys<EditingSequences> {
protected:
    void Press(const Keys& keys) override {
        ASSERT_TRUE(arrived_.Send(keys)) << "keys never reached the program";
    }
    // A click while a list is open is the window system's: on the list it is a click in the
    // list, which chooses the item under it (or nothing, where it comes as soon after the list
    // opened as a double click would), and anywhere else it only closes the list. Either way
    // the control under the pointer is not clicked.
    bool Click(QWidget& control) override {
        const QWidget* list = QApplication::activePopupWidget();
        const bool onList =
            list && list->geometry().contains(control.mapToGlobal(control.rect().center()));
        const int released = arrived_.released + 1;
        EXPECT_TRUE(ClickOnX11(control));
        EXPECT_TRUE(arrived_.Reach(released)) << "the click never reached the program";
        if (!list) return true;
        if (!onList) {
            EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }))
                << "a click outside the open list left it open";
        }
        return false;
    }
    // Its release goes wherever the focus is by then, maybe to no window of the program's:
    // the window closing shows the key arrived.
    void PressEscape() override { ASSERT_TRUE(SendKeysOnX11({"Escape"})); }
    void FrontAgain() override {}
    // The virtual server's keyboard has no Paste key of the Sun keyboards (F18, XF86Paste).
    Keys PasteKeysSent() const override {
        Keys keys = PasteKeys();
        std::erase_if(keys, [](const QString& key) { return key == "F18" || key == "XF86Paste"; });
        return keys;
    }
    testsupport::ClickAt MenuClicks() override {
        return [this](QWindow& on, const QPoint& at, Qt::MouseButton button) {
            const int released = arrived_.released;
            return ClickOnX11(on.mapToGlobal(at), button == Qt::RightButton ? 3 : 1) &&
                   arrived_.Reach(released + 1);
        };
    }

private:
    ArrivedInput arrived_;
};

TEST_P(EditingSequencesOnX11, KeepsTheSheetAndTheStatementAlike) { Play(); }

INSTANTIATE_TEST_SUITE_P(Seeds, EditingSequencesOnX11,
                         ::testing::ValuesIn(Cases(1 + static_cast<unsigned>(MoreSeeds()), true)),
                         CaseName);

}  // namespace
}  // namespace apptest
