#pragma once
// The small boxes of the main program (welcome, disclaimer, About) are built from tables of
// their controls, in twips; the order of a table is the Tab order of its box.

#include <QCheckBox>
#include <QDialog>
#include <span>

#include "platform/qt/ControlRow.h"

namespace Quorvan {

enum class NoticeControlKind { Label, CheckBox, Button, Image };

struct NoticeControl {
    NoticeControlKind kind{};
    platform::ControlRow row;
};

// A fixed dialog window of that inner size, centred on its owner (also when the owner changes
// size while it is shown), without minimise and maximise buttons and not in the task bar.
// Closing it only hides it.
void SetUpNoticeWindow(QDialog& box, const char* caption, int clientWidthTwips,
                       int clientHeightTwips);

// Creates the controls of the table on the box, named and placed as the table says.
void BuildNoticeControls(QDialog& box, std::span<const NoticeControl> controls);

// The control of that name; the tables guarantee it exists.
template <class Widget>
Widget& NoticeChild(const QDialog& box, const char* name) {
    return *box.findChild<Widget*>(name, Qt::FindDirectChildrenOnly);
}

// The "Do not show again" box of the welcome box and the disclaimers.
inline QCheckBox& DoNotShowAgainBox(const QDialog& box) {
    return NoticeChild<QCheckBox>(box, "chkDoNotShowAgain");
}

}  // namespace Quorvan
