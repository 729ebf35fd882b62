// Draws the upgrader's window offscreen with each of its texts, as PNG files for a person to
// look at: upgrader_window <folder>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPixmap>

#include "upgrader/frmMain.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(".")) return 1;
    Migrano::frmMain window;
    const struct {
        const char* file;
        const char* text;
    } states[] = {
        {"frmMain-help-window.png", "If the startup help window is open, click Close to continue."},
        {"frmMain-extracting.png", "Please wait while extracting data..."},
    };
    for (const auto& state : states) {
        window.Label1()->setText(state.text);
        window.ShowWithBottomAt(294);
        if (!window.grab().save(folder.filePath(state.file))) return 1;
    }
    return 0;
}
