#include "data/model/StoredAmountLines.h"

#include "data/model/CPersists.h"
#include "data/model/RecordLine.h"
#include "platform/Date.h"
#include "platform/LineFile.h"
#include "platform/LineReader.h"

namespace Quorvan93 {

StoredAmountLines StoredAmountLines::Of(const std::filesystem::path& path) {
    StoredAmountLines kept;
    platform::LineReader file;
    if (!file.Open(path)) return kept;
    Canvora93::clsParser fields;
    // A file cut short keeps the amounts read before its damage.
    while (const auto line = file.NextLine()) {
        SplitFields(*line, fields);
        if (IsCode(fields.FieldView(1), "P0")) kept.lines_.emplace_back(*line);
    }
    return kept;
}

void StoredAmountLines::WriteBeside(const CPersists& statement, platform::LineWriter& file) const {
    Canvora93::clsParser fields;
    for (const auto& line : lines_) {
        SplitFields(line, fields);
        // A line whose date cannot be read is the file's own all the same, and stays.
        const auto date = platform::ParseDate(fields.FieldView(2));
        if (!date || statement.Find1H(*date) == -1) file.WriteLine(line);
    }
}

}  // namespace Quorvan93
