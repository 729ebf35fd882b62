#pragma once
// Creates the section of a class named in a view sheet.

#include "views/statements/ViewSheet.h"

class QWidget;

namespace Panora93 {

class Section;

// A new section of that class, child of parent; none for a class this library does not have.
Section* MakeSection(SectionClass section, QWidget* parent);

// The page variant of an instalment option section; other sections have none.
void SetStyleEx(Section& section, int styleEx);

}  // namespace Panora93
