#pragma once
// A user interface without a window: it records every box, question, pointer change and help
// request, and answers questions from a script. Tests install it; so do the test tools and the
// fuzzer, which read statements without a window.

#include <deque>
#include <string>
#include <vector>

#include "platform/Ui.h"

namespace testsupport {

class RecordingUi : public platform::Ui {
public:
    struct Box {
        platform::MessageRequest request;
        int pointerWhileShown;
    };

    platform::MsgAnswer ShowMessage(const platform::MessageRequest& request) override;
    int Pointer() const override { return pointer_; }
    void SetPointer(int pointer) override;
    void Yield() override {
        ++yields;
        pointerAtLastYield = pointer_;
    }
    void ShowHelp(int topic) override { helpTopics.push_back(topic); }
    std::string BrowseForFolder(const std::string& title) override;

    // The answers to give, in order; when they run out a question takes Yes (or Ok).
    void Script(std::vector<platform::MsgAnswer> answers);
    void ScriptFolder(std::string folder) { folder_ = std::move(folder); }

    std::vector<Box> boxes;
    std::vector<int> pointerHistory;
    std::vector<int> helpTopics;
    // How often the window's pending events were let run: never, under a user's handler.
    int yields = 0;
    // The pointer shown when the pending window messages were last let run.
    int pointerAtLastYield = platform::kPointerDefault;

    // The texts of the boxes shown so far, in order.
    std::vector<std::string> Texts() const;

private:
    std::deque<platform::MsgAnswer> answers_;
    std::string folder_;
    int pointer_ = platform::kPointerDefault;
};

}  // namespace testsupport
