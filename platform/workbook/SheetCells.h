#pragma once
// The cells of one worksheet, read from its part of the workbook stream.

#include <cstdint>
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
    // Reads the records from `offset` (the sheet's BOF) to the sheet's EOF. Shared strings are
    // those of the workbook; a record that is cut short is left out.
    SheetCells(std::string_view stream, std::size_t offset,
               const std::vector<std::string>& sharedStrings);
    // 0-based; an empty value where the sheet holds nothing.
    const CellValue& At(std::int32_t row, std::int32_t column) const;
    std::size_t Size() const { return cells_.size(); }

    struct Place {
        std::int32_t row;
        std::int32_t column;
    };

private:
    // Takes what one record of the sheet's part says of its cells.
    void Read(const BiffRecord& next, const std::vector<std::string>& sharedStrings);
    void Put(Place place, CellValue value);

    std::unordered_map<std::uint32_t, CellValue> cells_;
    // The formula cell whose text result the next STRING record holds.
    std::optional<Place> awaitingText_;
};

}  // namespace platform::workbook
