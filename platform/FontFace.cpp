#include "platform/FontFace.h"

#include "platform/Regional.h"

namespace platform {

std::string InstalledFace(std::string_view face) {
    struct Substitute {
        std::string_view windows;
        std::string_view installed;
    };
    static constexpr Substitute kSubstitutes[] = {
        {"Arial", "Liberation Sans"},
        {"Arial Narrow", "Liberation Sans Narrow"},
        {"Times New Roman", "Liberation Serif"},
    };
    // Whole names are compared, so "Arial Narrow" never matches the "Arial" row before it.
    for (const auto& substitute : kSubstitutes)
        if (EqualsNoCase(face, substitute.windows)) return std::string(substitute.installed);
    return std::string(face);
}

}  // namespace platform
