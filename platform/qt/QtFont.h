#pragma once
// Fonts by the Windows face the system names, in its installed stand-in (platform/FontFace.h),
// falling back to the stand-in for Arial where the face is not installed at all.

#include <QFont>
#include <string_view>

namespace platform {

QFont FontOf(std::string_view face, double points, bool bold = false);

}  // namespace platform
