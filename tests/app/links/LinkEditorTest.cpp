// The link editor on the fixture statement, without its dialog: presses, All and None, the
// total, OK's question, write and save, and Cancel's put-back, including those that fail.
#include <gtest/gtest.h>

#include "tests/app/links/LinkDialogFixture.h"

#include <QAbstractItemModel>
#include <fstream>

#include "app/links/StatementRestore.h"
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

TEST_F(LinkEditorTest, APressLinksTheRowsRecordAndTheNextUnlinksIt) {
    Open("T1");
    EXPECT_EQ(editor.TotalText(), "67,350");
    int totals = 0;
    const auto counting = editor.events.TotalChanged.Connect([&totals] { ++totals; });
    Press("8-1000");
    EXPECT_EQ(Links("T1"), "4-1000,8-1000");
    EXPECT_TRUE(Marked("8-1000"));
    EXPECT_EQ(Text(RowOf("8-1000"), Quorvan::kColAmount), "$412.60  ");
    EXPECT_EQ(editor.TotalText(), "67,763");
    EXPECT_GT(totals, 0);
    Press("8-1000");
    EXPECT_EQ(Links("T1"), "4-1000");
    EXPECT_FALSE(Marked("8-1000"));
    EXPECT_EQ(editor.TotalText(), "67,350");
}

TEST_F(LinkEditorTest, PressesThatLinkNothingStillCountAsAChange) {
    struct Press {
        const char* what;
        Qt::MouseButton button;
        int row;  // -1: the first filler row
    };
    for (const Press& press :
         {Press{"heading row", Qt::LeftButton, 0}, Press{"right button", Qt::RightButton, 1},
          Press{"filler row", Qt::LeftButton, -1}}) {
        Open("T1");
        const int fillerRow = grid.Rows();
        editor.PadRows(fillerRow + 2);
        editor.Press(press.button, press.row < 0 ? fillerRow : press.row);
        EXPECT_EQ(Links("T1"), "4-1000") << press.what;
        // The put-back has every cell report itself again.
        editor.PutBack();
        EXPECT_GT(TakeUpdates(), 0) << press.what;
    }
}

TEST_F(LinkEditorTest, PutBackWithoutAChangeLeavesTheStatementAlone) {
    Open("T1");
    editor.PutBack();
    EXPECT_EQ(TakeUpdates(), 0);
}

// The statement is kept as it was at opening, not as it was before the last press.
TEST_F(LinkEditorTest, PutBackAfterTwoPressesRestoresTheLinksOfTheOpening) {
    Open("T1");
    const std::string t1 = Value("T1");
    Press("8-1000");
    Press("4-9000");
    ASSERT_EQ(Links("T1"), "4-1000,8-1000,4-9000");
    editor.PutBack();
    EXPECT_EQ(Links("T1"), "4-1000");
    EXPECT_EQ(Value("T1"), t1);
    EXPECT_EQ(editor.TotalText(), "67,350");
}

TEST_F(LinkEditorTest, ALinkOnlyCellKeepsOneAccountAndMovesTheMark) {
    Open("5A");
    Press("1-1100");
    EXPECT_EQ(Links("5A"), "1-1100");
    EXPECT_TRUE(Marked("1-1100"));
    EXPECT_FALSE(Marked("2-1450"));
    // The name stays in column 4; a link-only row shows no amount.
    EXPECT_EQ(platform::Trim(Text(RowOf("1-1100"), Quorvan::kColAmount)), "Cheque account");
}

TEST_F(LinkEditorTest, AllAndNoneLinkAndUnlinkEveryListedRecord) {
    Open("T1");
    // The grid hears of a whole run of marks as one change.
    int gridChanges = 0;
    QObject::connect(&grid, &QAbstractItemModel::dataChanged, [&gridChanges] { ++gridChanges; });
    editor.SetAll(true);
    EXPECT_EQ(gridChanges, 1);
    EXPECT_EQ(Links("T1"), "4-1000,4-9000,8-1000,8-9000");
    for (const char* account : {"4-1000", "8-1000", "4-9000", "8-9000"})
        EXPECT_TRUE(Marked(account)) << account;
    EXPECT_EQ(ui().pointerHistory.back(), platform::kPointerDefault);

    editor.SetAll(false);
    EXPECT_EQ(Links("T1"), "");
    EXPECT_FALSE(Marked("4-1000"));
    EXPECT_EQ(Value("T1"), "0");
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(LinkEditorTest, TheCellChoosesItsTotalsCaptionAndWhetherAllAndNoneAreOffered) {
    struct Case {
        const char* cell;
        const char* total;
        bool allAndNone;
    };
    // 7Z is presented as 7D.
    const Case cases[] = {{"T1", "Total T1", true},
                          {"W4", "Total W4", true},
                          {"G1", "Total G1", false},
                          {"7Z", "Total 7D", false}};
    for (const Case& c : cases) {
        Open(c.cell);
        EXPECT_EQ(editor.TotalCaption(), c.total) << c.cell;
        EXPECT_EQ(editor.OffersAllAndNone(), c.allAndNone) << c.cell;
    }
    // A cell in neither caption list leaves the window's caption as it was.
    Open("1H");
    EXPECT_EQ(editor.WindowTitle(), "");
}

// The grid takes blank rows to fill what shows; after a change of size one blank row goes
// before the padding.
TEST_F(LinkEditorTest, BlankRowsFillTheRowsThatShow) {
    Open("T1");
    const int records = grid.Rows();
    editor.PadRows(records + 3);
    EXPECT_EQ(grid.Rows(), records + 3);
    EXPECT_TRUE(grid.IsBlankRow(records));
    editor.FitRows(records + 1);
    EXPECT_EQ(grid.Rows(), records + 2);
    editor.FitRows(records + 5);
    EXPECT_EQ(grid.Rows(), records + 5);
}

TEST_F(LinkEditorTest, ALinkOnlyCellWritesNoValue) {
    data->Values()->Item("5A")->Value("250");
    Open("5A");
    Press("1-1100");
    EXPECT_TRUE(editor.WriteTotal());
    EXPECT_EQ(Value("5A"), "250");
    EXPECT_EQ(Links("5A"), "1-1100");
}

TEST_F(LinkEditorTest, WritingAsksBeforeANegativeOrTooLargeTotal) {
    struct Case {
        const char* account;
        Quorvan93::enumLodge lodgement;
        std::string question;
        int helpTopic;
    };
    const std::vector<Case> cases = {
        {"4-9000", Quorvan93::enLPost, "The Value at T1 cannot be negative. Update anyway ?", 91},
        {"8-9000", Quorvan93::enLPost,
         "The ATO does not accept values greater than 999,999,999 in this field if you are "
         "lodging by post. Update anyway ?",
         90},
        {"8-9000", Quorvan93::enLInternet,
         "The ATO does not accept values greater than 999,999,999 in this field if you are "
         "lodging electronicaly. Update anyway ?",
         90},
    };
    for (const auto& c : cases) {
        data->Company()->LodgementType(c.lodgement);
        Open("T1");
        const std::string before = Value("T1");
        Press(c.account);
        data->Values()->Item("T1")->Value(before);
        ui().boxes.clear();
        ui().Script({MsgAnswer::No});
        EXPECT_FALSE(editor.WriteTotal()) << c.account;
        ASSERT_EQ(ui().boxes.size(), 1u) << c.account;
        EXPECT_EQ(ui().boxes[0].request.text, c.question);
        EXPECT_EQ(ui().boxes[0].request.helpTopic, c.helpTopic);
        EXPECT_EQ(ui().boxes[0].pointerWhileShown, platform::kPointerDefault);
        // No: the links stay for the user to change, the value is not written.
        EXPECT_EQ(Links("T1"), "4-1000," + std::string(c.account));
        EXPECT_EQ(Value("T1"), before);
        editor.PutBack();
    }
    // Yes writes the value.
    Open("T1");
    Press("8-9000");
    ui().Script({MsgAnswer::Yes});
    EXPECT_TRUE(editor.WriteTotal());
    EXPECT_EQ(Value("T1"), "2,000,067,350");
}

// Links that add up to nought make no negative value: the total is written without a question.
TEST_F(LinkEditorTest, ATotalOfNoughtIsWrittenWithoutAQuestion) {
    Open("T1");
    Press("4-1000");  // its only link goes
    ui().boxes.clear();
    EXPECT_TRUE(editor.WriteTotal());
    EXPECT_TRUE(ui().boxes.empty());
    EXPECT_EQ(Value("T1"), "0");
}

TEST_F(LinkEditorTest, TheTotalShownBecomesTheCellsValueAndTheSetupIsSaved) {
    Open("T1");
    Press("8-1000");
    data->Values()->Item("T1")->Value("5");
    EXPECT_TRUE(editor.WriteTotal());
    // The whole dollars shown become the cell's value again.
    EXPECT_EQ(Value("T1"), "67,763");
    editor.SaveSetup();
    EXPECT_TRUE(std::filesystem::exists(home() / "Setup" / "90551661605001.bas"));
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(LinkEditorTest, AFailedSetupSaveIsToldOnceAndKeepsTheLinks) {
    // A file where the Setup folder should be: the setup cannot be written.
    std::ofstream(home() / "Setup") << "in the way";
    Open("T1");
    Press("8-1000");
    EXPECT_TRUE(editor.WriteTotal());
    editor.SaveSetup();
    EXPECT_EQ(OnlyBoxText(),
              "An error has occured while trying to save the setup.\r\n\r\nPath not found: the "
              "folder " +
                  (home() / "Setup").string() + " is a file, not a folder");
    EXPECT_EQ(Links("T1"), "4-1000,8-1000");
    EXPECT_EQ(Value("T1"), "67,763");
}

TEST_F(LinkEditorTest, AStatementRestoredFromABackupSavesNoSetup) {
    const auto backup = home() / "statement.bak";
    ASSERT_TRUE(data->WriteFile(backup.string()));
    data = std::make_shared<Quorvan93::CData>();
    data->Clear();
    ASSERT_TRUE(data->ReadFile(backup.string(), true));
    ASSERT_TRUE(data->IsBackup());
    Open("T1");
    Press("8-1000");
    EXPECT_TRUE(editor.WriteTotal());
    editor.SaveSetup();
    EXPECT_FALSE(std::filesystem::exists(home() / "Setup" / "90551661605001.bas"));
    EXPECT_FALSE(std::filesystem::exists(home() / "Setup" / "Default.bas"));
    EXPECT_TRUE(ui().boxes.empty());
}

// A user interface whose hourglass fails once, at a given showing.
class FailingPointerUi : public testsupport::RecordingUi {
public:
    void SetPointer(int pointer) override {
        if (pointer == platform::kPointerHourglass && ++hourglasses == failAt)
            throw platform::Error(platform::kErrOutOfMemory);
        RecordingUi::SetPointer(pointer);
    }
    int hourglasses = 0;
    int failAt = -1;
};

TEST_F(LinkEditorTest, APutBackThatCannotRestoreEverythingRestoresNothing) {
    auto failing = std::make_unique<FailingPointerUi>();
    auto* ui = failing.get();
    platform::ScopedService<platform::Ui> scoped(std::move(failing));
    Open("T1");
    Press("8-1000");
    // A second list changed meanwhile, as an answer to a rule question would.
    data->Links()->Item("W1")->Remove("W1", "Wages", "D2");
    const Quorvan::StatementSnapshot before(*data);
    // Each list put back shows the hourglass, W1 before T1: fail at T1's.
    ui->hourglasses = 0;
    ui->failAt = 2;
    editor.PutBack();
    EXPECT_GT(ui->hourglasses, ui->failAt);
    EXPECT_EQ(ui->Texts().back(),
              "The statement could not be put back as it was when this window opened. It keeps "
              "the links chosen here.");
    EXPECT_TRUE(before.Matches(*data));
    EXPECT_EQ(Links("T1"), "4-1000,8-1000");
    EXPECT_EQ(Links("W1"), "");
}

// None over every account, then the put-back: the links, values and show-zero flags come back
// as one run, and the error list hears of its findings once, not once a link.
TEST_F(LinkEditorTest, APutBackAfterNoneIsOneRun) {
    const Quorvan::StatementSnapshot opening(*data);
    const auto findings = [this] {
        std::vector<std::string> messages;
        for (int i = 1; i <= data->Errors()->Count(); ++i)
            messages.push_back(data->Errors()->Item(i)->ErrorMessage());
        std::sort(messages.begin(), messages.end());
        return messages;
    };
    const auto atOpening = findings();
    Open("T1");
    editor.SetAll(false);
    ASSERT_EQ(Links("T1"), "");

    int single = 0, whole = 0;
    const auto added = data->events.AddError.Connect([&single](auto&) { ++single; });
    const auto removed = data->events.RemoveError.Connect([&single](auto&) { ++single; });
    const auto changed = data->events.ErrorsChanged.Connect([&whole] { ++whole; });
    editor.PutBack();
    EXPECT_TRUE(opening.Matches(*data));
    EXPECT_EQ(Links("T1"), "4-1000");
    EXPECT_EQ(single, 0);
    EXPECT_EQ(whole, 1);
    EXPECT_EQ(findings(), atOpening);
}

// Released, the editor no longer follows the statement nor takes a press.
TEST_F(LinkEditorTest, AReleasedEditorLetsTheStatementGo) {
    Open("T1");
    editor.Release();
    EXPECT_FALSE(editor.IsOpen());
    EXPECT_FALSE(editor.TakesPress());
    EXPECT_EQ(grid.Rows(), 1);
    data->Links()->Item("T1")->Add("T1", "8-1000", "D3");
    editor.SetAll(false);
    EXPECT_EQ(Links("T1"), "4-1000,8-1000");
}

}  // namespace
}  // namespace linkdialogtest
