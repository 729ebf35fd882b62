#pragma once
// The fonts the designs name, as Qt fonts. A design names a Windows face ("MS Sans Serif",
// "Arial"); the font asks for one installed family only: the face itself where it is
// installed, else its stand-in (platform::InstalledFace), else the stand-in for Arial. Qt keeps
// a font engine per family list asked for, and loading one is a large part of a window's first
// paint, so every design of one size and weight that lands on the same installed face shares
// one engine.

#include <QFont>
#include <string_view>

namespace platform {

QFont DesignFont(std::string_view face, double points, bool bold = false);

}  // namespace platform
