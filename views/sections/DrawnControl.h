#pragma once
// The controls that only draw (labels, shapes, lines) made from their design row, for the
// sections and the views alike, and the font of a design row.

#include <QFont>

#include "views/sections/SectionLayout.h"

class QWidget;

namespace Panora93 {

// The design's face, or its installed stand-in; a face not installed at all (the dialog face
// "MS Sans Serif") falls back to the one of nearly its measure.
QFont FontOf(const FontDesign& item);

// A new label (with its caption), shape or line of the design, child of parent, not yet named or
// placed; none for any other kind of control.
QWidget* CreateDrawnControl(const ControlDesign& item, QWidget* parent);

}  // namespace Panora93
