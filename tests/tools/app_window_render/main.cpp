// app_window_render DATAFILE FOLDER
//
// Reads the data file in a fresh program folder and draws the main program's error list and
// print preview for it, offscreen, into FOLDER: errorlist.png (the statement's findings),
// errorlist-scrolled.png (scrolled to its end), preview.png (the printed form's first page) and
// preview-scrolled.png (the exception report scrolled to where two pages meet), for a person to
// look at. Exits 0 when done, 1 when the file could not be read or an image not written.

// The statement's headers come before Qt's.
#include "data/model/CData.h"

#include <QApplication>
#include <QScrollBar>
#include <QTableWidget>
#include <filesystem>
#include <iostream>

#include "app/errorlist/frmErrors.h"
#include "app/preview/PreviewPage.h"
#include "app/preview/frmPreview.h"
#include "platform/Service.h"
#include "tests/app/RecordingChildHost.h"
#include "tests/app/WindowTestStatement.h"
#include "tests/app/preview/PrintoutView.h"
#include "tests/support/RecordingUi.h"

namespace {

namespace fs = std::filesystem;

bool Save(QWidget& window, const fs::path& file) {
    QApplication::processEvents();
    const bool saved = window.grab().save(QString::fromStdString(file.string()));
    if (!saved) std::cerr << "could not write " << file << "\n";
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: app_window_render DATAFILE FOLDER\n";
        return 2;
    }
    const fs::path folder = argv[2];
    std::error_code ec;
    fs::create_directories(folder, ec);
    platform::ScopedService<platform::Ui> ui(std::make_unique<testsupport::RecordingUi>());

    apptest::WindowTestStatement statement(fs::absolute(argv[1]).string());
    if (!statement.data()) {
        std::cerr << argv[1] << " was not read\n";
        return 1;
    }
    apptest::PrintoutView view(statement.data());
    apptest::RecordingChildHost host;
    host.view = &view;

    Quorvan::frmErrors errors;
    errors.Parent(&host);
    errors.LogErrors(statement.data());
    errors.show();
    bool saved = Save(errors, folder / "errorlist.png");
    QScrollBar& rows = *errors.gridErrors().verticalScrollBar();
    rows.setValue(rows.maximum());
    saved = Save(errors, folder / "errorlist-scrolled.png") && saved;

    Quorvan::frmPreview preview(nullptr, host);
    preview.PrintBASForm(true);
    saved = Save(preview, folder / "preview.png") && saved;
    preview.HasReport();
    preview.PrintException(true);
    // A little above where the first page ends, so that the second follows it.
    const int pageSteps = preview.Pages()[0]->height() / 20;
    preview.VScroll().setValue(pageSteps - 8);
    saved = Save(preview, folder / "preview-scrolled.png") && saved;
    return saved ? 0 : 1;
}
