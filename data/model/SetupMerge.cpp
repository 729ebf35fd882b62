#include "data/model/SetupMerge.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "data/cells/CErrors.h"
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/cells/CellGroups.h"
#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/CDataCalculation.h"
#include "data/model/CDataStatement.h"
#include "data/model/CPersists.h"
#include "data/model/FileChecks.h"
#include "data/model/FileVerdict.h"
#include "data/model/Internal.h"
#include "data/model/KeptSetupLines.h"
#include "data/model/RecordLine.h"
#include "data/model/SetupFiles.h"
#include "data/model/modInternalData.h"
#include "data/records/CAccount.h"
#include "data/records/CAccounts.h"
#include "data/records/CFTCCode.h"
#include "data/records/CFTCCodes.h"
#include "data/records/CFTaxCode.h"
#include "data/records/CFTaxCodes.h"
#include "data/records/CGTaxCode.h"
#include "data/records/CGTaxCodes.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "data/records/CPayroll.h"
#include "data/records/CPayrolls.h"
#include "data/records/CWTaxCode.h"
#include "data/records/LinkLoadRun.h"
#include "platform/Error.h"
#include "platform/FileErrors.h"
#include "platform/LineFile.h"
#include "platform/ReadErrorBoxes.h"
#include "platform/Ui.h"
#include "tools/clsParser.h"

namespace Quorvan93 {

namespace {

// Records are compared by their universal code: the code and rate of a tax code, the name of
// a payroll category, the number of an account. The setup's lists hold records (the
// withholding codes) or their codes alone.
std::string_view CodeOf(std::string_view code) { return code; }
template <class Record>
const std::string& CodeOf(const std::shared_ptr<Record>& record) {
    return record->CodeKey();
}

template <class List>
bool StandsAsRead(const List& dataList, const SetupMerge::FoundWhileReading& read) {
    return read.revision == dataList.Revision() && read.count == dataList.Count();
}

// Looks up in the data file's list the setup's records that one line made, those from the
// 0-based position `first` on. Answers whether the line made records and the data file holds
// none of them.
template <class SetupList, class List>
bool FindRecordsRead(const SetupList& setupList, std::int32_t first, const List& dataList,
                     SetupMerge::FoundWhileReading& read) {
    if (read.positions.empty()) {
        read.revision = dataList.Revision();
        read.count = dataList.Count();
    }
    if (!StandsAsRead(dataList, read)) read.holds = false;
    // Unless every record read so far was looked up under the list as it stands, the ones of
    // this line are looked up for this answer only.
    const bool noting = read.holds && read.positions.size() == static_cast<size_t>(first);
    bool noneHeld = first < setupList.Count();
    for (auto record = setupList.begin() + static_cast<std::ptrdiff_t>(first);
         record != setupList.end(); ++record) {
        const std::int16_t position = dataList.Find(CodeOf(*record));
        if (noting) read.positions.push_back(position);
        noneHeld = noneHeld && position == -1;
    }
    if (!noting) read.holds = false;
    return noneHeld;
}

// Takes every link to a record of the setup that the data file no longer has, and notes the
// data file's records that the setup's were found at. A position found while reading answers
// for as long as the data list stands as it was (a handler of the links' events might change it).
template <class SetupList, class List>
void RemoveVanished(CLinks& links, const SetupList& setupList, const List& dataList,
                    const char* Section, const SetupMerge::FoundWhileReading& read,
                    SetupMerge::FoundInData& found) {
    found.revision = dataList.Revision();
    found.positions.assign(static_cast<size_t>(dataList.Count()), false);
    const bool readWhole =
        read.holds && read.positions.size() == static_cast<size_t>(setupList.Count());
    size_t index = 0;
    for (const auto& record : setupList) {
        const std::int16_t position = readWhole && StandsAsRead(dataList, read)
                                          ? read.positions[index]
                                          : dataList.Find(CodeOf(record));
        ++index;
        if (position == -1)
            links.RemoveAll(std::string(CodeOf(record)), Section);
        else if (static_cast<size_t>(position) <= found.positions.size())
            found.positions[static_cast<size_t>(position - 1)] = true;
    }
}

// Marks the data file's records that the setup does not know; answers whether there were any.
// A record a setup record was found at is known without a lookup, unless the list changed
// since (a handler of the links' events might have changed it).
template <class List, class SetupList>
bool MarkNew(const List& dataList, const SetupList& setupList, const SetupMerge::FoundInData& known,
             auto considered, auto mark) {
    const bool trusted = known.revision == dataList.Revision();
    bool found = false;
    size_t position = 0;
    for (const auto& record : dataList) {
        ++position;
        if (!considered(*record)) continue;
        if (trusted && position <= known.positions.size() && known.positions[position - 1])
            continue;
        if (setupList.Exists(record->CodeKey())) continue;
        mark(*record);
        found = true;
    }
    return found;
}

// The purchases and sales variants are made from their base code; only the base counts.
const auto kBaseCodes = [](const auto& record) { return record.ExtraCode().empty(); };
const auto kEveryRecord = [](const auto&) { return true; };
const auto kMarkNew = [](auto& record) { record.IsNew(true); };
const auto kLeaveUnmarked = [](auto&) {};

}  // namespace

SetupMerge::SetupMerge(CData& data, bool readPersist, std::optional<AmountsOwner> otherOwner,
                       platform::PickedBy pickedBy)
    : data_(data),
      readPersist_(readPersist),
      otherOwner_(otherOwner),
      pickedBy_(pickedBy),
      valuesRead_(data.MAXVALUE(), data.Header_Instalments()->InstalmentOption()),
      amountsRead_(data.MAXVALUE()) {
    Internal::SetParent(gst_, &data);
    // Which codes the list keeps depends on the statement's product.
    withholdingCodes_.SetParent(&data);
}

SetupMerge::Outcome SetupMerge::Run(const std::string& strFileName) {
    SetupFolder();
    std::error_code ec;
    const bool there = std::filesystem::is_regular_file(strFileName, ec);
    if (there) {
        // A file that is not a whole setup is refused before anything of the statement is
        // cleared, and the statement stays as it was; so is one with a line too long to be
        // kept and carried in a backup.
        platform::LineReader file(KeptSetupLines::kLongestSetupLine);
        if (!file.Open(strFileName, pickedBy_))
            throw platform::CannotRead(strFileName, file.Refusal());
        if (!IsWholeSetup(file, strFileName)) return Outcome::Refused;
        // Read through once already; held whole, it is not read from the disk again.
        if (!file.Rewind()) throw platform::Error(platform::kErrFileNotFound);
        ReadFile(file, strFileName);
        CompareSettings();
        RemoveVanishedLinks();
        MarkNewRecords();
        ReportNewRecords();
    }
    Recalculate();
    data_.AllowUpdates(true);
    // A value of the file its box would not take is worked out once the links have made their
    // cells, and everything built from it follows.
    valuesRead_.WorkOutCellsNotGiven(data_, StoredValuesRead::Gone::Kept, amountsRead_.Amounts());
    // Everything that depends on the linked cells is computed again from them.
    Internal::RefreshAll(*data_.Values());
    for (const char* cell : {"G1", "G2", "G11", "G13", "W1", "T1", "F1", "7D"})
        data_.Values()->Item(cell)->Refresh();
    // The values not read are named once the statement stands as the import leaves it, so that
    // the message says what their cells truly hold.
    if (there) valuesRead_.ShowRefused(strFileName, *data_.Values());
    return there ? Outcome::Merged : Outcome::NoFile;
}

// What the file is, as every door asks it: refused, the user told why, where it is not a whole
// setup (or a data file or whole backup that brings links).
bool SetupMerge::IsWholeSetup(platform::LineReader& file, const std::string& strFileName) const {
    return VerdictOnFile(file, strFileName, FileDoor::Setup, data_) != FileKind::Refused;
}

void SetupMerge::ReadFile(platform::LineReader& file, const std::string& strFileName) {
    data_.Values()->Clear();
    Internal::Count1HFromStoredAmounts(data_);
    const CDataStatement statement(data_);
    const std::string& date = data_.Company()->Month();
    Recalculation::ForgetOwnAmount(statement, *data_.Persists(), date);
    data_.Links()->Clear();
    Internal::KeptSetup(data_).Forget();
    codes_.ReserveLike(data_);
    std::string text;
    Canvora93::clsParser fields;
    // Inside the read of a data file, that read sums up the lines held back; an import of a
    // setup sums them up here.
    platform::ReadErrorBoxes boxes(strFileName);
    {
        LinkLoadRun loads(*data_.Links());
        std::int64_t number = 0;
        while (const auto line = file.NextLine()) {
            boxes.StartLine(*line, ++number);
            Dispatch(*line, number, text, fields, loads);
        }
    }
    boxes.EndLines();
    boxes.ShowSummary();
    amountsRead_.ShowRefused(strFileName);
    if (amountsLeftOut_ && otherOwner_) ShowAmountsLeftOut(strFileName, *otherOwner_);
    // The file's amounts take the place of those the statement holds of their dates, so that
    // importing a setup again does not count its amounts twice; the statement's own period is
    // its own to set.
    Internal::TakeDatesOf(*data_.Persists(), amountsRead_.Amounts(),
                          Recalculation::OwnStoredDate(statement, date));
}

// `parser` is the reader's, into which the line is split once; the record lists read their
// fields from this split. A line handed on whole is copied into `text` first (the reader's too).
// `loads` holds the links' show-zero flags back.
void SetupMerge::Dispatch(std::string_view line, std::int64_t number, std::string& text,
                          Canvora93::clsParser& parser, LinkLoadRun& loads) {
    SplitFields(line, parser);
    const std::string_view code = parser.FieldView(1);
    // What the data file gives no place (a record it lacks, a link to one, a header it lacks)
    // is kept aside for the setup written back.
    auto& kept = Internal::KeptSetup(data_);
    // A record line: its records, looked up in the data file's list as they are read.
    auto readRecords = [&](const auto& setupList, auto load, const auto& dataList,
                           FoundWhileReading& read) {
        const auto first = setupList.Count();
        load();
        if (FindRecordsRead(setupList, first, dataList, read)) kept.Record(code, line);
        return first;
    };
    // Links and accounts, which most lines are, first; the record codes all differ, so the order
    // of the tests decides nothing else.
    if (IsCode(code, "L0")) {
        if (Internal::Load(*data_.Links(), parser))
            kept.Link(data_.Links()->Item(std::string(parser.FieldView(2)))->cell(), line);
    } else if (IsCode(code, "D3")) {
        readRecords(
            codes_.accounts, [&] { codes_.LoadAccount(parser); }, *data_.Accounts(), accountsRead_);
    } else if (IsCode(code, "H0")) {
        Internal::Load(product_, text.assign(line));
        readProduct_ = true;
    } else if (IsCode(code, "H1")) {
        Internal::Load(company_, text.assign(line));
    } else if (IsCode(code, "H2")) {
        Internal::Load(gst_, text.assign(line));
        readGST_ = true;
        kept.Header(code, line);
    } else if (IsCode(code, "H3")) {
        Internal::Load(withholdings_, text.assign(line));
        readWithholdings_ = true;
        kept.Header(code, line);
    } else if (IsCode(code, "H4")) {
        Internal::Load(instalments_, text.assign(line));
        readInstalments_ = true;
        kept.Header(code, line);
    } else if (IsCode(code, "H7")) {
        Internal::Load(fbt_, text.assign(line));
        readFBT_ = true;
        kept.Header(code, line);
    } else if (IsCode(code, "D0")) {
        // The links reach the tax codes through the GST list; the FBT list holds the same codes.
        const auto first = readRecords(
            codes_.taxCodes, [&] { codes_.LoadTaxCodes(parser); }, *data_.GSTTaxCodes(), gstRead_);
        FindRecordsRead(codes_.taxCodes, first, *data_.FBTTaxCodes(), fbtRead_);
    } else if (IsCode(code, "D1")) {
        readRecords(
            withholdingCodes_, [&] { Internal::Load(withholdingCodes_, parser); },
            *data_.WithholdingTaxCodes(), withholdingRead_);
    } else if (IsCode(code, "D2")) {
        readRecords(
            codes_.payrolls, [&] { codes_.LoadPayroll(parser); }, *data_.Payrolls(), payrollsRead_);
    } else if (IsCode(code, "D6")) {
        readRecords(
            codes_.ftcCodes, [&] { codes_.LoadFTCCode(parser); }, *data_.FTCCodes(), ftcRead_);
    } else if (IsCode(code, "V0")) {
        if (data_.IsBackup()) {
            loads.Settle();
            valuesRead_.Read(*data_.Values(), text.assign(line), number);
        }
    } else if (IsCode(code, "P0")) {
        if (readPersist_)
            amountsRead_.Read(line, number);
        else
            amountsLeftOut_ = true;
    }
}

void SetupMerge::Flag(SettingFlag flag, bool differs) {
    Internal::ModifiedFlag(*data_.Errors(), FlagIndex(flag), differs);
}

// Each flag tells whether the setup's value of one setting differs from the data file's; a
// setting is compared only where it means something on both sides.
void SetupMerge::CompareSettings() {
    using F = SettingFlag;
    if (!readProduct_ || product_.QuorvanVersion() != data_.Product()->QuorvanVersion()) return;
    if (readGST_) {
        const auto& setup = gst_;
        const auto& statement = *data_.Header_GST();
        Flag(F::GSTFrequency, setup.ReportingPeriod() != statement.ReportingPeriod());
        if (setup.ReportingPeriod() != enRPNever && statement.ReportingPeriod() != enRPNever) {
            Flag(F::GSTAccounting, setup.AccountingMethod() != statement.AccountingMethod());
            Flag(F::GSTCalculation, setup.CalculationMethod() != statement.CalculationMethod());
            Flag(F::GSTSimplified,
                 setup.SimplifiedAccounting() != statement.SimplifiedAccounting());
            if (setup.SimplifiedAccounting() && statement.SimplifiedAccounting()) {
                Flag(F::GSTFreeSales, setup.SalesPercentage() != statement.SalesPercentage());
                Flag(F::GSTFreePurchases,
                     setup.PurchasesPercentage() != statement.PurchasesPercentage());
            }
            Flag(F::GSTOption, setup.GSTOption() != statement.GSTOption());
            if (setup.GSTOption() == 3 && statement.GSTOption() == 3)
                Flag(F::GSTInstalmentAmount,
                     setup.GSTInstalmentAmount() != statement.GSTInstalmentAmount());
        }
        if (setup.ReportingPeriod() != enRPNever || statement.ReportingPeriod() != enRPNever)
            Flag(F::FTCClaimed, setup.FuelTaxCreditClaimed() != statement.FuelTaxCreditClaimed());
    }
    if (readWithholdings_)
        Flag(F::WithholdingFrequency,
             withholdings_.ReportingPeriod() != data_.Header_Withholdings()->ReportingPeriod());
    if (readInstalments_) {
        const auto& setup = instalments_;
        const auto& statement = *data_.Header_Instalments();
        Flag(F::InstalmentFrequency, setup.ReportingPeriod() != statement.ReportingPeriod());
        if (setup.ReportingPeriod() != enRPNever && statement.ReportingPeriod() != enRPNever) {
            Flag(F::InstalmentAccounting, setup.AccountingMethod() != statement.AccountingMethod());
            Flag(F::InstalmentOption, setup.InstalmentOption() != statement.InstalmentOption());
            if (setup.InstalmentOption() == 1 && statement.InstalmentOption() == 1)
                Flag(F::InstalmentAmount,
                     setup.PAYGInstalmentAmount() != statement.PAYGInstalmentAmount());
            if (setup.InstalmentOption() == 2 && statement.InstalmentOption() == 2)
                Flag(F::InstalmentRate, setup.CommissionersRate() != statement.CommissionersRate());
        }
    }
    if (readFBT_) {
        const auto& setup = fbt_;
        const auto& statement = *data_.Header_FBT();
        Flag(F::FBTFrequency, setup.ReportingPeriod() != statement.ReportingPeriod());
        if (setup.ReportingPeriod() != enRPNever && statement.ReportingPeriod() != enRPNever)
            Flag(F::FBTInstalmentAmount,
                 setup.FBTInstalmentAmount() != statement.FBTInstalmentAmount());
    }
}

void SetupMerge::RemoveVanishedLinks() {
    auto& links = *data_.Links();
    RemoveVanished(links, codes_.taxCodes, *data_.GSTTaxCodes(), "D0", gstRead_, gstFound_);
    RemoveVanished(links, codes_.taxCodes, *data_.FBTTaxCodes(), "D0", fbtRead_, fbtFound_);
    RemoveVanished(links, withholdingCodes_, *data_.WithholdingTaxCodes(), "D1", withholdingRead_,
                   withholdingFound_);
    RemoveVanished(links, codes_.payrolls, *data_.Payrolls(), "D2", payrollsRead_, payrollsFound_);
    RemoveVanished(links, codes_.accounts, *data_.Accounts(), "D3", accountsRead_, accountsFound_);
    RemoveVanished(links, codes_.ftcCodes, *data_.FTCCodes(), "D6", ftcRead_, ftcFound_);
}

void SetupMerge::MarkNewRecords() {
    newTaxCodes_ = MarkNew(*data_.GSTTaxCodes(), codes_.taxCodes, gstFound_, kBaseCodes, kMarkNew);
    newTaxCodes_ =
        MarkNew(*data_.FBTTaxCodes(), codes_.taxCodes, fbtFound_, kBaseCodes, kMarkNew) ||
        newTaxCodes_;
    newTaxCodes_ = MarkNew(*data_.WithholdingTaxCodes(), withholdingCodes_, withholdingFound_,
                           kEveryRecord, kMarkNew) ||
                   newTaxCodes_;
    newPayrolls_ =
        MarkNew(*data_.Payrolls(), codes_.payrolls, payrollsFound_, kEveryRecord, kMarkNew);
    newAccounts_ =
        MarkNew(*data_.Accounts(), codes_.accounts, accountsFound_, kEveryRecord, kLeaveUnmarked);
    newFTCCodes_ =
        MarkNew(*data_.FTCCodes(), codes_.ftcCodes, ftcFound_, kEveryRecord, kLeaveUnmarked);
}

void SetupMerge::ReportNewRecords() const {
    platform::DefaultPointer pointer;
    auto report = [](bool flag, const char* first, const char* second, const char* third,
                     const char* fourth) {
        if (!flag) return;
        platform::ShowMessage(std::string(first) + "\r\n\r\n" + second + "\r\n" + third + "\r\n" +
                              fourth);
    };
    report(newTaxCodes_, "New tax codes have been identified.",
           "Tax codes are used to calculate GST, PAYG Withholding,",
           "WET and LCT liabilities. It is recommended that you review",
           "all applicable Setup information before completing Quorvan.");
    report(newPayrolls_, "New payroll categories have been identified.",
           "Payroll categories are used to calculate PAYG Withholding",
           "liabilities. It is recommended that you review all",
           "applicable Setup information before completing Quorvan.");
    report(newAccounts_, "New account codes have been identified.",
           "Account codes are used to calculate PAYG Instalment",
           "liabilities. It is recommended that you review all applicable",
           "Setup information before completing Quorvan.");
    report(newFTCCodes_, "New FTC account codes have been identified.",
           "FTC account codes are used to calculate Fuel Tax Credit",
           "liabilities. It is recommended that you review all",
           "applicable Setup information before completing Quorvan.");
}

void SetupMerge::Recalculate() {
    // The setup cells but F3, in the form's order; 7D after the stored 1H amounts.
    static constexpr CellSet kBefore1H = kSetupCells.Without({"F3", "7D"});
    auto recalculate = [&](const std::string& cell) {
        if (data_.IsUsedCell(cell)) Internal::SetValueFromLinks(*data_.Links()->Item(cell));
    };
    for (const auto& cell : kBefore1H.Names()) recalculate(cell);
    if (data_.IsUsedCell("1H")) Internal::Update1H(data_);
    recalculate("7D");
}

}  // namespace Quorvan93
