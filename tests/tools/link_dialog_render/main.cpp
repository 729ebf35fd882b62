// Draws the link dialog for a few cells of a statement, and its choice box, offscreen as PNG
// files for a person to look at:
//   link_dialog_render <folder> <data file> [cell...]
// The statement is read in a program folder of its own, so no setup of the machine is merged
// or written.
#include "data/model/CData.h"
#include "platform/Service.h"
#include "tests/support/RecordingUi.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "app/links/frmCode.h"
#include "app/links/frmReselect.h"
#include "tests/app/RecordingChildHost.h"

namespace {

bool Save(QWidget& widget, const QDir& folder, const QString& file) {
    widget.show();
    QApplication::processEvents();
    const bool saved = widget.grab().save(folder.filePath(file));
    if (!saved) std::fprintf(stderr, "link_dialog_render: cannot write %s\n", qPrintable(file));
    return saved;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: link_dialog_render <folder> <data file> [cell...]\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(".")) return 1;
    QTemporaryDir home;
    setenv("QUORVAN_HOME", qPrintable(home.path()), 1);
    platform::ScopedService<platform::Ui> ui(std::make_unique<testsupport::RecordingUi>());

    auto data = std::make_shared<Quorvan93::CData>();
    if (!data->ReadFile(argv[2])) return 1;
    std::vector<std::string> cells;
    for (int i = 3; i < argc; ++i) cells.emplace_back(argv[i]);
    if (cells.empty()) cells = {"T1", "G1", "W1", "5A"};

    apptest::RecordingChildHost host;
    Quorvan::frmCode dialog;
    for (const auto& cell : cells) {
        dialog.Initialize(cell, {}, data, host);
        if (!Save(dialog, folder, QString("frmCode-%1.png").arg(QString::fromStdString(cell))))
            return 1;
        dialog.findChild<QPushButton*>("cmdCancel")->click();
    }

    Quorvan::frmReselect& box = *dialog.findChild<Quorvan::frmReselect*>();
    box.ShowMe(2,
               "The tax code FRE [0.0%]  selected at G1 should also be selected in one of the "
               "following fields.",
               "Select a field and click OK.", "G2 - Export sales", "G3 - Other GST-free sales",
               "");
    return Save(box, folder, "frmReselect.png") ? 0 : 1;
}
