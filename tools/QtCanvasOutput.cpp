#include "tools/QtCanvasOutput.h"

#include <QDateTime>
#include <QDir>
#include <QGuiApplication>

#include "platform/PrinterService.h"
#include "platform/qt/DocumentsFolder.h"
#include "tools/QtPagePicture.h"

namespace Canvora93 {

namespace {

// "Quorvan 2024-03-05 09-05-07.pdf" in the documents folder (else the home folder), numbered
// when that name is taken.
std::filesystem::path NewPdfFile() {
    const QDir folder(QString::fromStdString(platform::DocumentsFolder().string()));
    const QString stem = "Quorvan " + QDateTime::currentDateTime().toString("yyyy-MM-dd hh-mm-ss");
    QString name = stem + ".pdf";
    for (int n = 2; folder.exists(name); ++n) name = stem + QString(" (%1).pdf").arg(n);
    return folder.filePath(name).toStdString();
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
        printFile_ = NewPdfFile().string();
        PrintToPdf(printFile_);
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
    printer_.setOutputFileName(QString::fromStdString(pdfFile.string()));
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

QPainter& QtCanvasOutput::Painter() {
    if (!painter_.isActive() && !painter_.begin(&printer_)) throw PrinterError();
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
