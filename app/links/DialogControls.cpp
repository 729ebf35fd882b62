/*
 * Builds a flat coloured panel for a dialog and sends it to the bottom of its parent's stack of
 * widgets.
 */
#include "app/links/DialogControls.h"

#include "platform/qt/QtColour.h"

namespace Quorvan {

QFrame* MakeShape(QWidget& parent, const ControlLayout& layout, std::uint32_t colour) {
    auto* shape = MakeControl<QFrame>(parent, layout);
    shape->setAutoFillBackground(true);
    platform::SetPaletteColour(*shape, QPalette::Window, platform::ToQColor(colour));
    shape->lower();
    return shape;
}

}  // namespace Quorvan
