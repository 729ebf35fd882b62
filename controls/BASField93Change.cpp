// The change rules of the statement field: every accepted text goes straight into the cell,
// every other one is undone. The field's own assignments run through the rules again.
#include <QLineEdit>
#include <algorithm>

#include "controls/AmountText.h"
#include "controls/BASField93.h"
#include "controls/FieldLimits.h"
#include "controls/FieldTextBox.h"
#include "data/cells/CValue.h"
#include "platform/Regional.h"
#include "platform/ScopedFlag.h"

namespace Widgora93 {

namespace {

bool IsNumeric(const QString& text) { return platform::IsNumeric(text.toStdString()); }

// A number, or one whose first digit was deleted before its group sign (",234" of 1,234),
// which the rules below mend.
bool IsNumberBeingEdited(const QString& text) {
    return IsNumeric(text) || (text.startsWith(',') && IsNumeric(text.mid(1)));
}

int TrimmedLength(const QString& text) {
    return static_cast<int>(QString::fromStdString(platform::Trim(text.toStdString())).size());
}

}  // namespace

void BASField93::OnTextChanged() {
    KeepLengthLimit();
    if (!mdata || mUpdating) return;
    // Not an error box: a text the rules cannot take (a rate that reads as no number) is put
    // right instead.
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
        default:
            ApplyCellChange(text);
    }
}

void BASField93::ApplyCellChange(const QString& text) {
    const FieldKind kind = Kind();
    if (kind == FieldKind::Amount) {
        ApplyAmountChange(text);
        return;
    }
    if (kind != FieldKind::ReasonCode && !text.isEmpty() && !IsNumberBeingEdited(text)) {
        // The keystroke (or paste) is undone.
        SetText(QString::fromStdString(RequiredCellValue().Value()));
        return;
    }
    if (kind == FieldKind::Rate) {
        MaxLength(kRateMaxLength);
        if (text.isEmpty()) {
            ClearRate();
            return;
        }
        if (platform::TextToDouble(text.toStdString()) > kMaxRate) {
            SetText("100");
            return;
        }
    } else if (maxLength_ != PlainMaxLength() && maxLength_ > TrimmedLength(text)) {
        MaxLength(PlainMaxLength());
    }
    if (text.startsWith(',')) {
        SetText(text.mid(1));
        return;
    }
    // A rate is a decimal: .5 is half a percent, not a whole number.
    if (text.startsWith('.') && kind != FieldKind::Rate) {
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

// Typed or pasted, the text goes through the one rule of amounts: the cell takes the whole
// dollars that the statement counts, the cents cut off as it cuts them everywhere (the file's
// amounts, the link totals, the computed totals).
void BASField93::ApplyAmountChange(const QString& text) {
    const auto read = ReadAmountText(text.toStdString(), AmountDigits());
    if (!read) {
        ShowStoredValue();
        return;
    }
    if (maxLength_ != PlainMaxLength() && maxLength_ > TrimmedLength(text))
        MaxLength(PlainMaxLength());
    const QString shown = QString::fromStdString(read->shown);
    if (shown != text) {
        // The caret keeps its distance from the end of the text.
        const auto fromEnd = text.size() - txtbasfield->cursorPosition();
        SetText(shown);
        txtbasfield->setCursorPosition(
            static_cast<int>(std::clamp<qsizetype>(shown.size() - fromEnd, 0, shown.size())));
        return;
    }
    Quorvan93::CValue& cell = RequiredCellValue();
    cell.AllowZero(!read->dollars.empty());
    cell.Value(read->dollars);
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
