#pragma once
// The canvas output of the programs: the program's default printer, or a PDF file of the
// normal page when no printer is installed, and page pictures recorded with Qt. Qt's PDF writer
// tells nothing of its own writes, so it writes into memory (platform/MemoryFile.h), and the PDF
// goes out through the one saver (platform/FileSaver.h) only once it is found whole.

#include <QPainter>
#include <QPrinter>
#include <filesystem>
#include <memory>
#include <utility>

#include "platform/FileSaver.h"
#include "platform/MemoryFile.h"
#include "tools/CanvasOutput.h"
#include "tools/QtCanvasTarget.h"

namespace Canvora93 {

class QtCanvasOutput : public CanvasOutput {
public:
    // The program's default printer; without any printer, a new PDF file in the user's
    // documents folder, which appears at the first free name of its run when the print job ends
    // whole, and not at all otherwise.
    QtCanvasOutput();
    // Prints into this PDF file, put in place of what it stands for once whole (the programs
    // that draw printouts to files).
    explicit QtCanvasOutput(const std::filesystem::path& pdfFile);

    bool HasPrinter() const override { return hasPrinter_; }
    std::string PrintFile() const override { return printFile_; }
    CanvasFont PrinterFont() const override;
    std::int32_t PrinterOrientation() const override;
    void PrinterOrientation(std::int32_t value) override;
    double PrintableWidthMm() const override;
    double PrintableHeightMm() const override;
    CanvasTarget& Printer() override { return target_; }
    void NewPrinterPage() override;
    void EndDoc() override;
    void AbandonDoc() override;
    std::shared_ptr<PagePicture> NewPicture() override;

private:
    void PrintToPdf();
    // Starts the PDF's file when the job starts, so that a folder that takes none is told then.
    void StartPdfFile();
    // Puts the PDF Qt wrote into memory in its file, checked to its end.
    void FinishPdfFile();
    // Drops the job's file: nothing is left that looks like a printout.
    void DropPdfFile();
    // The painter of the job, starting the job on first use.
    QPainter& Painter();

    QPrinter printer_{QPrinter::HighResolution};
    // Without a printer Qt writes the PDF here, and it goes into the new file only once whole.
    // Going before the painter, it outlasts a job the painter ends when the output goes.
    platform::MemoryFile pdfWritten_;
    // Going before the printer, the painter ends a job left open, as a printer does when its
    // program ends.
    QPainter painter_;
    QtCanvasTarget target_;
    bool hasPrinter_ = false;
    // The job goes into a PDF file: `pdfTarget_`, or without one a new file in the documents
    // folder.
    bool toPdf_ = false;
    std::filesystem::path pdfTarget_;
    platform::FileSaver pdfFile_;
    std::string printFile_;
};

// Every new canvas prints into the one PDF file, as when no printer is installed (for the
// programs that draw printouts to files).
class PdfFileOutputFactory : public CanvasOutputFactory {
public:
    explicit PdfFileOutputFactory(std::filesystem::path pdf) : pdf_(std::move(pdf)) {}
    std::shared_ptr<CanvasOutput> NewOutput() override {
        return std::make_shared<QtCanvasOutput>(pdf_);
    }

private:
    std::filesystem::path pdf_;
};

}  // namespace Canvora93
