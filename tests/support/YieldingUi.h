#pragma once
// A recording user interface that yields as the program's own does: the window system's pending
// events (paints, timers, deferred deletions) run, user input waits. Where the program let them
// run under a user's handler, tests that install it see what a user's session would.

#include <QApplication>

#include "tests/support/RecordingUi.h"

namespace testsupport {

class YieldingUi : public RecordingUi {
public:
    void Yield() override {
        RecordingUi::Yield();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
};

}  // namespace testsupport
