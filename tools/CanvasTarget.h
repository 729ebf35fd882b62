#pragma once
// What the canvas draws on: the printer's page or a preview page picture. A target holds the
// drawing state that the canvas sets (colours, fill and line styles, draw mode, scale, font)
// and offers the primitives the canvas's drawing members are made of. Every primitive carries
// both where the caller asked for it on the normal page and where it lands on the target, so
// that a recording target can show either.

#include <cstdint>
#include <string>

#include "tools/CanvasTypes.h"

class QImage;

namespace Canvora93 {

// One line of a text. The canvas splits, aligns and places lines; a target only draws them.
struct TextLine {
    std::string Text;
    float X = 0;  // the line's top-left corner on the target, in the target's scale
    float Y = 0;
    // The call the line comes from, as the caller gave it on the normal page.
    float Left = 0;
    float Top = 0;
    eAlign HAlign = AlignLeft;
    enumVAlign VAlign = AlignTop;
};

// A box, line, ellipse or picture: the rectangle the caller gave on the normal page and the
// rectangle on the target after mapping. A line runs from one corner of its rectangle to the
// opposite one (Left + Width, Top + Height), so its width and height may be negative.
struct Shape {
    CanvasRect Asked;
    CanvasRect Drawn;
};

class CanvasTarget {
public:
    virtual ~CanvasTarget() = default;

    std::uint32_t ForeColor() const { return foreColor_; }
    void ForeColor(std::uint32_t value) { foreColor_ = value; }
    std::uint32_t FillColor() const { return fillColor_; }
    void FillColor(std::uint32_t value) { fillColor_ = value; }
    // 0 solid, 1 transparent, 2 to 7 hatches; others fail with "Invalid property value".
    std::int32_t FillStyle() const { return fillStyle_; }
    void FillStyle(std::int32_t value);
    // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 invisible, 6 inside solid.
    std::int32_t DrawStyle() const { return drawStyle_; }
    void DrawStyle(std::int32_t value);
    // 1 to 16; 13 is copy pen. Lines are drawn in copy pen whatever the mode.
    std::int32_t DrawMode() const { return drawMode_; }
    void DrawMode(std::int32_t value);
    // 1 twips, 2 points, 3 pixels, 4 characters, 5 inches, 6 millimetres, 7 centimetres;
    // 0 keeps the scale as it is.
    std::int32_t ScaleMode() const { return scaleMode_; }
    void ScaleMode(std::int32_t value);
    bool FontTransparent() const { return fontTransparent_; }
    void FontTransparent(bool value) { fontTransparent_ = value; }
    const CanvasFont& Font() const { return font_; }
    void Font(const CanvasFont& value) { font_ = value; }

    // Units of the current scale in one centimetre, across and down.
    double UnitsPerCmX() const;
    double UnitsPerCmY() const;

    // Measurements in the current font and scale; the height is the font's line height.
    virtual double TextWidth(const std::string& text) const = 0;
    virtual double TextHeight(const std::string& text) const = 0;

    // The primitives draw with the current state: texts in the font and fore colour, outlines
    // in the fore colour and draw style, boxes filled by the fill style and colour. An empty
    // line draws nothing, but the target must still be usable (the test print relies on it).
    virtual void DrawText(const TextLine& line) = 0;
    virtual void DrawBox(const Shape& box) = 0;
    virtual void DrawLine(const Shape& line) = 0;
    virtual void DrawEllipse(const Shape& ellipse) = 0;
    // The picture stretched into the rectangle and combined with the page by AND: white parts
    // leave the page as it is, dark parts darken it.
    virtual void DrawPicture(const Shape& place, const QImage& picture) = 0;

private:
    std::uint32_t foreColor_ = 0;
    std::uint32_t fillColor_ = 0;
    std::int32_t fillStyle_ = 1;
    std::int32_t drawStyle_ = 0;
    std::int32_t drawMode_ = 13;
    std::int32_t scaleMode_ = 1;
    double twipsPerUnitX_ = 1;
    double twipsPerUnitY_ = 1;
    bool fontTransparent_ = true;
    CanvasFont font_;
};

}  // namespace Canvora93
