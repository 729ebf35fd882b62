#include "tools/QtCanvasOutput.h"

#include <QGuiApplication>
#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/FileErrors.h"
#include "platform/PrinterService.h"
#include "platform/SystemClock.h"
#include "platform/qt/DocumentsFolder.h"
#include "tools/QtPagePicture.h"
#include "tools/WholePdf.h"

namespace Canvora93 {

namespace {

// "Quorvan 2024-03-05 09-05-07", the stem of the printout's file name, by the clock.
std::string PdfFileStem() {
    const platform::DateTime now = platform::ClockNow();
    return QString::asprintf("Quorvan %04d-%02d-%02d %02d-%02d-%02d", now.date.year, now.date.month,
                             now.date.day, now.time.hour, now.time.minute, now.time.second)
        .toStdString();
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
        PrintToPdf();
        return;
    }
    const std::string name =
        printers.DefaultPrinter().empty() ? names.front() : printers.DefaultPrinter();
    printer_.setPrinterName(QString::fromStdString(name));
    hasPrinter_ = true;
}

QtCanvasOutput::QtCanvasOutput(const std::filesystem::path& pdfFile)
    : target_(printer_, [this]() -> QPainter& { return Painter(); }), pdfTarget_(pdfFile) {
    PrintToPdf();
}

void QtCanvasOutput::PrintToPdf() {
    toPdf_ = true;
    printer_.setOutputFormat(QPrinter::PdfFormat);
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

// The file's folder is looked at when the job starts, so that a canvas that only previews makes
// nothing; Qt writes the job into memory meanwhile, by a name that leads there alone, and nothing
// stands at the file's name until the job has ended whole.
void QtCanvasOutput::StartPdfFile() {
    if (!pdfWritten_.IsOpen())
        throw platform::Error(PrinterError().Number(),
                              "Printer error: the printout cannot be made (" +
                                  std::string(std::strerror(pdfWritten_.ErrorNumber())) + ").");
    const bool started = pdfTarget_.empty()
                             ? pdfFile_.Create(platform::DocumentsFolder(), PdfFileStem(), ".pdf")
                             : pdfFile_.Open(pdfTarget_);
    if (!started) throw pdfFile_.Failure(platform::kErrPathNotFound);
    printer_.setOutputFileName(QString::fromStdString(pdfWritten_.Name().string()));
}

void QtCanvasOutput::FinishPdfFile() {
    const std::optional<std::string> pdf = pdfWritten_.Bytes();
    // Cut at the largest file the process may write, it is told as the file's own write past it.
    if (pdfWritten_.ReachedSizeLimit()) pdfFile_.Fail(EFBIG);
    const bool whole = pdf && IsWholePdf(*pdf);
    if (whole && pdfFile_.Write(*pdf) && pdfFile_.Commit()) {
        if (pdfTarget_.empty()) printFile_ = pdfFile_.Path().string();
        return;
    }
    // A failed write is told as a setup's or a backup's is told.
    const platform::Error failure =
        whole || pdfFile_.ErrorNumber() != 0
            ? pdfFile_.Failure(platform::kErrDeviceIO)
            : platform::Error(PrinterError().Number(),
                              "Printer error: the printout could not be made whole, so the file " +
                                  pdfFile_.Path().string() + " was not written.");
    DropPdfFile();
    throw failure;
}

void QtCanvasOutput::DropPdfFile() {
    pdfFile_.Discard();
    printFile_.clear();
}

QPainter& QtCanvasOutput::Painter() {
    if (painter_.isActive()) return painter_;
    if (toPdf_ && !pdfFile_.IsOpen()) StartPdfFile();
    if (!painter_.begin(&printer_)) {
        DropPdfFile();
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
        DropPdfFile();
        throw PrinterError();
    }
    if (toPdf_) FinishPdfFile();
}

void QtCanvasOutput::AbandonDoc() {
    if (!toPdf_) {
        EndDoc();
        return;
    }
    if (painter_.isActive()) painter_.end();
    DropPdfFile();
}

std::shared_ptr<PagePicture> QtCanvasOutput::NewPicture() {
    return std::make_shared<QtPagePicture>();
}

}  // namespace Canvora93
