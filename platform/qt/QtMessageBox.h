#pragma once
// The Qt message box of a request. The system's texts break their own lines (CR LF): the box
// is made wide enough for the longest of them, so that none wraps again and leaves a word on a
// line of its own, and for the whole title in the window manager's title bar.

#include <QMessageBox>
#include <memory>

#include "platform/Ui.h"

namespace platform {

// The box of the request, owned by `parent` (may be none), ready to be shown.
std::unique_ptr<QMessageBox> NewMessageBox(const MessageRequest& request, QWidget* parent);

}  // namespace platform
