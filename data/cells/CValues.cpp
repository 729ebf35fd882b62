#include "data/cells/CValues.h"

#include "data/cells/CValue.h"
#include "data/model/Internal.h"
#include "platform/Assert.h"
#include "platform/Error.h"
#include "platform/ErrorBox.h"
#include "platform/Regional.h"
#include "platform/Ui.h"

namespace Quorvan93 {

const std::vector<std::string>& CValues::CellNames() { return CellNameTexts(); }

CValues::CValues() {
    platform::BusyPointer busy;
    for (const auto& name : CellNames()) {
        auto cell = std::make_shared<CValue>();
        Internal::Init(*cell, name, this);
        positions_.Add(name, cells_.size());
        cells_.push_back(cell);
    }
}

CValues::~CValues() {
    // A cell still held elsewhere must not reach back into a collection that is gone.
    for (const auto& cell : cells_) Internal::SetParent(*cell, nullptr);
}

std::shared_ptr<CValue> CValues::Item(const std::string& cell) const {
    const std::size_t found = PositionOf(cell);
    return found != kNoPosition ? cells_[found] : nullptr;
}

std::shared_ptr<CValue> CValues::Item(int position) const {
    if (position < 1 || position > Count()) return nullptr;
    return cells_[static_cast<size_t>(position - 1)];
}

void CValues::NoEvents(bool value) {
    platform::BusyPointer busy;
    noEvents_ = value;
    for (const auto& cell : cells_) cell->NoEvents(value);
}

void CValues::Clear() {
    platform::BusyPointer busy;
    for (const auto& cell : cells_) cell->Clear();
}

void CValues::Copy(const CValues& Source) {
    platform::BusyPointer busy;
    // Every statement has every cell.
    for (const auto& cell : cells_) {
        const auto source = Source.Item(cell->cell());
        QUORVAN_ASSERT(source != nullptr, platform::kErrObjectNotSet);
        cell->Copy(*source);
    }
}

void CValues::SetParent(CData* data) {
    parent_ = data;
    for (const auto& cell : cells_) Internal::SetParent(*cell, this);
}

bool CValues::Load(const std::string& line) {
    bool taken = true;
    platform::Guarded("CValues:Load", [&] {
        // The record is read into a cell of its own first, so that a record that cannot be
        // read does not leave a statement cell half set.
        CValue record;
        Internal::SetParent(record, this);
        const bool isFigure = Internal::Load(record, line);
        const auto cell = Item(record.cell());
        if (!cell) throw platform::Error(platform::kErrObjectNotSet);
        readValues_ = true;
        taken = isFigure;
        if (!taken) return;
        // The cell keeps its own name, whatever spelling the record used.
        if (const auto& amount = record.Amount())
            cell->Value(*amount);
        else
            cell->Value(record.Value());
        cell->AllowZero(record.AllowZero());
    });
    return taken;
}

void CValues::Output(platform::LineWriter& file) const {
    platform::BusyPointer busy;
    for (const auto& cell : cells_) Internal::Output(*cell, file);
}

void CValues::RefreshAll() {
    platform::BusyPointer busy;
    for (const auto& cell : cells_) RaiseRefresh(cell->cell());
}

// The handlers get a copy of the name that they may change without renaming the cell; no
// copy is made for an event that nobody listens to.
void CValues::RaiseUpdate(const std::string& cell) {
    if (!events.Update.HasHandlers()) return;
    std::string name = cell;
    events.Update.Raise(name);
}

void CValues::RaiseRefresh(const std::string& cell) {
    if (!events.Refresh.HasHandlers()) return;
    std::string name = cell;
    events.Refresh.Raise(name);
}

}  // namespace Quorvan93
