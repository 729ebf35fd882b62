// The rates cleared on the real main window over the example business (instalment option 2,
// T2 4.50): however the user empties the varied rate T3, the commissioner's rate counts at
// once, down to the amount payable, and the field shows no rate once left; deleting from the
// blank T3, which has nothing to delete, changes nothing. The keys go offscreen as Qt key events
// with the texts an X11 keyboard gives them, and on an X11 server as the server's own key
// events (xdotool).
#include <QLineEdit>
#include <QTest>
#include <string>
#include <utility>

#include "data/model/CData.h"
#include "platform/Regional.h"
#include "tests/app/ExampleSheetTest.h"

namespace apptest {
namespace {

// The example's T11: its T1 at the commissioner's rate of 4.5%, and at a varied rate of 3%.
constexpr const char* kRateT11 = "3,898";
constexpr const char* kVariedT11 = "2,598";

int Number(const std::string& text) { return static_cast<int>(platform::TextToDouble(text)); }

// Every way of deleting a rate's whole text.
const std::pair<const char*, Keys> kDeletingWays[] = {
    {"Backspace", {"BackSpace"}},
    {"Delete", {"Delete"}},
    {"Ctrl+A, Backspace", {"ctrl+a", "BackSpace"}},
    {"Ctrl+A, Delete", {"ctrl+a", "Delete"}},
};

class ClearedRate : public ExampleSheetTest {
protected:
    void SetUp() override {
        ExampleSheetTest::SetUp();
        if (HasFatalFailure()) return;
        // No varied rate yet.
        ASSERT_EQ(Value("T11"), kRateT11);
        rate8A = Value("8A");
        rateNine = Value("9");
    }

    // Types 3 into T3, clears it with the keys and leaves it with Tab.
    void ClearVariedRate(const Keys& clearing) {
        window->SelectCell("T3");
        ASSERT_TRUE(Reaches([&] { return Edits("T3"); }));
        Press({"3"});
        ASSERT_TRUE(Reaches([&] { return Value("T11") == kVariedT11; })) << Value("T11");
        const int lower = Number(kRateT11) - Number(kVariedT11);
        EXPECT_EQ(Number(Value("5A")), Number(kVariedT11));
        EXPECT_EQ(Number(Value("8A")), Number(rate8A) - lower);
        EXPECT_EQ(Number(Value("9")), Number(rateNine) - lower);

        Press(clearing);
        ASSERT_TRUE(Reaches([&] { return Shown("T3") == "0"; })) << Shown("T3");
        // At once, before the field is left.
        EXPECT_EQ(Value("T3"), "0");
        EXPECT_FALSE(window->Data()->Values()->Item("T3")->AllowZero());
        EXPECT_EQ(Value("T11"), kRateT11);
        EXPECT_EQ(Value("5A"), kRateT11);
        EXPECT_EQ(Value("8A"), rate8A);
        EXPECT_EQ(Value("9"), rateNine);

        Press({"Tab"});
        ASSERT_TRUE(Reaches([&] { return !Edits("T3"); }));
        EXPECT_EQ(Shown("T3"), "");
        EXPECT_EQ(Shown("T2"), "4.50");
        EXPECT_EQ(Shown("T11"), kRateT11);
        EXPECT_EQ(Shown("9"), rateNine);
        EXPECT_EQ(Value("T11"), kRateT11);
    }

    void ClearEveryWay() {
        for (const auto& [name, keys] : kDeletingWays) {
            SCOPED_TRACE(name);
            ClearVariedRate(keys);
        }
    }

    virtual void Click(QWidget& control) {
        QTest::mouseClick(&control, Qt::LeftButton, {}, control.rect().center());
    }

    // The blank T3, clicked into on the back sheet, has nothing to delete: every way of
    // deleting leaves it blank and the commissioner's rate counting, down to the amount
    // payable.
    void DeleteFromTheBlankT3() {
        for (const auto& [name, keys] : kDeletingWays) {
            SCOPED_TRACE(name);
            window->SelectCell("T2");
            ASSERT_TRUE(Reaches([&] { return Edits("T2"); }));
            Click(*Field("T3")->findChild<QLineEdit*>());
            ASSERT_TRUE(Reaches([&] { return Edits("T3"); }));
            ASSERT_EQ(Shown("T3"), "");
            ASSERT_EQ(Shown("9"), "16,349");
            Press(keys);
            Press({"Tab"});
            ASSERT_TRUE(Reaches([&] { return !Edits("T3"); }));
            EXPECT_EQ(Shown("T3"), "");
            EXPECT_EQ(Value("T11"), kRateT11);
            EXPECT_EQ(Value("5A"), kRateT11);
            EXPECT_EQ(Value("8A"), rate8A);
            EXPECT_EQ(Value("9"), rateNine);
            EXPECT_EQ(Shown("9"), "16,349");
        }
    }

    // 8A and 9 with the commissioner's rate.
    std::string rate8A;
    std::string rateNine;

    // The commissioner's rate cleared is no rate either: T11 is 0 and T2 shows nothing.
    void ClearCommissionersRate() {
        window->SelectCell("T2");
        ASSERT_TRUE(Reaches([&] { return Edits("T2"); }));
        Press({"Delete"});
        ASSERT_TRUE(Reaches([&] { return Value("T2") == "0"; })) << Value("T2");
        EXPECT_EQ(Value("T11"), "0");
        Press({"Tab"});
        ASSERT_TRUE(Reaches([&] { return !Edits("T2"); }));
        EXPECT_EQ(Shown("T2"), "");
        EXPECT_EQ(Shown("T11"), "");
    }
};

TEST_F(ClearedRate, EveryWayOfClearingT3CountsTheCommissionersRateAtOnce) { ClearEveryWay(); }

TEST_F(ClearedRate, ClearedT2CountsNoRate) { ClearCommissionersRate(); }

TEST_F(ClearedRate, DeletingFromTheBlankT3ChangesNothing) { DeleteFromTheBlankT3(); }

// The keys as the X server sends them to the program's window.
class ClearedRateOnX11 : public OnX11Keys<ClearedRate> {
protected:
    void Click(QWidget& control) override { ASSERT_TRUE(ClickOnX11(control)); }
};

TEST_F(ClearedRateOnX11, EveryWayOfClearingT3CountsTheCommissionersRateAtOnce) { ClearEveryWay(); }

TEST_F(ClearedRateOnX11, ClearedT2CountsNoRate) { ClearCommissionersRate(); }

TEST_F(ClearedRateOnX11, DeletingFromTheBlankT3ChangesNothing) { DeleteFromTheBlankT3(); }

}  // namespace
}  // namespace apptest
