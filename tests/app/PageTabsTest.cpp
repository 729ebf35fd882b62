// The page tabs of the main window over the example business: one tab is active at all times,
// the tab of the page shown. A click on another tab while a figure of G18 waits to be stored
// asks whether G7 may go to 0 first; the clicked tab is active only once its page shows, after
// Yes, and never while the question is open or after No, when the page stays.
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "controls/BASTab.h"
#include "platform/Service.h"
#include "tests/app/ExampleSheetTest.h"

namespace apptest {
namespace {

using platform::MsgAnswer;

constexpr const char* kG18Question =
    "Entering a value at G18 will set the value at G7 to 0. Do you wish to continue ";

// The indexes of the tabs that are active.
std::vector<int> ActiveTabs(const Quorvan::frmMain& window) {
    std::vector<int> active;
    for (int i = 0; i < 3; ++i)
        if (window.Tab(i)->IsActive()) active.push_back(i);
    return active;
}

// Records the active tabs as each question is asked.
class TabsWhenAsked : public testsupport::RecordingUi {
public:
    explicit TabsWhenAsked(const Quorvan::frmMain& window) : window_(window) {}
    platform::MsgAnswer ShowMessage(const platform::MessageRequest& request) override {
        whenAsked.push_back(ActiveTabs(window_));
        return RecordingUi::ShowMessage(request);
    }
    std::vector<std::vector<int>> whenAsked;

private:
    const Quorvan::frmMain& window_;
};

class PageTabs : public ExampleSheetTest {
protected:
    void SetUp() override {
        ExampleSheetTest::SetUp();
        if (HasFatalFailure()) return;
        EnterBlankG18BesideG7();
        if (HasFatalFailure()) return;
        worksheet_ = window->CurrentPage();
        for (int i = 0; i < 3; ++i)
            if (window->Tab(i)->DisplayText() == "Front sheet") frontSheet_ = i;
        ASSERT_NE(frontSheet_, worksheet_);
        ASSERT_EQ(ActiveTabs(*window), std::vector<int>{worksheet_});
    }

    int worksheet_ = -1;
    int frontSheet_ = -1;
};

TEST_F(PageTabs, AClickedTabIsActiveOnlyOnceItsPageShows) {
    const struct {
        MsgAnswer answer;
        bool turns;
    } cases[] = {{MsgAnswer::No, false}, {MsgAnswer::Yes, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.turns ? "Yes" : "No");
        platform::ScopedService<platform::Ui> scoped{std::make_unique<TabsWhenAsked>(*window)};
        auto& asked = static_cast<TabsWhenAsked&>(*scoped);
        asked.Script({c.answer});
        Press({"8", "8"});
        Widgora93::BASTab& front = *window->Tab(frontSheet_);
        QTest::mouseClick(&front, Qt::LeftButton, {}, front.rect().center());

        EXPECT_EQ(asked.Texts(), std::vector<std::string>{kG18Question});
        EXPECT_EQ(asked.whenAsked, std::vector<std::vector<int>>{{worksheet_}});
        const int shown = c.turns ? frontSheet_ : worksheet_;
        EXPECT_EQ(window->CurrentPage(), shown);
        EXPECT_EQ(ActiveTabs(*window), std::vector<int>{shown});
        EXPECT_EQ(Value("G18"), c.turns ? "88" : "0");
        if (c.turns) continue;
        EXPECT_TRUE(Reaches([&] { return Edits("G18"); }));
        EXPECT_EQ(Shown("G18"), "");
    }
}

}  // namespace
}  // namespace apptest
