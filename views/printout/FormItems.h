#pragma once
// A block of the printed form as data: boxes, texts and rules at offsets from the block's
// origin, drawn in the order listed. Sections with fixed layouts describe them as a table of
// items instead of a run of canvas calls.

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "tools/CanvasTypes.h"

namespace Panora93 {

struct FormItem {
    enum Kind { Box, Text, Rule };
    Kind kind = Text;
    float x = 0;
    float y = 0;
    float width = 0;  // a box's size, a rule's length, a name's room (0: a text as wide as it is)
    float height = 0;
    std::string text;
    Canvora93::eAlign hAlign = Canvora93::AlignLeft;
    Canvora93::enumVAlign vAlign = Canvora93::AlignTop;
    const Canvora93::CanvasFont* font = nullptr;
    std::uint32_t colour = 0;  // a text's colour, a box's border, a rule's colour
    std::uint32_t fill = 0;
};

inline FormItem BoxItem(float x, float y, float width, float height, std::uint32_t border,
                        std::uint32_t fill) {
    return {FormItem::Box, x, y, width, height, {}, {}, {}, nullptr, border, fill};
}

inline FormItem TextItem(float x, float y, std::string text, Canvora93::eAlign hAlign,
                         Canvora93::enumVAlign vAlign, const Canvora93::CanvasFont& font,
                         std::uint32_t colour) {
    return {FormItem::Text, x, y, 0, 0, std::move(text), hAlign, vAlign, &font, colour, 0};
}

// A name's text item kept to the room it has before the next column or box, and inside the
// printable area: in a smaller size down to a floor, then shortened with an ellipsis
// (RPrintout80::NameToFit).
inline FormItem Within(FormItem item, float room) {
    item.width = room;
    return item;
}

// A name's text item that may run past its box, kept inside the printable area as above.
inline FormItem WithinPrintableArea(FormItem item) {
    return Within(std::move(item), std::numeric_limits<float>::infinity());
}

inline FormItem RuleItem(float x, float y, float width, std::uint32_t colour) {
    return {FormItem::Rule, x, y, width, 0, {}, {}, {}, nullptr, colour, 0};
}

}  // namespace Panora93
