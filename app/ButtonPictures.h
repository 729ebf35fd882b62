#pragma once
// The pictures on the buttons and row arrows of the error list and the print preview: those of
// the program-wide picture holder (CLibPicture).

#include <QPixmap>

namespace Quorvan {

// A question mark in a blue circle, for Help buttons.
const QPixmap& HelpPicture();
// A small printer, for Print buttons.
const QPixmap& PrintPicture();
// The arrow beside a finding: white with a black outline, and black while pressed.
const QPixmap& WhiteArrow();
const QPixmap& BlackArrow();

}  // namespace Quorvan
