#pragma once
// The programs' file dialogs on Qt.

#include "platform/FileDialogs.h"

namespace platform {

class QtFileDialogs : public FileDialogs {
public:
    std::string Show(const FileDialogRequest& request) override;
};

}  // namespace platform
