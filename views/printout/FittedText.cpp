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
    while (!cut.empty() && canvas.TextWidth(cut + kEllipsis) > room)
        platform::DropLastCharacter(cut);
    return cut + kEllipsis;
}

}  // namespace Panora93
