/*
 * Fits text to a width on paper: FittedBefore works out the room left beside a follower that ends
 * at a given right edge, and FittedText does the cutting.
 */
#include "views/printout/FittedText.h"

#include "platform/Utf8.h"
#include "tools/clsCanvas.h"

namespace Panora93 {

std::string FittedText(const Canvora93::clsCanvas& canvas, const std::string& text, double room) {
    // Places are scaled onto the printable area, texts keep their size.
    room *= canvas.WidthProp();
    if (canvas.TextWidth(text) <= room) return text;
    static const std::string kEllipsis = "\xE2\x80\xA6";
    std::string cut = text;
    // Without enough room even for the ellipsis, the loop ends at an empty text and the ellipsis
    // alone is returned.
    while (!cut.empty() && canvas.TextWidth(cut + kEllipsis) > room)
        platform::DropLastCharacter(cut);
    return cut + kEllipsis;
}

std::string FittedBefore(const Canvora93::clsCanvas& canvas, const std::string& text, double left,
                         const std::string& follower, double followerRight) {
    constexpr double kGap = 0.25;
    // Divided by WidthProp because FittedText multiplies the whole room by it again.
    const double followerWidth = canvas.TextWidth(follower) / canvas.WidthProp();
    return FittedText(canvas, text, followerRight - followerWidth - kGap - left);
}

}  // namespace Panora93
