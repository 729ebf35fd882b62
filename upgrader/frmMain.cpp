#include "upgrader/frmMain.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "platform/FontFace.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/Twips.h"

namespace Migrano {

namespace {

// Places and sizes in twips, relative to the window's inner area.
constexpr platform::TwipRect kClient{0, 0, 3615, 1035};
constexpr platform::TwipRect kShape1{120, 120, 3375, 735};
constexpr platform::TwipRect kLabel1{240, 240, 2895, 495};
constexpr std::uint32_t kShape1Colour = 0x00E0E0E0;
// The window's text face: the stand-in for the system's small sans-serif dialog face.
constexpr const char* kFace = "Arial";
constexpr int kFacePoints = 8;

}  // namespace

frmMain::frmMain(QWidget* parent)
    : QDialog(parent,
              // A fixed border with a title and nothing to close, shrink or grow it by, above
              // every other window.
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                  Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      shape1_(new QFrame(this)),
      label1_(new QLabel(this)) {
    setObjectName("frmMain");
    setWindowTitle(kCaption);
    setFont(QFont(QString::fromStdString(platform::InstalledFace(kFace)), kFacePoints));
    setFixedSize(platform::TwipsToPixels(kClient).size());

    shape1_->setObjectName("Shape1");
    platform::Place(*shape1_, kShape1);
    shape1_->setAutoFillBackground(true);
    platform::SetPaletteColour(*shape1_, QPalette::Window, platform::ToQColor(kShape1Colour));

    label1_->setObjectName("Label1");
    platform::Place(*label1_, kLabel1);
    label1_->setAttribute(Qt::WA_TranslucentBackground);
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label1_->setWordWrap(true);
    label1_->setText("Please wait while extracting data...");
}

void frmMain::ShowWithBottomAt(int bottom) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    show();
    const QRect frame = frameGeometry();
    move(screen.left() + (screen.width() - frame.width()) / 2,
         screen.top() + bottom - frame.height());
}

}  // namespace Migrano
