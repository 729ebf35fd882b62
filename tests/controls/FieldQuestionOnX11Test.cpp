// The question that G7 and G18 exclude each other, asked of a figure typed on an X11 server:
// the keys come as the server's own key events, 20 ms apart, and the question is the program's
// own box, answered with a click. It is asked when the figure is finished, the field left, never
// while the user types: a pause inside a figure loses no key, and No puts the box back as it
// was, the caret in it.
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <memory>
#include <string>
#include <vector>

#include "platform/Service.h"
#include "tests/controls/FieldWindow.h"
#include "tests/support/QuestionAnswerer.h"
#include "tests/support/X11.h"

using namespace controltests;
using testsupport::Answerer;
using testsupport::BoxShowingUi;

namespace {

constexpr const char* kG18Question =
    "Entering a value at G18 will set the value at G7 to 0. Do you wish to continue ";

class FieldQuestionOnX11 : public FieldWindow {
protected:
    void SetUp() override {
        QUORVAN_NEEDS_X11();
        if (QStandardPaths::findExecutable("xdotool").isEmpty())
            GTEST_SKIP() << "xdotool is not installed";
        FieldWindow::SetUp();
    }

    // Sends the xdotool commands while the program goes on taking events, as a user types
    // into it; true once xdotool has sent them all.
    bool TypeAtPace(const QStringList& commands) {
        xdotool_.start("xdotool", commands);
        return QTest::qWaitFor([this] { return Typed(); }, 10000) && xdotool_.exitCode() == 0;
    }
    bool Typed() const { return xdotool_.state() == QProcess::NotRunning; }

    QProcess xdotool_;

    platform::ScopedService<platform::Ui> shown_{std::make_unique<BoxShowingUi>()};
    BoxShowingUi& ui_ = static_cast<BoxShowingUi&>(*shown_);
};

// Pauses longer than any between the keys of a figure ask nothing; Tab does, and every digit
// typed is in the figure it asks about.
TEST_F(FieldQuestionOnX11, TheQuestionWaitsForTheFieldToBeLeft) {
    Store("G7", "100");
    Cell("G18").Clear();
    auto& g18 = Field("G18");
    Enter(g18);
    Answerer yes(QMessageBox::Yes, [this] { return Typed(); });
    ASSERT_TRUE(TypeAtPace({"key", "--delay", "20", "3", "sleep", "1.2", "key", "--delay", "20",
                            "7", "5", "sleep", "1.2"}));
    EXPECT_TRUE(ui_.texts.empty()) << "asked while the user typed";
    EXPECT_EQ(Text(g18), "375");

    ASSERT_TRUE(TypeAtPace({"key", "Tab"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return yes.answers > 0; }, 10000));
    EXPECT_EQ(ui_.texts, std::vector<std::string>{kG18Question});
    EXPECT_EQ(Cell("G18").Value(), "375");
    EXPECT_EQ(Cell("G7").Value(), "0");
    EXPECT_EQ(Text(g18), "375");
    EXPECT_EQ(window->focusWidget(), other);
}

// A blank G18 stays blank, its zero not shown, G7 keeps its amount, and the user is back in the
// field to type another figure.
TEST_F(FieldQuestionOnX11, NoPutsTheBoxBackAsItWasWithTheCaretInIt) {
    Store("G7", "100");
    Cell("G18").Clear();
    auto& g18 = Field("G18");
    Enter(g18);
    Answerer no(QMessageBox::No, [this] { return Typed(); });
    ASSERT_TRUE(TypeAtPace({"key", "--delay", "20", "2", "5", "0", "Tab"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return no.answers > 0; }, 10000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->focusWidget() == &Box(g18); }, 5000));
    EXPECT_EQ(ui_.texts, std::vector<std::string>{kG18Question});
    EXPECT_EQ(Text(g18), "");
    EXPECT_EQ(Cell("G18").Value(), "0");
    EXPECT_FALSE(Cell("G18").AllowZero()) << "a zero shown where the box was blank";
    EXPECT_EQ(Cell("G7").Value(), "100");
}

}  // namespace
