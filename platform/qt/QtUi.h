#pragma once
// The user-interface service on Qt widgets, installed by the programs at start.

#include "platform/Ui.h"

namespace platform {

class QtUi : public Ui {
public:
    MsgAnswer ShowMessage(const MessageRequest& request) override;
    int Pointer() const override { return pointer_; }
    void SetPointer(int pointer) override;
    void Yield() override;
    void ShowHelp(int topic) override;
    std::string BrowseForFolder(const std::string& title) override;

private:
    int pointer_ = kPointerDefault;
};

// Installs the Qt user interface, registry store and printer list; a program calls it once
// after creating its QApplication.
void InstallQtServices();

}  // namespace platform
