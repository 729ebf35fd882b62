// The change rules of the statement field: every accepted text goes straight into the cell,
// every other one is undone. The field's own assignments run through the rules again.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "controls/AmountText.h"
#include "controls/BASField93.h"
#include "controls/FieldLimits.h"
#include "controls/FieldTextBox.h"
#include "controls/RateText.h"
#include "data/cells/CValue.h"
#include "platform/Regional.h"
#include "platform/ScopedFlag.h"

namespace Widgora93 {

namespace {

bool IsNumeric(const QString& text) { return platform::IsNumeric(text.toStdString()); }

int TrimmedLength(const QString& text) {
    return static_cast<int>(QString::fromStdString(platform::Trim(text.toStdString())).size());
}

}  // namespace

void BASField93::OnTextChanged() {
    KeepLengthLimit();
    if (!mdata || mUpdating) return;
    // Not an error box: a text the rules fail on is put right instead.
    try {
        ApplyChangeRules();
    } catch (...) {
        RecoverText();
    }
}

void BASField93::ApplyChangeRules() {
    const QString text = Text();
    switch (Kind()) {
        case FieldKind::DocumentID:
        case FieldKind::ABN: {
            QString digits = text;
            digits.remove(' ');
            if (text.isEmpty() || IsNumeric(digits))
                HeaderText(text);
            else
                SetText(QString::fromStdString(HeaderText()));
            return;
        }
        case FieldKind::Branch:
            if (text.isEmpty() || IsNumeric(text)) {
                MaxLength(std::max(static_cast<int>(text.size()), kBranchMinLength));
                HeaderText(text);
            } else {
                SetText(QString::fromStdString(HeaderText()));
            }
            return;
        case FieldKind::ReasonCode:
            ApplyReasonCodeChange(text);
            return;
        default:
            ApplyFigureChange(text);
    }
}

// A reason code is chosen from its list, which writes it; no key reaches the box.
void BASField93::ApplyReasonCodeChange(const QString& text) {
    if (maxLength_ != PlainMaxLength() && maxLength_ > TrimmedLength(text))
        MaxLength(PlainMaxLength());
    if (text.startsWith(',')) {
        SetText(text.mid(1));
        return;
    }
    if (text.startsWith('.')) {
        const auto fromEnd = text.size() - txtbasfield->cursorPosition();
        SetText(QString::fromStdString(
            platform::FormatNumber(platform::TextToDouble(text.toStdString()), "0")));
        txtbasfield->setCursorPosition(
            static_cast<int>(std::max<qsizetype>(0, Text().size() - fromEnd)));
        return;
    }
    Quorvan93::CValue& cell = RequiredCellValue();
    cell.AllowZero(TrimmedLength(text) > 0);
    cell.Value(text.toStdString());
}

// Typed or pasted, the text goes through the one rule of the field's kind. An amount's cell
// takes the whole dollars that the statement counts, the cents cut off as it cuts them
// everywhere (the file's amounts, the link totals, the computed totals); a rate's the rate.
// A text the rule refuses leaves the field as it was: a blank stays blank.
void BASField93::ApplyFigureChange(const QString& text) {
    const auto read = ReadFigure(text);
    if (!read) {
        ShowStoredValue();
        return;
    }
    if (Kind() == FieldKind::Rate) {
        MaxLength(kRateMaxLength);
        if (text.isEmpty()) {
            ClearRate();
            return;
        }
    } else if (maxLength_ != PlainMaxLength() && maxLength_ > TrimmedLength(text)) {
        MaxLength(PlainMaxLength());
    }
    const QString shown = QString::fromStdString(read->shown);
    if (shown != text) {
        // The caret keeps its distance from the end of the text.
        const auto fromEnd = text.size() - txtbasfield->cursorPosition();
        SetText(shown);
        txtbasfield->setCursorPosition(
            static_cast<int>(std::clamp<qsizetype>(shown.size() - fromEnd, 0, shown.size())));
        return;
    }
    StoreFigure(read->value);
}

std::optional<FigureText> BASField93::ReadFigure(const QString& text) const {
    if (Kind() == FieldKind::Rate) return ReadRateText(text.toStdString());
    return ReadAmountText(text.toStdString(), AmountDigits(),
                          TakesMinus(Cell()) ? Minus::Taken : Minus::Refused);
}

// The question whether G7 or G18 may go to 0 is modal: opened by a key, it would take the keys
// typed after it, which the desktop sends before the user has seen it. So the figure it asks
// about is shown as typed and written, the question with it, once the typing pauses or the
// field is left; a key that leaves the field meanwhile waits for the answer (HoldsKey).
void BASField93::StoreFigure(const std::string& value) {
    Quorvan93::CValue& cell = RequiredCellValue();
    if (ActiveControl() && cell.AsksToStore(value)) {
        figureHeld_ = true;
        typingPause_->start();
        return;
    }
    figureHeld_ = false;
    typingPause_->stop();
    cell.AllowZero(!value.empty());
    cell.Value(value);
}

void BASField93::WriteHeldFigure() {
    typingPause_->stop();
    if (!figureHeld_) return;
    figureHeld_ = false;
    const auto read = ReadFigure(Text());
    if (!read || !mdata) return;
    Quorvan93::CValue& cell = RequiredCellValue();
    cell.AllowZero(!read->value.empty());
    cell.Value(read->value);
    // No: the cell keeps its value, and the box being edited shows it again.
    if (ActiveControl() && cell.Value() != read->value) ShowStoredValue();
}

void BASField93::ForgetHeldFigure() {
    figureHeld_ = false;
    typingPause_->stop();
    heldKeys_.clear();
}

void BASField93::ReplayHeldKeys() {
    // To the control that has the focus in the field's window, which the desktop may not have
    // made the active window again yet when a question has just closed. The field may be gone
    // once a key has moved the focus on: the keys and the window are the loop's own.
    const auto keys = std::move(heldKeys_);
    heldKeys_.clear();
    const QPointer<QWidget> form = window();
    for (const auto& key : keys)
        if (QWidget* focused = form ? form->focusWidget() : nullptr)
            QCoreApplication::sendEvent(focused, key.get());
}

// A cell whose zero is not shown shows blank.
void BASField93::ShowStoredValue() {
    const Quorvan93::CValue& cell = RequiredCellValue();
    platform::ScopedFlag updating(mUpdating);
    SetText(cell.FormatedValue().empty() ? QString() : QString::fromStdString(cell.Value()));
}

// An emptied rate is no rate: the cell holds 0 with its zero not shown, which the statement
// counts as not filled in, so the varied rate T3 gives way to the commissioner's rate at once.
// The box shows that 0 as the field's own text (not a typed zero, which would be a rate of 0)
// and selected, so that the next digit replaces it.
void BASField93::ClearRate() {
    {
        platform::ScopedFlag updating(mUpdating);
        SetText("0");
        txtbasfield->selectAll();
    }
    Quorvan93::CValue& cell = RequiredCellValue();
    cell.AllowZero(false);
    cell.Value("0");
}

void BASField93::RecoverText() {
    if (Text().startsWith(',')) SetText(Text().mid(1));
    if (Text().isEmpty()) SetText("0");
}

}  // namespace Widgora93
