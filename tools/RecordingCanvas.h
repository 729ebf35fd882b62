#pragma once
// A canvas output without a printer or a window, for tests: every target records what is
// drawn on it, and the printer's metrics are what the test sets. Report tests install a
// RecordingOutputFactory so that the canvases the reports create record their pages.

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "tools/CanvasOutput.h"

namespace Canvora93 {

// One primitive as it reached the target.
struct CanvasRecord {
    enum Kind { Text, Box, Line, Ellipse, Picture };
    Kind kind = Text;
    // Where the caller asked for it on the normal page (a text: its call's Left and Top).
    CanvasRect asked;
    // Where it landed on the target (a text: the line's top-left corner after alignment,
    // and its measured width and height).
    CanvasRect drawn;
    std::string text;  // one line of a text
    eAlign hAlign = AlignLeft;
    enumVAlign vAlign = AlignTop;
    CanvasFont font;
    // The colour the text or outline came out in (black in black and white).
    std::uint32_t colour = 0;
    // A box's fill, when it is filled solidly.
    std::optional<std::uint32_t> fill;
};

// Text is measured by a fixed rule: each character is as wide, each line as high, as set; or,
// with the fonts, as the printer measures it in the installed faces.
struct TextMeasure {
    double characterWidthCm = 0.2;
    double lineHeightCm = 0.5;
    bool withFonts = false;
};

class RecordingTarget : public CanvasTarget {
public:
    explicit RecordingTarget(TextMeasure measure = {}) : measure_(measure) {}

    double TextWidth(const std::string& text) const override;
    double TextHeight(const std::string& text) const override;
    void DrawText(const TextLine& line) override;
    void DrawBox(const Shape& box) override;
    void DrawLine(const Shape& line) override;
    void DrawEllipse(const Shape& ellipse) override;
    void DrawPicture(const Shape& place, const QImage& picture) override;

    // What was drawn, page by page; a page picture has one page.
    std::vector<std::vector<CanvasRecord>> pages{1};
    // Runs before every primitive (empty texts too); may fail, as a printer that cannot print.
    std::function<void()> beforeDrawing;

private:
    void Record(CanvasRecord record);
    CanvasRecord ShapeRecord(CanvasRecord::Kind kind, const Shape& shape) const;

    TextMeasure measure_;
};

class RecordingPicture : public PagePicture {
public:
    explicit RecordingPicture(TextMeasure measure) : target_(measure) {}
    CanvasTarget& Target() override { return target_; }
    std::int32_t Width() const override { return width_; }
    std::int32_t Height() const override { return height_; }
    void Resize(std::int32_t width, std::int32_t height) override;
    void Clear() override { target_.pages.assign(1, {}); }
    // Nothing is painted: what was drawn is in Records().
    QPicture Image() override { return QPicture(); }

    const std::vector<CanvasRecord>& Records() const { return target_.pages.front(); }

private:
    RecordingTarget target_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
};

// The printer a test sets up.
struct RecordedPrinter {
    bool installed = true;
    CanvasFont font{"Arial", 10};
    std::int32_t orientation = 1;
    // The printable area in portrait; landscape exchanges the two.
    double printableWidthMm = 200;
    double printableHeightMm = 287;
    // Every drawing on the printer fails, with `failure`.
    bool failing = false;
    platform::Error failure = PrinterError();
    TextMeasure measure;
    // Not installed: the file the print job goes into.
    std::string printFile;
};

class RecordingCanvasOutput : public CanvasOutput {
public:
    // Abandoned: ended after its drawing failed.
    enum class Job { None, Open, Ended, Abandoned };

    explicit RecordingCanvasOutput(const RecordedPrinter& printer = {});

    bool HasPrinter() const override { return setup.installed; }
    std::string PrintFile() const override { return setup.installed ? "" : setup.printFile; }
    CanvasFont PrinterFont() const override { return setup.font; }
    std::int32_t PrinterOrientation() const override { return setup.orientation; }
    void PrinterOrientation(std::int32_t value) override { setup.orientation = value; }
    double PrintableWidthMm() const override;
    double PrintableHeightMm() const override;
    CanvasTarget& Printer() override { return printer_; }
    void NewPrinterPage() override;
    void EndDoc() override;
    void AbandonDoc() override;
    std::shared_ptr<PagePicture> NewPicture() override;

    // The pages printed in the last job.
    const std::vector<std::vector<CanvasRecord>>& PrintedPages() const { return printer_.pages; }
    // Every picture made, in order.
    const std::vector<std::shared_ptr<RecordingPicture>>& Pictures() const { return pictures_; }

    RecordedPrinter setup;
    Job job = Job::None;

private:
    void StartJob();

    RecordingTarget printer_;
    std::vector<std::shared_ptr<RecordingPicture>> pictures_;
};

// Hands every new canvas a recording output with the printer given, and keeps them all.
class RecordingOutputFactory : public CanvasOutputFactory {
public:
    explicit RecordingOutputFactory(RecordedPrinter printer = {}) : printer_(std::move(printer)) {}
    std::shared_ptr<CanvasOutput> NewOutput() override;

    std::vector<std::shared_ptr<RecordingCanvasOutput>> outputs;

private:
    RecordedPrinter printer_;
};

}  // namespace Canvora93
