#include "tools/QtCanvasOutput.h"

#include <QGuiApplication>
#include <charconv>
#include <cstring>
#include <optional>
#include <string_view>

#include "platform/FileErrors.h"
#include "platform/PrinterService.h"
#include "platform/SystemClock.h"
#include "platform/qt/DocumentsFolder.h"
#include "tools/QtPagePicture.h"

namespace Canvora93 {

namespace {

// "Quorvan 2024-03-05 09-05-07", the stem of the printout's file name, by the clock.
std::string PdfFileStem() {
    const platform::DateTime now = platform::ClockNow();
    return QString::asprintf("Quorvan %04d-%02d-%02d %02d-%02d-%02d", now.date.year, now.date.month,
                             now.date.day, now.time.hour, now.time.minute, now.time.second)
        .toStdString();
}

// Whether `pdf` is a whole PDF file as Qt writes it: it ends with its end mark, and the place of
// its cross-reference table that it gives just before is where that table stands. A write cut
// short, or one that lost a block on the way, fails one or the other.
bool IsWholePdf(const std::string& pdf) {
    static constexpr std::string_view kStart = "startxref";
    std::string_view text = pdf;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    if (!text.ends_with("%%EOF")) return false;
    const std::size_t start = text.rfind(kStart);
    if (start == std::string_view::npos) return false;
    std::size_t at = start + kStart.size();
    while (at < text.size() && (text[at] == '\n' || text[at] == '\r')) ++at;
    std::size_t table = 0;
    const auto read = std::from_chars(text.data() + at, text.data() + text.size(), table);
    return read.ec == std::errc() && table < start && text.substr(table).starts_with("xref");
}

class QtOutputFactory : public CanvasOutputFactory {
public:
    std::shared_ptr<CanvasOutput> NewOutput() override {
        return std::make_shared<QtCanvasOutput>();
    }
};

}  // namespace

std::unique_ptr<CanvasOutputFactory> CanvasOutputFactory::CreateDefault() {
    return std::make_unique<QtOutputFactory>();
}

QtCanvasOutput::QtCanvasOutput() : target_(printer_, [this]() -> QPainter& { return Painter(); }) {
    auto& printers = platform::CurrentPrinters();
    const auto names = printers.PrinterNames();
    if (names.empty()) {
        toNewPdfFile_ = true;
        PrintToPdf({});
        return;
    }
    const std::string name =
        printers.DefaultPrinter().empty() ? names.front() : printers.DefaultPrinter();
    printer_.setPrinterName(QString::fromStdString(name));
    hasPrinter_ = true;
}

QtCanvasOutput::QtCanvasOutput(const std::filesystem::path& pdfFile)
    : target_(printer_, [this]() -> QPainter& { return Painter(); }) {
    PrintToPdf(pdfFile);
}

void QtCanvasOutput::PrintToPdf(const std::filesystem::path& pdfFile) {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    // An empty name would turn the printer back to the native format.
    if (!pdfFile.empty()) printer_.setOutputFileName(QString::fromStdString(pdfFile.string()));
    // The whole sheet is printable, so the normal page goes on it unscaled.
    printer_.setPageSize(QPageSize(QPageSize::A4));
    printer_.setFullPage(true);
    printer_.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

CanvasFont QtCanvasOutput::PrinterFont() const {
    const QFont font = QGuiApplication::font();
    return {font.family().toStdString(), font.pointSizeF(), font.bold(), font.italic(),
            font.underline()};
}

std::int32_t QtCanvasOutput::PrinterOrientation() const {
    return printer_.pageLayout().orientation() == QPageLayout::Portrait ? 1 : 2;
}

void QtCanvasOutput::PrinterOrientation(std::int32_t value) {
    if (!printer_.setPageOrientation(value == 1 ? QPageLayout::Portrait : QPageLayout::Landscape))
        throw PrinterError();
}

double QtCanvasOutput::PrintableWidthMm() const {
    return printer_.pageLayout().paintRect(QPageLayout::Millimeter).width();
}

double QtCanvasOutput::PrintableHeightMm() const {
    return printer_.pageLayout().paintRect(QPageLayout::Millimeter).height();
}

// The file is made when the job starts, so that a canvas that only previews makes none; Qt
// writes the job into memory meanwhile, by a name that leads there alone.
void QtCanvasOutput::StartNewPdfFile() {
    if (!pdfWritten_.IsOpen())
        throw platform::Error(PrinterError().Number(),
                              "Printer error: the printout cannot be made (" +
                                  std::string(std::strerror(pdfWritten_.ErrorNumber())) + ").");
    if (!pdfFile_.Create(platform::DocumentsFolder(), PdfFileStem(), ".pdf"))
        throw pdfFile_.Failure(platform::kErrPathNotFound);
    printFile_ = pdfFile_.Path().string();
    printer_.setOutputFileName(QString::fromStdString(pdfWritten_.Name().string()));
}

void QtCanvasOutput::FinishNewPdfFile() {
    const std::optional<std::string> pdf = pdfWritten_.Bytes();
    const std::string file = printFile_;
    printFile_.clear();
    if (!pdf || !IsWholePdf(*pdf)) {
        pdfFile_.Discard();
        throw platform::Error(PrinterError().Number(),
                              "Printer error: the printout could not be made whole, so the "
                              "file " +
                                  file + " was not written.");
    }
    // Told as a setup's or a backup's write is told (platform/FileErrors.h).
    if (!pdfFile_.Write(*pdf) || !pdfFile_.Keep()) throw pdfFile_.Failure(platform::kErrDeviceIO);
    printFile_ = file;
}

QPainter& QtCanvasOutput::Painter() {
    if (painter_.isActive()) return painter_;
    if (toNewPdfFile_ && !pdfFile_.IsOpen()) StartNewPdfFile();
    if (!painter_.begin(&printer_)) {
        // No job, so no file: nothing is left that looks like a printout.
        pdfFile_.Discard();
        printFile_.clear();
        throw PrinterError();
    }
    return painter_;
}

void QtCanvasOutput::NewPrinterPage() {
    Painter();
    if (!printer_.newPage()) throw PrinterError();
}

void QtCanvasOutput::EndDoc() {
    if (!painter_.isActive()) return;
    if (!painter_.end()) {
        pdfFile_.Discard();
        printFile_.clear();
        throw PrinterError();
    }
    if (toNewPdfFile_) FinishNewPdfFile();
}

void QtCanvasOutput::AbandonDoc() {
    if (!toNewPdfFile_) {
        EndDoc();
        return;
    }
    if (painter_.isActive()) painter_.end();
    pdfFile_.Discard();
    printFile_.clear();
}

std::shared_ptr<PagePicture> QtCanvasOutput::NewPicture() {
    return std::make_shared<QtPagePicture>();
}

}  // namespace Canvora93
