#include "data/cells/CValues.h"

#include "data/cells/CValue.h"
#include "platform/Error.h"
#include "platform/ErrorBox.h"
#include "platform/Regional.h"
#include "platform/Ui.h"

namespace Quorvan93 {

const std::vector<std::string>& CValues::CellNames() {
    static const std::vector<std::string> names = {
        "G1",  "G2",  "G3",  "G4",  "G5",  "G6",  "G7",  "G8",  "G9",  "G10", "G11", "G12", "G13",
        "G14", "G15", "G16", "G17", "G18", "G19", "G20", "G21", "G22", "G23", "G24", "W1",  "W2",
        "W3",  "W4",  "W5",  "T1",  "T2",  "T3",  "T4",  "T5",  "T6",  "T7",  "T8",  "T9",  "T11",
        "F1",  "F2",  "F3",  "F4",  "1A",  "1B",  "1C",  "1D",  "1E",  "1F",  "1H",  "2A",  "2B",
        "4",   "5A",  "5B",  "6A",  "6B",  "7",   "7A",  "7C",  "7D",  "7Z",  "8A",  "8B",  "9"};
    return names;
}

CValues::CValues() {
    platform::BusyPointer busy;
    for (const auto& name : CellNames()) {
        auto cell = std::make_shared<CValue>();
        cell->Init(name, this);
        positions_.Add(name, cells_.size());
        cells_.push_back(cell);
    }
}

CValues::~CValues() {
    // A cell still held elsewhere must not reach back into a collection that is gone.
    for (const auto& cell : cells_) cell->SetParent(nullptr);
}

std::optional<std::size_t> CValues::PositionOf(std::string_view cell) const {
    // The cells sit in the order of their ids; a name spelled as the cell's own is found
    // without the letter-case fold.
    if (const auto id = CellIdOf(cell)) return IndexOf(*id);
    return positions_.Find(cell);
}

std::shared_ptr<CValue> CValues::Item(const std::string& cell) const {
    const auto found = PositionOf(cell);
    return found ? cells_[*found] : nullptr;
}

CValue* CValues::Find(std::string_view cell) const {
    const auto found = PositionOf(cell);
    return found ? cells_[*found].get() : nullptr;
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
    for (const auto& cell : cells_) {
        const auto source = Source.Item(cell->cell());
        if (!source) throw platform::Error(platform::kErrObjectNotSet);
        cell->Copy(*source);
    }
}

void CValues::SetParent(CData* data) {
    parent_ = data;
    for (const auto& cell : cells_) cell->SetParent(this);
}

void CValues::Load(const std::string& line) {
    platform::Guarded("CValues:Load", [&] {
        // The record is read into a cell of its own first, so that a record that cannot be
        // read does not leave a statement cell half set.
        CValue record;
        record.SetParent(this);
        record.Load(line);
        const auto cell = Item(record.cell());
        if (!cell) throw platform::Error(platform::kErrObjectNotSet);
        // The cell keeps its own name, whatever spelling the record used.
        cell->Value(record.Value());
        cell->AllowZero(record.AllowZero());
        readValues_ = true;
    });
}

void CValues::Output(platform::LineWriter& file) const {
    platform::BusyPointer busy;
    for (const auto& cell : cells_) cell->Output(file);
}

void CValues::RefreshAll() {
    platform::BusyPointer busy;
    for (const auto& cell : cells_) RaiseRefresh(cell->cell());
}

void CValues::RaiseUpdate(const std::string& cell) {
    std::string name = cell;
    events.Update.Raise(name);
}

void CValues::RaiseRefresh(const std::string& cell) {
    std::string name = cell;
    events.Refresh.Raise(name);
}

}  // namespace Quorvan93
