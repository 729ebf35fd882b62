#pragma once
// The pictures on the windows' buttons and the error list's row arrows: those of the
// program-wide picture holder (CLibPicture).

#include <QPixmap>

namespace Quorvan {

// A question mark in a blue circle, for Help buttons.
const QPixmap& HelpPicture();
// A small printer, for the preview's Print button.
const QPixmap& PrintPicture();
// The main window's Check, Print and Transaction buttons.
const QPixmap& CheckPicture();
const QPixmap& PreviewPicture();
const QPixmap& TransPicture();
// The link dialog's All and None buttons.
const QPixmap& SelectAllPicture();
const QPixmap& SelectNonePicture();
// The arrow beside a finding: white with a black outline, and black while pressed.
const QPixmap& WhiteArrow();
const QPixmap& BlackArrow();

}  // namespace Quorvan
