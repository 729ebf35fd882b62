// Draws the main program's notices (welcome, disclaimer, About) and its button and arrow
// pictures offscreen, as PNG files for a person to look at: notice_render <folder>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPainter>
#include <QPixmap>

#include "app/notices/CLibPicture.h"
#include "app/notices/ProgramIcon.h"
#include "app/notices/frmAbout.h"
#include "app/notices/frmDisclaimer.h"
#include "app/notices/frmWelcome.h"

namespace {

constexpr int kTitleHeight = 22;

// The box's inner area under a plain title bar with its caption, since the offscreen window
// has no frame of its own.
QPixmap WithTitle(QDialog& box) {
    box.show();
    const QPixmap inner = box.grab();
    QPixmap framed(inner.width(), inner.height() + kTitleHeight);
    framed.fill(QColor(0, 0, 128));
    QPainter painter(&framed);
    painter.setPen(Qt::white);
    QFont font = box.font();
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(6, 0, inner.width() - 12, kTitleHeight), Qt::AlignVCenter,
                     box.windowTitle());
    painter.drawPixmap(0, kTitleHeight, inner);
    box.hide();
    return framed;
}

// The ten pictures side by side at three times their size, on the button face.
QPixmap PictureSheet(const Quorvan::CLibPicture& pictures) {
    const QPixmap* all[] = {&pictures.HelpPicture(),       &pictures.CheckPicture(),
                            &pictures.PreviewPicture(),    &pictures.ExportPicture(),
                            &pictures.TransPicture(),      &pictures.SelectAllPicture(),
                            &pictures.SelectNonePicture(), &pictures.PrintPicture(),
                            &pictures.WhiteArrow(),        &pictures.BlackArrow()};
    constexpr int kScale = 3;
    constexpr int kCell = 42 * kScale + 12;
    QPixmap sheet(kCell * 5, kCell * 2);
    sheet.fill(QColor(212, 208, 200));
    QPainter painter(&sheet);
    int index = 0;
    for (const QPixmap* picture : all) {
        const QRect place((index % 5) * kCell + 6, (index / 5) * kCell + 6,
                          picture->width() * kScale, picture->height() * kScale);
        painter.drawPixmap(place, *picture);
        ++index;
    }
    return sheet;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(".")) return 1;
    Quorvan::frmWelcome welcome;
    Quorvan::frmDisclaimer disclaimer;
    Quorvan::frmAbout about(Quorvan::ProgramIcon());
    const Quorvan::CLibPicture pictures;
    const bool saved = WithTitle(welcome).save(folder.filePath("frmWelcome.png")) &&
                       WithTitle(disclaimer).save(folder.filePath("frmDisclaimer.png")) &&
                       WithTitle(about).save(folder.filePath("frmAbout.png")) &&
                       PictureSheet(pictures).save(folder.filePath("CLibPicture.png"));
    return saved ? 0 : 1;
}
