#pragma once
// Whether a PDF that Qt wrote is whole, told from its bytes: Qt tells nothing of its own writes'
// failures, so a printout is checked before it goes into its file.

#include <string_view>

namespace Canvora93 {

// Whether `pdf` is a whole PDF file as Qt writes it: it ends with its end mark, and the place of
// its cross-reference table that it gives just before is where that table stands. A write cut
// short, or one that lost a block on the way, fails one or the other.
bool IsWholePdf(std::string_view pdf);

}  // namespace Canvora93
