/*
 * Range-checks the fill style, draw style, draw mode and scale mode before storing them, and turns
 * the scale mode into twips per unit, from which the units per centimetre follow.
 */
#include "tools/CanvasTarget.h"

#include "platform/Error.h"

namespace Canvora93 {

namespace {

constexpr long kErrInvalidPropertyValue = 380;
// An inch is 1440 twips or 2.54 cm, so this is about 566.93.
constexpr double kTwipsPerCm = 1440 / 2.54;

void Require(bool valid) {
    if (!valid) throw platform::Error(kErrInvalidPropertyValue, "Invalid property value");
}

}  // namespace

void CanvasTarget::FillStyle(std::int32_t value) {
    Require(value >= 0 && value <= 7);
    fillStyle_ = value;
}

void CanvasTarget::DrawStyle(std::int32_t value) {
    Require(value >= 0 && value <= 6);
    drawStyle_ = value;
}

void CanvasTarget::DrawMode(std::int32_t value) {
    Require(value >= 1 && value <= 16);
    drawMode_ = value;
}

void CanvasTarget::ScaleMode(std::int32_t value) {
    struct Unit {
        double twipsX;
        double twipsY;
    };
    // Pixels at 15 twips each; a character cell is 120 twips wide and 240 high.
    static constexpr Unit kUnits[] = {{0, 0},
                                      {1, 1},
                                      {20, 20},
                                      {15, 15},
                                      {120, 240},
                                      {1440, 1440},
                                      {1440 / 25.4, 1440 / 25.4},
                                      {kTwipsPerCm, kTwipsPerCm}};
    // Checking first leaves the old scale intact on a refused value and keeps the index within
    // kUnits.
    Require(value >= 0 && value <= 7);
    scaleMode_ = value;
    // Mode 0 is stored but the previous factors stay; row 0's zeros would become divisors in
    // UnitsPerCmX and UnitsPerCmY.
    if (value == 0) return;
    twipsPerUnitX_ = kUnits[value].twipsX;
    twipsPerUnitY_ = kUnits[value].twipsY;
}

// In characters, 566.93 / 120 gives about 4.72 across, and 566.93 / 240 about 2.36 down.
double CanvasTarget::UnitsPerCmX() const { return kTwipsPerCm / twipsPerUnitX_; }
double CanvasTarget::UnitsPerCmY() const { return kTwipsPerCm / twipsPerUnitY_; }

}  // namespace Canvora93
