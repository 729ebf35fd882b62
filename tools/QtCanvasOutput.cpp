#include "tools/QtCanvasOutput.h"

#include <QGuiApplication>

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

// The file is made when the job starts, so that a canvas that only previews makes none, and Qt
// writes into it by a name that leads to it alone.
void QtCanvasOutput::StartNewPdfFile() {
    const std::filesystem::path folder = platform::DocumentsFolder();
    const std::string stem = PdfFileStem();
    if (!pdfFile_.Create(folder, stem, ".pdf"))
        throw platform::CannotWrite(folder / (stem + ".pdf"), pdfFile_.ErrorNumber(),
                                    PrinterError().Number());
    printFile_ = pdfFile_.Path().string();
    printer_.setOutputFileName(QString::fromStdString(pdfFile_.OwnName().string()));
}

QPainter& QtCanvasOutput::Painter() {
    if (painter_.isActive()) return painter_;
    if (toNewPdfFile_ && !pdfFile_.IsOpen()) StartNewPdfFile();
    if (!painter_.begin(&printer_)) throw PrinterError();
    return painter_;
}

void QtCanvasOutput::NewPrinterPage() {
    Painter();
    if (!printer_.newPage()) throw PrinterError();
}

void QtCanvasOutput::EndDoc() {
    if (painter_.isActive() && !painter_.end()) throw PrinterError();
}

std::shared_ptr<PagePicture> QtCanvasOutput::NewPicture() {
    return std::make_shared<QtPagePicture>();
}

}  // namespace Canvora93
