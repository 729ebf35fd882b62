#include "platform/qt/QtColour.h"

#include <QGuiApplication>
#include <QPalette>
#include <QWidget>
#include <array>
#include <utility>

#include "platform/Colour.h"

namespace platform {

namespace {

constexpr std::uint32_t kSystemColourFlag = 0x80000000;

// The system colours by their Windows index, as the palette's roles; an index not listed shows
// as the button face.
constexpr std::array<std::pair<std::uint8_t, QPalette::ColorRole>, 13> kSystemRoles{{
    {4, QPalette::Window},            // menu
    {5, QPalette::Base},              // window
    {7, QPalette::WindowText},        // menu text
    {8, QPalette::Text},              // window text
    {13, QPalette::Highlight},        // highlight
    {14, QPalette::HighlightedText},  // highlight text
    {15, QPalette::Button},           // button face
    {16, QPalette::Dark},             // button shadow
    {18, QPalette::ButtonText},       // button text
    {20, QPalette::Light},            // button highlight
    {21, QPalette::Shadow},           // 3D dark shadow
    {22, QPalette::Midlight},         // 3D light
    {24, QPalette::ToolTipBase},      // tooltip background
}};

QPalette::ColorRole RoleOf(std::uint8_t index) {
    for (const auto& [systemIndex, role] : kSystemRoles)
        if (systemIndex == index) return role;
    return QPalette::Button;
}

}  // namespace

QColor ToQColor(std::uint32_t colour) {
    if ((colour & 0xFF000000) == kSystemColourFlag)
        return QGuiApplication::palette().color(RoleOf(static_cast<std::uint8_t>(colour & 0xFF)));
    const Rgb rgb = ColourToRgb(colour);
    return QColor(rgb.red, rgb.green, rgb.blue);
}

void SetPaletteColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

void FillWith(QWidget& widget, std::uint32_t colour) {
    widget.setAutoFillBackground(true);
    SetPaletteColour(widget, QPalette::Window, ToQColor(colour));
}

}  // namespace platform
