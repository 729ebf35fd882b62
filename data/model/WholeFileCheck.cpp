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
// statement's records take the file's product, company and section header lines.
class FormLines {
public:
    explicit FormLines(const CData& data)
        : gate_(*data.Product()),
          company_(Detached(*data.Company())),
          gst_(Detached(*data.Header_GST())),
          withholdings_(Detached(*data.Header_Withholdings())),
          instalments_(Detached(*data.Header_Instalments())),
          fbt_(Detached(*data.Header_FBT())) {}

    void Take(std::string_view line) {
        const std::string_view code = TrimmedCode(line);
        if (!gate_.Passes(code, line)) return;
        text_.assign(line);
        if (IsCode(code, "H1")) {
            // A company line whose date does not read leaves the statement without a date,
            // rather than with the one it held before.
            company_.Month("");
            Internal::Load(company_, text_);
        } else if (IsCode(code, "H2")) {
            Internal::Load(gst_, text_);
        } else if (IsCode(code, "H3")) {
            Internal::Load(withholdings_, text_);
        } else if (IsCode(code, "H4")) {
            Internal::Load(instalments_, text_);
        } else if (IsCode(code, "H7")) {
            Internal::Load(fbt_, text_);
        } else if (IsCode(code, "H5")) {
            documentHeader_ = true;
        }
    }

    bool CorrectFile() const { return gate_.Product().IsCorrectFile(); }
    bool HasDate() const { return platform::ParseDate(company_.Month()).has_value(); }
    bool ReportsAnySection() const {
        return Quorvan93::ReportsAnySection(
            FormRecords{gate_.Product(), company_, gst_, withholdings_, instalments_, fbt_});
    }
    bool HoldsDocumentHeader() const { return documentHeader_; }

private:
    FormatGate gate_;
    CCompany company_;
    CHeaderGST gst_;
    CHeaderWithholdings withholdings_;
    CHeaderInstalments instalments_;
    CHeaderFBT fbt_;
    bool documentHeader_ = false;
    std::string text_;
};

// The cells a backup's value lines give, taken as the read takes them.
class ValueLines {
public:
    ValueLines(const CProduct& product, const CValues& values) : gate_(product), values_(values) {}

    void Take(std::string_view line) {
        const std::string_view code = TrimmedCode(line);
        if (!gate_.Passes(code, line) || code != CValues::kSection) return;
        SplitFields(line, fields_);
        if (const CValue* cell = values_.Find(fields_.FieldView(2)))
            if (const auto id = CellIdOf(cell->cell())) cells_.set(IndexOf(*id));
    }

    bool HoldsAny() const { return cells_.any(); }
    bool HoldsEveryCell() const { return cells_.all(); }

private:
    FormatGate gate_;
    const CValues& values_;
    Canvora93::clsParser fields_;
    std::bitset<kCellCount> cells_;
};

}  // namespace

FileReading LookThroughStatementFile(platform::LineReader& file, const std::string& fileName,
                                     bool BackupOnly, const CData& data) {
    using Fault = platform::LineReader::Fault;
    // The copies' loads would show the boxes of bad lines that the read shows again.
    const platform::ReadErrorBoxes::Unshown unshown;
    // The few header lines are found without a walk through the records.
    FormLines form(data);
    if (!file.Rewind()) throw platform::Error(platform::kErrFileNotFound);
    if (!file.SkipToEnd('H', [&](std::string_view line) { form.Take(line); })) {
        ShowDamaged(fileName, file.Damage());
        return FileReading::Refused;
    }
    const bool documentHeader = form.HoldsDocumentHeader();
    bool backup = false;
    if (documentHeader) {
        if (!file.Rewind()) throw platform::Error(platform::kErrFileNotFound);
        ValueLines values(*data.Product(), *data.Values());
        while (const auto line = file.NextLine()) values.Take(*line);
        if (file.Damage() != Fault::None) {
            ShowDamaged(fileName, file.Damage());
            return FileReading::Refused;
        }
        // Without values it is a data file that brings a document header, unless a backup
        // was asked for.
        if (!values.HoldsAny() && BackupOnly) {
            ShowBackupWithoutValues(fileName);
            return FileReading::Refused;
        }
        if (values.HoldsAny() && !values.HoldsEveryCell()) {
            ShowBackupLackingValues(fileName);
            return FileReading::Refused;
        }
        backup = values.HoldsAny();
    }
    if (!form.CorrectFile()) {
        ShowFormatUnrecognised(fileName);
        return FileReading::Refused;
    }
    // Every period of the form is placed by the statement date: without one, the form cannot
    // be made.
    if (!form.HasDate()) {
        ShowNoStatementDate(fileName);
        return FileReading::Refused;
    }
    if (!form.ReportsAnySection()) {
        ShowNoActivePeriod(fileName);
        return FileReading::Refused;
    }
    if (BackupOnly && !documentHeader) {
        ShowNotADataFile(fileName);
        return FileReading::Refused;
    }
    return backup ? FileReading::AsBackup : FileReading::AsDataFile;
}

}  // namespace Quorvan93
