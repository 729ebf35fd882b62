#pragma once
// The user interface the benchmarks run under: it shows nothing, answers every question with
// its first answer, and counts what it was asked, so that a run can show that reading shows no
// box and how often the window system would have been let in.

#include <string>
#include <vector>

#include "platform/Ui.h"

namespace bench {

class QuietUi : public platform::Ui {
public:
    platform::MsgAnswer ShowMessage(const platform::MessageRequest& request) override {
        boxes.push_back(request.text);
        return request.buttons == platform::MsgButtons::YesNo ||
                       request.buttons == platform::MsgButtons::YesNoCancel
                   ? platform::MsgAnswer::Yes
                   : platform::MsgAnswer::Ok;
    }
    int Pointer() const override { return pointer_; }
    void SetPointer(int pointer) override {
        if ((pointer == platform::kPointerHourglass) != (pointer_ == platform::kPointerHourglass))
            ++pointerChanges;
        pointer_ = pointer;
    }
    void Yield() override { ++yields; }
    void ShowHelp(int) override {}
    std::string BrowseForFolder(const std::string&) override { return {}; }

    void Reset() {
        boxes.clear();
        yields = 0;
        pointerChanges = 0;
    }

    std::vector<std::string> boxes;
    long yields = 0;
    // Changes between the hourglass and another pointer, the ones a desktop pointer would show.
    long pointerChanges = 0;

private:
    int pointer_ = platform::kPointerDefault;
};

}  // namespace bench
