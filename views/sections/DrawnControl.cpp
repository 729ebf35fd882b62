/*
 * Builds the label, shape or line that a design row describes, taking its look from the row's own
 * values. The kind alone decides which settings are read: font and caption for a label, border and
 * fill for a shape, dots for a line. A non-null parent owns the new widget and deletes it, as Qt
 * does with children.
 */
#include "views/sections/DrawnControl.h"

#include <QLabel>

#include "platform/qt/QtColour.h"
#include "platform/qt/QtFont.h"
#include "views/sections/LabelFit.h"
#include "views/sections/Line.h"
#include "views/sections/Shape.h"

namespace Panora93 {

QFont FontOf(const FontDesign& item) {
    return platform::DesignFont(item.face, item.points, item.bold);
}

QWidget* CreateDrawnControl(const ControlDesign& item, QWidget* parent) {
    const QColor colour = platform::ToQColor(static_cast<std::uint32_t>(item.colour));
    switch (item.kind) {
        case ControlKind::Label: {
            auto* label = new QLabel(parent);
            label->setWordWrap(true);
            label->setAlignment(item.align);
            label->setFont(FontOf(item.font));
            // Design captions break their lines with "\r\n"; the label gets a bare "\n", so no
            // carriage return ends up in its text.
            label->setText(platform::ToQString(item.row.caption).replace("\r\n", "\n"));
            platform::SetPaletteColour(*label, QPalette::WindowText, colour);
            KeepLabelFitted(*label);
            return label;
        }
        case ControlKind::Shape: {
            auto* shape = new Shape(parent);
            shape->BorderColor(colour);
            shape->Bordered(item.bordered);
            shape->Filled(item.filled);
            shape->FillColor(platform::ToQColor(static_cast<std::uint32_t>(item.fill)));
            return shape;
        }
        case ControlKind::Line: {
            auto* line = new Line(parent);
            line->Colour(colour);
            line->Dotted(item.dotted);
            return line;
        }
        default:
            return nullptr;
    }
}

}  // namespace Panora93
