#pragma once
// The one drawing surface of the printed statement form and the reports. Callers draw in
// centimetres on a normal page of 21 x 29.5 cm (portrait) or 29.5 x 21 cm (landscape); the
// canvas maps that page onto the printable area of the printer, so that a layout made for the
// normal page fits whatever margins the printer has. It draws either on the printer (one print
// job, ended by EndDoc) or, when previewing, into one page picture per page; the calls are
// the same in both modes, only the target differs.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/CanvasOutput.h"
#include "tools/CanvasTarget.h"
#include "tools/CanvasTypes.h"

class QImage;

namespace Canvora93 {

class clsCanvas {
public:
    // Draws on the output that the canvas-output factory makes (the printer in the programs).
    clsCanvas();
    explicit clsCanvas(std::shared_ptr<CanvasOutput> output);
    clsCanvas(const clsCanvas&) = delete;
    clsCanvas& operator=(const clsCanvas&) = delete;

    // The current output, the printer or the current page picture; callers measure text on it.
    CanvasTarget& Target() const { return *target_; }

    // True: horizontal coordinates are centred on the printable area; vertical ones are used
    // unchanged. False: both are scaled by the printable proportions.
    bool UseCorrectiveAlgo() const { return useCorrectiveAlgo_; }
    void UseCorrectiveAlgo(bool value) { useCorrectiveAlgo_ = value; }
    // 1 portrait, 2 landscape (any other value sets landscape).
    std::int32_t Orientation() const { return portrait_ ? 1 : 2; }
    void Orientation(std::int32_t value);
    // True: draw into page pictures, starting again at page 1; False: draw on the printer.
    bool Preview() const { return preview_; }
    void Preview(bool value);

    // Stored, given to the target at once and to every new page. A value the target refuses
    // fails, and is stored all the same.
    std::int32_t DrawMode() const { return drawMode_; }
    void DrawMode(std::int32_t value);
    std::uint32_t ForeColor() const { return foreColor_; }
    void ForeColor(std::uint32_t value);
    bool FontTransparent() const { return fontTransparent_; }
    void FontTransparent(bool value);
    const CanvasFont& Font() const { return font_; }
    void Font(const CanvasFont& value);
    std::int32_t ScaleMode() const { return scaleMode_; }
    void ScaleMode(std::int32_t value);

    // The current target's own; not carried to a new page.
    std::int32_t DrawStyle() const { return target_->DrawStyle(); }
    void DrawStyle(std::int32_t value) { target_->DrawStyle(value); }
    std::uint32_t FillColor() const { return target_->FillColor(); }
    void FillColor(std::uint32_t value) { target_->FillColor(value); }
    std::int32_t FillStyle() const { return target_->FillStyle(); }
    void FillStyle(std::int32_t value) { target_->FillStyle(value); }

    // Stored only. The line step of multi-line texts in centimetres (0: from the font); black
    // texts, lines and outlines without fills; the caller's writing position and page number.
    float MultiLineSpacing() const { return multiLineSpacing_; }
    void MultiLineSpacing(float value) { multiLineSpacing_ = value; }
    bool BlackAndWhite() const { return blackAndWhite_; }
    void BlackAndWhite(bool value) { blackAndWhite_ = value; }
    std::int32_t Page() const { return page_; }
    void Page(std::int32_t value) { page_ = value; }
    float Line() const { return line_; }
    void Line(float value) { line_ = value; }

    std::int32_t PageCount() const { return pageCount_; }
    // Starts a new page: the printer's next page, or the next page picture. Never fails.
    void NewPage();
    // Ends the print job; nothing when previewing.
    void EndDoc();
    // Ends a print job whose drawing failed (CanvasOutput::AbandonDoc); nothing when previewing.
    void AbandonDoc();
    // The PDF file the print job goes into because no printer is installed; empty otherwise.
    std::string PrintFile() const { return output_->PrintFile(); }
    // Whether the canvas can be drawn on: an empty text at (2, 2) is the print job's first
    // output.
    bool TestPrint();
    // Why the last TestPrint answered False (a printer that cannot print, a PDF file that cannot
    // be made, with its cause); nothing after one that answered True.
    const std::optional<platform::Error>& TestPrintFailure() const { return testPrintFailure_; }
    // The picture of preview page Index (1 to PageCount); empty while printing or out of range.
    std::shared_ptr<PagePicture> Picture(std::int32_t Index) const;

    // Coordinates are taken by value: the mapped ones are not written back into the caller's
    // variables, since no caller reads them. A box, ellipse or picture of no width or height, and a
    // line of no length, draw nothing; an empty text draws nothing but still starts the print job.
    void PrintSquare(float Left, float Top, float Width, float Height, std::uint32_t BorderColor,
                     std::uint32_t FillColor);
    // Splits Caption at CR LF into lines; "&&" is drawn as "&". A left-aligned line is cut
    // from its end until it fits sngMaxWidth (when that is above 0).
    void PrintText(float Left, float Top, const std::string& Caption, eAlign hAlign,
                   enumVAlign vAlign = AlignTop, float sngMaxWidth = 0);
    // From (Left, Top) to (Left + Width, Top + Height).
    void PrintLine(float Left, float Top, float Width, float Height, std::uint32_t Color);
    void PrintCircle(float Left, float Top, float Width, float Height);
    // The picture stretched into the rectangle; white parts leave the page unchanged.
    void PrintBitmap(float sngLeft, float sngTop, float sngWidth, float sngHeight,
                     const QImage& aBitmap);

    // Printable size / normal size; 1 without a printer.
    double WidthProp() const;
    double HeightProp() const;
    float NormalWidth() const { return portrait_ ? kShortSide : kLongSide; }
    float NormalHeight() const { return portrait_ ? kLongSide : kShortSide; }

    // In the current target's font and scale.
    double TextWidth(const std::string& strCaption) const { return target_->TextWidth(strCaption); }
    double TextHeight(const std::string& strCaption) const {
        return target_->TextHeight(strCaption);
    }

private:
    static constexpr float kShortSide = 21;
    static constexpr float kLongSide = 29.5f;

    bool PreviewAgainstPrinterOrientation() const;
    float PrintableWidth() const;
    float PrintableHeight() const;
    float MapX(float x) const;
    float MapY(float y) const;
    CanvasRect MapRect(CanvasRect rect) const;
    // Runs a drawing member's body; when it fails on the printer, the document is ended first,
    // so that no job stays open behind the error.
    template <class Body>
    void Drawing(Body&& body);

    std::shared_ptr<CanvasOutput> output_;
    std::vector<std::shared_ptr<PagePicture>> pictures_;
    CanvasTarget* target_ = nullptr;
    bool useCorrectiveAlgo_ = false;
    bool preview_ = false;
    std::optional<platform::Error> testPrintFailure_;
    bool portrait_ = false;
    std::int32_t drawMode_ = 0;
    std::int32_t scaleMode_ = 0;
    std::uint32_t foreColor_ = 0;
    bool fontTransparent_ = false;
    float multiLineSpacing_ = 0;
    bool blackAndWhite_ = false;
    std::int32_t pageCount_ = 0;
    CanvasFont font_;
    float line_ = 0;
    std::int32_t page_ = 0;
};

}  // namespace Canvora93
