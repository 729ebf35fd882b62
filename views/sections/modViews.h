#pragma once
// Procedures every section (and, for the focus routing, every view) calls instead of repeating
// them: help topics, the digits-only key filter, finding a row's control by its Tag, focus
// entering by Tab and Shift+Tab, showing and moving a control, the width of a drop-down list and
// undoing a click on a check box that only displays a state.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/Tag.h"
#include "platform/Regional.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace Panora93 {

class IAttachable;
class IFocusable;
class IViewer;

// The help topic of a cell or header box (compared without case): the second number of a cell
// applies to its Setup or Link button. None for a name without a topic.
std::optional<std::int32_t> HelpTopic(std::string_view name, bool onButton);

// Sets the host's help topic for the control that got the focus; a name without a topic, or no
// host yet, leaves everything as it was.
void SetHelpContext(IViewer* viewer, const std::string& cell, bool isButton);

// Filters one typed character of a header box: digits pass, other characters but line feed,
// carriage return and Backspace become 0, and a Backspace that would empty the box puts the
// default text back instead (the selection is left alone).
void DigitsOnlyKeyPress(std::int16_t& KeyAscii, QLineEdit& box, const std::string& defaultText);

// The index of the first control whose Tag equals the text without case, -1 when none does.
template <class Control>
int IndexOfTag(const std::vector<Control*>& controls, std::string_view text) {
    for (size_t i = 0; i < controls.size(); ++i)
        if (controls[i] && platform::EqualsNoCase(Widgora93::Tag(*controls[i]), text))
            return static_cast<int>(i);
    return -1;
}

// Hands a statement or host on to every control inside the container that takes one, in the
// container's order; a control that fails is passed over and the others still get theirs.
void ForEachAttachable(QWidget& container, const std::function<void(IAttachable&)>& call);
// The same over the controls given, in their order.
void ForEachAttachable(const std::vector<QWidget*>& controls,
                       const std::function<void(IAttachable&)>& call);

// The focus entered a view or section from outside: by Tab it goes on to the first control,
// by Shift+Tab to the last; by mouse or by code it stays where it landed.
void RouteEnterFocus(IFocusable& target, Qt::FocusReason reason);

// Shows or hides the control and, when shown, moves it to the place given in twips (its size
// kept).
void ShowAndMove(QWidget& control, bool visible, int left, int top);

// Widens the combo box's list to the wanted pixels, but no further than the room between its
// left edge and the right edge of its screen.
void FitDropDownWidth(QComboBox& combo, int wanted);

// A user's click on a check box that only shows a state is undone: only when the box is the
// control that has the focus, and not from inside the undo's own change.
void UndoCheckBoxClick(QCheckBox& box, const QWidget* activeControl);

}  // namespace Panora93
