#pragma once
// Creates the section of a class named in a view sheet, and what differs per class in how a
// view places it.

#include <functional>

#include "views/statements/ViewSheet.h"

class QObject;
class QWidget;

namespace Panora93 {

class Section;

// A new section of that class, child of parent.
Section* MakeSection(SectionClass section, QWidget* parent);

// The page variant of an instalment option section; other sections have none.
void SetStyleEx(Section& section, int styleEx);

// Calls the handler, for as long as the receiver lives, with each control of the section that
// takes the focus: the worksheet's AlignControl, every other section's ControlFocused.
void OnFocusEvent(Section& section, QObject& receiver,
                  const std::function<void(QWidget* control)>& handler);

}  // namespace Panora93
