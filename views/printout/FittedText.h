#pragma once
// A text kept inside the room it has on paper: names of any length from the data file must not
// run over the next column or box.

#include <string>

namespace Canvora93 {
class clsCanvas;
}

namespace Panora93 {

// The text as it is when it fits `room` (cm on the normal page, in the canvas's current font);
// otherwise cut from its end, with an ellipsis, until it fits.
std::string FittedText(const Canvora93::clsCanvas& canvas, const std::string& text, double room);

// The text fitted into the room from `left` to a quarter centimetre before `follower`, a text
// in the same font that ends at `followerRight` on the same line (a row's amount, which is
// never cut).
std::string FittedBefore(const Canvora93::clsCanvas& canvas, const std::string& text, double left,
                         const std::string& follower, double followerRight);

}  // namespace Panora93
