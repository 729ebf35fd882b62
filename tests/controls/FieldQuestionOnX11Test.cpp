// The question that G7 and G18 exclude each other, asked of a figure typed at a brisk pace on
// an X11 server: the keys come as the server's own key events, 20 ms apart, and the question
// is the program's own box, answered with a click. No key typed after the one that makes the
// figure is lost to the box or answers it.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Service.h"
#include "platform/qt/QtUi.h"
#include "tests/controls/FieldWindow.h"
#include "tests/support/X11.h"

using namespace controltests;

namespace {

// The program's own boxes, their texts recorded.
class BoxShowingUi : public platform::QtUi {
public:
    platform::MsgAnswer ShowMessage(const platform::MessageRequest& request) override {
        texts.push_back(request.text);
        return QtUi::ShowMessage(request);
    }
    std::vector<std::string> texts;
};

// Answers every question box with the button once the box is open and the typing is over,
// so that a box opened by an early key sees every later key first, as it does when the user
// reads it only after typing.
class Answerer {
public:
    Answerer(QMessageBox::StandardButton answer, std::function<bool()> typed)
        : answer_(answer), typed_(std::move(typed)) {
        timer_.callOnTimeout([this] { Poll(); });
        timer_.start(10);
    }
    int answers = 0;

private:
    void Poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !typed_()) return;
        timer_.stop();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(box));
        QTest::mouseClick(box->button(answer_), Qt::LeftButton);
        ++answers;
        timer_.start();
    }

    QMessageBox::StandardButton answer_;
    std::function<bool()> typed_;
    QTimer timer_;
};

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

    // Sends the xdotool commands (keys 20 ms apart) while the program goes on taking events,
    // as a user types into it; true once xdotool has sent them all.
    bool TypeAtPace(const QStringList& commands) {
        xdotool_.start("xdotool", commands);
        return QTest::qWaitFor([this] { return Typed(); }, 10000) && xdotool_.exitCode() == 0;
    }
    bool Typed() const { return xdotool_.state() == QProcess::NotRunning; }

    QProcess xdotool_;

    platform::ScopedService<platform::Ui> shown_{std::make_unique<BoxShowingUi>()};
    BoxShowingUi& ui_ = static_cast<BoxShowingUi&>(*shown_);
};

TEST_F(FieldQuestionOnX11, EveryKeyTypedWhileTheQuestionOpensCountsAfterYes) {
    Store("G7", "100");
    auto& g18 = Field("G18");
    Enter(g18);
    Answerer yes(QMessageBox::Yes, [this] { return Typed(); });
    ASSERT_TRUE(TypeAtPace({"type", "--delay", "20", "250"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return yes.answers > 0; }, 10000));
    EXPECT_EQ(ui_.texts, std::vector<std::string>{kG18Question});
    EXPECT_EQ(Cell("G18").Value(), "250");
    EXPECT_EQ(Cell("G7").Value(), "0");
    EXPECT_EQ(Text(g18), "250");
}

// The key that leaves the field and those after it wait for the answer, then go on: No keeps
// G18 as it was, and the next box takes what was typed for it.
TEST_F(FieldQuestionOnX11, KeysAfterLeavingWaitForTheAnswer) {
    Store("G7", "100");
    Cell("G18").Clear();
    auto& g18 = Field("G18");
    Enter(g18);
    Answerer no(QMessageBox::No, [this] { return Typed(); });
    ASSERT_TRUE(TypeAtPace({"key", "--delay", "20", "2", "5", "0", "Tab", "7", "5"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return no.answers > 0; }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->text() == "75"; }, 5000))
        << other->text().toStdString();
    EXPECT_EQ(ui_.texts, std::vector<std::string>{kG18Question});
    EXPECT_EQ(window->focusWidget(), other);
    EXPECT_EQ(Cell("G18").Value(), "0");
    EXPECT_EQ(Cell("G7").Value(), "100");
}

}  // namespace
