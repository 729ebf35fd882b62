#pragma once
// The cells of one worksheet, read from its part of the workbook stream.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/workbook/Workbook.h"

namespace platform::workbook {

struct BiffRecord;

class SheetCells {
public:
    // Reads the records of the workbook's stream from `offset` (the sheet's BOF) to the sheet's
    // EOF; a record that is cut short is left out.
    SheetCells(std::shared_ptr<const Workbook::Globals> globals, std::size_t offset);
    // 0-based; an empty value where the sheet holds nothing.
    CellValue At(std::int32_t row, std::int32_t column) const;
    std::size_t Size() const { return cells_.size(); }

    struct Place {
        std::int32_t row;
        std::int32_t column;
    };

    // A cell as kept: its text is a shared string of the workbook or one of the sheet's own,
    // by its index, so that a long shared string that thousands of cells show is held once.
    struct Kept {
        CellValue::Kind kind = CellValue::Kind::Empty;
        bool shared = false;
        std::uint32_t text = 0;
        double number = 0;
    };

private:
    // Takes what one record of the sheet's part says of its cells.
    void Read(const BiffRecord& next);
    void Put(Place place, Kept value);
    void PutText(Place place, std::string text);

    std::shared_ptr<const Workbook::Globals> globals_;
    std::vector<std::string> ownTexts_;
    std::unordered_map<std::uint32_t, Kept> cells_;
    // The formula cell whose text result the next STRING record holds.
    std::optional<Place> awaitingText_;
};

}  // namespace platform::workbook
