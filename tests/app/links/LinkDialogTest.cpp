// The link dialog's actions on the fixture statement: presses, All and None, OK and its
// questions, Cancel in its three forms, help, and the saves and restores that can fail.
#include <gtest/gtest.h>

#include "tests/app/links/LinkDialogFixture.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <fstream>

#include "app/links/CodeGridModel.h"
#include "app/links/CodeGridView.h"
#include "app/links/StatementRestore.h"
#include "controls/BASField93.h"
#include "data/cells/CError.h"
#include "data/cells/CErrors.h"
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CCompany.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "platform/Error.h"
#include "platform/Regional.h"

namespace linkdialogtest {
namespace {

using platform::MsgAnswer;

TEST_F(LinkDialogTest, AClickOnARowLinksItsRecordAndAnotherUnlinksIt) {
    Open("T1");
    auto* view = dialog.lstCode;
    const QRect rowRect = view->visualRect(view->model()->index(RowOf("8-1000") - 1, 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowRect.center());
    EXPECT_EQ(Links("T1"), "4-1000,8-1000");
    EXPECT_TRUE(Marked("8-1000"));
    EXPECT_EQ(Text(RowOf("8-1000"), Quorvan::kColAmount), "$412.60  ");
    EXPECT_EQ(dialog.lblCalcValue->text().toStdString(), "67,763");
    EXPECT_EQ(Value("T1"), "67,763");

    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowRect.center());
    EXPECT_EQ(Links("T1"), "4-1000");
    EXPECT_FALSE(Marked("8-1000"));
    EXPECT_EQ(Text(RowOf("8-1000"), Quorvan::kColAmount), "");
}

TEST_F(LinkDialogTest, PressesThatLinkNothingStillCountAsAChange) {
    struct Press {
        const char* what;
        Qt::MouseButton button;
        int row;
    };
    Open("T1");
    const int filler = dialog.Grid().Rows() - 1;
    for (const Press& press : {Press{"heading row", Qt::LeftButton, 0},
                               Press{"right button", Qt::RightButton, RowOf("8-1000")},
                               Press{"filler row", Qt::LeftButton, filler}}) {
        Open("T1");
        dialog.lstCode_MouseDown(press.button, press.row);
        EXPECT_EQ(Links("T1"), "4-1000") << press.what;
        // Cancel puts the statement back and has every cell report itself again.
        dialog.cmdCancel_Click();
        EXPECT_GT(TakeUpdates(), 0) << press.what;
    }
    // A press on the heading itself reaches the dialog as one on row 0.
    Open("T1");
    QTest::mouseClick(dialog.lstCode->horizontalHeader()->viewport(), Qt::LeftButton);
    dialog.cmdCancel_Click();
    EXPECT_GT(TakeUpdates(), 0);
}

TEST_F(LinkDialogTest, CancelRightAfterOpeningLeavesTheStatementAlone) {
    Open("T1");
    dialog.cmdCancel_Click();
    EXPECT_EQ(TakeUpdates(), 0);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(host.selected, std::vector<std::string>{"T1"});
}

// The statement is kept as it was at opening, not as it was before the last press.
TEST_F(LinkDialogTest, CancelAfterTwoPressesPutsBackTheLinksOfTheOpening) {
    Open("T1");
    const std::string t1 = Value("T1");
    Press("8-1000");
    Press("4-9000");
    ASSERT_EQ(Links("T1"), "4-1000,8-1000,4-9000");
    dialog.cmdCancel_Click();
    EXPECT_EQ(Links("T1"), "4-1000");
    EXPECT_EQ(Value("T1"), t1);
}

TEST_F(LinkDialogTest, EveryWayOfCancellingPutsTheWholeStatementBack) {
    struct Way {
        const char* what;
        std::function<void(Quorvan::frmCode&)> cancel;
    };
    const std::vector<Way> ways = {
        {"Cancel button", [](auto& d) { QTest::mouseClick(d.cmdCancel, Qt::LeftButton); }},
        {"Esc", [](auto& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"title bar", [](auto& d) { d.close(); }},
    };
    for (const auto& way : ways) {
        Open("W1");
        const std::string w1 = Value("W1");
        Press("Wages");  // unlinks
        EXPECT_EQ(Links("W1"), "") << way.what;
        EXPECT_EQ(Value("W1"), "0") << way.what;
        way.cancel(dialog);
        EXPECT_FALSE(dialog.isVisible()) << way.what;
        EXPECT_EQ(Links("W1"), "Wages") << way.what;
        EXPECT_EQ(Value("W1"), w1) << way.what;
        EXPECT_EQ(host.selected.back(), "W1") << way.what;
    }
}

TEST_F(LinkDialogTest, ALinkOnlyCellKeepsOneAccountAndMovesTheMark) {
    Open("5A");
    Press("1-1100");
    EXPECT_EQ(Links("5A"), "1-1100");
    EXPECT_TRUE(Marked("1-1100"));
    EXPECT_FALSE(Marked("2-1450"));
    // The name stays in column 4; a link-only row shows no amount.
    EXPECT_EQ(platform::Trim(Text(RowOf("1-1100"), Quorvan::kColAmount)), "Cheque account");
}

TEST_F(LinkDialogTest, AllAndNoneLinkAndUnlinkEveryListedRecord) {
    Open("T1");
    // The grid hears of a whole run of marks as one change.
    int gridChanges = 0;
    QObject::connect(&dialog.Grid(), &QAbstractItemModel::dataChanged,
                     [&gridChanges] { ++gridChanges; });
    QTest::mouseClick(dialog.cmdSelectAll, Qt::LeftButton);
    EXPECT_EQ(gridChanges, 1);
    EXPECT_EQ(Links("T1"), "4-1000,4-9000,8-1000,8-9000");
    for (const char* account : {"4-1000", "8-1000", "4-9000", "8-9000"})
        EXPECT_TRUE(Marked(account)) << account;
    EXPECT_EQ(ui().pointerHistory.back(), platform::kPointerDefault);

    QTest::mouseClick(dialog.cmdSelectNone, Qt::LeftButton);
    EXPECT_EQ(Links("T1"), "");
    EXPECT_FALSE(Marked("4-1000"));
    EXPECT_EQ(Value("T1"), "0");
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(LinkDialogTest, OkWritesTheTotalSelectsTheCellAndSavesTheSetup) {
    Open("T1");
    Press("8-1000");
    data->Values()->Item("T1")->Value("5");
    QTest::mouseClick(dialog.cmdOk, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    // The label's whole dollars become the cell's value again.
    EXPECT_EQ(Value("T1"), "67,763");
    EXPECT_EQ(host.selected, std::vector<std::string>{"T1"});
    EXPECT_TRUE(std::filesystem::exists(home() / "Setup" / "90551661605001.bas"));
    EXPECT_TRUE(std::filesystem::exists(home() / "Setup" / "Default.bas"));
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(LinkDialogTest, OkAtALinkOnlyCellWritesNoValue) {
    data->Values()->Item("5A")->Value("250");
    Open("5A");
    Press("1-1100");
    dialog.cmdOk_Click();
    EXPECT_EQ(Value("5A"), "250");
    EXPECT_EQ(Links("5A"), "1-1100");
}

TEST_F(LinkDialogTest, OkAsksBeforeWritingANegativeOrTooLargeTotal) {
    struct Case {
        const char* account;
        std::string question;
        int helpTopic;
    };
    const std::vector<Case> cases = {
        {"4-9000", "The Value at T1 cannot be negative. Update anyway ?", 91},
        {"8-9000",
         "The ATO does not accept values greater than 999,999,999 in this field if you are "
         "lodging by post. Update anyway ?",
         90},
    };
    for (const auto& c : cases) {
        Open("T1");
        Press(c.account);
        ui().boxes.clear();
        ui().Script({MsgAnswer::No});
        dialog.cmdOk_Click();
        ASSERT_EQ(ui().boxes.size(), 1u) << c.account;
        EXPECT_EQ(ui().boxes[0].request.text, c.question);
        EXPECT_EQ(ui().boxes[0].request.helpTopic, c.helpTopic);
        EXPECT_EQ(ui().boxes[0].pointerWhileShown, platform::kPointerDefault);
        // No: the dialog stays open with its links, the pointer the default arrow.
        EXPECT_TRUE(dialog.isVisible()) << c.account;
        EXPECT_EQ(Links("T1"), "4-1000," + std::string(c.account));
        EXPECT_EQ(ui().Pointer(), platform::kPointerDefault);
        dialog.cmdCancel_Click();
    }
    // Yes writes the value.
    Open("T1");
    Press("8-9000");
    ui().Script({MsgAnswer::Yes});
    dialog.cmdOk_Click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(Value("T1"), "2,000,067,350");
}

TEST_F(LinkDialogTest, TheLimitQuestionNamesInternetLodgement) {
    data->Company()->LodgementType(Quorvan93::enLInternet);
    Open("T1");
    Press("8-9000");
    ui().boxes.clear();
    ui().Script({MsgAnswer::No});
    dialog.cmdOk_Click();
    ASSERT_EQ(ui().boxes.size(), 1u);
    EXPECT_NE(ui().boxes[0].request.text.find("lodging electronicaly. Update anyway ?"),
              std::string::npos);
}

TEST_F(LinkDialogTest, AFailedSetupSaveSaysSoAndKeepsTheLinks) {
    // A file where the Setup folder should be: the setup cannot be written.
    std::ofstream(home() / "Setup") << "in the way";
    Open("T1");
    Press("8-1000");
    dialog.cmdOk_Click();
    EXPECT_FALSE(dialog.isVisible());
    const auto texts = ui().Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(),
              "The setup could not be saved. The links you chose stay in this statement and are "
              "saved with the setup when the program closes.");
    EXPECT_EQ(Links("T1"), "4-1000,8-1000");
    EXPECT_EQ(Value("T1"), "67,763");
}

TEST_F(LinkDialogTest, HelpOpensTheTopicOfTheFieldThatOpenedTheDialog) {
    host.topic = 1234;
    Open("T1");
    QTest::mouseClick(dialog.cmdHelp, Qt::LeftButton);
    QTest::keyClick(&dialog, Qt::Key_F1);
    EXPECT_EQ(ui().helpTopics, (std::vector<int>{1234, 1234}));
}

// A user interface whose hourglass fails once, at a given showing.
class FailingPointerUi : public platform::RecordingUi {
public:
    void SetPointer(int pointer) override {
        if (pointer == platform::kPointerHourglass && ++hourglasses == failAt)
            throw platform::Error(platform::kErrOutOfMemory);
        RecordingUi::SetPointer(pointer);
    }
    int hourglasses = 0;
    int failAt = -1;
};

TEST_F(LinkDialogTest, ACancelThatCannotRestoreEverythingRestoresNothing) {
    auto failing = std::make_unique<FailingPointerUi>();
    auto* ui = failing.get();
    platform::ScopedService<platform::Ui> scoped(std::move(failing));
    Open("T1");
    Press("8-1000");
    // A second list changed while the dialog is open, as an answer to a rule question would.
    data->Links()->Item("W1")->Remove("W1", "Wages", "D2");
    const Quorvan::StatementSnapshot before(*data);
    // Each list put back shows the hourglass, W1 before T1: fail at T1's.
    ui->hourglasses = 0;
    ui->failAt = 2;
    dialog.cmdCancel_Click();
    EXPECT_GT(ui->hourglasses, ui->failAt);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(ui->Texts().back(),
              "The statement could not be put back as it was when this window opened. It keeps "
              "the links chosen here.");
    EXPECT_TRUE(before.Matches(*data));
    EXPECT_EQ(Links("T1"), "4-1000,8-1000");
    EXPECT_EQ(Links("W1"), "");
}

// None over every account, then Cancel: the links, values and show-zero flags come back as
// one run, and the error list hears of its findings once, not once a link.
TEST_F(LinkDialogTest, CancelAfterNonePutsTheStatementBackInOneRun) {
    const Quorvan::StatementSnapshot opening(*data);
    std::vector<std::string> findings;
    for (int i = 1; i <= data->Errors()->Count(); ++i)
        findings.push_back(data->Errors()->Item(i)->ErrorMessage());
    Open("T1");
    QTest::mouseClick(dialog.cmdSelectNone, Qt::LeftButton);
    ASSERT_EQ(Links("T1"), "");

    int single = 0, whole = 0;
    const auto added = data->events.AddError.Connect([&single](auto&) { ++single; });
    const auto removed = data->events.RemoveError.Connect([&single](auto&) { ++single; });
    const auto changed = data->events.ErrorsChanged.Connect([&whole] { ++whole; });
    dialog.cmdCancel_Click();
    EXPECT_TRUE(opening.Matches(*data));
    EXPECT_EQ(Links("T1"), "4-1000");
    EXPECT_EQ(single, 0);
    EXPECT_EQ(whole, 1);
    std::vector<std::string> after;
    for (int i = 1; i <= data->Errors()->Count(); ++i)
        after.push_back(data->Errors()->Item(i)->ErrorMessage());
    std::sort(findings.begin(), findings.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, findings);
}

}  // namespace
}  // namespace linkdialogtest

namespace linkdialogtest {
namespace {

// A statement field on screen follows the links the dialog makes, as the main window's view
// shows it.
TEST_F(LinkDialogTest, LinkingARecordChangesTheCellOnScreen) {
    // The fixture's links came with the data file, which holds no value for T1.
    data->Values()->Item("T1")->Value("67350");
    Widgora93::BASField93 field;
    field.Cell("T1");
    field.AttachData(data);
    data->Refresh();
    auto* box = field.findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text().toStdString(), "67,350");
    Open("T1");
    Press("8-1000");
    EXPECT_EQ(box->text().toStdString(), "67,763");
    dialog.cmdCancel_Click();
    EXPECT_EQ(box->text().toStdString(), "67,350");
}

}  // namespace
}  // namespace linkdialogtest
