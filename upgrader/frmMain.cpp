#include "upgrader/frmMain.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "platform/qt/ControlRow.h"
#include "platform/qt/QtFont.h"

namespace Migrano {

namespace {

// The window's inner area and its controls as designed.
constexpr platform::TwipRect kClient{0, 0, 3615, 1035};
constexpr platform::ControlRow kShape1{"Shape1", {120, 120, 3375, 735}};
constexpr platform::ControlRow kLabel1{
    "Label1", {240, 240, 2895, 495}, "Please wait while extracting data..."};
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
      shape1_(platform::MakeShape(*this, kShape1, kShape1Colour)),
      label1_(platform::MakeControl<QLabel>(*this, kLabel1)) {
    setObjectName("frmMain");
    setWindowTitle(kCaption);
    setFont(platform::DesignFont(kFace, kFacePoints));
    setFixedSize(platform::TwipsToPixels(kClient).size());

    label1_->setAttribute(Qt::WA_TranslucentBackground);
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label1_->setWordWrap(true);
}

void frmMain::ShowWithBottomAt(int bottom) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    show();
    const QRect frame = frameGeometry();
    move(screen.left() + (screen.width() - frame.width()) / 2,
         screen.top() + bottom - frame.height());
}

}  // namespace Migrano
