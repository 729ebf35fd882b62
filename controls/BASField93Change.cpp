// The change rules of the statement field: every accepted text goes straight into the cell,
// every other one is undone. The field's own assignments run through the rules again.
#include <QLineEdit>
#include <QTimer>
#include <algorithm>

#include "controls/AmountText.h"
#include "controls/BASField93.h"
#include "controls/ClickEnd.h"
#include "controls/FieldLimits.h"
#include "controls/FieldTextBox.h"
#include "controls/RateText.h"
#include "controls/RuledTyping.h"
#include "data/cells/CValue.h"
#include "platform/Blanks.h"
#include "platform/ErrorBox.h"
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
    if (!mdata || mUpdating || Text() == ownText_) return;
    // Not an error box: a text the rules fail on is put right instead.
    const bool applied = platform::Guarded(platform::kQuietly, [&] {
        ApplyChangeRules();
        ownText_ = Text();
    });
    if (!applied) RecoverText();
}

void BASField93::ApplyChangeRules() {
    const QString text = Text();
    switch (Kind()) {
        case FieldKind::DocumentID:
        case FieldKind::ABN: {
            // A no-break or thin space between the groups is a space (platform::WithPlainSpaces).
            const QString plain =
                QString::fromStdString(platform::WithPlainSpaces(text.toStdString()));
            QString digits = plain;
            digits.remove(' ');
            if (text.isEmpty() || IsNumeric(digits))
                HeaderText(plain);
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
        ShowKeepingCaret(*txtbasfield,
                         QString::fromStdString(platform::FormatNumber(
                             platform::TextToDouble(text.toStdString()), "0")),
                         [this](const QString& shown) { SetText(shown); });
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
        // Refused, the text leaves the box as it was: with the figure being typed, which a
        // figure held back until it is finished is not yet in the cell.
        platform::ScopedFlag updating(mUpdating);
        SetText(ownText_);
        return;
    }
    if (Kind() == FieldKind::Rate && text.isEmpty()) {
        ClearRate();
        return;
    }
    if (const QString shown = QString::fromStdString(read->shown); shown != text) {
        ShowKeepingCaret(*txtbasfield, shown, [this](const QString& form) { SetText(form); });
        return;
    }
    StoreFigure(read->value);
}

std::optional<FigureText> BASField93::ReadFigure(const QString& text) const {
    if (Kind() == FieldKind::Rate) return ReadRateText(text.toStdString());
    return ReadAmountText(text.toStdString(), AmountDigits(),
                          TakesMinus(Cell()) ? Minus::Taken : Minus::Refused);
}

// The question whether G7 or G18 may go to 0 is modal: asked at a key, it would take the keys
// typed after it, and asked after a pause, it would split a figure typed slowly. So the figure
// it asks about is shown as typed and stored when it is finished (FinishFigure).
void BASField93::StoreFigure(const std::string& value) {
    Quorvan93::CValue& cell = RequiredCellValue();
    if (ActiveControl() && cell.AsksToStore(value)) {
        figureHeld_ = true;
        return;
    }
    figureHeld_ = false;
    cell.AllowZero(!value.empty());
    cell.Value(value);
    KeepShownZero();
}

bool BASField93::FinishFigure() {
    if (!figureHeld_) return true;
    ForgetHeldFigure();
    return platform::Guarded("BASField93:txtbasfield_Change", true, [&] {
        const auto read = ReadFigure(Text());
        if (!read || !mdata) return true;
        Quorvan93::CValue& cell = RequiredCellValue();
        const bool stored = [&] {
            platform::ScopedFlag asking(asking_);
            cell.AllowZero(!read->value.empty());
            cell.Value(read->value);
            return cell.Value() == read->value;
        }();
        // No: the cell keeps its value, and its zero shows as it did (a blank stays blank).
        if (stored)
            KeepShownZero();
        else
            cell.AllowZero(heldZero_);
        // Yes changed the other of G7 and G18 and the totals, where the user may have clicked.
        if (BASField93* edited = OtherFieldEdited(); stored && edited) edited->ShowCellEntered();
        if (ActiveControl()) {
            if (!stored) ShowStoredValue();
            return stored;
        }
        {
            platform::ScopedFlag updating(mUpdating);
            ShowFormatedValue();
        }
        // The user is taken back to the figure declined, once the move away is over.
        if (!stored)
            QTimer::singleShot(0, txtbasfield,
                               [box = txtbasfield] { box->setFocus(Qt::OtherFocusReason); });
        return stored;
    });
}

BASField93* BASField93::OtherFieldEdited() const {
    QWidget* focus = window()->focusWidget();
    auto* field = focus ? qobject_cast<BASField93*>(focus->parentWidget()) : nullptr;
    return field && field != this && field->txtbasfield == focus ? field : nullptr;
}

void BASField93::KeepShownZero() {
    if (const auto cell = CellValue()) heldZero_ = cell->AllowZero();
}

void BASField93::ForgetHeldFigure() {
    figureHeld_ = false;
    clickEnd_->Cancel();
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
