#pragma once
// The file commands of the main window catch their own errors and tell the user in a fixed
// sentence of their own rather than the error box.

#include <exception>
#include <utility>

#include "platform/Ui.h"

namespace Quorvan {

// Runs `body`, which answers whether it succeeded; when it answers False or raises an error,
// the OK box shows `failure`. Answers whether the body succeeded.
template <class Body>
bool RunFileCommand(const char* failure, Body&& body) {
    bool succeeded = false;
    try {
        succeeded = std::forward<Body>(body)();
    } catch (...) {
        succeeded = false;
    }
    if (!succeeded) {
        platform::DefaultPointer pointer;
        platform::ShowMessage(failure);
    }
    return succeeded;
}

}  // namespace Quorvan
