#pragma once
// Where a canvas's drawing goes: the printer, with its metrics and its print job, and the page
// pictures of a preview. The programs draw through Qt (a printer, or a PDF file when no
// printer is installed, and recorded pictures); tests draw on recording targets whose printer
// metrics they set.

#include <cstdint>
#include <memory>
#include <string>

#include <QPicture>

#include "platform/Error.h"
#include "platform/Service.h"
#include "tools/CanvasTarget.h"

namespace Canvora93 {

// What fails when a printer cannot print.
inline platform::Error PrinterError() { return platform::Error(482, "Printer error"); }

// One preview page: a target sized to the normal page, kept until its canvas ends (or longer,
// while someone holds it).
class PagePicture {
public:
    virtual ~PagePicture() = default;
    virtual CanvasTarget& Target() = 0;
    // The page's size in twips.
    virtual std::int32_t Width() const = 0;
    virtual std::int32_t Height() const = 0;
    virtual void Resize(std::int32_t width, std::int32_t height) = 0;
    // Erases what was drawn; the drawing state stays.
    virtual void Clear() = 0;
    // What was drawn, to be played on a widget or an image of any resolution; its bounding
    // rectangle is the page.
    virtual QPicture Image() = 0;
};

class CanvasOutput {
public:
    virtual ~CanvasOutput() = default;

    // At least one printer is installed. Without one, printing writes a PDF file of the normal
    // page and the canvas maps nothing.
    virtual bool HasPrinter() const = 0;
    // The PDF file the print job went into because no printer is installed; empty otherwise,
    // and before the job starts.
    virtual std::string PrintFile() const { return {}; }
    // The font the printer starts with.
    virtual CanvasFont PrinterFont() const = 0;
    // 1 portrait, 2 landscape.
    virtual std::int32_t PrinterOrientation() const = 0;
    virtual void PrinterOrientation(std::int32_t value) = 0;
    // The printer's printable area in millimetres, across and down in its orientation.
    virtual double PrintableWidthMm() const = 0;
    virtual double PrintableHeightMm() const = 0;

    // The printer's page. The print job starts with the first thing drawn; a printer that
    // cannot print fails there.
    virtual CanvasTarget& Printer() = 0;
    virtual void NewPrinterPage() = 0;
    // Hands the job to the printer (or writes the file); nothing when no job is open. Fails
    // when that fails.
    virtual void EndDoc() = 0;
    // Ends a job whose drawing failed half-way. A printer prints what it was handed, as at
    // EndDoc; a file written in place of a printer would hold no whole printout, so it is not
    // kept.
    virtual void AbandonDoc() { EndDoc(); }

    virtual std::shared_ptr<PagePicture> NewPicture() = 0;
};

// Makes the output of every new canvas, so that tests can put recording outputs in place of
// the printer.
class CanvasOutputFactory {
public:
    virtual ~CanvasOutputFactory() = default;
    virtual std::shared_ptr<CanvasOutput> NewOutput() = 0;

    // The Qt output: the program's default printer, or a PDF file.
    static std::unique_ptr<CanvasOutputFactory> CreateDefault();
};

using CanvasOutputSlot = platform::ServiceSlot<CanvasOutputFactory>;

}  // namespace Canvora93
