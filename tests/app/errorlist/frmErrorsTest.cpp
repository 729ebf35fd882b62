// The statement's headers come before Qt's.
#include "data/cells/CErrors.h"
#include "data/cells/Findings.h"
#include "data/model/CData.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <map>

#include "app/ButtonPictures.h"
#include "app/errorlist/RowArrow.h"
#include "app/errorlist/frmErrors.h"
#include "platform/qt/Twips.h"
#include "tests/app/RecordingChildHost.h"
#include "tests/app/WindowTestStatement.h"
#include "tests/support/UiTest.h"

namespace {

using namespace Quorvan93;
using Quorvan::frmErrors;
using Quorvan::RowArrow;

// QPixmap has no equality operator, so the pictures are compared as images, pixel by pixel.
bool Shows(const QLabel& label, const QPixmap& picture) {
    return label.pixmap().toImage() == picture.toImage();
}

// Joins an error list window to a real statement and to a host that records which fields it is
// asked to select and how often it is given the focus. Tests change the statement's findings and
// read the result from the grid, so the path from the announcement to the row is tested too.
class ErrorListTest : public testsupport::UiTest {
protected:
    // The window follows the statement from LogErrors on, so the Clear after it empties the grid
    // as well as the findings and each test begins with blank rows only.
    ErrorListTest() {
        window.Parent(&host);
        window.LogErrors(data);
        data->Errors()->Clear();
    }

    // Nothing here refreshes the window: the row appears because the window hears of the change.
    // Adding again with the same cell, type and section but another message changes the existing
    // finding instead of making a second one.
    void Add(const std::string& cell, const std::string& message, ERROR_TYPE type = ET_TRUNCATE,
             const std::string& section = "H2") {
        data->Errors()->Add(cell, message, type, section);
    }

    // Returns void because ASSERT_TRUE can only be used in such a function; a failure ends this
    // helper, not the test that called it.
    void ShowActive() {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QTableWidget& grid() { return window.gridErrors(); }
    // Blank rows fill the grid below its heading with whole rows, and no more.
    void ExpectFilledWithoutScrolling() {
        window.show();
        QApplication::processEvents();
        const int rows = grid().rowCount();
        const int inside = grid().viewport()->height();
        // Together the two bounds allow one row count only. With rows 16 pixels high and 272
        // pixels inside, for instance, 17 rows take 272 and pass, 16 would leave room for another,
        // and 18 would take 288 and overflow. Row 0 stands for the height of all rows.
        EXPECT_LE(rows * grid().rowHeight(0), inside);
        EXPECT_GT((rows + 1) * grid().rowHeight(0), inside);
        EXPECT_FALSE(grid().verticalScrollBar()->isVisible());
    }
    // A cell without an item reads as empty text, so blank rows can be read like the others.
    std::string Text(int row, int column) {
        const QTableWidgetItem* item = grid().item(row, column);
        return item ? item->text().toStdString() : "";
    }
    // The finding rows as "cell|message|type".
    std::vector<std::string> Listed() {
        // A finding has its type number in column 3, so the first row with nothing there is where
        // the blank rows begin. The section, in column 4, is left out.
        std::vector<std::string> rows;
        for (int row = 0; row < grid().rowCount() && !Text(row, 3).empty(); ++row)
            rows.push_back(Text(row, 1) + "|" + Text(row, 2) + "|" + Text(row, 3));
        return rows;
    }
    void Release(RowArrow& arrow) {
        QTest::mousePress(&arrow, Qt::LeftButton);
        QTest::mouseRelease(&arrow, Qt::LeftButton);
    }
    // Display acts on the grid's current row, so a test chooses the row before calling this.
    void ClickDisplay() {
        QTest::mouseClick(window.findChild<QPushButton*>("cmdDisplay"), Qt::LeftButton);
    }

    // Members are destroyed in reverse order: the window goes first, while the host and the
    // statement it was given still exist.
    apptest::WindowTestStatement statement{"e2e/bas-a-quarterly/input.txt"};
    std::shared_ptr<CData> data = statement.data();
    apptest::RecordingChildHost host;
    frmErrors window;
};

TEST_F(ErrorListTest, ListsFindingsByCellThenMessageThenTypeAsText) {
    Add("T1", "m");
    Add("G1", "m");
    Add("1A", "m");
    Add("G1", "m", ET_DOC_ID);
    Add("G1", "m", ET_LINK);
    Add("G1", "a message", ET_NEGATIVE);

    // Types sort as text, not as numbers, so 10 (ET_DOC_ID) comes before 2 (ET_LINK). In the same
    // way the digit of 1A comes before the letters, and "a message" stands before "m" although its
    // type is 1.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"1A|m|0", "G1|a message|1", "G1|m|0", "G1|m|10",
                                                  "G1|m|2", "T1|m|0"}));
    EXPECT_EQ(Text(0, 4), "H2");
    EXPECT_EQ(grid().currentRow(), 0) << "each new finding selects the first row";
}

TEST_F(ErrorListTest, RemovesTheRowOfTheSameCellAndMessageAndFollowsAChangedMessage) {
    Add("G1", "first", ET_TRUNCATE);
    Add("G1", "second", ET_LINK);
    Add("T1", "m");

    Add("G1", "third", ET_TRUNCATE);  // the same finding with a new message
    // The new message also moves the row: "first" stood above "second", but "third" belongs below
    // it.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"G1|second|2", "G1|third|0", "T1|m|0"}));

    data->Errors()->Remove(data->Errors()->Find("T1", "", ET_TRUNCATE, "H2"));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"G1|second|2", "G1|third|0"}));

    // Of two findings on one cell, the one that does not sort first.
    data->Errors()->Remove(data->Errors()->Find("G1", "", ET_TRUNCATE, "H2"));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"G1|second|2"}));

    data->Errors()->Clear();
    EXPECT_TRUE(Listed().empty());
    EXPECT_GT(grid().rowCount(), 0) << "blank rows fill the grid again";
    // Blank rows have arrows too, so after Clear each of them must have stopped counting as a
    // finding.
    for (int row = 0; row < grid().rowCount(); ++row) EXPECT_FALSE(window.Arrow(row)->IsFinding());
}

// A run of changes held back reaches the list once, as the whole list; a run that changes
// nothing reaches it not at all.
TEST_F(ErrorListTest, ARunOfChangesHeldBackIsTakenWhole) {
    Add("G1", "first", ET_TRUNCATE);
    Add("T1", "m");
    int changes = 0;
    // Connected after the two findings above were added, so the count covers only what the held
    // runs announce.
    const auto counting = data->events.ErrorsChanged.Connect([&changes] { ++changes; });
    {
        CErrors::AnnouncementsHeld held(*data->Errors());
        // Cell, message, type and section all match the finding already there, so this leaves
        // nothing to announce.
        Add("G1", "first", ET_TRUNCATE);
        held.Release();
    }
    EXPECT_EQ(changes, 0);
    {
        CErrors::AnnouncementsHeld held(*data->Errors());
        Add("G1", "second", ET_TRUNCATE);
        data->Errors()->Remove(data->Errors()->Find("T1", "", ET_TRUNCATE, "H2"));
        Add("7D", "new", ET_LINK);
        // The statement has already changed, but the grid still shows the state from before the
        // run, since it hears of nothing until Release.
        EXPECT_EQ(Listed(), (std::vector<std::string>{"G1|first|0", "T1|m|0"}));
        held.Release();
    }
    // Three changes, a new message, a removal and an addition, arrive as one announcement.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"7D|new|2", "G1|second|0"}));
    // Changes after the run are heard one by one again.
    Add("W1", "m");
    EXPECT_EQ(Listed().size(), 3u);
}

TEST_F(ErrorListTest, BlankRowsFillTheGridAndTheirArrowsIgnoreTheMouse) {
    Add("W2", "m", ET_NEGATIVE);
    ExpectFilledWithoutScrolling();

    // The single finding is in row 0, which makes row 1 the first blank row.
    RowArrow& finding = *window.Arrow(0);
    RowArrow& blank = *window.Arrow(1);
    EXPECT_TRUE(Shows(finding, Quorvan::WhiteArrow()));
    EXPECT_TRUE(blank.pixmap().isNull());
    QTest::mousePress(&finding, Qt::LeftButton);
    EXPECT_TRUE(Shows(finding, Quorvan::BlackArrow())) << "pressed look";
    QTest::mouseRelease(&finding, Qt::LeftButton);
    EXPECT_TRUE(Shows(finding, Quorvan::WhiteArrow()));
    // The press and release on the finding's arrow select its field once; the checks below then
    // expect the count to stay at one.
    EXPECT_EQ(host.selected, std::vector<std::string>{"W2"});

    Release(blank);
    EXPECT_TRUE(blank.pixmap().isNull());
    EXPECT_EQ(host.selected.size(), 1u);

    // Adding the finding made row 0 current, so the blank row has to be chosen explicitly before
    // Display is clicked.
    grid().setCurrentCell(1, 1);
    ClickDisplay();
    EXPECT_EQ(host.selected.size(), 1u) << "Display on a blank row does nothing";
}

// Every finding type, with the field written out here rather than read from the findings
// table: a row that leads elsewhere fails, and a row added to the table without a case here too.
TEST_F(ErrorListTest, DisplayShowsTheFieldTheFindingsTypeLeadsTo) {
    ShowActive();
    const std::string own = "Q7";  // the finding's cell, which is no field's name
    const std::vector<std::string> none;
    // An empty list means that the host must not be asked for any field at all.
    const std::map<ERROR_TYPE, std::vector<std::string>> fields{
        {ET_TRUNCATE, {own}},
        {ET_NEGATIVE, {own}},
        {ET_LINK, {own}},
        {ET_REASON, {own}},
        {ET_T_RATES, {own}},
        {ET_SETUP_GST, {"G1"}},
        {ET_SETUP_WITHHOLDINGS, {"W1"}},
        {ET_SETUP_INSTALMENTS, {"T1"}},
        {ET_SETUP_FRINGE, none},
        {ET_TIME, {"MINS"}},
        {ET_DOC_ID, {"DIN"}},
        {ET_ABN, {"ABN"}},
        {ET_ABN_IAS, {"ABN"}},
        {ET_ABN_BRANCH, {"ABNBRANCH"}},
        {ET_MISSING, {own}},
        {ET_BLANK_ABN, {"ABN"}},
        {ET_BLANK_DIN, {"DIN"}},
        {ET_BLANK_PHONE, {"PHONE"}},
        {ET_BLANK_CONTACT, {"CONTACT"}},
        {ET_GST_FREQUENCY, none},
        {ET_GST_ACCOUNTING, none},
        {ET_GST_CALC, none},
        {ET_GST_SIMPLIFIED, none},
        {ET_GST_FREESALES, none},
        {ET_GST_FREEPURCHASES, none},
        {ET_GST_OPTION, none},
        {ET_GST_AMOUNT, none},
        {ET_WITHHOLDING_FREQUENCY, none},
        {ET_INSTALMENT_FREQUENCY, none},
        {ET_INSTALMENT_ACCOUNTING, none},
        {ET_INSTALMENT_OPTION, none},
        {ET_INSTALMENT_RATE, none},
        {ET_INSTALMENT_AMOUNT, none},
        {ET_FBT_FREQUENCY, none},
        {ET_FBT_AMOUNT, none},
        {ET_VALUE_BLANK, {own}},
        {ET_FTC_CLAIMED, none},
        {ET_SETUP_FTC, {own}},
    };
    for (const Finding& row : FindingRows()) {
        const auto expected = fields.find(row.type);
        // Records the failure and goes on, so that one missing type does not keep the remaining
        // ones from being checked.
        if (expected == fields.end()) {
            ADD_FAILURE() << "type " << row.type << " has no case here";
            continue;
        }
        // With the earlier findings gone, the next one is alone in row 0 and becomes current,
        // which is the row Display uses.
        data->Errors()->Clear();
        host.selected.clear();
        Add(own, "m", row.type);
        ClickDisplay();
        EXPECT_EQ(host.selected, expected->second) << "type " << row.type;
    }
    // The loop above finds table rows without a case; this one finds cases without a table row.
    for (const auto& [type, field] : fields)
        EXPECT_NE(FindingOfType(type), nullptr) << "type " << type << " has no row";

    data->Errors()->Clear();
    Add("7D", "m", ET_FTC_CLAIMED);
    host.selected.clear();
    Add("A1", "m", ET_LINK);  // sorts after 7D
    const auto doubleClick = [&](int row) {
        // visualRect gives viewport coordinates, so the mouse events go to the viewport and not to
        // the grid itself.
        const QRect place = grid().visualRect(grid().model()->index(row, 2));
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, place.center());
    };
    // Row 0 is 7D, whose type leads to no field, and row 1 is A1, because digits sort before
    // letters.
    doubleClick(0);
    EXPECT_TRUE(host.selected.empty()) << "a modified setting leads nowhere";
    doubleClick(1);
    EXPECT_EQ(host.selected, std::vector<std::string>{"A1"});
}

TEST_F(ErrorListTest, ScrolledArrowsStayLevelWithTheirRows) {
    ShowActive();
    // G10 to G34 all have two digits, so their order as text is also their order as numbers. They
    // are more than the window can show at once, which the last check confirms.
    for (int i = 0; i < 25; ++i) Add("G" + std::to_string(10 + i), "m");
    QScrollBar& bar = *grid().verticalScrollBar();
    bar.setValue(bar.maximum());
    QApplication::processEvents();

    int shown = 0;
    for (int row = 0; row < grid().rowCount(); ++row) {
        const QRect place = grid().visualRect(grid().model()->index(row, 0));
        const bool visible = grid().viewport()->rect().intersects(place);
        RowArrow& arrow = *window.Arrow(row);
        // An arrow out of sight may be hidden or may just lie outside the viewport; both count as
        // not shown.
        const bool arrowShows =
            arrow.isVisible() && grid().viewport()->rect().intersects(arrow.geometry());
        EXPECT_EQ(arrowShows, visible) << "row " << row;
        if (!visible) continue;
        ++shown;
        EXPECT_EQ(arrow.geometry().top(), place.top()) << "row " << row;
        EXPECT_TRUE(arrow.IsFinding());
    }
    // These bounds keep the loop from passing for the wrong reason: with no row in view nothing
    // would have been compared, and with all 25 in view nothing would have been scrolled.
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 25);
}

TEST_F(ErrorListTest, LogErrorsListsTheStatementAfreshAndFollowsOnlyIt) {
    // Belongs to the first statement and must be gone once the other one is logged.
    Add("T1", "left over");
    apptest::WindowTestStatement other("reports/wholesale-many-unlinked.txt");
    ASSERT_TRUE(other.data());

    window.LogErrors(other.data());

    const auto& errors = *other.data()->Errors();
    // With no findings the comparisons below would have nothing to check and would pass.
    ASSERT_GT(errors.Count(), 0);
    EXPECT_EQ(static_cast<int>(Listed().size()), errors.Count());
    // The statement's findings are numbered from 1, but the window's rows from 0. The later loop
    // also starts at 1, because it compares each row with the one before it.
    for (int i = 1; i <= errors.Count(); ++i)
        EXPECT_TRUE(std::ranges::count(Listed(), errors.Item(i)->cell() + "|" +
                                                     errors.Item(i)->ErrorMessage() + "|" +
                                                     std::to_string(errors.Item(i)->ErrorType())))
            << errors.Item(i)->cell();
    for (int i = 1; i < window.Rows().Count(); ++i)
        EXPECT_LE(window.Rows()[i - 1], window.Rows()[i]);
    EXPECT_EQ(grid().currentRow(), 0);

    const auto before = Listed();
    // A window still listening to the first statement would add a row here.
    Add("9", "the first statement is not listed any more");
    EXPECT_EQ(Listed(), before);

    // A null statement is allowed: it empties the list and brings up no message box.
    window.LogErrors(nullptr);
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(ui().boxes.empty());
}

TEST_F(ErrorListTest, ClosingHidesTheListAndGivesTheFocusBack) {
    Add("G1", "m");
    ShowActive();
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(host.focused, 1);

    // Closing only hides the window. The finding added at the start must still be listed when it
    // is shown again.
    window.show();
    window.close();
    EXPECT_FALSE(window.isVisible());
    ShowActive();
    EXPECT_EQ(Listed(), std::vector<std::string>{"G1|m|0"}) << "the same list shows again";

    // The help button and F1 lead to the same topic, so 89 is expected twice.
    QTest::mouseClick(window.findChild<QToolButton*>("cmdHelp"), Qt::LeftButton);
    QTest::keyClick(&window, Qt::Key_F1);
    EXPECT_EQ(ui().helpTopics, (std::vector<int>{89, 89}));
}

TEST_F(ErrorListTest, ResizingShowsWholeRowsAndMovesTheButtons) {
    window.resize(platform::TwipsToPixels(7365), platform::TwipsToPixels(6000));
    window.show();

    // 17 rows of 240 twips fit between the title and the buttons.
    const int gridHeight = 17 * 240 + 20;
    EXPECT_EQ(grid().geometry(), platform::TwipsToPixels({120, 600, 7095, gridHeight}));
    // The grid is 17 * 240 + 20 = 4100 twips high, so the buttons start at 600 + 4100 + 125 =
    // 4825. Adding the 975 used for cmdClose below gives 5800, within the window's 6000; an
    // eighteenth row would make it 6040.
    const int buttonsTop = 600 + gridHeight + 125;
    const auto place = [&](const char* name) {
        return window.findChild<QWidget*>(name)->geometry();
    };
    EXPECT_EQ(place("cmdHelp"), platform::TwipsToPixels({120, buttonsTop, 975, 855}));
    // Both right-hand buttons end level with the grid: 5160 + 2055 and 120 + 7095 are each 7215.
    EXPECT_EQ(place("cmdDisplay"), platform::TwipsToPixels({5160, buttonsTop, 2055, 375}));
    EXPECT_EQ(place("cmdClose"),
              platform::TwipsToPixels({5160, buttonsTop + 975 - 360 - 125, 2055, 360}));
    ExpectFilledWithoutScrolling();
}

}  // namespace
