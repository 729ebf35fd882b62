#pragma once
// The program's own question boxes on a real display, answered as a user answers them: the
// boxes are the Qt user interface's, their texts recorded, and a button is clicked (or its key
// pressed) once the box is open and what the user types is over.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/QtUi.h"

namespace testsupport {

// The program's own boxes, their texts recorded.
class BoxShowingUi : public platform::QtUi {
public:
    platform::MsgAnswer ShowMessage(const platform::MessageRequest& request) override {
        texts.push_back(request.text);
        return QtUi::ShowMessage(request);
    }
    std::vector<std::string> texts;
};

// Answers every question box with the button once the box is open and `typed` says the typing
// is over, so that a box opened by an early key sees every later key first, as it does when
// the user reads it only after typing. `asked`, where given, looks at the program with the box
// open and exposed, before it is answered. The button is clicked, or where a key is given, the
// key that presses it is sent as the X server's own key event (xdotool) to the box in front.
class Answerer {
public:
    Answerer(QMessageBox::StandardButton answer, std::function<bool()> typed,
             std::function<void(QMessageBox& box)> asked = {}, QString key = {})
        : answer_(answer),
          typed_(std::move(typed)),
          asked_(std::move(asked)),
          key_(std::move(key)) {
        timer_.callOnTimeout([this] { Poll(); });
        timer_.start(10);
    }
    int answers = 0;

private:
    void Poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A box answered by a key stays open until the key reaches it.
        if (!box || box == answeredByKey_ || !box->isVisible() || !typed_()) return;
        timer_.stop();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(box));
        if (asked_) asked_(*box);
        if (key_.isEmpty()) {
            QTest::mouseClick(box->button(answer_), Qt::LeftButton);
        } else {
            EXPECT_TRUE(QTest::qWaitForWindowActive(box));
            answeredByKey_ = box;
            EXPECT_EQ(QProcess::execute("xdotool", {"key", "--clearmodifiers", key_}), 0);
        }
        ++answers;
        timer_.start();
    }

    QMessageBox::StandardButton answer_;
    std::function<bool()> typed_;
    std::function<void(QMessageBox& box)> asked_;
    QString key_;
    QPointer<QMessageBox> answeredByKey_;
    QTimer timer_;
};

}  // namespace testsupport
