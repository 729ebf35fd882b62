/*
 * Builds a small modal dialog around a list of printers and returns the user's choice. No value
 * means cancelled, while an empty text means accepted with no printers to choose from, so callers
 * must tell the two apart.
 */
#include "platform/qt/QtPrintDialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/PrinterService.h"

namespace platform {

std::optional<std::string> QtPrintDialog::Show(const PrintDialogRequest& request) {
    QDialog dialog(owner_);
    dialog.setObjectName("commDlg");
    dialog.setWindowTitle(QString::fromStdString(request.title));
    auto* layout = new QVBoxLayout(&dialog);
    auto* caption = new QLabel("&Name:", &dialog);
    auto* printers = new QComboBox(&dialog);
    printers->setObjectName("printers");
    // Lets the caption's access key, Alt+N, move the focus to the list.
    caption->setBuddy(printers);
    const auto names = CurrentPrinters().PrinterNames();
    for (const auto& name : names) printers->addItem(QString::fromStdString(name));
    if (names.empty()) printers->addItem(kPdfFileEntry);
    // findText gives -1 for a printer not in the list; the first entry then stays selected.
    const int chosen = printers->findText(QString::fromStdString(request.printer));
    if (chosen >= 0) printers->setCurrentIndex(chosen);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(caption);
    layout->addWidget(printers);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // The sole entry is then kPdfFileEntry, which is not a printer's name and so is not returned.
    if (names.empty()) return std::string();
    return printers->currentText().toStdString();
}

}  // namespace platform
