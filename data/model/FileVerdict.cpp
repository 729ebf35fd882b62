#include "data/model/FileVerdict.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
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
#include "data/model/SetupRecordCodes.h"
#include "data/model/modInternalData.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "platform/Date.h"
#include "platform/Error.h"
#include "platform/LineReader.h"
#include "platform/ReadErrorBoxes.h"
#include "platform/Regional.h"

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

    // A line the format gate passed, or a product line, of record code `code`.
    void Take(std::string_view code, std::string_view line) {
        for (std::size_t i = 0; i < kHeaderCodes.size(); ++i)
            if (IsCode(code, kHeaderCodes[i])) headers_.set(i);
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
    bool NamesCompany() const { return headers_.test(0); }
    // Whether it holds the company line, each section header line (H2, H3, H4, H7) and the
    // product line.
    bool HoldsEveryHeader() const { return headers_.all(); }

private:
    // The company line, the section header lines and the product line, which a backup always
    // holds.
    static constexpr std::array<std::string_view, 6> kHeaderCodes = {"H1", "H2", "H3",
                                                                     "H4", "H7", "H0"};
    std::bitset<kHeaderCodes.size()> headers_;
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

// The product line ("H0", exactly as the merge compares codes) of a file format version this
// program knows; which version it is decides only whether the settings are compared.
bool IsProductLine(std::string_view line) {
    constexpr std::string_view kCode = "H0\t";
    if (!line.starts_with(kCode)) return false;
    const auto version = line.substr(kCode.size());
    return modInternalData::VersionFromText(std::string(version.substr(0, version.find('\t')))) !=
           enVUnknown;
}

bool LinksAny(const CLinks& links) {
    return std::ranges::any_of(CLinks::CellNames(), [&](const std::string& cell) {
        return links.Item(cell)->Count() > 0;
    });
}

// The record codes of a setup's lines, with the fields each has as the setup writer writes it.
struct SetupLineCode {
    std::string_view code;
    std::size_t fields;
};
constexpr std::array<SetupLineCode, 12> kSetupLineCodes = {{{"H0", 5},
                                                            {"H2", 10},
                                                            {"H3", 3},
                                                            {"H4", 6},
                                                            {"H7", 3},
                                                            {"D0", 12},
                                                            {"D1", 10},
                                                            {"D2", 5},
                                                            {"D3", 5},
                                                            {"D6", 5},
                                                            {"L0", 4},
                                                            {"P0", 4}}};

// Whether the merge passes a line by as it stands: an empty line, a document header or a line
// of three lists at once, which a setup has no place for, and a line of a setup's code spelled
// otherwise (blanks about it, small letters). A line of any other code is the rest of a line
// whose line end moved, or no setup's at all.
bool PassedBy(std::string_view line, std::string_view code) {
    if (line.empty() || code == "H5" || code == "D5") return true;
    const std::string_view trimmed = TrimmedCodeOfAnyLine(line);
    return std::ranges::any_of(kSetupLineCodes, [&](const SetupLineCode& known) {
        return platform::EqualsNoCase(known.code, trimmed);
    });
}

// The line as the merge splits it: blanks and TABs before its record code count for nothing.
std::string_view FromCode(std::string_view line) {
    const auto code = line.find_first_not_of("\t ");
    return code == std::string_view::npos ? std::string_view() : line.substr(code);
}

// Whether a line is one a setup holds as the program writes it, or one the merge passes by: no
// more fields than its code has (two lines run into one have more), and a link to a cell that
// takes links (one of a code that names no list the merge passes by). A stored 1H amount that
// does not read is the stored amounts' own to tell.
bool IsSetupLine(std::string_view whole, Canvora93::clsParser& fields) {
    const std::string_view line = FromCode(whole);
    const std::string_view code = line.substr(0, line.find('\t'));
    const auto known = std::ranges::find(kSetupLineCodes, code, &SetupLineCode::code);
    if (known == kSetupLineCodes.end()) return PassedBy(whole, code);
    const auto count = static_cast<std::size_t>(std::ranges::count(line, '\t')) + 1;
    if (count > known->fields) return false;
    if (code != "L0") return true;
    SplitFields(line, fields);
    const std::string_view cell = fields.FieldView(2);
    return std::ranges::any_of(CLinks::CellNames(), [&](const std::string& name) {
        return platform::EqualsNoCase(name, cell);
    });
}

// The lines of a file come in as a setup, taken as the merge takes them, its records loaded
// into lists of their own: the first line that is no setup's as it stands, or that raises a
// box when read, with its number.
class SetupLines {
public:
    explicit SetupLines(const CData& data) : form_(data) {}

    void Take(std::string_view line, std::int64_t number) {
        const std::string_view fromCode = FromCode(line);
        const std::string_view code = fromCode.substr(0, fromCode.find('\t'));
        const auto met = platform::ReadErrorBoxes::Unshown::Met();
        form_.Take(code, line);
        links_ = links_ || IsCode(code, "L0");
        if (badNumber_ != 0) return;
        if (!IsSetupLine(line, fields_)) return Bad(line, number);
        if (IsCode(code, "D0") || IsCode(code, "D2") || IsCode(code, "D3") || IsCode(code, "D6")) {
            SplitFields(line, fields_);
            if (IsCode(code, "D0")) codes_.LoadTaxCodes(fields_);
            if (IsCode(code, "D2")) codes_.LoadPayroll(fields_);
            if (IsCode(code, "D3")) codes_.LoadAccount(fields_);
            if (IsCode(code, "D6")) codes_.LoadFTCCode(fields_);
        }
        if (platform::ReadErrorBoxes::Unshown::Met() != met) Bad(line, number);
    }

    bool HoldsBadLine() const { return badNumber_ != 0; }
    const std::string& BadLine() const { return badLine_; }
    std::int64_t BadNumber() const { return badNumber_; }
    bool Links() const { return links_; }
    const FormLines& Form() const { return form_; }

private:
    void Bad(std::string_view line, std::int64_t number) {
        badLine_ = line;
        badNumber_ = number;
    }

    FormLines form_;
    SetupRecordCodes codes_;
    Canvora93::clsParser fields_;
    std::string badLine_;
    std::int64_t badNumber_ = 0;
    bool links_ = false;
};

// A file with a document header and no values, told as what it holds: a backup cut short
// before its values where it holds what a backup writes before them (the lines it keeps, its
// links), else a backup without values. Refused so at every door.
void TellOfABackupWithoutValues(platform::LineReader& file, const std::string& fileName,
                                const BackupLines& backupLines, const CData& data) {
    const bool setupLines = backupLines.HoldsKeptLines();
    const bool links = BringsLinks(file, data);
    if (file.Damage() != platform::LineReader::Fault::None)
        ShowDamaged(fileName, file.Damage());
    else if (setupLines || links)
        ShowBackupCutBeforeValues(fileName, links, setupLines);
    else
        ShowBackupWithoutValues(fileName);
}

// The verdict on what only a backup holds, the same at every door: Refused (told), or nothing
// where the file is a whole backup or holds nothing of one.
bool RefusedAsBackupDamaged(platform::LineReader& file, const std::string& fileName,
                            const FormLines& form, const BackupLines& backupLines,
                            const CData& data) {
    // A backup that lost its document header (the line taken out, or its line end damaged so
    // that it runs into the line before) is no data file: read as one, a statement of zeros
    // would be shown, and its setup saved from it.
    if (!form.HoldsDocumentHeader()) {
        if (!backupLines.HoldsAny()) return false;
        ShowBackupWithoutDocumentHeader(fileName);
        return true;
    }
    // Without a section header the form would be another; without the company, no date;
    // without its product line, its lines would be read by whatever version the statement was.
    if (!form.HoldsEveryHeader()) {
        ShowLackingHeaderLines(fileName, "backup");
        return true;
    }
    // Read without its values it would show its links over none, a statement of zeros, and
    // its setup would be saved from it.
    if (!backupLines.HoldsAnyValue()) {
        TellOfABackupWithoutValues(file, fileName, backupLines, data);
        return true;
    }
    if (!backupLines.HoldsEveryCell()) {
        ShowBackupLackingValues(fileName);
        return true;
    }
    return false;
}

// A file come in as a setup, its lines walked from its first. A whole backup and a data file
// bring their links; a setup is taken as it stands or refused whole. A file that links nothing
// is refused where the statement links something (merged, it would take every link away), or
// where it names the company (a data file or a backup chosen by mistake): a setup the program
// saved of a statement that linked nothing is taken where there is no link to lose.
FileKind SetupVerdict(platform::LineReader& file, const std::string& fileName, const CData& data) {
    SetupLines lines(data);
    BackupLines backupLines(*data.Values());
    std::int64_t number = 0;
    while (const auto line = file.NextLine()) {
        lines.Take(*line, ++number);
        backupLines.Take(TrimmedCode(*line), *line);
    }
    if (file.Damage() != platform::LineReader::Fault::None) {
        ShowDamaged(fileName, file.Damage());
        return FileKind::Refused;
    }
    const FormLines& form = lines.Form();
    if (RefusedAsBackupDamaged(file, fileName, form, backupLines, data)) return FileKind::Refused;
    const bool backup = form.HoldsDocumentHeader();
    const bool setup = !backup && !form.NamesCompany();
    if (setup && lines.HoldsBadLine()) {
        ShowLineNotRead(fileName, lines.BadLine(), lines.BadNumber());
        return FileKind::Refused;
    }
    if (!lines.Links() && (form.NamesCompany() || LinksAny(*data.Links()))) {
        ShowNotASetup(fileName);
        return FileKind::Refused;
    }
    return backup ? FileKind::Backup : setup ? FileKind::Setup : FileKind::DataFile;
}

// A file come in as a statement (at the start or restored): only its header lines and the
// lines only a backup holds are looked at, found without a walk through its records.
FileKind StatementVerdict(platform::LineReader& file, const std::string& fileName, FileDoor door,
                          const CData& data) {
    FormatGate gate(*data.Product());
    FormLines form(data);
    BackupLines backupLines(*data.Values());
    const bool whole = file.SkipToEnd("HVK", [&](std::string_view line) {
        const std::string_view code = TrimmedCode(line);
        if (!gate.Passes(code, line)) {
            if (IsCode(code, "H0")) form.Take(code, line);
            return;
        }
        form.Take(code, line);
        backupLines.Take(code, line);
    });
    if (!whole) {
        ShowDamaged(fileName, file.Damage());
        return FileKind::Refused;
    }
    if (RefusedAsBackupDamaged(file, fileName, form, backupLines, data)) return FileKind::Refused;
    if (!gate.Product().IsCorrectFile()) {
        ShowFormatUnrecognised(fileName);
        return FileKind::Refused;
    }
    // Every period of the form is placed by the statement date: without one, the form cannot
    // be made.
    if (!form.HasDate()) {
        ShowNoStatementDate(fileName);
        return FileKind::Refused;
    }
    if (!form.ReportsAnySection(gate.Product())) {
        ShowNoActivePeriod(fileName);
        return FileKind::Refused;
    }
    const bool backup = form.HoldsDocumentHeader();
    if (door == FileDoor::Restore && !backup) {
        ShowNotADataFile(fileName);
        return FileKind::Refused;
    }
    return backup ? FileKind::Backup : FileKind::DataFile;
}

}  // namespace

FileKind VerdictOnFile(platform::LineReader& file, const std::string& fileName, FileDoor door,
                       const CData& data) {
    // The copies' loads would show the boxes of bad lines that the read shows again.
    const platform::ReadErrorBoxes::Unshown unshown;
    if (!file.Rewind()) throw platform::Error(platform::kErrFileNotFound);
    const auto first = file.NextLine();
    if (!first) {
        if (file.Damage() == platform::LineReader::Fault::None)
            ShowEmptyFile(fileName);
        else
            ShowDamaged(fileName, file.Damage());
        return FileKind::Refused;
    }
    // A file that is not text, or not text of this program, is told so at its first line
    // rather than read to its end. A setup begins with its product line, as every setup this
    // program writes does.
    const bool setupDoor = door == FileDoor::Setup;
    if (!BeginsRecordLines(*first) || (setupDoor && !IsProductLine(*first))) {
        if (setupDoor)
            ShowNotASetup(fileName);
        else
            ShowNotADataFile(fileName);
        return FileKind::Refused;
    }
    if (!file.Rewind()) throw platform::Error(platform::kErrFileNotFound);
    return setupDoor ? SetupVerdict(file, fileName, data)
                     : StatementVerdict(file, fileName, door, data);
}

}  // namespace Quorvan93
