#pragma once
// The upgrader asks for its files through the platform's file dialogs.

#include "platform/FileDialogs.h"

namespace Migrano {

using platform::FileDialogRequest;
using platform::FileDialogs;

}  // namespace Migrano
