// Draws the main window offscreen to PNG files for a person to look at: without a statement,
// and with each statement named on the command line (its view from the views library).
//   main_window_render <folder> [statement file]...
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <exception>
#include <iostream>
#include <memory>

#include "app/frmMain.h"
#include "controls/BASTab.h"
#include "data/model/CData.h"
#include "tests/support/RecordingUi.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2) {
        std::cerr << "usage: main_window_render <folder> [statement file]...\n";
        return 2;
    }
    platform::ScopedService<platform::Ui> quiet(std::make_unique<testsupport::RecordingUi>());
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    folder.mkpath(".");
    Quorvan::frmMain window;
    // Wide enough for a whole page across.
    window.resize(900, 700);
    window.show();
    QApplication::processEvents();
    window.grab().save(folder.filePath("main-no-data.png"));
    for (int i = 2; i < argc; ++i) {
        auto data = std::make_shared<Quorvan93::CData>();
        if (!data->ReadFile(argv[i])) {
            std::cerr << "cannot read " << argv[i] << "\n";
            return 1;
        }
        try {
            window.SetData(data);
        } catch (const std::exception& error) {
            std::cerr << "the window could not show " << argv[i] << ": " << error.what() << "\n";
            return 1;
        }
        QApplication::processEvents();
        const QString name = QFileInfo(QString::fromLocal8Bit(argv[i])).completeBaseName();
        for (int page = 0; page < (window.View() ? window.View()->PageCount() : 1); ++page) {
            if (window.View()) Q_EMIT window.Tab(page)->Click();
            QApplication::processEvents();
            window.grab().save(folder.filePath(QString("main-%1-page%2.png").arg(name).arg(page)));
        }
    }
    return 0;
}
