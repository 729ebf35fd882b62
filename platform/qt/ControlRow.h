#pragma once
// One row of a window's control table: a named control at its place in twips, with the caption
// it shows (none for a panel, a grid or a control whose text comes later). Every table of
// controls is made of these rows, alone or held in a larger row that adds what its kind of
// control needs; the makers below name, caption and place a control from its row.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <string_view>

#include "platform/qt/Twips.h"

class QFrame;
class QLabel;

namespace platform {

struct ControlRow {
    std::string_view name;
    TwipRect place;
    // "&" marks the access key of a button or check box; a label shows its text as it is.
    std::string_view caption = "";
};

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A control of type W on the parent with the row's name, caption (where W takes one) and place.
template <class W>
W* MakeControl(QWidget& parent, const ControlRow& row) {
    auto* control = new W(&parent);
    control->setObjectName(ToQString(row.name));
    if constexpr (requires { control->setText(QString()); })
        control->setText(ToQString(row.caption));
    Place(*control, row.place);
    return control;
}

// A label that shows its caption as plain text, aligned so in its place.
QLabel* MakePlainLabel(QWidget& parent, const ControlRow& row, Qt::Alignment alignment);

// A panel filled with a colour in the Windows format, below the controls that stand on it.
QFrame* MakeShape(QWidget& parent, const ControlRow& row, std::uint32_t colour);

}  // namespace platform
