// Choosing, merging and writing setups, and writing backups.
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/CHeaderDocument.h"
#include "data/model/CHeaderFBT.h"
#include "data/model/CHeaderGST.h"
#include "data/model/CHeaderInstalments.h"
#include "data/model/CHeaderWithholdings.h"
#include "data/model/CPersists.h"
#include "data/model/CProduct.h"
#include "data/model/FormTypes.h"
#include "data/model/HeaderFigures.h"
#include "data/model/InstalmentCells.h"
#include "data/model/Internal.h"
#include "data/model/SetupFiles.h"
#include "data/model/SetupLosses.h"
#include "data/model/SetupMerge.h"
#include "data/model/StoredAmountLines.h"
#include "data/records/CAccounts.h"
#include "data/records/CFTCCodes.h"
#include "data/records/CFTaxCodes.h"
#include "data/records/CGTaxCodes.h"
#include "data/records/CLinks.h"
#include "data/records/CPayrolls.h"
#include "data/records/CWTaxCodes.h"
#include "platform/Currency.h"
#include "platform/ErrorBox.h"
#include "platform/FileErrors.h"
#include "platform/FileOpening.h"
#include "platform/LineFile.h"
#include "platform/LineReader.h"
#include "platform/Regional.h"
#include "platform/SameFile.h"
#include "platform/Ui.h"

namespace Quorvan93 {

namespace {

// A file the system writes goes to a temporary file first and takes the place of the old one
// only when it is complete.
void OpenForWriting(platform::LineWriter& file, const std::filesystem::path& path) {
    if (!file.Open(path)) throw file.Failure(platform::kErrPathNotFound);
}

// The file is made read-only, where `access` says so, before it takes the old one's place: a
// file system that refuses it (a share, a removable disk) has the file written all the same, and
// nothing can fail once it stands there. A record whose line would be too long to be read again
// (one that a data file brought near the limit, with the fields the full record adds) keeps the
// whole file from being written, rather than leaving a file that cannot be read.
void FinishWriting(platform::LineWriter& file, platform::LineWriter::Access access) {
    if (!file.Commit(access)) throw file.Failure(platform::kErrDeviceIO);
}

// Runs a write; answers its failure, if any.
template <class Body>
std::optional<platform::Error> TryWrite(Body&& body) {
    try {
        std::forward<Body>(body)();
        return std::nullopt;
    } catch (...) {
        return platform::ToError(std::current_exception());
    }
}

// Access denied is the write-protected message; any other failure the error box with `tag`.
void ReportWriteFailure(const platform::Error& failure, const char* tag) {
    if (failure.Number() != platform::kErrPermissionDenied) {
        platform::ShowErrorBox(failure, tag);
        return;
    }
    platform::DefaultPointer pointer;
    // The file and the folder that refused it are named after the message.
    const bool named =
        failure.Description() != platform::Error::StandardDescription(failure.Number());
    platform::ShowMessage("Could not write to write-protected file." +
                          (named ? "\r\n\r\n" + failure.Description() : std::string()));
}

// Each file not written is named. Two files of one save mostly go to the same folder, so where
// both fail alike (a folder that is write-protected, a full disk) the user is told once, of both.
void ReportWriteFailures(const std::optional<platform::Error>& first,
                         const std::optional<platform::Error>& second, const char* tag) {
    if (first && second && first->Number() == second->Number()) {
        ReportWriteFailure(platform::Error(first->Number(), first->Description() + "\r\n\r\n" +
                                                                second->Description()),
                           tag);
        return;
    }
    if (first) ReportWriteFailure(*first, tag);
    if (second) ReportWriteFailure(*second, tag);
}

void CreateFolders(const std::filesystem::path& path) {
    if (!path.has_parent_path()) return;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) throw platform::CannotWrite(path, ec.value(), platform::kErrPathNotFound);
}

// A setup that is there but cannot be read (it may not be read, it is a folder or a named pipe,
// a loop of links) is told as such, not as a missing file, and `refusal` keeps why; a missing
// one the merge passes over.
void RefuseUnreadable(const std::string& path, platform::FileRefusal& refusal,
                      platform::PickedBy pickedBy) {
    platform::LineReader probe;
    if (platform::SomethingAt(path) && !probe.Open(path, pickedBy)) {
        refusal = probe.Refusal();
        throw platform::CannotRead(path, refusal);
    }
}

}  // namespace

void CData::ReadFileSetups(const std::string& strFileName, bool bolReadPersist) {
    platform::BusyPointer busy;
    const auto folder = SetupFolder();
    const auto choice = ChooseSetupFile(strFileName, bolReadPersist, m_Company->ABN(),
                                        m_Company->ABNBranch(), m_Product->ProductID(), folder);
    if (!choice) return;
    const bool merged = ReadFileSetup(choice->file.string(), choice->readPersist,
                                      choice->otherOwner, choice->pickedBy);
    // An import (a file named) clears the statement's values, the amounts the read put into
    // their cells from the data file's headers among them: they are put back, so that an
    // import changes only what its file holds. Only those the read put are: a data file that
    // brought its own links, or a backup, was read without them. The read of a data file puts
    // them itself, once its updates are on again.
    if (merged && !strFileName.empty() && headerAmountsPut_) PutHeaderAmounts();
}

bool CData::ReadFileSetup(const std::string& strFileName, bool bolReadPersist,
                          std::optional<AmountsOwner> otherOwner, platform::PickedBy pickedBy) {
    platform::BusyPointer busy;
    platform::FileRefusal unreadable;
    const auto outcome =
        platform::Guarded("CData:ReadFileSetups", SetupMerge::Outcome::Refused, [&] {
            RefuseUnreadable(strFileName, unreadable, pickedBy);
            return SetupMerge(*this, bolReadPersist, otherOwner, pickedBy).Run(strFileName);
        });
    // The statement's links are now the file's, the user's to take away.
    if (outcome == SetupMerge::Outcome::Merged) {
        platform::FileRefusal refusal;
        setupLinksTaken_.clear();
        if (const auto text = platform::ReadWholeFile(strFileName, refusal, pickedBy))
            setupLinksTaken_ = SetupLosses::LinksOf(*text);
    }
    if (outcome != SetupMerge::Outcome::Refused)
        refusedSetups_.clear();
    else
        refusedSetups_.push_back({strFileName, SetupFileResult::LeftAsRefused,
                                  unreadable ? unreadable.Cause() : std::string()});
    return outcome == SetupMerge::Outcome::Merged;
}

void CData::PutHeaderAmounts() {
    // A cell off the form takes no amount; one on it shows its zero.
    for (const auto& figure : HeaderFigures(*this)) {
        auto value = m_Values->Item(figure.cell);
        if (!value || !Internal::IsUsed(*value)) continue;
        value->AllowZero(true);
        PutHeaderFigure(*value, figure);
        if (figure.cell == "G21") value->Refresh();
    }
}

bool CData::WriteFile(const std::string& strFileName) {
    platform::BusyPointer busy;
    const auto failure = TryWrite([&] {
        const std::filesystem::path path = strFileName;
        std::error_code ec;
        const bool existed = std::filesystem::exists(path, ec);
        platform::LineWriter file;
        OpenForWriting(file, path);
        Internal::Output(*m_Product, file);
        Internal::Output(*m_Company, file);
        Internal::Output(*m_Header_GST, file);
        Internal::Output(*m_Header_Withholdings, file);
        Internal::Output(*m_Header_Instalments, file);
        Internal::Output(*m_Header_FBT, file);
        Internal::Output(*m_Header_Document, file);
        Internal::Output(*m_GSTTaxCodes, file, false);
        Internal::Output(*m_WithholdingTaxCodes, file, false);
        Internal::Output(*m_Payrolls, file, false);
        Internal::Output(*m_Accounts, file, false);
        Internal::Output(*m_FTCCodes, file, false);
        Internal::Output(*m_FBTTaxCodes, file, false);
        Internal::Output(*m_Links, file);
        // What the statement keeps of its setup goes with it, and its stored 1H amounts, so
        // that a statement restored from the backup writes them back to the setup, and adds
        // them up at 1H, as this one would.
        keptSetup_.WriteToBackup(file);
        Internal::OutputToBackup(*m_Persists, file);
        Internal::Output(*m_Values, file);
        // A backup written over an earlier one is kept from being changed by hand.
        FinishWriting(file, existed ? platform::LineWriter::Access::ReadOnly
                                    : platform::LineWriter::Access::AsBefore);
    });
    if (failure) ReportWriteFailure(*failure, "CData:WriteFile");
    return !failure;
}

void CData::WriteSetupLines(const std::string& strFileName, const StoredAmountLines& keptAmounts,
                            SetupLosses& losses) {
    const std::filesystem::path path = strFileName;
    CreateFolders(path);
    platform::LineWriter file;
    OpenForWriting(file, path);
    // What the merge kept of the setup (headers the data file lacked, records it lacked and
    // the links to them) is written back with the statement's own, where its kind belongs.
    auto header = [&](const auto& statementHeader) {
        if (const auto& kept = keptSetup_.HeaderLine(statementHeader.Section()))
            file.WriteLine(*kept);
        else
            Internal::Output(statementHeader, file);
    };
    auto records = [&](const auto& list) {
        Internal::Output(list, file, true);
        keptSetup_.WriteRecords(list.Section(), file);
    };
    Internal::Output(*m_Product, file);
    header(*m_Header_GST);
    header(*m_Header_Withholdings);
    header(*m_Header_Instalments);
    header(*m_Header_FBT);
    records(*m_GSTTaxCodes);
    records(*m_WithholdingTaxCodes);
    records(*m_Payrolls);
    records(*m_Accounts);
    records(*m_FTCCodes);
    Internal::Output(*m_FBTTaxCodes, file, true);
    Internal::Output(*m_Links, file, &keptSetup_);
    const auto own = OwnStoredPeriod();
    keptAmounts.Write(*m_Persists, own, file);
    // The file as it stands is read as the writer found it; nothing standing there (or no file,
    // which the writer refuses) holds nothing to lose.
    std::string written;
    if (!file.WrittenSoFar(written)) throw file.Failure(platform::kErrDeviceIO);
    platform::FileRefusal refusal;
    const auto standing = platform::ReadWholeFile(path, refusal);
    if (!standing && refusal.fileType == 0 && refusal.errorNumber != ENOENT)
        throw platform::CannotRead(path, refusal);
    const std::string replaced = standing.value_or(std::string());
    auto loss = SetupLosses::Compare(path, replaced, written, setupLinksTaken_, own);
    if (loss.Any()) {
        if (auto failure = SetupLosses::Keep(loss, replaced)) throw *failure;
    }
    FinishWriting(file, platform::LineWriter::Access::ReadOnly);
    if (loss.Any()) losses.Add(std::move(loss));
}

bool CData::WriteFileSetup(const std::string& strFileName) {
    platform::BusyPointer busy;
    const auto keptAmounts = StoredAmountLines::Of(strFileName);
    if (!keptAmounts.MayReplace(strFileName)) {
        keptAmounts.ShowNotReplaced();
        return false;
    }
    SetupLosses losses;
    const auto failure = TryWrite([&] { WriteSetupLines(strFileName, keptAmounts, losses); });
    if (failure) ReportWriteFailure(*failure, "CData:WriteFileSetup");
    losses.Tell();
    return !failure;
}

CData::SetupFileAttempt CData::WriteUnlessRefused(const std::filesystem::path& path,
                                                  bool chosenByUser,
                                                  const StoredAmountLines& keptAmounts,
                                                  SetupLosses& losses) {
    const auto refused = std::ranges::find_if(
        refusedSetups_, [&](const auto& setup) { return platform::IsSameFile(setup.file, path); });
    if (refused != refusedSetups_.end() && !chosenByUser)
        return {{path, SetupFileResult::LeftAsRefused, refused->refusal}, std::nullopt};
    // Not even a file the user chose: what could not be read of it would be lost. The caller
    // tells the user.
    if (!keptAmounts.MayReplace(path)) return {{path, SetupFileResult::Failed}, std::nullopt};
    auto failure = TryWrite([&] { WriteSetupLines(path.string(), keptAmounts, losses); });
    const auto result = failure ? SetupFileResult::Failed : SetupFileResult::Written;
    return {{path, result}, std::move(failure)};
}

SetupWrites CData::WriteFileSetups(const std::string& strFileName) {
    platform::BusyPointer busy;
    const auto folder = SetupFolder();
    const std::filesystem::path first =
        strFileName.empty() ? BusinessSetupFile(folder, m_Company->ABN(), m_Company->ABNBranch())
                            : std::filesystem::path(strFileName);
    // The last setup saved is kept whatever became of the first write.
    // Both get the same setup, with the stored amounts kept of the file it replaces first. A
    // file the save did not write gives nothing: "Default.bas" then keeps its own amounts.
    // Each is read before either is written: the first may be "Default.bas" itself.
    const auto keptAmounts = StoredAmountLines::Of(first);
    const auto lastSavedFile = DefaultSetupFile(folder);
    const auto lastSavedBefore = StoredAmountLines::Of(lastSavedFile);
    SetupLosses losses;
    const auto business = WriteUnlessRefused(first, !strFileName.empty(), keptAmounts, losses);
    const auto& lastSavedAmounts =
        business.write.result == SetupFileResult::Written ? keptAmounts : lastSavedBefore;
    const auto lastSaved = WriteUnlessRefused(lastSavedFile, false, lastSavedAmounts, losses);
    // A file left because its stored amounts could not all be read is told of once, though
    // the user chose "Default.bas" itself.
    const auto notReplaced = [](const SetupFileAttempt& attempt) {
        return attempt.write.result == SetupFileResult::Failed && !attempt.failure;
    };
    if (notReplaced(business))
        keptAmounts.ShowNotReplaced();
    else if (notReplaced(lastSaved))
        lastSavedAmounts.ShowNotReplaced();
    ReportWriteFailures(business.failure, lastSaved.failure, "CData:WriteFileSetup");
    // What the save kept of the files it replaced is told once, of both.
    losses.Tell();
    return {{business.write, lastSaved.write}};
}

}  // namespace Quorvan93
