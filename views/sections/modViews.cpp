/*
 * Small free functions act directly on the controls passed to them. A help request goes from
 * SetHelpContext through HelpTopic to a constant table, and the host is told nothing unless a row
 * matches. Controls gathered from a container go to the overload that takes a list, which does the
 * calling. The one state kept between calls is the flag guarding the check box undo.
 */
#include "views/sections/modViews.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScreen>
#include <algorithm>

#include "platform/Digits.h"
#include "platform/ErrorBox.h"
#include "views/contracts/IAttachable.h"
#include "views/contracts/IFocusable.h"
#include "views/contracts/IViewer.h"
#include "views/sections/Placement.h"

namespace Panora93 {

namespace {

struct HelpRow {
    std::string_view name;
    std::int32_t field;
    std::int32_t button;
};

// Searched from the top, so the rows need no sorting, but of two names equal without case only the
// upper one would be found.
constexpr HelpRow kHelpTopics[] = {
    {"DIN", 122, 122}, {"ABN", 123, 123},  {"ABNBRANCH", 123, 123},
    {"HRS", 100, 100}, {"MINS", 100, 100}, {"1A", 95, 135},
    {"1B", 40, 40},    {"1C", 41, 97},     {"1D", 42, 127},
    {"1E", 43, 98},    {"1F", 44, 128},    {"1H", 126, 129},
    {"2A", 46, 46},    {"2B", 47, 47},     {"4", 49, 49},
    {"5A", 50, 101},   {"5B", 51, 132},    {"6A", 52, 94},
    {"6B", 53, 131},   {"7", 54, 96},      {"7A", 39, 102},
    {"7C", 138, 139},  {"7D", 140, 141},   {"8A", 55, 55},
    {"8B", 56, 56},    {"9", 78, 78},      {"T1", 25, 75},
    {"T2", 26, 26},    {"T3", 27, 27},     {"T4", 28, 28},
    {"T5", 79, 79},    {"T6", 82, 82},     {"T7", 83, 83},
    {"T8", 84, 84},    {"T9", 85, 85},     {"T11", 121, 121},
    {"W1", 21, 71},    {"W2", 22, 72},     {"W3", 23, 73},
    {"W4", 24, 74},    {"W5", 119, 119},   {"F1", 29, 29},
    {"F2", 30, 30},    {"F3", 31, 31},     {"F4", 32, 32},
    {"G1", 1, 61},     {"G2", 2, 62},      {"G3", 3, 63},
    {"G4", 4, 64},     {"G5", 5, 5},       {"G6", 6, 6},
    {"G7", 7, 7},      {"G8", 8, 8},       {"G9", 9, 9},
    {"G10", 10, 65},   {"G11", 11, 66},    {"G12", 12, 12},
    {"G13", 13, 68},   {"G14", 14, 69},    {"G15", 15, 70},
    {"G16", 16, 16},   {"G17", 17, 17},    {"G18", 18, 18},
    {"G19", 19, 19},   {"G20", 20, 20},    {"G21", 114, 114},
    {"G22", 116, 116}, {"G23", 117, 117},  {"G24", 118, 118},
};

constexpr std::int16_t kLineFeed = 10;
constexpr std::int16_t kCarriageReturn = 13;
constexpr std::int16_t kBackspace = 8;

// Set while UndoCheckBoxClick sets a box back, whose change raises the click handling again.
bool mUndoingClick = false;

}  // namespace

// For example, "1a" matches the row 1A and gives 135 on a button, otherwise 95.
std::optional<std::int32_t> HelpTopic(std::string_view name, bool onButton) {
    for (const HelpRow& row : kHelpTopics)
        if (platform::EqualsNoCase(row.name, name)) return onButton ? row.button : row.field;
    return std::nullopt;
}

void SetHelpContext(IViewer* viewer, const std::string& cell, bool isButton) {
    const auto topic = HelpTopic(cell, isButton);
    if (viewer && topic) viewer->HelpContextID(*topic);
}

void DigitsOnlyKeyPress(std::int16_t& KeyAscii, QLineEdit& box, const std::string& defaultText) {
    if (platform::IsDigitKey(KeyAscii)) return;
    if (KeyAscii == kBackspace) {
        // With nothing selected, "5" gives 0 + 1 >= 1: the default goes in and the key is cleared,
        // so that it does not act on the restored text. "123" gives 0 + 1 < 3 and the Backspace
        // passes unchanged.
        if (box.selectedText().size() + 1 >= box.text().size()) {
            box.setText(QString::fromStdString(defaultText));
            KeyAscii = 0;
        }
        return;
    }
    if (KeyAscii != kLineFeed && KeyAscii != kCarriageReturn) KeyAscii = 0;
}

void ForEachAttachable(QWidget& container, const std::function<void(IAttachable&)>& call) {
    // The search covers nested controls too and is complete before the first call, so a control
    // made during a call is not visited.
    const QList<QWidget*> children = container.findChildren<QWidget*>();
    ForEachAttachable(std::vector<QWidget*>(children.begin(), children.end()), call);
}

void ForEachAttachable(const std::vector<QWidget*>& controls,
                       const std::function<void(IAttachable&)>& call) {
    for (QWidget* child : controls) {
        // A null entry casts to null and is skipped as well.
        auto* attachable = dynamic_cast<IAttachable*>(child);
        if (!attachable) continue;
        // One section that cannot take the statement leaves the others theirs.
        platform::Guarded(platform::kQuietly, [&] { call(*attachable); });
    }
}

void RouteEnterFocus(IFocusable& target, Qt::FocusReason reason) {
    if (reason == Qt::BacktabFocusReason)
        target.LastControl();
    else if (reason == Qt::TabFocusReason)
        target.FirstControl();
}

void ShowAndMove(QWidget& control, bool visible, int left, int top) {
    control.setVisible(visible);
    if (visible) MoveTo(control, left, top);
}

void FitDropDownWidth(QComboBox& combo, int wanted) {
    const QScreen* screen = combo.screen();
    if (!screen) return;
    // QRect's right() is the last pixel inside, hence the + 1. On a screen spanning 0 to 1919, a
    // combo box at x = 1800 has 1920 - 1800 = 120 pixels, so a wanted 200 becomes 120.
    const int room = screen->geometry().right() + 1 - combo.mapToGlobal(QPoint(0, 0)).x();
    combo.view()->setMinimumWidth(std::min(wanted, room));
}

void UndoCheckBoxClick(QCheckBox& box, const QWidget* activeControl) {
    // setCheckState signals the change before it returns, so a handler calling back here must find
    // the flag set; otherwise each undo would start another.
    if (&box != activeControl || mUndoingClick) return;
    mUndoingClick = true;
    box.setCheckState(box.checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    mUndoingClick = false;
}

}  // namespace Panora93
