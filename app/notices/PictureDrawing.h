#pragma once
// The drawings behind the program's pictures: each paints one picture on a transparent
// pixmap of the given size.
//
// The pictures and the icon are drawn rather than loaded, so the program carries no image files;
// the colour depths of the older bitmaps are not kept.

#include <QPixmap>
#include <QSize>

namespace Quorvan::pictures {

inline constexpr QSize kButtonSize{42, 33};
inline constexpr QSize kArrowSize{20, 17};

QPixmap Help();
QPixmap Check();
QPixmap Preview();
QPixmap Export();
QPixmap Transaction();
QPixmap SelectAll();
QPixmap SelectNone();
QPixmap Printer();
QPixmap Arrow(bool black);
QPixmap Icon(int size);

}  // namespace Quorvan::pictures
