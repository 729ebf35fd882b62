#include "upgrader/frmMain.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "platform/Colour.h"
#include "platform/FontFace.h"
#include "platform/Twips.h"

namespace Migrano {

namespace {

// Places and sizes in twips, relative to the window's inner area.
struct Place {
    int left;
    int top;
    int width;
    int height;
};

constexpr Place kClient{0, 0, 3615, 1035};
constexpr Place kShape1{120, 120, 3375, 735};
constexpr Place kLabel1{240, 240, 2895, 495};
constexpr std::uint32_t kShape1Colour = 0x00E0E0E0;
// The window's text face: the stand-in for the system's small sans-serif dialog face.
constexpr const char* kFace = "Arial";
constexpr int kFacePoints = 8;

QRect Pixels(const Place& place) {
    using platform::TwipsToPixels;
    return {TwipsToPixels(place.left), TwipsToPixels(place.top), TwipsToPixels(place.width),
            TwipsToPixels(place.height)};
}

QColor ToQColor(std::uint32_t colour) {
    const platform::Rgb rgb = platform::ColourToRgb(colour);
    return {rgb.red, rgb.green, rgb.blue};
}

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
    setFixedSize(Pixels(kClient).size());

    shape1_->setObjectName("Shape1");
    shape1_->setGeometry(Pixels(kShape1));
    shape1_->setAutoFillBackground(true);
    QPalette palette = shape1_->palette();
    palette.setColor(QPalette::Window, ToQColor(kShape1Colour));
    shape1_->setPalette(palette);

    label1_->setObjectName("Label1");
    label1_->setGeometry(Pixels(kLabel1));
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
