#pragma once
// The small types of the drawing canvas: text alignments, the font object callers hand it,
// and a rectangle in the canvas's units.

#include <cstdint>
#include <string>

namespace Canvora93 {

// Where a text stands against the Left the caller gives.
enum eAlign : std::int32_t {
    AlignLeft = 0,    // the text starts at Left
    AlignRight = 1,   // the text ends at Left
    AlignCenter = 2,  // the text is centred on Left
};

// Where a block of lines stands against the Top the caller gives.
enum enumVAlign : std::int32_t {
    AlignTop = 0,     // the first line is at Top
    alignbottom = 1,  // the block of lines ends at Top
    AlignMiddle = 2,  // the block of lines is centred on Top
};

// A font as callers describe it. The face is the Windows face the layouts were made for
// ("Arial Narrow"); the targets draw with its installed stand-in.
struct CanvasFont {
    std::string Name;  // empty: the target's own face
    double Size = 0;   // points; 0: the target's own size
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool operator==(const CanvasFont&) const = default;
};

struct CanvasRect {
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
    bool operator==(const CanvasRect&) const = default;
};

}  // namespace Canvora93
