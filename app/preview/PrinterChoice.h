#pragma once
// The print dialog: which of the installed printers (platform::CurrentPrinters) to print on.
// With no printer installed it offers the PDF file that printing then writes.

#include <memory>
#include <optional>
#include <string>

class QWidget;

namespace Quorvan {

class PrinterChoice {
public:
    virtual ~PrinterChoice() = default;
    // Opens the dialog with `current` chosen; answers the printer the user confirmed (empty
    // for the PDF file when no printer is installed), or none when the user cancelled. A
    // dialog that cannot be shown throws platform::Error.
    virtual std::optional<std::string> Choose(const std::string& title,
                                              const std::string& current) = 0;
};

// The dialog of the program, owned by `owner`.
std::unique_ptr<PrinterChoice> NewPrinterDialog(QWidget* owner);

}  // namespace Quorvan
