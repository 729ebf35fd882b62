// The change rules of the statement field: every accepted text goes straight into the cell,
// every other one is undone. The field's own assignments run through the rules again.
#include <QLineEdit>
#include <algorithm>

#include "controls/BASField93.h"
#include "controls/FieldLimits.h"
#include "controls/FieldTextBox.h"
#include "data/cells/CValue.h"
#include "platform/Regional.h"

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
    // Not an error box: a text the rules cannot take (a rate emptied, a lone point) is put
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
    if (kind != FieldKind::ReasonCode && !text.isEmpty() && !IsNumberBeingEdited(text)) {
        // The keystroke (or paste) is undone.
        SetText(QString::fromStdString(RequiredCellValue().Value()));
        return;
    }
    if (kind == FieldKind::Rate) {
        MaxLength(kRateMaxLength);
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

void BASField93::RecoverText() {
    if (Text().startsWith(',')) SetText(Text().mid(1));
    if (Text().isEmpty()) SetText("0");
}

}  // namespace Widgora93
