#pragma once
// The 65 cells of one statement, in the fixed order of the form, keyed by cell name. The one
// source of the two cell events: Update (a value was set) and Refresh (how a cell is shown
// changed).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/cells/CellIds.h"
#include "platform/Event.h"
#include "platform/NoCaseIndex.h"

namespace platform {
class LineWriter;
}

namespace Quorvan93 {

class CData;
class CValue;

class CValues {
public:
    CValues();
    ~CValues();
    CValues(const CValues&) = delete;
    CValues& operator=(const CValues&) = delete;

    // The record code of a cell's line in the backup file.
    static constexpr const char* kSection = "V0";

    struct Events {
        platform::Event<std::string> Update;
        platform::Event<std::string> Refresh;
    } events;

    // The cell of that name (any letter case; "9" is the cell 9) or 1-based position;
    // empty for any other.
    std::shared_ptr<CValue> Item(const std::string& cell) const;
    std::shared_ptr<CValue> Item(int position) const;
    // The same without sharing the cell: for the checks and totals asked on every change.
    CValue* Find(std::string_view cell) const {
        const std::size_t found = PositionOf(cell);
        return found != kNoPosition ? cells_[found].get() : nullptr;
    }
    CValue& At(CellId id) const { return *cells_[IndexOf(id)]; }
    std::string Section() const { return kSection; }
    CData* parent() const { return parent_; }
    bool NoEvents() const { return noEvents_; }
    void NoEvents(bool value);
    bool ReadValues() const { return readValues_; }
    void ReadValues(bool value) { readValues_ = value; }
    void Clear();
    void Copy(const CValues& Source);

private:
    // Friend members: inside the library they are reached through Internal
    // (data/model/Internal.h).
    friend struct Internal;
    std::int16_t Count() const { return static_cast<std::int16_t>(cells_.size()); }
    void SetParent(CData* data);
    // Sets the cell a value line (V0) names, as CValue::Load reads it. False, the cell left as
    // it was, where the line's amount writes no figure, for the reader of the file to name it
    // (StoredValuesRead); a line that cannot be read at all has shown its error box.
    bool Load(const std::string& line);
    void Output(platform::LineWriter& file) const;
    void RefreshAll();
    // The relay through which a cell announces its changes.
    void RaiseUpdate(const std::string& cell);
    void RaiseRefresh(const std::string& cell);

public:
    // The 65 cell names in collection order.
    static const std::vector<std::string>& CellNames();

private:
    static constexpr std::size_t kNoPosition = static_cast<std::size_t>(-1);
    // A plain index rather than an optional one: this is asked several times for every change
    // of a cell, and the optional's copies cost more than the look-up here.
    std::size_t PositionOf(std::string_view cell) const {
        // The cells sit in the order of their ids; a name spelled as the cell's own is found
        // without the letter-case fold.
        if (const auto id = CellIdOf(cell)) return IndexOf(*id);
        return positions_.Find(cell).value_or(kNoPosition);
    }

    std::vector<std::shared_ptr<CValue>> cells_;
    // The key of each cell: its name when it was created, found whatever the letter case.
    platform::NoCaseIndex positions_;
    bool noEvents_ = false;
    bool readValues_ = false;
    CData* parent_ = nullptr;
};

}  // namespace Quorvan93
