#pragma once
// The upgrader's file dialogs on Qt.

#include "upgrader/FileDialogs.h"

namespace Migrano {

class QtFileDialogs : public FileDialogs {
public:
    std::string Show(const FileDialogRequest& request) override;
};

}  // namespace Migrano
