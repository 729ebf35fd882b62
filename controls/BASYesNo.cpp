#include "controls/BASYesNo.h"

#include <QFrame>
#include <QLabel>

#include "platform/qt/QtColour.h"
#include "platform/qt/Twips.h"

namespace Widgora93 {

namespace {

constexpr QSize kDesignSize{1920, 600};

struct LabelLayout {
    const char* name;
    const char* text;
    platform::TwipRect place;
    Qt::Alignment alignment;
};

// The question above the two words.
constexpr LabelLayout kCaptionLayout{"lblCaption", "", {0, 0, 2535, 255}, Qt::AlignLeft};
constexpr LabelLayout kYesLayout{"lblYes", "YES", {0, 240, 615, 220}, Qt::AlignHCenter};
constexpr LabelLayout kNoLayout{"lblNo", "NO", {600, 240, 615, 220}, Qt::AlignHCenter};
constexpr platform::TwipRect kSelectionPlace{90, 210, 495, 255};

QLabel* MakeLabel(QWidget& parent, const LabelLayout& layout) {
    auto* label = new QLabel(layout.text, &parent);
    label->setObjectName(layout.name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(layout.alignment | Qt::AlignTop);
    platform::Place(*label, layout.place);
    return label;
}

}  // namespace

BASYesNo::BASYesNo(QWidget* parent)
    : QWidget(parent),
      lblCaption(MakeLabel(*this, kCaptionLayout)),
      lblYes(MakeLabel(*this, kYesLayout)),
      lblNo(MakeLabel(*this, kNoLayout)),
      shpSelection(new QFrame(this)) {
    shpSelection->setObjectName("shpSelection");
    shpSelection->setFrameStyle(QFrame::Box | QFrame::Plain);
    shpSelection->setLineWidth(1);
    shpSelection->setAttribute(Qt::WA_TransparentForMouseEvents);
    platform::Place(*shpSelection, kSelectionPlace);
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
