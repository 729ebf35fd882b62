#include "controls/BASField93.h"

#include <QFont>
#include <QKeyEvent>
#include <QPalette>
#include <algorithm>

#include "controls/AmountText.h"
#include "controls/ClickEnd.h"
#include "controls/FieldKeys.h"
#include "controls/FieldLimits.h"
#include "controls/FieldTextBox.h"
#include "controls/Tag.h"
#include "controls/WholeText.h"
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/cells/TaxNumbers.h"
#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/CHeaderDocument.h"
#include "platform/Assert.h"
#include "platform/Currency.h"
#include "platform/Error.h"
#include "platform/ErrorBox.h"
#include "platform/Regional.h"
#include "platform/ScopedFlag.h"
#include "platform/qt/QtColour.h"
#include "platform/qt/QtFont.h"
#include "platform/qt/Twips.h"

namespace Widgora93 {

namespace {

constexpr QSize kDesignSize{1815, 360};
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

QString ToQ(const std::string& text) { return QString::fromStdString(text); }
int LengthOf(const std::string& text) { return static_cast<int>(ToQ(text).size()); }

}  // namespace

BASField93::BASField93(QWidget* parent)
    : QWidget(parent),
      txtbasfield(new FieldTextBox(*this)),
      leave_(*txtbasfield, [this] { Left(); }),
      clickEnd_(new ClickEnd(*this)) {
    txtbasfield->setObjectName("txtbasfield");
    txtbasfield->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtbasfield->setFont(platform::DesignFont("Arial", 9.75));
    platform::SetPaletteColour(*txtbasfield, QPalette::Text, platform::ToQColor(kBlack));
    ApplyLockedColor();
    MaxLength(kDesignMaxLength);
    setFocusProxy(txtbasfield);
    connect(txtbasfield, &QLineEdit::textChanged, this, [this] { OnTextChanged(); });
    new WholeText(
        *txtbasfield, [this](const QString& text) { return TakesAsItStands(text); }, txtbasfield);
    resize(platform::TwipsToPixels(kDesignSize));
}

// The text box goes first and unheard: a focused box losing the focus as its parent goes would
// call into a field that is half gone.
BASField93::~BASField93() {
    leave_.Stop();
    delete txtbasfield;
}

void BASField93::Cell(const std::string& value) {
    cell_ = value;
    Tag(*txtbasfield, value);
}

bool BASField93::locked() const { return txtbasfield->isReadOnly(); }

void BASField93::locked(bool value) {
    txtbasfield->setReadOnly(value);
    ApplyLockedColor();
}

void BASField93::LockedColor(std::uint32_t value) {
    lockedColor_ = value;
    ApplyLockedColor();
}

void BASField93::ApplyLockedColor() {
    platform::SetPaletteColour(*txtbasfield, QPalette::Base,
                               platform::ToQColor(locked() ? lockedColor_ : kWhite));
}

void BASField93::AttachData(const std::shared_ptr<Quorvan93::CData>& newData) {
    // Nothing of another statement stays shown until the new one announces the cell.
    if (newData != mdata) {
        ForgetHeldFigure();
        ClearText();
    }
    mdata = newData;
    updated_ = mdata ? mdata->events.Updated.Connect([this](std::string& cell) { OnUpdated(cell); })
                     : platform::Connection();
}

void BASField93::DetachData() {
    ForgetHeldFigure();
    updated_.Disconnect();
    mdata.reset();
    ClearText();
}

// The field's own assignment: nothing is written into any statement.
void BASField93::ClearText() {
    platform::ScopedFlag updating(mUpdating);
    SetText("");
}

bool BASField93::TabStop() const { return txtbasfield->focusPolicy() == Qt::StrongFocus; }

void BASField93::TabStop(bool value) {
    txtbasfield->setFocusPolicy(value ? Qt::StrongFocus : Qt::ClickFocus);
}

void BASField93::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    txtbasfield->setGeometry(rect());
}

void BASField93::ShowCell() {
    if (!mdata) return;
    switch (Kind()) {
        case FieldKind::DocumentID:
        case FieldKind::ABN:
        case FieldKind::Branch:
            break;
        default:
            if (!CellValue()) return;
    }
    OnUpdated(Cell());
}

void BASField93::OnUpdated(const std::string& cell) {
    // While the user types in the field, the text is the user's.
    if (cell != Cell() || mUpdating || asking_ ||
        IsFieldControl(ActiveControl(), "txtbasfield", Cell()))
        return;
    platform::Guarded("BASField93:mdata_Updated", [&] {
        platform::ScopedFlag updating(mUpdating);
        switch (Kind()) {
            case FieldKind::DocumentID:
            case FieldKind::ABN:
            case FieldKind::Branch:
                ShowHeaderText();
                return;
            default:
                ShowFormatedValue();
        }
    });
}

QWidget* BASField93::ActiveControl() const {
    // The window's focus widget stays the field's while another window or a menu is in front.
    return window()->focusWidget() == txtbasfield ? txtbasfield : nullptr;
}

void BASField93::TextBoxFocusIn() {
    if (!leave_.Enter()) return;
    platform::Guarded("BASField93:txtbasfield_GotFocus", [&] { Entry(); });
    Q_EMIT GotFocus();
}

void BASField93::TextBoxFocusOut(Qt::FocusReason reason) { leave_.FocusOut(reason); }

void BASField93::Left() {
    platform::Guarded("BASField93:txtbasfield_LostFocus", [&] { Exit(); });
    Q_EMIT LostFocus();
}

void BASField93::Entry() {
    if (!mdata) return;
    platform::ScopedFlag updating(mUpdating);
    switch (Kind()) {
        case FieldKind::DocumentID:
        case FieldKind::ABN:
            SetText(ToQ(Quorvan93::RemoveBlanks(Text().toStdString())));
            MaxLength(kHeaderNumberEntryLength);
            return;
        case FieldKind::Rate:
            ShowEntered();
            return;
        case FieldKind::Amount:
            KeepShownZero();
            ShowEntered();
            return;
        default:
            return;
    }
}

void BASField93::ShowEntered() {
    KeepLengthLimit();
    if (Kind() == FieldKind::Amount && !Text().isEmpty()) {
        const QString plain = EnteredFigure(Text());
        MaxLength(std::max(static_cast<int>(plain.size()), PlainMaxLength()));
        SetText(plain);
    }
    txtbasfield->selectAll();
}

// The plain whole number: a shown 1,234 is edited as 1234.
QString BASField93::EnteredFigure(const QString& shown) const {
    if (Kind() != FieldKind::Amount || shown.isEmpty()) return shown;
    const double amount = platform::Currency::FromText(shown.toStdString()).ToDouble();
    return ToQ(platform::FormatNumber(platform::RoundHalfAwayToWholeDollars(amount), "0"));
}

void BASField93::ShowCellEntered() {
    const auto value = CellValue();
    if (!value || (Kind() != FieldKind::Amount && Kind() != FieldKind::Rate)) return;
    const QString shown = ToQ(value->FormatedValue());
    if (EnteredFigure(shown) == Text()) return;
    platform::ScopedFlag updating(mUpdating);
    ShowFormatedValue();
    KeepShownZero();
    ShowEntered();
}

void BASField93::Exit() {
    if (!mdata) return;
    // A figure still held is finished now, or once the click that left the field is over; the
    // finish shows the field as it is left.
    if (figureHeld_) {
        clickEnd_->Then([this] { FinishFigure(); });
        return;
    }
    platform::ScopedFlag updating(mUpdating);
    switch (Kind()) {
        case FieldKind::DocumentID:
        case FieldKind::ABN:
            // The statement keeps the number in its own layout, blanks between the groups.
            HeaderText(Text());
            ShowHeaderText();
            return;
        case FieldKind::Branch:
            MaxLength(kBranchMaxLength);
            return;
        case FieldKind::Rate:
        case FieldKind::Amount:
            ShowFormatedValue();
            return;
        default:
            return;
    }
}

void BASField93::ShowFormatedValue() {
    const std::string shown = RequiredCellValue().FormatedValue();
    MaxLength(Kind() == FieldKind::Rate ? kRateMaxLength
                                        : std::max(LengthOf(shown), FormattedMaxLength()));
    SetText(ToQ(shown));
}

void BASField93::ShowHeaderText() {
    MaxLength(Kind() == FieldKind::Branch ? kBranchMaxLength : kHeaderNumberShownLength);
    SetText(ToQ(HeaderText()));
}

std::shared_ptr<Quorvan93::CValue> BASField93::CellValue() const {
    return mdata ? mdata->Values()->Item(Cell()) : nullptr;
}

// The view's design gives an attached field a cell of every statement: a field without its
// cell is a fault of the program, not of the statement.
Quorvan93::CValue& BASField93::RequiredCellValue() const {
    const auto value = CellValue();
    QUORVAN_ASSERT(value != nullptr, platform::kErrObjectNotSet);
    return *value;
}

std::string BASField93::HeaderText() const {
    switch (Kind()) {
        case FieldKind::DocumentID:
            return mdata->Header_Document()->DocumentID();
        case FieldKind::ABN:
            return mdata->Company()->ABN();
        default:
            return mdata->Company()->ABNBranch();
    }
}

void BASField93::HeaderText(const QString& text) {
    switch (Kind()) {
        case FieldKind::DocumentID:
            mdata->Header_Document()->DocumentID(text.toStdString());
            return;
        case FieldKind::ABN:
            mdata->Company()->ABN(text.toStdString());
            return;
        default:
            mdata->Company()->ABNBranch(text.toStdString());
    }
}

bool BASField93::TakesAsItStands(const QString& text) const {
    if (Kind() != FieldKind::Amount && Kind() != FieldKind::Rate) return true;
    return !CellValue() || ReadFigure(text).has_value();
}

int BASField93::PlainMaxLength() const {
    return LengthOf(platform::DoubleToPlainText(mdata->MAXVALUE()));
}

int BASField93::AmountDigits() const {
    return std::max(PlainMaxLength(), DollarDigits(RequiredCellValue().Value()));
}

int BASField93::FormattedMaxLength() const {
    return LengthOf(platform::CutToWholeDollarText(mdata->MAXVALUE()));
}

QString BASField93::Text() const { return txtbasfield->text(); }

void BASField93::SetText(const QString& text) {
    LengthLimit(BoxLimit(text.size()));
    txtbasfield->setText(text);
    if (mUpdating) ownText_ = text;
}

void BASField93::MaxLength(int length) {
    maxLength_ = length;
    KeepLengthLimit();
}

void BASField93::KeepLengthLimit() {
    // The box would cut a longer text down to its maximum length; the text stays whole and
    // only what the user types is limited, so the limit follows the text down.
    LengthLimit(BoxLimit(Text().size()));
}

int BASField93::BoxLimit(qsizetype textLength) const {
    if (mdata && (Kind() == FieldKind::Amount || Kind() == FieldKind::Rate) && ActiveControl())
        return kUnlimitedLength;
    return std::max(maxLength_, static_cast<int>(textLength));
}

void BASField93::LengthLimit(int limit) {
    if (txtbasfield->maxLength() == limit) return;
    // The box sets its text again for a new limit, which puts the caret at the end: the caret
    // and the selection are put back where the user had them.
    const int cursor = txtbasfield->cursorPosition();
    const int start = txtbasfield->selectionStart();
    const int length = SelectionLength();
    txtbasfield->setMaxLength(limit);
    if (start < 0)
        txtbasfield->setCursorPosition(cursor);
    else if (cursor == start)
        txtbasfield->setSelection(start + length, -length);
    else
        txtbasfield->setSelection(start, length);
}

int BASField93::SelectionLength() const {
    return static_cast<int>(txtbasfield->selectedText().size());
}

}  // namespace Widgora93
