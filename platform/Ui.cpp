/*
 * Answers message boxes without a window, and gives shorthands that build a request and pass it to
 * whichever Ui is installed. The console version picks its answer from the buttons alone, so no
 * caller waits for input. It remembers the pointer value, which lets the scoped pointer guards put
 * back what they found.
 */
#include "platform/Ui.h"

#include <iostream>

namespace platform {

namespace {

// Without a window (tools, a statement read in a script) boxes go to the error stream and
// every question takes its first answer.
class ConsoleUi : public Ui {
public:
    MsgAnswer ShowMessage(const MessageRequest& request) override {
        std::cerr << request.title << ": " << request.text << '\n';
        switch (request.buttons) {
            case MsgButtons::YesNo:
            case MsgButtons::YesNoCancel:
                return MsgAnswer::Yes;
            case MsgButtons::RetryCancel:
                // Cancel rather than Retry: a caller that repeats on Retry would otherwise never
                // stop.
                return MsgAnswer::Cancel;
            case MsgButtons::AbortRetryIgnore:
                return MsgAnswer::Abort;
            default:
                return MsgAnswer::Ok;
        }
    }
    int Pointer() const override { return pointer_; }
    void SetPointer(int pointer) override { pointer_ = pointer; }
    void Yield() override {}
    void ShowHelp(int) override {}
    std::string BrowseForFolder(const std::string&) override { return ""; }

private:
    int pointer_ = kPointerDefault;
};

}  // namespace

std::unique_ptr<Ui> Ui::CreateDefault() { return std::make_unique<ConsoleUi>(); }

MsgAnswer ShowMessage(const std::string& text, MsgButtons buttons, MsgIcon icon) {
    MessageRequest request;
    request.text = text;
    request.buttons = buttons;
    request.icon = icon;
    return CurrentUi().ShowMessage(request);
}

bool AskYesNo(const std::string& text, int helpTopic, MsgIcon icon) {
    MessageRequest request;
    request.text = text;
    request.buttons = MsgButtons::YesNo;
    request.icon = icon;
    request.helpTopic = helpTopic;
    return CurrentUi().ShowMessage(request) == MsgAnswer::Yes;
}

// The pointer is read before the body changes it: inside an hourglass scope 11 is saved, 0 set and
// 11 put back.
DefaultPointer::DefaultPointer() : saved_(CurrentUi().Pointer()) {
    CurrentUi().SetPointer(kPointerDefault);
}
DefaultPointer::~DefaultPointer() { CurrentUi().SetPointer(saved_); }

}  // namespace platform
