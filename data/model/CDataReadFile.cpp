// Reading the data file and the backup.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/cells/CErrors.h"
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/CDataCalculation.h"
#include "data/model/CDataStatement.h"
#include "data/model/CHeaderDocument.h"
#include "data/model/CHeaderFBT.h"
#include "data/model/CHeaderGST.h"
#include "data/model/CHeaderInstalments.h"
#include "data/model/CHeaderWithholdings.h"
#include "data/model/CPersists.h"
#include "data/model/CProduct.h"
#include "data/model/FileChecks.h"
#include "data/model/FileVerdict.h"
#include "data/model/FormTypes.h"
#include "data/model/Internal.h"
#include "data/model/KeptSetupLines.h"
#include "data/model/RecordLine.h"
#include "data/model/RefusedLines.h"
#include "data/model/StoredAmountsRead.h"
#include "data/model/StoredValuesRead.h"
#include "data/model/UpdatesOff.h"
#include "data/records/CAccounts.h"
#include "data/records/CFTCCodes.h"
#include "data/records/CFTaxCodes.h"
#include "data/records/CGTaxCodes.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "data/records/CPayrolls.h"
#include "data/records/CWTaxCodes.h"
#include "data/records/LinkLoadRun.h"
#include "platform/Date.h"
#include "platform/Error.h"
#include "platform/ErrorBox.h"
#include "platform/FileErrors.h"
#include "platform/LineReader.h"
#include "platform/ReadErrorBoxes.h"
#include "platform/Regional.h"
#include "platform/Ui.h"
#include "tools/clsParser.h"

namespace Quorvan93 {

namespace {

// The largest amount a cell accepts, by how the statement is lodged.
constexpr double kMaxValueInternet = 9999999999.0;
constexpr double kMaxValuePost = 999999999.0;

// The stored 1H amount lines and the value lines of a backup, each with its number in the file:
// they are read once the statement's limit (MAXVALUE) is known from its company.
using AmountLines = std::vector<std::pair<std::int64_t, std::string>>;
using ValueLines = AmountLines;

// A line of the setup that the statement kept, as its backup carries it (behind its own record
// code): kept again. A link is kept by the cell as its link list names it. A stored 1H amount
// is one the backed-up statement held, put into `amountLines`, and only from a backup: a data
// file's amounts come from the business's setup.
void RestoreKeptLine(CData& data, std::string_view line, std::int64_t number,
                     Canvora93::clsParser& fields, bool backup, AmountLines& amountLines) {
    const auto tab = line.find('\t');
    if (tab == std::string_view::npos) return;
    const std::string_view kept = line.substr(tab + 1);
    SplitFields(kept, fields);
    if (IsCode(fields.FieldView(1), "P0")) {
        if (backup) amountLines.emplace_back(number, kept);
        return;
    }
    const std::string_view code = fields.FieldView(1);
    std::string cell;
    if (IsCode(code, "L0")) {
        const auto list = data.Links()->Item(std::string(fields.FieldView(2)));
        if (!list) return;
        cell = list->cell();
    }
    Internal::KeptSetup(data).Restore(code, kept, cell);
}

// Hands one line to the owner of its record code (`code`, as TrimmedCode gives it). Until a product
// line of the right version has been read, only product lines are taken. The code is compared in
// the reader's own view of the line; a record line is split from that view into `fields`, from
// which the record lists read their fields, and only a line handed on whole is copied into
// `text` (both the reader's, reused for every line). The value lines (into `valueLines`) and
// the stored amounts (into `amountLines`), each with `number`, the line's number in the file,
// are taken from a backup only.
void DispatchLine(CData& data, std::string_view line, std::int64_t number, std::string_view code,
                  std::string& text, Canvora93::clsParser& fields, bool backup,
                  ValueLines& valueLines, AmountLines& amountLines, RefusedLines& headerLines) {
    const bool isProduct = IsCode(code, "H0");
    if (!isProduct && !data.Product()->IsCorrectFile()) return;
    if (isProduct) {
        Internal::Load(*data.Product(), text.assign(line));
        return;
    }
    // The accounts and links, which most lines are, first; the record codes all differ, so the
    // order of the tests decides nothing else.
    if (IsCode(code, "D3")) {
        SplitFields(line, fields);
        Internal::Load(*data.Accounts(), fields);
    } else if (IsCode(code, "L0")) {
        SplitFields(line, fields);
        Internal::Load(*data.Links(), fields);
    } else if (IsCode(code, "D0")) {
        SplitFields(line, fields);
        records::TaxCodeLineReading reading(fields);
        Internal::Load(*data.GSTTaxCodes(), reading);
        Internal::Load(*data.FBTTaxCodes(), reading);
    } else if (IsCode(code, "D5")) {
        SplitFields(line, fields);
        records::TaxCodeLineReading reading(fields);
        Internal::Load(*data.GSTTaxCodes(), reading);
        Internal::Load(*data.FBTTaxCodes(), reading);
        Internal::Load(*data.WithholdingTaxCodes(), fields);
    } else if (IsCode(code, "D1")) {
        SplitFields(line, fields);
        Internal::Load(*data.WithholdingTaxCodes(), fields);
    } else if (IsCode(code, "D2")) {
        SplitFields(line, fields);
        Internal::Load(*data.Payrolls(), fields);
    } else if (IsCode(code, "D6")) {
        SplitFields(line, fields);
        Internal::Load(*data.FTCCodes(), fields);
    } else if (code == data.Company()->Section()) {
        Internal::Load(*data.Company(), text.assign(line));
    } else if (code == data.Header_GST()->Section()) {
        if (!Internal::Load(*data.Header_GST(), text.assign(line))) headerLines.Add(line, number);
        Internal::KeptSetup(data).HeaderRead(code);
    } else if (code == data.Header_Withholdings()->Section()) {
        Internal::Load(*data.Header_Withholdings(), text.assign(line));
        Internal::KeptSetup(data).HeaderRead(code);
    } else if (code == data.Header_Instalments()->Section()) {
        if (!Internal::Load(*data.Header_Instalments(), text.assign(line)))
            headerLines.Add(line, number);
        Internal::KeptSetup(data).HeaderRead(code);
    } else if (code == data.Header_FBT()->Section()) {
        if (!Internal::Load(*data.Header_FBT(), text.assign(line))) headerLines.Add(line, number);
        Internal::KeptSetup(data).HeaderRead(code);
    } else if (code == data.Header_Document()->Section()) {
        Internal::Load(*data.Header_Document(), text.assign(line));
    } else if (code == data.Values()->Section() && backup) {
        valueLines.emplace_back(number, line);
    } else if (IsCode(code, KeptSetupLines::kBackupCode)) {
        RestoreKeptLine(data, line, number, fields, backup, amountLines);
    }
}

// Names the header lines whose instalment amount or rate no box would take, in one message that
// names the file; nothing where none was.
void ShowRefusedHeaders(const std::string& fileName, const RefusedLines& lines) {
    if (lines.Empty()) return;
    platform::DefaultPointer pointer;
    platform::ShowMessage("The file " + fileName +
                          " holds instalment amounts or rates that their boxes would not take. "
                          "They have not been read, and are taken as 0:\r\n" +
                          lines.Listing());
}

}  // namespace

bool CData::ReadFile(const std::string& strFileName, bool BackupOnly) {
    platform::BusyPointer busy;
    platform::ReadErrorBoxes boxes(strFileName);
    bool result = false;
    // A file that cannot be opened or holds no line leaves the statement as it was.
    platform::Guarded("CData:ReadFile", [&] {
        platform::LineReader file;
        if (!file.Open(strFileName)) throw platform::CannotRead(strFileName);
        // A file the read would refuse is refused before anything of the statement changes:
        // the statement stays as it was. Its verdict is the one every door asks: nothing is
        // checked again after.
        const FileKind reading = VerdictOnFile(
            file, strFileName, BackupOnly ? FileDoor::Restore : FileDoor::Start, *this);
        if (reading == FileKind::Refused) return;
        std::optional<std::string_view> line;
        const bool asBackup = reading == FileKind::Backup;
        if (!file.Rewind() || !(line = file.NextLine()))
            throw platform::Error(platform::kErrFileNotFound);

        std::optional<UpdatesOff> updatesOff(std::in_place, *this);
        m_Links->Clear();
        m_Values->Clear();
        setupLinksTaken_.clear();
        keptSetup_.ReadingDataFile();
        m_Links->Linked(false);
        m_Values->ReadValues(false);
        // A statement is a restored one when its file was a backup.
        m_IsBackup = asBackup;
        headerAmountsPut_ = false;
        written1HStands_ = false;
        std::string text;
        Canvora93::clsParser fields;
        ValueLines valueLines;
        AmountLines amountLines;
        RefusedLines headerLines;
        {
            LinkLoadRun loads(*m_Links);
            std::int64_t number = 0;
            for (; line; line = file.NextLine()) {
                boxes.StartLine(*line, ++number);
                DispatchLine(*this, *line, number, TrimmedCode(*line), text, fields, asBackup,
                             valueLines, amountLines, headerLines);
            }
        }
        boxes.EndLines();
        // A file that changed under the read since it was looked at (one too large to be held
        // whole is read from the disk again) is refused all the same.
        if (file.Damage() != platform::LineReader::Fault::None)
            return ShowDamaged(strFileName, file.Damage());
        file.Close();

        SetStyle();
        SetUsedSection();
        SetUsedCells();
        SetDueDate();
        const bool gstInstalments = PaysGSTByInstalment(m_Style, m_Header_GST->GSTOption());
        if (auto list1A = m_Links->Item("1A")) Internal::SetLinkOnly(*list1A, gstInstalments);

        MAXVALUE(m_Company->LodgementType() == enLInternet ? kMaxValueInternet : kMaxValuePost);
        // Each value by the rule of its box, the links' show-zero flags settled before them.
        StoredValuesRead valuesRead(MAXVALUE(), m_Header_Instalments->InstalmentOption());
        for (const auto& [number, valueLine] : valueLines)
            valuesRead.Read(*m_Values, valueLine, number);
        // A backup whose every value was refused is still no fresh data file.
        if (!valueLines.empty()) m_Values->ReadValues(true);
        StoredAmountsRead amountsRead(MAXVALUE());
        for (const auto& [number, amountLine] : amountLines) amountsRead.Read(amountLine, number);
        Internal::TakeDatesOf(*m_Persists, amountsRead.Amounts());
        Internal::Sort(*m_GSTTaxCodes, *m_FBTTaxCodes);
        Internal::Sort(*m_WithholdingTaxCodes);
        Internal::Sort(*m_Accounts);
        Internal::Sort(*m_Payrolls);
        Internal::Sort(*m_FTCCodes);
        UseSimplifiedAccounting = m_Header_GST->SimplifiedAccounting();

        // A fresh file from the host: the saved setup brings the links, and the tax office's
        // figures in the headers go into their cells.
        if (!m_Links->Linked() && !m_Values->ReadValues()) {
            {
                UpdatesOff mergeUpdatesOff(*this);
                ReadFileSetups("", true);
            }
            PutHeaderAmounts();
            headerAmountsPut_ = true;
        }
        // A cell the backup does not give is worked out as it would stand had nobody typed
        // into it, and the totals built from it follow, with updates on. The annual return's
        // 1H the backup does not give is the sum of the stored amounts it was read with; one it
        // gives stands as written through every edit after (until an import brings other
        // amounts), since a stored amount line lost or refused from the file counts nowhere
        // and the sum would then be short of the figure the statement held; so does the 1H of
        // a backup that brought no stored amounts (an earlier version's).
        updatesOff.reset();
        if (asBackup) {
            valuesRead.WorkOutCellsNotGiven(*this, StoredValuesRead::Gone::WorkedOut,
                                            amountsRead.Amounts());
            if (!amountLines.empty() && m_Style == enS30_P && IsUsedCell("1H") &&
                !valuesRead.Gives("1H"))
                CDataStatement(*this).Update1H();
            written1HStands_ = amountLines.empty() || valuesRead.Gives("1H");
        }
        ShowRefusedHeaders(strFileName, headerLines);
        valuesRead.ShowRefused(strFileName, *m_Values);
        amountsRead.ShowRefused(strFileName,
                                written1HStands_ && Recalculation::Sums1H(CDataStatement(*this))
                                    ? StoredAmountsRead::OneH::AsTheBackupGivesIt
                                    : StoredAmountsRead::OneH::SumOfThoseRead);
        result = true;
    });
    boxes.EndLines();
    // A file refused whole has said why in a message of its own; the lines it held back are
    // not summed up after it, so that one damaged file stays within three boxes.
    if (result)
        boxes.ShowSummary();
    else
        boxes.Forget();
    if (result) {
        m_Errors->Clear();
        m_Errors->LogError();
    }
    return result;
}

}  // namespace Quorvan93
