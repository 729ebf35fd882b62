/*
 * Builds plain labels and filled panels on top of MakeControl, which names and places them.
 */
#include "platform/qt/ControlRow.h"

#include <QFrame>
#include <QLabel>

#include "platform/qt/QtColour.h"

namespace platform {

QLabel* MakePlainLabel(QWidget& parent, const ControlRow& row, Qt::Alignment alignment) {
    auto* label = MakeControl<QLabel>(parent, row);
    // QLabel's default guesses the format, so a caption holding tags could be shown as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    return label;
}

QFrame* MakeShape(QWidget& parent, const ControlRow& row, std::uint32_t colour) {
    auto* shape = MakeControl<QFrame>(parent, row);
    FillWith(*shape, colour);
    shape->lower();
    return shape;
}

}  // namespace platform
