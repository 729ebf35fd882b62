/*
 * Splits a packed colour by shifts and masks: 0x02FF8000 gives red 0, green 128, blue 255.
 */
#include "platform/Colour.h"

namespace platform {

Rgb ColourToRgb(std::uint32_t colour) {
    return {static_cast<std::uint8_t>(colour & 0xFF),
            static_cast<std::uint8_t>((colour >> 8) & 0xFF),
            static_cast<std::uint8_t>((colour >> 16) & 0xFF)};
}

}  // namespace platform
