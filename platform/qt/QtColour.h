#pragma once
// Colours in the Windows format as Qt colours: plain and palette-relative colours by their
// bytes (platform::ColourToRgb), system colours (high byte 80, the low byte naming the system
// colour) by the matching role of the application's palette, so that a "button face" panel
// looks like the desktop's buttons.

#include <QColor>
#include <QPalette>
#include <cstdint>

class QWidget;

namespace platform {

inline constexpr std::uint32_t kSystemButtonFace = 0x8000000F;

QColor ToQColor(std::uint32_t colour);

// Sets one role of the widget's own palette; the roles it inherits or was given stay as they are.
void SetPaletteColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour);

// Fills the widget's background with the colour (Windows format, system colours included).
void FillWith(QWidget& widget, std::uint32_t colour);

}  // namespace platform
