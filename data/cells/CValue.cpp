#include "data/cells/CValue.h"

#include <cmath>

#include "common/clsGlobalFunc.h"
#include "data/cells/CErrors.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "platform/ErrorBox.h"
#include "platform/LineFile.h"
#include "platform/Regional.h"
#include "platform/Ui.h"
#include "tools/clsParser.h"

namespace Quorvan93 {

namespace {

// The help topic of the question that G7 and G18 exclude each other.
constexpr int kHelpExclusiveAmounts = 92;

bool IsRateCell(const std::string& cell) { return cell == "T2" || cell == "T3"; }

bool IsReasonCell(const std::string& cell) { return cell == "T4" || cell == "G24" || cell == "F4"; }

bool IsSpacesOnly(const std::string& text) {
    return !text.empty() && text.find_first_not_of(' ') == std::string::npos;
}

// G7 and G18 exclude each other; no other cell has a partner.
const char* PartnerOf(const std::string& cell) {
    if (cell == "G7") return "G18";
    if (cell == "G18") return "G7";
    return nullptr;
}

}  // namespace

void CValue::Init(const std::string& name, CValues* values) {
    parent_ = values;
    cell_ = name;
    value_ = IsReasonCell(name) ? " " : "";
}

void CValue::SetParent(CValues* values) {
    parent_ = values;
    data_ = values ? values->parent() : nullptr;
}

void CValue::Value(const std::string& value) {
    platform::BusyPointer busy;
    const std::string tag = "CValue:Value\r\nFor value " + cell_;
    platform::Guarded(tag.c_str(), [&] {
        const std::string text = value.empty() ? "0" : value;
        // A zero typed over a zero that the cell shows is a new entry, so it is stored again.
        const bool unchanged = text == value_ && !(text == "0" && allowZero_);
        if (!unchanged) Store(text);
        CheckErrors();
        AnnounceUpdate();
    });
}

void CValue::Store(std::string text) {
    if (IsReasonCell(cell_)) {
        value_ = std::move(text);
        return;
    }
    if (IsSpacesOnly(text)) text = "0";
    if (IsRateCell(cell_)) {
        value_ = std::move(text);
        return;
    }
    const double amount = platform::TextToDouble(text);
    if (const char* partner = PartnerOf(cell_); partner && amount > 0) {
        const auto other = parent_ ? parent_->Item(partner) : nullptr;
        // Only the partner's amount matters here; a text there that is not a number holds none.
        if (other && platform::TryTextToDouble(other->Value()).value_or(0) > 0) {
            if (!ConfirmClearing(cell_)) {
                // The field shows the kept value again.
                AnnounceUpdate();
                return;
            }
            other->Value("0");
        }
    }
    value_ = std::move(text);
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
    if (!noEvents_ && parent_) parent_->RaiseUpdate(cell_);
}

std::string CValue::FormatedValue() const {
    const bool zeroShown = isUsed_ && allowZero_;
    const char* amountPattern = zeroShown ? "###,###,###,##0" : "###,###,###,###";
    // The net amount is shown without its sign: the form says whether it is owed or refunded.
    if (cell_ == "9")
        return platform::FormatNumber(std::fabs(platform::TextToDouble(value_)), amountPattern);
    if (IsRateCell(cell_))
        return !zeroShown && value_ == "0" ? "" : platform::FormatText(value_, "0.00##");
    if (IsReasonCell(cell_))
        return platform::Trim(value_).empty() ? value_ : platform::FormatText(value_, "00");
    return platform::FormatText(value_, amountPattern);
}

void CValue::Copy(const CValue& Source) {
    cell_ = Source.cell_;
    value_ = Source.value_;
    isUsed_ = Source.isUsed_;
    allowZero_ = Source.allowZero_;
}

void CValue::Clear() {
    value_ = IsReasonCell(cell_) ? " " : "0";
    allowZero_ = false;
}

void CValue::Refresh() {
    if (parent_) parent_->RaiseUpdate(cell_);
}

void CValue::Load(const std::string& line) {
    platform::Guarded("CValue:Load", [&] {
        Canvora93::clsParser parser;
        parser.Initialize(line, "\t");
        cell_ = parser.GetString(2);
        // A record may spell the name in another case; the kind rules need the cell's own.
        if (auto own = parent_ ? parent_->Item(cell_) : nullptr) cell_ = own->cell();
        // T7 is restored as it was backed up, whatever T1 and T2 hold: with instalment option
        // 1 both are 0, and dropping T7 would lose the instalment amount of every backup.
        const std::string text = parser.GetString(3);
        value_ = IsRateCell(cell_) || IsReasonCell(cell_) ? text
                                                          : Sysmora93::clsGlobalFunc::MaskIt(text);
        if (parser.GetCount() >= 4) allowZero_ = parser.GetBoolean(4);
    });
}

void CValue::Output(platform::LineWriter& file) const {
    platform::Guarded("CValue:Output", [&] {
        file.WriteLine(std::string(CValues::kSection) + "\t" + cell_ + "\t" + value_ + "\t" +
                       platform::BoolToText(allowZero_));
    });
}

void CValue::CheckErrors() {
    // A cell outside a statement has no error list to keep.
    if (data_) data_->Errors()->CheckCell(cell_);
}

}  // namespace Quorvan93
