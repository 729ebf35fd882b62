#pragma once
// Colours as the system gives them, in the Windows colour format: red in the lowest byte, then
// green, then blue; the high byte is 00 for a plain colour and 02 for a palette-relative one
// (the nearest colour of the palette, which on a true-colour device is the colour itself).

#include <cstdint>

namespace platform {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

// The colour's red, green and blue; the high byte changes nothing.
Rgb ColourToRgb(std::uint32_t colour);

}  // namespace platform
