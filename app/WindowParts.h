#pragma once
// What the main program's small windows share: their face, buttons with a picture above the
// caption, and panels filled with a colour in the Windows format. Places stay in twips
// (platform/qt/Twips.h).

#include <QFont>
#include <QToolButton>
#include <cstdint>

#include "platform/qt/ControlRow.h"
#include "platform/qt/QtColour.h"

class QPixmap;

namespace Quorvan {

// The background of the main program's small windows: the system's desktop colour.
inline constexpr std::uint32_t kDesktopColour = 0x80000001;
// The system's button face, behind the small windows' title and total bands.
inline constexpr std::uint32_t kButtonFace = 0x8000000F;

// The system's dialog face "MS Sans Serif" at a size in points, or where it is not installed its
// stand-in of nearly its measure.
QFont DialogFont(double points = 8, bool bold = false);

// The small windows fill their panels as every window does.
using platform::FillWith;

// Shows the picture above the button's caption, at the picture's own size.
void ShowPicture(QToolButton& button, const QPixmap& picture);

// The row's button, with the picture above its caption.
QToolButton* NewPictureButton(QWidget& parent, const platform::ControlRow& row,
                              const QPixmap& picture);

// Centres a top-level window on the screen it is on.
void CentreOnScreen(QWidget& window);
// Centres a top-level window on its owner, or on the screen without one.
void CentreOnOwner(QWidget& window);

// Raises a shown top-level window and makes it the active one, waiting a moment for the window
// system to grant that: only a control of the active window takes the caret and hears that it
// did.
void BringForward(QWidget& window);

}  // namespace Quorvan
