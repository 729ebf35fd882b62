#include "data/model/WholeFileCheck.h"

#include <bitset>
#include <string_view>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/cells/CellIds.h"
#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/CHeaderFBT.h"
#include "data/model/CHeaderGST.h"
#include "data/model/CHeaderInstalments.h"
#include "data/model/CHeaderWithholdings.h"
#include "data/model/CProduct.h"
#include "data/model/FileChecks.h"
#include "data/model/FormRecords.h"
#include "data/model/Internal.h"
#include "data/model/KeptSetupLines.h"
#include "data/model/RecordLine.h"
#include "platform/Date.h"
#include "platform/Error.h"
#include "platform/LineReader.h"
#include "platform/ReadErrorBoxes.h"

namespace Quorvan93 {

namespace {

// A copy of a statement's record that belongs to no statement, so that what it loads reaches
// no check of the statement's.
template <class Record>
Record Detached(const Record& record) {
    Record copy = record;
    Internal::SetParent(copy, nullptr);
    return copy;
}

// Whether the read takes a line: a product line always, any other only after a product line of
// this program's format (the statement's own product is where the read starts).
class FormatGate {
public:
    explicit FormatGate(const CProduct& product) : product_(Detached(product)) {}

    // Takes a product line; answers whether the read takes the line, of record code `code`, on.
    bool Passes(std::string_view code, std::string_view line) {
        if (!IsCode(code, "H0")) return product_.IsCorrectFile();
        Internal::Load(product_, text_.assign(line));
        return false;
    }
    const CProduct& Product() const { return product_; }

private:
    CProduct product_;
    std::string text_;
};

// What the statement's form is decided by, as the read would leave it: copies of the
// statement's records take the file's company and section header lines.
class FormLines {
public:
    explicit FormLines(const CData& data)
        : company_(Detached(*data.Company())),
          gst_(Detached(*data.Header_GST())),
          withholdings_(Detached(*data.Header_Withholdings())),
          instalments_(Detached(*data.Header_Instalments())),
          fbt_(Detached(*data.Header_FBT())) {}

    // A line the format gate passed, of record code `code`.
    void Take(std::string_view code, std::string_view line) {
        if (IsCode(code, "H1")) {
            // A company line whose date does not read leaves the statement without a date,
            // rather than with the one it held before.
            company_.Month("");
            Internal::Load(company_, text_.assign(line));
        } else if (IsCode(code, "H2")) {
            Internal::Load(gst_, text_.assign(line));
        } else if (IsCode(code, "H3")) {
            Internal::Load(withholdings_, text_.assign(line));
        } else if (IsCode(code, "H4")) {
            Internal::Load(instalments_, text_.assign(line));
        } else if (IsCode(code, "H7")) {
            Internal::Load(fbt_, text_.assign(line));
        } else if (IsCode(code, "H5")) {
            documentHeader_ = true;
        }
    }

    bool HasDate() const { return platform::ParseDate(company_.Month()).has_value(); }
    bool ReportsAnySection(const CProduct& product) const {
        return Quorvan93::ReportsAnySection(
            FormRecords{product, company_, gst_, withholdings_, instalments_, fbt_});
    }
    bool HoldsDocumentHeader() const { return documentHeader_; }

private:
    CCompany company_;
    CHeaderGST gst_;
    CHeaderWithholdings withholdings_;
    CHeaderInstalments instalments_;
    CHeaderFBT fbt_;
    bool documentHeader_ = false;
    std::string text_;
};

// The lines only a backup holds, taken as the read takes them: the cells its value lines give,
// and whether it carries kept lines, stored 1H amounts among them, behind their record code.
class BackupLines {
public:
    explicit BackupLines(const CValues& values) : values_(values) {}

    // A line the format gate passed, of record code `code`.
    void Take(std::string_view code, std::string_view line) {
        if (code == CValues::kSection) {
            SplitFields(line, fields_);
            if (const CValue* cell = values_.Find(fields_.FieldView(2)))
                if (const auto id = CellIdOf(cell->cell())) cells_.set(IndexOf(*id));
        } else if (IsCode(code, KeptSetupLines::kBackupCode)) {
            keptLines_ = true;
            // One stored amount answers: the other kept lines are not split.
            if (storedAmounts_) return;
            SplitFields(line, fields_);
            storedAmounts_ = IsCode(fields_.FieldView(2), "P0");
        }
    }

    bool HoldsAnyValue() const { return cells_.any(); }
    bool HoldsEveryCell() const { return cells_.all(); }
    bool HoldsAny() const { return HoldsAnyValue() || storedAmounts_; }
    bool HoldsKeptLines() const { return keptLines_; }

private:
    const CValues& values_;
    Canvora93::clsParser fields_;
    std::bitset<kCellCount> cells_;
    bool storedAmounts_ = false;
    bool keptLines_ = false;
};

// Whether the file, looked through again from its start, brings a link line the read would
// take (where it no longer reads to its end, the reader's Damage says why). Asked only of a
// file with a document header and no values, so that the links of every other file are passed
// by unread.
bool BringsLinks(platform::LineReader& file, const CData& data) {
    FormatGate gate(*data.Product());
    bool links = false;
    if (!file.Rewind()) throw platform::Error(platform::kErrFileNotFound);
    file.SkipToEnd("HL", [&](std::string_view line) {
        const std::string_view code = TrimmedCode(line);
        links = links || (gate.Passes(code, line) && IsCode(code, "L0"));
    });
    return links;
}

// A file with a document header and no values, told as what it holds: a backup cut short before
// its values where it holds what a backup writes before them (the lines it keeps, its links),
// else a backup without values where a backup was asked for. The answer is whether it was
// refused so; the start, File > Restore Data and the import all ask it, so that the file gets
// one verdict in one set of words whichever way it came in.
bool TellsOfABackupWithoutValues(platform::LineReader& file, const std::string& fileName,
                                 const BackupLines& backupLines, const CData& data,
                                 bool BackupOnly) {
    const bool setupLines = backupLines.HoldsKeptLines();
    const bool links = BringsLinks(file, data);
    if (file.Damage() != platform::LineReader::Fault::None) {
        ShowDamaged(fileName, file.Damage());
        return true;
    }
    if (setupLines || links) {
        ShowBackupCutBeforeValues(fileName, links, setupLines);
        return true;
    }
    if (!BackupOnly) return false;
    ShowBackupWithoutValues(fileName);
    return true;
}

}  // namespace

FileReading LookThroughStatementFile(platform::LineReader& file, const std::string& fileName,
                                     bool BackupOnly, const CData& data) {
    // The copies' loads would show the boxes of bad lines that the read shows again.
    const platform::ReadErrorBoxes::Unshown unshown;
    FormatGate gate(*data.Product());
    FormLines form(data);
    BackupLines backupLines(*data.Values());
    if (!file.Rewind()) throw platform::Error(platform::kErrFileNotFound);
    // The header lines and the lines only a backup holds are found without a walk through the
    // records.
    const bool whole = file.SkipToEnd("HVK", [&](std::string_view line) {
        const std::string_view code = TrimmedCode(line);
        if (!gate.Passes(code, line)) return;
        form.Take(code, line);
        backupLines.Take(code, line);
    });
    if (!whole) {
        ShowDamaged(fileName, file.Damage());
        return FileReading::Refused;
    }
    const bool documentHeader = form.HoldsDocumentHeader();
    // A backup that lost its document header (the line taken out, or its line end damaged so
    // that it runs into the line before) is no data file: read as one, a statement of zeros
    // would be shown, and its setup saved from it.
    if (!documentHeader && backupLines.HoldsAny()) {
        ShowBackupWithoutDocumentHeader(fileName);
        return FileReading::Refused;
    }
    // With a document header but without values, one that holds what a backup writes before
    // its values (the lines it keeps, its links) is a backup cut short there, whichever way it
    // was asked to be read: read as a data file, it would show its links over no values, a
    // statement of zeros, and its setup would be saved from it. Without them it is a data file
    // that brings a document header, unless a backup was asked for.
    if (documentHeader && !backupLines.HoldsAnyValue()) {
        if (TellsOfABackupWithoutValues(file, fileName, backupLines, data, BackupOnly))
            return FileReading::Refused;
    }
    if (backupLines.HoldsAnyValue() && !backupLines.HoldsEveryCell()) {
        ShowBackupLackingValues(fileName);
        return FileReading::Refused;
    }
    if (!gate.Product().IsCorrectFile()) {
        ShowFormatUnrecognised(fileName);
        return FileReading::Refused;
    }
    // Every period of the form is placed by the statement date: without one, the form cannot
    // be made.
    if (!form.HasDate()) {
        ShowNoStatementDate(fileName);
        return FileReading::Refused;
    }
    if (!form.ReportsAnySection(gate.Product())) {
        ShowNoActivePeriod(fileName);
        return FileReading::Refused;
    }
    if (BackupOnly && !documentHeader) {
        ShowNotADataFile(fileName);
        return FileReading::Refused;
    }
    return backupLines.HoldsAnyValue() ? FileReading::AsBackup : FileReading::AsDataFile;
}

bool RefusedAsBackupCutShort(platform::LineReader& file, const std::string& fileName,
                             const CData& data) {
    bool documentHeader = false;
    BackupLines backupLines(*data.Values());
    if (!file.Rewind()) throw platform::Error(platform::kErrFileNotFound);
    file.SkipToEnd("HVK", [&](std::string_view line) {
        const std::string_view code = TrimmedCode(line);
        documentHeader = documentHeader || IsCode(code, "H5");
        backupLines.Take(code, line);
    });
    if (!documentHeader || backupLines.HoldsEveryCell()) return false;
    if (!backupLines.HoldsAnyValue())
        return TellsOfABackupWithoutValues(file, fileName, backupLines, data, true);
    ShowBackupLackingValues(fileName);
    return true;
}

}  // namespace Quorvan93
