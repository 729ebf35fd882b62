// The link dialog as an X11 server shows it: after a press, All or None the window on the
// screen holds the marks and the total the statement has, without waiting for a resize.
#include <gtest/gtest.h>

#include "tests/app/links/LinkDialogFixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <map>
#include <vector>

#include "app/links/CodeGridModel.h"
#include "app/links/CodeGridView.h"
#include "app/links/frmReselect.h"
#include "tests/support/OnScreen.h"
#include "tests/support/X11.h"
#include "tests/support/YieldingUi.h"

namespace linkdialogtest {
namespace {

using testsupport::OnScreen;
using testsupport::ShowsAsDrawn;

// Pixels of a text in a cell of the grid's viewport, as the server shows it: those that differ
// from the cell's commonest colour, its background (white, or the selection's colour).
int InkIn(Quorvan::CodeGridView& grid, const QRect& cell) {
    const QImage image = OnScreen(*grid.viewport()).copy(cell.adjusted(2, 2, -2, -2));
    std::map<QRgb, int> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++colours[image.pixel(x, y)];
    const auto background = std::max_element(colours.begin(), colours.end(),
                                             [](auto& a, auto& b) { return a.second < b.second; });
    int ink = 0;
    for (const auto& [colour, count] : colours)
        if (std::abs(qGray(colour) - qGray(background->first)) > 64) ink += count;
    return ink;
}

class LinkDialogOnX11 : public LinkDialogTest {
protected:
    void SetUp() override { QUORVAN_NEEDS_X11(); }

    void OpenShown(const std::string& cell) {
        Open(cell);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        ASSERT_TRUE(QTest::qWaitFor([this] { return ScreenIsCurrent(); }));
    }
    bool ShowsMark(const std::string& code) {
        auto* grid = GridView(dialog);
        const QRect cell =
            grid->visualRect(grid->model()->index(RowOf(code) - 1, Quorvan::kColMark));
        return InkIn(*grid, cell) > 0;
    }
    // The grid and the total on the screen are those the dialog draws from the statement now,
    // and the marks of the records are there.
    bool ScreenIsCurrent(const std::vector<std::string>& codes = {}) {
        if (!ShowsAsDrawn(*GridView(dialog)->viewport()) ||
            !ShowsAsDrawn(*Control<QLabel>(dialog, "lblCalcValue")))
            return false;
        return std::all_of(codes.begin(), codes.end(), [this](const std::string& code) {
            return ShowsMark(code) == Marked(code);
        });
    }
    bool ShownSoon(const std::vector<std::string>& codes) {
        return QTest::qWaitFor([&] { return ScreenIsCurrent(codes); }, 2000);
    }

    platform::ScopedService<platform::Ui> yielding_{std::make_unique<testsupport::YieldingUi>()};
};

// Each press moves the selection as well as the mark, so the grid has a repaint pending when
// the press begins.
TEST_F(LinkDialogOnX11, EveryPressAllAndNoneIsDrawnAtOnce) {
    const std::vector<std::string> accounts = {"4-1000", "8-1000", "4-9000"};
    OpenShown("T1");
    for (const char* account : {"8-1000", "4-9000", "8-1000", "4-1000"}) {
        const bool linking = !Marked(account);
        Press(account);
        ASSERT_EQ(Marked(account), linking) << account;
        EXPECT_TRUE(ShownSoon(accounts)) << account;
    }
    Click(dialog, "cmdSelectAll");
    ASSERT_TRUE(Marked("4-1000"));
    EXPECT_TRUE(ShownSoon(accounts)) << "All";
    Click(dialog, "cmdSelectNone");
    ASSERT_FALSE(Marked("4-1000"));
    EXPECT_TRUE(ShownSoon(accounts)) << "None";
}

// Answers the choice box once it is open and drawn on the screen, with OK.
void AnswerChoiceBoxWhenShown(bool& answered) {
    auto* box = qobject_cast<Quorvan::frmReselect*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) {
        QTimer::singleShot(10, [&answered] { AnswerChoiceBoxWhenShown(answered); });
        return;
    }
    EXPECT_TRUE(QTest::qWaitForWindowExposed(box));
    EXPECT_TRUE(QTest::qWaitFor([box] { return ShowsAsDrawn(*box); }));
    QTest::mouseClick(box->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    answered = true;
}

// The choice box opens over the grid during the press; once answered, the grid under it is
// drawn again, with the new mark.
TEST_F(LinkDialogOnX11, AnAnsweredChoiceBoxLeavesNoPictureBehind) {
    OpenShown("G1");
    Press("GST10");
    ASSERT_TRUE(ShownSoon({"GST10", "FRE0"}));
    bool answered = false;
    AnswerChoiceBoxWhenShown(answered);
    Press("FRE0");
    ASSERT_TRUE(answered);
    ASSERT_TRUE(Marked("FRE0"));
    EXPECT_TRUE(ShownSoon({"GST10", "FRE0"}));
}

}  // namespace
}  // namespace linkdialogtest
