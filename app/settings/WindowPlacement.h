#pragma once
// One window's size and state in the settings store: sizes as fractions of the screen, the
// state as the number the desktop gave it ("0" normal, "2" maximised).

#include <QWidget>

#include "platform/qt/QtUserSettings.h"

namespace Quorvan {

// Whether the window's state is kept as well (main window and print preview): then its size
// is written only while it is in the normal state, and nothing at all while it is minimised.
enum class KeepState { No, Yes };

void PersistWindow(platform::QtUserSettings& store, const char* section, const QWidget& window,
                   KeepState keep);

// Sets the stored state first (when kept); a window left in the normal state, or whose state
// is not kept, takes the stored size and is centred on its screen.
void RetrieveWindow(const platform::QtUserSettings& store, const char* section, QWidget& window,
                    KeepState keep);

}  // namespace Quorvan
