#include "data/cells/CValue.h"

#include "data/cells/CValues.h"
#include "platform/LineFile.h"

namespace Quorvan93 {

namespace {

bool IsReasonCell(const std::string& cell) { return cell == "T4" || cell == "F4" || cell == "G24"; }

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

void CValue::AllowZero(bool value) {
    allowZero_ = value;
    if (parent_) parent_->RaiseRefresh(cell_);
}

void CValue::Value(const std::string& value) {
    value_ = value.empty() ? "0" : value;
    if (!noEvents_ && parent_) parent_->RaiseUpdate(cell_);
}

std::string CValue::FormatedValue() const { return value_; }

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

void CValue::Load(const std::string&) {}

void CValue::Output(platform::LineWriter&) const {}

void CValue::CheckErrors() {}

}  // namespace Quorvan93
