#pragma once
// The programs' file dialogs, behind a seam so that tests can answer them. The programs install
// the Qt dialogs; a dialog that fails raises an error.

#include <string>
#include <utility>
#include <vector>

namespace platform {

struct FileDialogRequest {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    std::string title;
    std::string folder;
    // The name offered at the start; a pattern ("*.bak") offers none.
    std::string fileName;
    // Each filter is its description with its pattern in parentheses ("Quorvan setup file
    // (*.bas)"); the first is chosen at the start.
    std::vector<std::string> filters;
    // Added to a name typed without one, without its point ("bas").
    std::string defaultSuffix;
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen path; empty when the user cancels. Neither dialog asks before an existing file
    // is chosen or checks that it exists.
    virtual std::string Show(const FileDialogRequest& request) = 0;
};

}  // namespace platform
