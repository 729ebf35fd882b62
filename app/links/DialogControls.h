#pragma once
// The controls of the link dialog and the choice box, made from rows of their layout tables:
// a name, a caption and a place in twips.

#include <QFrame>
#include <QWidget>
#include <cstdint>

#include "platform/qt/Twips.h"

namespace Quorvan {

struct ControlLayout {
    const char* name;
    const char* caption;
    platform::TwipRect place;
};

// A control of type W with the row's name, caption (where W takes one) and place.
template <class W>
W* MakeControl(QWidget& parent, const ControlLayout& layout) {
    auto* control = new W(&parent);
    control->setObjectName(layout.name);
    if constexpr (requires { control->setText(QString()); })
        control->setText(QString::fromUtf8(layout.caption));
    platform::Place(*control, layout.place);
    return control;
}

// A filled shape: a plain panel in a colour of the Windows format, below the controls that
// stand on it.
QFrame* MakeShape(QWidget& parent, const ControlLayout& layout, std::uint32_t colour);

}  // namespace Quorvan
