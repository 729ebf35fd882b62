/*
 * Drives the real print dialog over fixed lists of printers. Each test fills an Answer, and
 * ChooseWith arms a timer that acts inside the modal dialog, noting what it offers before picking
 * or cancelling. The result of Show is then compared with the pick.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTimer>

#include "platform/PrinterService.h"
#include "platform/Service.h"
#include "platform/qt/QtPrintDialog.h"

namespace {

// Carries data both ways: the test sets pick beforehand, and the timer fills in the rest while the
// dialog is open.
struct Answer {
    std::string pick;  // empty: cancel
    std::vector<std::string> offered;
    std::string shownFirst;
    std::string title;
};

// Answers the dialog once it is open: picks the printer, or cancels.
std::optional<std::string> ChooseWith(Answer& answer, const std::string& current) {
    // Must be armed before Show, which blocks until the dialog is closed; the dialog's own event
    // loop runs this.
    QTimer::singleShot(0, [&answer] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer.title = dialog->windowTitle().toStdString();
        auto* printers = dialog->findChild<QComboBox*>("printers");
        for (int i = 0; i < printers->count(); ++i)
            answer.offered.push_back(printers->itemText(i).toStdString());
        // Read before the pick changes the selection, as it has to show the dialog's own first
        // choice.
        answer.shownFirst = printers->currentText().toStdString();
        if (answer.pick.empty()) return dialog->reject();
        printers->setCurrentText(QString::fromStdString(answer.pick));
        dialog->accept();
    });
    return platform::QtPrintDialog().Show({"Print...", current});
}

TEST(QtPrintDialogTest, OffersTheInstalledPrintersWithTheCurrentOneChosen) {
    platform::ScopedService<platform::PrinterService> printers(
        std::make_unique<platform::FixedPrinterService>(
            std::vector<std::string>{"Office Laser", "PDF Writer", "Label"}, "Office Laser"));
    Answer answer;
    answer.pick = "Label";
    EXPECT_EQ(ChooseWith(answer, "PDF Writer"), "Label");
    EXPECT_EQ(answer.title, "Print...");
    EXPECT_EQ(answer.offered, (std::vector<std::string>{"Office Laser", "PDF Writer", "Label"}));
    EXPECT_EQ(answer.shownFirst, "PDF Writer");

    Answer cancel;
    // A cancel gives no value at all, which keeps it apart from every choice made.
    EXPECT_EQ(ChooseWith(cancel, "Office Laser"), std::nullopt);
}

TEST(QtPrintDialogTest, WithoutPrintersOffersThePdfFile) {
    platform::ScopedService<platform::PrinterService> printers(
        std::make_unique<platform::FixedPrinterService>());
    Answer answer;
    answer.pick = platform::QtPrintDialog::kPdfFileEntry;
    EXPECT_EQ(ChooseWith(answer, ""), "") << "no printer: the canvas writes a PDF file";
    EXPECT_EQ(answer.offered, std::vector<std::string>{platform::QtPrintDialog::kPdfFileEntry});
}

}  // namespace
