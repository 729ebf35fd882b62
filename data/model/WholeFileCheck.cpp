#include "data/model/WholeFileCheck.h"

#include <bitset>
#include <string_view>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/cells/CellIds.h"
#include "data/model/CProduct.h"
#include "data/model/FileChecks.h"
#include "data/model/RecordLine.h"
#include "data/model/modInternalData.h"
#include "platform/Error.h"
#include "platform/LineReader.h"

namespace Quorvan93 {

namespace {

// What a read as a backup learns of the file's lines, taken as the read dispatches them.
class BackupLines {
public:
    BackupLines(const CProduct& product, const CValues& values)
        : correctFile_(product.IsCorrectFile()), values_(values) {}

    void Take(std::string_view line) {
        const std::string_view code = TrimmedCode(line);
        endsWithValues_ = code == CValues::kSection;
        if (IsCode(code, "H0")) {
            const auto fields = SplitFields(line);
            correctFile_ = modInternalData::VersionFromText(fields.GetString(2)) == enV5_0_0;
            return;
        }
        if (!correctFile_) return;
        if (IsCode(code, "H5")) {
            // The document header marks a backup.
            backup_ = true;
        } else if (code == CValues::kSection) {
            Canvora93::clsParser fields;
            SplitFields(line, fields);
            if (const CValue* cell = values_.Find(fields.FieldView(2)))
                if (const auto id = CellIdOf(cell->cell())) cells_.set(IndexOf(*id));
        }
    }

    bool IsBackup() const { return backup_; }
    bool EndsWithValues() const { return endsWithValues_; }
    bool HoldsEveryCell() const { return cells_.all(); }

private:
    bool correctFile_;
    const CValues& values_;
    bool backup_ = false;
    bool endsWithValues_ = false;
    std::bitset<kCellCount> cells_;
};

}  // namespace

bool IsWholeStatementFile(platform::LineReader& file, const std::string& fileName, bool BackupOnly,
                          const CProduct& product, const CValues& values) {
    using Fault = platform::LineReader::Fault;
    // A data file holds no values: only its end is looked for.
    if (!BackupOnly) {
        if (file.SkipToEnd()) return true;
        ShowDamaged(fileName, file.Damage());
        return false;
    }
    if (!file.Rewind()) throw platform::Error(platform::kErrFileNotFound);
    BackupLines lines(product, values);
    while (const auto line = file.NextLine()) lines.Take(*line);
    if (file.Damage() != Fault::None) {
        ShowDamaged(fileName, file.Damage());
        return false;
    }
    if (!lines.IsBackup()) return true;
    if (!lines.EndsWithValues()) {
        ShowBackupWithoutValues(fileName);
        return false;
    }
    if (!lines.HoldsEveryCell()) {
        ShowBackupCutAmongValues(fileName);
        return false;
    }
    return true;
}

}  // namespace Quorvan93
