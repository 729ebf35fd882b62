/*
 * Keeps each drawn primitive as a record instead of painting it. The printer's target calls
 * StartJob through its beforeDrawing hook, so the first primitive opens a job with one empty page,
 * and a printer set to fail throws before anything is recorded. The Draw methods fill a
 * CanvasRecord, to which Record adds the font and colour before appending it to the last page.
 * Ending or abandoning a job changes only its state, so its pages can be read until the next job
 * starts.
 */
#include "tools/RecordingCanvas.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QImage>

#include "platform/Utf8.h"
#include "tools/QtCanvasTarget.h"

namespace Canvora93 {

namespace {

// Text measured in the installed faces on a device of this resolution.
constexpr double kMeasuringDpi = 1200;

QFontMetricsF MetricsOf(const CanvasFont& font) {
    // Made once and kept; it only lends its resolution to the metrics, so one pixel is enough.
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        // Qt takes whole dots per metre: 1200 / 0.0254 is 47244.09, cut to 47244.
        image.setDotsPerMeterX(static_cast<int>(kMeasuringDpi / 0.0254));
        image.setDotsPerMeterY(static_cast<int>(kMeasuringDpi / 0.0254));
        return image;
    }();
    return QFontMetricsF(QtFontOf(font), &device);
}

double PixelsToCm(double pixels) { return pixels / kMeasuringDpi * 2.54; }

}  // namespace

double RecordingTarget::TextWidth(const std::string& text) const {
    // Both ways give centimetres first, then target units: by the fixed rule five characters of
    // 0.2 cm are 1 cm wide.
    if (measure_.withFonts)
        return PixelsToCm(MetricsOf(Font()).horizontalAdvance(QString::fromStdString(text))) *
               UnitsPerCmX();
    return static_cast<double>(platform::CharacterCount(text)) * measure_.characterWidthCm *
           UnitsPerCmX();
}

double RecordingTarget::TextHeight(const std::string& text) const {
    const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
    const double lineCm =
        measure_.withFonts ? PixelsToCm(MetricsOf(Font()).lineSpacing()) : measure_.lineHeightCm;
    return static_cast<double>(lines) * lineCm * UnitsPerCmY();
}

void RecordingTarget::Record(CanvasRecord record) {
    record.font = Font();
    record.colour = ForeColor();
    // Needs at least one page; the member starts with one and every reset leaves one.
    pages.back().push_back(std::move(record));
}

CanvasRecord RecordingTarget::ShapeRecord(CanvasRecord::Kind kind, const Shape& shape) const {
    CanvasRecord record;
    record.kind = kind;
    record.asked = shape.Asked;
    record.drawn = shape.Drawn;
    return record;
}

void RecordingTarget::DrawText(const TextLine& line) {
    if (beforeDrawing) beforeDrawing();
    // The hook has already run, so an empty text opens a job or fails, yet leaves no record.
    if (line.Text.empty()) return;
    CanvasRecord record;
    record.kind = CanvasRecord::Text;
    record.asked = {line.Left, line.Top, 0, 0};
    record.drawn = {line.X, line.Y, static_cast<float>(TextWidth(line.Text)),
                    static_cast<float>(TextHeight(line.Text))};
    record.text = line.Text;
    record.hAlign = line.HAlign;
    record.vAlign = line.VAlign;
    Record(std::move(record));
}

void RecordingTarget::DrawBox(const Shape& box) {
    if (beforeDrawing) beforeDrawing();
    CanvasRecord record = ShapeRecord(CanvasRecord::Box, box);
    // Left unset for other styles, so that a black fill, which is 0, differs from no fill.
    if (FillStyle() == 0) record.fill = FillColor();
    Record(std::move(record));
}

void RecordingTarget::DrawLine(const Shape& line) {
    if (beforeDrawing) beforeDrawing();
    Record(ShapeRecord(CanvasRecord::Line, line));
}

void RecordingTarget::DrawEllipse(const Shape& ellipse) {
    if (beforeDrawing) beforeDrawing();
    Record(ShapeRecord(CanvasRecord::Ellipse, ellipse));
}

void RecordingTarget::DrawPicture(const Shape& place, const QImage&) {
    if (beforeDrawing) beforeDrawing();
    Record(ShapeRecord(CanvasRecord::Picture, place));
}

void RecordingPicture::Resize(std::int32_t width, std::int32_t height) {
    width_ = width;
    height_ = height;
}

RecordingCanvasOutput::RecordingCanvasOutput(const RecordedPrinter& printer)
    : setup(printer), printer_(printer.measure) {
    printer_.beforeDrawing = [this] { StartJob(); };
}

void RecordingCanvasOutput::StartJob() {
    // Tested before the open job, so a printer set to fail in the middle of a job fails at its
    // next drawing.
    if (setup.failing) throw setup.failure;
    if (job == Job::Open) return;
    job = Job::Open;
    // A job that follows an ended or abandoned one drops the earlier pages here.
    printer_.pages.assign(1, {});
}

double RecordingCanvasOutput::PrintableWidthMm() const {
    return setup.orientation == 1 ? setup.printableWidthMm : setup.printableHeightMm;
}

double RecordingCanvasOutput::PrintableHeightMm() const {
    return setup.orientation == 1 ? setup.printableHeightMm : setup.printableWidthMm;
}

void RecordingCanvasOutput::NewPrinterPage() {
    // With no job open this makes the first page, and the next line adds a second, so the first
    // stays blank.
    StartJob();
    printer_.pages.emplace_back();
}

void RecordingCanvasOutput::EndDoc() {
    // Only an open job changes state, so an abandoned one stays abandoned when EndDoc follows.
    if (job == Job::Open) job = Job::Ended;
}

void RecordingCanvasOutput::AbandonDoc() {
    if (job == Job::Open) job = Job::Abandoned;
}

std::shared_ptr<PagePicture> RecordingCanvasOutput::NewPicture() {
    pictures_.push_back(std::make_shared<RecordingPicture>(setup.measure));
    return pictures_.back();
}

std::shared_ptr<CanvasOutput> RecordingOutputFactory::NewOutput() {
    outputs.push_back(std::make_shared<RecordingCanvasOutput>(printer_));
    return outputs.back();
}

}  // namespace Canvora93
