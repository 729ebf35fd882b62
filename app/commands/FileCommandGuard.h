#pragma once
// The file commands of the main window catch their own errors and tell the user in a fixed
// sentence of their own rather than the error box; where the error names what failed (a folder
// that is a file or a named pipe), that follows the sentence, so the one box says why.

#include <exception>
#include <string>
#include <utility>

#include "platform/Error.h"
#include "platform/Ui.h"

namespace Quorvan {

// Runs `body`, which answers whether it succeeded; when it answers False or raises an error,
// the OK box shows `failure`, and the error's own words where they name more than its number's.
// Answers whether the body succeeded.
template <class Body>
bool RunFileCommand(const char* failure, Body&& body) {
    bool succeeded = false;
    std::string cause;
    try {
        succeeded = std::forward<Body>(body)();
    } catch (...) {
        succeeded = false;
        const platform::Error error = platform::ToError(std::current_exception());
        if (error.Description() != platform::Error::StandardDescription(error.Number()))
            cause = "\r\n\r\n" + error.Description();
    }
    if (!succeeded) {
        platform::DefaultPointer pointer;
        platform::ShowMessage(failure + cause);
    }
    return succeeded;
}

}  // namespace Quorvan
