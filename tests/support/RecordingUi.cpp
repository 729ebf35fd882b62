/*
 * Each box is recorded with the pointer then in force before its answer is chosen, so Texts also
 * lists the boxes that used up no scripted answer.
 */
#include "tests/support/RecordingUi.h"

namespace testsupport {

using platform::MessageRequest;
using platform::MsgAnswer;
using platform::MsgButtons;

namespace {

MsgAnswer FirstAnswer(MsgButtons buttons) {
    switch (buttons) {
        case MsgButtons::YesNo:
        case MsgButtons::YesNoCancel:
            return MsgAnswer::Yes;
        case MsgButtons::RetryCancel:
            return MsgAnswer::Retry;
        case MsgButtons::AbortRetryIgnore:
            return MsgAnswer::Abort;
        default:
            return MsgAnswer::Ok;
    }
}

}  // namespace

MsgAnswer RecordingUi::ShowMessage(const MessageRequest& request) {
    boxes.push_back({request, pointer_});
    // An Ok box leaves the script alone: with Yes and No scripted, a question, an Ok box and a
    // second question get Yes, Ok and No.
    if (request.buttons == MsgButtons::Ok || answers_.empty()) return FirstAnswer(request.buttons);
    MsgAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

void RecordingUi::SetPointer(int pointer) {
    pointer_ = pointer;
    pointerHistory.push_back(pointer);
}

std::string RecordingUi::BrowseForFolder(const std::string&) { return folder_; }

void RecordingUi::Script(std::vector<MsgAnswer> answers) {
    // Replaces whatever is left of an earlier script instead of adding to it.
    answers_.assign(answers.begin(), answers.end());
}

std::vector<std::string> RecordingUi::Texts() const {
    std::vector<std::string> texts;
    for (const auto& box : boxes) texts.push_back(box.request.text);
    return texts;
}

}  // namespace testsupport
