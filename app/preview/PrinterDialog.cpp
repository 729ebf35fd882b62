#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "app/WindowParts.h"
#include "app/preview/PrinterChoice.h"
#include "platform/PrinterService.h"

namespace Quorvan {

namespace {

// What stands in the list for the PDF file when no printer is installed.
constexpr const char* kPdfFileEntry = "PDF file (no printer installed)";

class PrinterDialog : public PrinterChoice {
public:
    explicit PrinterDialog(QWidget* owner) : owner_(owner) {}

    std::optional<std::string> Choose(const std::string& title,
                                      const std::string& current) override {
        QDialog dialog(owner_);
        dialog.setObjectName("commDlg");
        dialog.setWindowTitle(QString::fromStdString(title));
        dialog.setFont(WindowFont());
        auto* layout = new QVBoxLayout(&dialog);
        auto* caption = new QLabel("&Name:", &dialog);
        auto* printers = new QComboBox(&dialog);
        printers->setObjectName("printers");
        caption->setBuddy(printers);
        // This one list fills the box and is tested again after the dialog closes, so a printer
        // installed meanwhile cannot change what the entries mean.
        const auto names = platform::CurrentPrinters().PrinterNames();
        for (const auto& name : names) printers->addItem(QString::fromStdString(name));
        if (names.empty()) printers->addItem(kPdfFileEntry);
        // A name that is not listed gives -1, and the box then stays on its first entry, which Qt
        // selects when items are added to an empty box.
        const int chosen = printers->findText(QString::fromStdString(current));
        if (chosen >= 0) printers->setCurrentIndex(chosen);
        auto* buttons =
            new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        layout->addWidget(caption);
        layout->addWidget(printers);
        layout->addWidget(buttons);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        if (names.empty()) return std::string();
        return printers->currentText().toStdString();
    }

private:
    QWidget* owner_;
};

}  // namespace

std::unique_ptr<PrinterChoice> NewPrinterDialog(QWidget* owner) {
    return std::make_unique<PrinterDialog>(owner);
}

}  // namespace Quorvan
