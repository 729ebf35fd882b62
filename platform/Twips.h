#pragma once
// Places and sizes of controls are kept in twips (1/1440 inch), as the system gives them; this
// is the one place that turns them into pixels.

namespace platform {

inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) { return twips / kTwipsPerPixel; }
constexpr int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

}  // namespace platform
