#pragma once
// The typefaces the system names are Windows faces. The metric-compatible Liberation faces
// (Debian's fonts-liberation) stand in for them, so that texts keep the widths the layouts
// were made for.

#include <string>
#include <string_view>

namespace platform {

// The installed face for a face the system names: "Arial" gives "Liberation Sans", "Arial
// Narrow" "Liberation Sans Narrow" and "Times New Roman" "Liberation Serif" (in any case);
// any other name comes back unchanged.
std::string InstalledFace(std::string_view face);

}  // namespace platform
