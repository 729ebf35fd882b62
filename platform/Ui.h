#pragma once
// The user-interface service: message boxes, questions, the mouse pointer, yielding to the
// window system and help. The data and tool libraries talk to the user only through it.

#include <memory>
#include <string>

#include "platform/Service.h"

namespace platform {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

// Mouse pointer values as the system stores them.
enum MousePointer : int { kPointerDefault = 0, kPointerHourglass = 11 };

// The title of every message box of the system.
inline constexpr const char* kAppTitle = "Brenmoor Quorvan";

struct MessageRequest {
    std::string text;
    std::string title = kAppTitle;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
    int helpTopic = 0;  // not 0: the box has a Help button that opens help at this topic
};

class Ui {
public:
    virtual ~Ui() = default;

    // Shows a modal box and answers the button that closed it.
    virtual MsgAnswer ShowMessage(const MessageRequest& request) = 0;
    virtual int Pointer() const = 0;
    virtual void SetPointer(int pointer) = 0;
    // Lets the window system paint; user input waits. The statement's model and windows never
    // call it: it runs whatever the window system has pending under the handler that called the
    // model, deferred deletions with it (a box's own menu was freed under its click this way).
    // The upgrader's conversion, in a window of its own that is busy until it ends, calls it.
    virtual void Yield() = 0;
    virtual void ShowHelp(int topic) = 0;
    // The folder dialog; an empty text when the user cancels.
    virtual std::string BrowseForFolder(const std::string& title) = 0;

    static std::unique_ptr<Ui> CreateDefault();
};

using UiSlot = ServiceSlot<Ui>;
inline Ui& CurrentUi() { return UiSlot::Get(); }

// Shorthands for the two boxes the system shows most.
MsgAnswer ShowMessage(const std::string& text, MsgButtons buttons = MsgButtons::Ok,
                      MsgIcon icon = MsgIcon::None);
bool AskYesNo(const std::string& text, int helpTopic = 0, MsgIcon icon = MsgIcon::Question);

// Shows the hourglass for the life of a scope and puts back the pointer it found, on every
// path out of the scope, errors included. Inline: several nest in the reading of every link.
class BusyPointer {
public:
    BusyPointer() {
        Ui& ui = CurrentUi();
        saved_ = ui.Pointer();
        ui.SetPointer(kPointerHourglass);
    }
    ~BusyPointer() { CurrentUi().SetPointer(saved_); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    int saved_;
};

// Shows the default pointer for the life of a scope (while a box is open) and puts back the
// pointer it found.
class DefaultPointer {
public:
    DefaultPointer();
    ~DefaultPointer();
    DefaultPointer(const DefaultPointer&) = delete;
    DefaultPointer& operator=(const DefaultPointer&) = delete;

private:
    int saved_;
};

}  // namespace platform
