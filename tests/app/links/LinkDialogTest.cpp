// The link dialog's wiring on the fixture statement: clicks on the grid and the heading, OK,
// Cancel in its three forms, help and a window that cannot select the cell; the editing itself
// is checked on the editor alone.
#include <gtest/gtest.h>

#include "tests/app/links/LinkDialogFixture.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <filesystem>

#include "app/links/CodeGridModel.h"
#include "app/links/CodeGridView.h"
#include "controls/BASField93.h"
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "platform/Error.h"

namespace linkdialogtest {
namespace {

using platform::MsgAnswer;

TEST_F(LinkDialogTest, AClickOnARowLinksItsRecordAndAnotherUnlinksIt) {
    Open("T1");
    auto* view = GridView(dialog);
    const QRect rowRect = view->visualRect(view->model()->index(RowOf("8-1000") - 1, 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowRect.center());
    EXPECT_EQ(Links("T1"), "4-1000,8-1000");
    EXPECT_TRUE(Marked("8-1000"));
    EXPECT_EQ(Text(RowOf("8-1000"), Quorvan::kColAmount), "$412.60  ");
    EXPECT_EQ(Control<QLabel>(dialog, "lblCalcValue")->text().toStdString(), "67,763");
    EXPECT_EQ(Value("T1"), "67,763");

    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowRect.center());
    EXPECT_EQ(Links("T1"), "4-1000");
    EXPECT_FALSE(Marked("8-1000"));
    EXPECT_EQ(Text(RowOf("8-1000"), Quorvan::kColAmount), "");
}

// A press on the heading reaches the dialog as one on row 0, which counts as a change.
TEST_F(LinkDialogTest, APressOnTheHeadingIsAPressOnRowZero) {
    Open("T1");
    QTest::mouseClick(GridView(dialog)->horizontalHeader()->viewport(), Qt::LeftButton);
    EXPECT_EQ(Links("T1"), "4-1000");
    Click(dialog, "cmdCancel");
    EXPECT_GT(TakeUpdates(), 0);
}

TEST_F(LinkDialogTest, CancelRightAfterOpeningLeavesTheStatementAlone) {
    Open("T1");
    Click(dialog, "cmdCancel");
    EXPECT_EQ(TakeUpdates(), 0);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(host.selected, std::vector<std::string>{"T1"});
}

TEST_F(LinkDialogTest, EveryWayOfCancellingPutsTheWholeStatementBack) {
    struct Way {
        const char* what;
        std::function<void(Quorvan::frmCode&)> cancel;
    };
    const std::vector<Way> ways = {
        {"Cancel button", [](auto& d) { Click(d, "cmdCancel"); }},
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

TEST_F(LinkDialogTest, OkWritesTheTotalSelectsTheCellAndSavesTheSetup) {
    Open("T1");
    Press("8-1000");
    data->Values()->Item("T1")->Value("5");
    Click(dialog, "cmdOk");
    EXPECT_FALSE(dialog.isVisible());
    // The label's whole dollars become the cell's value again.
    EXPECT_EQ(Value("T1"), "67,763");
    EXPECT_EQ(host.selected, std::vector<std::string>{"T1"});
    EXPECT_TRUE(std::filesystem::exists(home() / "Setup" / "90551661605001.bas"));
    EXPECT_TRUE(std::filesystem::exists(home() / "Setup" / "Default.bas"));
    EXPECT_TRUE(ui().boxes.empty());
}

// No to the question about the total keeps the dialog open, with the pointer it had.
TEST_F(LinkDialogTest, ANoToTheTotalsQuestionKeepsTheDialogOpen) {
    Open("T1");
    Press("4-9000");
    ui().boxes.clear();
    ui().Script({MsgAnswer::No});
    Click(dialog, "cmdOk");
    ASSERT_EQ(ui().boxes.size(), 1u);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(Links("T1"), "4-1000,4-9000");
    EXPECT_EQ(ui().Pointer(), platform::kPointerDefault);
    EXPECT_TRUE(host.selected.empty());
}

// A window that fails to bring the cell into view leaves OK to finish: the setup is saved,
// the dialog closes and the pointer is the one before.
TEST_F(LinkDialogTest, OkFinishesWhenTheCellCannotBeSelected) {
    struct FailingHost : apptest::RecordingChildHost {
        void SelectCell(std::string&) override { throw platform::Error(platform::kErrOutOfMemory); }
    } failing;
    dialog.Initialize("T1", {}, data, failing);
    dialog.show();
    Press("8-1000");
    Click(dialog, "cmdOk");
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_FALSE(ui().boxes.empty());
    EXPECT_NE(ui().boxes.back().request.text.find("frmCode:cmdOk_Click"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(home() / "Setup" / "90551661605001.bas"));
    EXPECT_EQ(ui().Pointer(), platform::kPointerDefault);
}

TEST_F(LinkDialogTest, HelpOpensTheTopicOfTheFieldThatOpenedTheDialog) {
    host.topic = 1234;
    Open("T1");
    Click(dialog, "cmdHelp");
    QTest::keyClick(&dialog, Qt::Key_F1);
    EXPECT_EQ(ui().helpTopics, (std::vector<int>{1234, 1234}));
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
    Click(dialog, "cmdCancel");
    EXPECT_EQ(box->text().toStdString(), "67,350");
}

}  // namespace
}  // namespace linkdialogtest
