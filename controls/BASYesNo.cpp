#include "controls/BASYesNo.h"

#include <QFrame>
#include <QLabel>

#include "platform/qt/ControlRow.h"
#include "platform/qt/QtColour.h"

namespace Widgora93 {

namespace {

constexpr QSize kDesignSize{1920, 600};

// The question above the two words, the words, and the frame around the answer given.
constexpr platform::ControlRow kCaption{"lblCaption", {0, 0, 2535, 255}};
constexpr platform::ControlRow kYes{"lblYes", {0, 240, 615, 220}, "YES"};
constexpr platform::ControlRow kNo{"lblNo", {600, 240, 615, 220}, "NO"};
constexpr platform::ControlRow kSelection{"shpSelection", {90, 210, 495, 255}};
constexpr Qt::Alignment kWordAlignment = Qt::AlignHCenter | Qt::AlignTop;

}  // namespace

BASYesNo::BASYesNo(QWidget* parent)
    : QWidget(parent),
      lblCaption(platform::MakePlainLabel(*this, kCaption, Qt::AlignLeft | Qt::AlignTop)),
      lblYes(platform::MakePlainLabel(*this, kYes, kWordAlignment)),
      lblNo(platform::MakePlainLabel(*this, kNo, kWordAlignment)),
      shpSelection(platform::MakeControl<QFrame>(*this, kSelection)) {
    shpSelection->setFrameStyle(QFrame::Box | QFrame::Plain);
    shpSelection->setLineWidth(1);
    shpSelection->setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(platform::TwipsToPixels(kDesignSize));
    value(false);
    ForeColor(0);
    Caption("");
}

void BASYesNo::ForeColor(std::uint32_t value) {
    foreColor_ = value;
    // The words and the frame draw in the window text colour, which they take from here.
    platform::SetPaletteColour(*this, QPalette::WindowText, platform::ToQColor(value));
}

void BASYesNo::value(bool answer) {
    value_ = answer;
    shpSelection->setGeometry((answer ? lblYes : lblNo)->geometry());
}

std::string BASYesNo::Caption() const { return lblCaption->text().toStdString(); }

void BASYesNo::Caption(const std::string& text) {
    lblCaption->setText(QString::fromStdString(text));
}

}  // namespace Widgora93
