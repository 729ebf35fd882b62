#include "data/cells/CValue.h"

#include <cmath>

#include "data/cells/AmountText.h"
#include "data/cells/CErrors.h"
#include "data/cells/CValues.h"
#include "data/cells/CellGroups.h"
#include "data/model/CData.h"
#include "data/model/Internal.h"
#include "data/model/StoredAmountText.h"
#include "platform/ErrorBox.h"
#include "platform/LineFile.h"
#include "platform/Regional.h"
#include "platform/Ui.h"
#include "tools/clsParser.h"

namespace Quorvan93 {

namespace {

// The help topic of the question that G7 and G18 exclude each other.
constexpr int kHelpExclusiveAmounts = 92;

bool IsRateCell(std::optional<CellId> id) { return id && kRateCells.Has(*id); }

bool IsReasonCell(std::optional<CellId> id) { return id && kReasonCodeCells.Has(*id); }

bool IsSpacesOnly(const std::string& text) {
    return !text.empty() && text.find_first_not_of(' ') == std::string::npos;
}

// Nothing but blanks once trimmed, the empty text included.
bool IsBlank(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// G7 and G18 exclude each other; no other cell has a partner.
const char* PartnerOf(const std::string& cell) {
    if (cell == "G7") return "G18";
    if (cell == "G18") return "G7";
    return nullptr;
}

}  // namespace

void CValue::Init(const std::string& name, CValues* values) {
    parent_ = values;
    Name(name);
    Text(IsReasonCell(id_) ? " " : "");
}

void CValue::Name(const std::string& name) {
    cell_ = name;
    id_ = CellIdOf(cell_);
}

void CValue::Text(std::string text) {
    value_ = std::move(text);
    amount_.reset();
    number_ = platform::TryTextToDouble(value_);
}

void CValue::Figure(platform::Currency amount) {
    amount_ = amount;
    number_ = amount.ToDouble();
    value_ = AmountCellText(amount);
}

bool CValue::IsAmountCell() const { return !IsRateCell(id_) && !IsReasonCell(id_); }

void CValue::SetParent(CValues* values) {
    parent_ = values;
    data_ = values ? values->parent() : nullptr;
}

void CValue::Value(const std::string& value) {
    Set([&] { return EntryOf(value); });
}

void CValue::Value(platform::Currency amount) {
    Set([&] { return EntryOf(amount); });
}

template <class EntryMaker>
void CValue::Set(const EntryMaker& entryOf) {
    platform::BusyPointer busy;
    platform::Guarded(platform::SuffixedTag{"CValue:Value\r\nFor value ", cell_}, [&] {
        if (auto entry = entryOf()) Store(std::move(*entry));
        CheckErrors();
        AnnounceUpdate();
    });
}

std::optional<CValue::Entry> CValue::EntryOf(platform::Currency amount) const {
    if (!IsAmountCell()) throw platform::Error(platform::kErrTypeMismatch);
    Entry entry{.text = {}, .isAmount = true, .amount = amount};
    if (Unchanged(entry)) return std::nullopt;
    return entry;
}

std::optional<CValue::Entry> CValue::EntryOf(const std::string& value) const {
    std::string text = value.empty() ? "0" : value;
    Entry entry;
    if (IsAmountCell()) {
        entry.isAmount = true;
        entry.amount = IsBlank(text) ? std::optional<platform::Currency>(platform::Currency())
                                     : AmountOfText(text, kLargestCellFigure);
    } else if (IsRateCell(id_) && IsSpacesOnly(text)) {
        text = "0";
    }
    entry.text = std::move(text);
    if (Unchanged(entry)) return std::nullopt;
    return entry;
}

void CValue::Store(Entry entry) {
    if (!entry.isAmount) {
        Text(std::move(entry.text));
        return;
    }
    if (!entry.amount) throw platform::Error(platform::kErrTypeMismatch);
    if (CValue* other = PartnerToClear(*entry.amount)) {
        if (!ConfirmClearing(cell_)) {
            // The field shows the kept value again.
            AnnounceUpdate();
            return;
        }
        other->Value(platform::Currency());
    }
    Figure(*entry.amount);
}

bool CValue::Unchanged(const Entry& entry) const {
    if (!entry.isAmount) return entry.text == value_ && !(entry.text == "0" && allowZero_);
    if (!entry.amount || !amount_) return false;
    return *entry.amount == *amount_ && !(*entry.amount == platform::Currency() && allowZero_);
}

bool CValue::AsksToStore(const std::string& text) const {
    const std::optional<Entry> entry = EntryOf(text);
    // A text that is no amount asks nothing: storing it fails before any question.
    if (!entry || !entry->amount) return false;
    return PartnerToClear(*entry->amount) != nullptr;
}

CValue* CValue::PartnerToClear(platform::Currency amount) const {
    const char* partner = PartnerOf(cell_);
    if (!partner || amount <= platform::Currency() || !parent_) return nullptr;
    const auto other = parent_->Item(partner);
    if (!other || other->Amount().value_or(platform::Currency()) <= platform::Currency())
        return nullptr;
    return other.get();
}

bool CValue::ConfirmClearing(const std::string& cell) {
    const std::string text =
        cell == "G7"
            ? "Entering a value at G7 will set the value at G18 to 0. Do you wish to continue ?"
            : "Entering a value at G18 will set the value at G7 to 0. Do you wish to continue ";
    platform::DefaultPointer normal;
    return platform::AskYesNo(text, kHelpExclusiveAmounts, platform::MsgIcon::None);
}

void CValue::AnnounceUpdate() {
    if (!noEvents_ && parent_) Internal::RaiseUpdate(*parent_, cell_);
}

std::string CValue::Formated(const char* pattern) const {
    // The text was read as a number when it was stored: FormatText without reading it again.
    if (!number_ || !std::isfinite(*number_)) return value_;
    return platform::FormatNumber(*number_, pattern);
}

std::string CValue::FormatedValue() const {
    const bool zeroShown = isUsed_ && allowZero_;
    const char* amountPattern = zeroShown ? "###,###,###,##0" : "###,###,###,###";
    // The net amount is shown without its sign: the form says whether it is owed or refunded.
    // A text that is not a number, as every cell holds from its creation until the first read,
    // shows as it is, so that a statement in any state can be shown.
    if (id_ == CellId::Box9) {
        if (!number_ || !std::isfinite(*number_)) return value_;
        return platform::FormatNumber(std::fabs(*number_), amountPattern);
    }
    if (IsRateCell(id_)) return !zeroShown && value_ == "0" ? "" : Formated("0.00##");
    if (IsReasonCell(id_)) return IsBlank(value_) ? value_ : Formated("00");
    return Formated(amountPattern);
}

bool CValue::ShowsValue() const {
    // Follows FormatedValue case by case: a text that is not a number is shown as it is, the
    // rate and reason patterns always give digits, and the amount patterns give none only for
    // an amount that rounds to 0 while the cell does not show its zero.
    const bool zeroShown = isUsed_ && allowZero_;
    const bool isNumber = number_ && std::isfinite(*number_);
    if (IsReasonCell(id_) || !isNumber) return !IsBlank(value_);
    if (IsRateCell(id_)) return zeroShown || value_ != "0";
    return zeroShown || !platform::RoundsToWholeZero(*number_);
}

void CValue::Copy(const CValue& Source) {
    Name(Source.cell_);
    value_ = Source.value_;
    amount_ = Source.amount_;
    number_ = Source.number_;
    isUsed_ = Source.isUsed_;
    allowZero_ = Source.allowZero_;
}

void CValue::Clear() {
    if (IsAmountCell())
        Figure(platform::Currency());
    else
        Text(IsReasonCell(id_) ? " " : "0");
    allowZero_ = false;
}

void CValue::Refresh() {
    if (parent_) Internal::RaiseUpdate(*parent_, cell_);
}

bool CValue::Load(const std::string& line) {
    bool isFigure = true;
    platform::Guarded("CValue:Load", [&] {
        Canvora93::clsParser parser;
        parser.Initialize(line, "\t");
        Name(parser.GetString(2));
        // A record may spell the name in another case; the kind rules need the cell's own.
        if (const CValue* own = parent_ ? parent_->Find(cell_) : nullptr) Name(own->cell());
        // T7 is restored as it was backed up, whatever T1 and T2 hold: with instalment option
        // 1 both are 0, and dropping T7 would lose the instalment amount of every backup.
        std::string text = parser.GetString(3);
        if (!IsAmountCell()) {
            Text(std::move(text));
        } else if (IsBlank(text)) {
            // A cell left blank is 0, as a blank typed into it is.
            Figure(platform::Currency());
        } else if (const auto amount = AmountOfText(text, kLargestCellFigure)) {
            Figure(platform::CutToWholeDollars(*amount));
        } else {
            isFigure = false;
            return;
        }
        if (parser.GetCount() >= 4) allowZero_ = parser.GetBoolean(4);
    });
    return isFigure;
}

void CValue::Output(platform::LineWriter& file) const {
    platform::Guarded("CValue:Output", [&] {
        // An amount is written in the one file text of an amount; the rest as they are held.
        const std::string text = amount_ ? AmountFileText(*amount_) : value_;
        file.WriteLine(std::string(CValues::kSection) + "\t" + cell_ + "\t" + text + "\t" +
                       platform::BoolToText(allowZero_));
    });
}

void CValue::CheckErrors() {
    // A cell outside a statement has no error list to keep.
    if (data_) Internal::CheckCell(*data_->Errors(), cell_, id_);
}

}  // namespace Quorvan93
