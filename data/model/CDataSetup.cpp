// Choosing, merging and writing setups, and writing backups.
#include <cerrno>
#include <filesystem>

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
#include "data/model/Internal.h"
#include "data/model/SetupFiles.h"
#include "data/model/SetupMerge.h"
#include "data/records/CAccounts.h"
#include "data/records/CFTCCodes.h"
#include "data/records/CFTaxCodes.h"
#include "data/records/CGTaxCodes.h"
#include "data/records/CLinks.h"
#include "data/records/CPayrolls.h"
#include "data/records/CWTaxCodes.h"
#include "platform/ErrorBox.h"
#include "platform/LineFile.h"
#include "platform/Ui.h"

namespace Quorvan93 {

namespace {

bool IsAccessDenied(int error) { return error == EACCES || error == EPERM || error == EROFS; }

bool IsDiskFull(int error) { return error == ENOSPC || error == EDQUOT; }

void ShowWriteProtected() {
    platform::DefaultPointer pointer;
    platform::ShowMessage("Could not write to write-protected file.");
}

// A write that failed with the system's error number: False, after telling the user, when
// access is denied; a full disk, or any other failure (`otherwise`), is an error.
bool WriteFailed(int error, long otherwise) {
    if (IsAccessDenied(error)) {
        ShowWriteProtected();
        return false;
    }
    throw platform::Error(IsDiskFull(error) ? platform::kErrDiskFull : otherwise);
}

// A file the system writes goes to a temporary file first and takes the place of the old one
// only when it is complete.
bool OpenForWriting(platform::LineWriter& file, const std::filesystem::path& path) {
    return file.Open(path) || WriteFailed(file.ErrorNumber(), platform::kErrPathNotFound);
}

bool FinishWriting(platform::LineWriter& file) {
    return file.Commit() || WriteFailed(file.ErrorNumber(), platform::kErrDeviceIO);
}

bool CreateFolders(const std::filesystem::path& path) {
    if (!path.has_parent_path()) return true;
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    return !ec || WriteFailed(ec.value(), platform::kErrPathNotFound);
}

void MakeReadOnly(const std::filesystem::path& path) {
    using std::filesystem::perms;
    std::filesystem::permissions(path,
                                 perms::owner_write | perms::group_write | perms::others_write,
                                 std::filesystem::perm_options::remove);
}

}  // namespace

void CData::ReadFileSetups(const std::string& strFileName, bool bolReadPersist) {
    platform::BusyPointer busy;
    const auto folder = SetupFolder();
    const auto choice = ChooseSetupFile(strFileName, bolReadPersist, m_Company->ABN(),
                                        m_Company->ABNBranch(), m_Product->ProductID(), folder);
    if (choice) ReadFileSetup(choice->file.string(), choice->readPersist);
}

void CData::ReadFileSetup(const std::string& strFileName, bool bolReadPersist) {
    platform::BusyPointer busy;
    platform::Guarded("CData:ReadFileSetups",
                      [&] { SetupMerge(*this, bolReadPersist).Run(strFileName); });
}

bool CData::WriteFile(const std::string& strFileName) {
    platform::BusyPointer busy;
    return platform::Guarded("CData:WriteFile", false, [&] {
        const std::filesystem::path path = strFileName;
        std::error_code ec;
        const bool existed = std::filesystem::exists(path, ec);
        platform::LineWriter file;
        if (!OpenForWriting(file, path)) return false;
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
        Internal::Output(*m_Values, file);
        if (!FinishWriting(file)) return false;
        // A backup written over an earlier one is kept from being changed by hand.
        if (existed) MakeReadOnly(path);
        return true;
    });
}

bool CData::WriteFileSetup(const std::string& strFileName) {
    platform::BusyPointer busy;
    return platform::Guarded("CData:WriteFileSetup", false, [&] {
        const std::filesystem::path path = strFileName;
        if (!CreateFolders(path)) return false;
        platform::LineWriter file;
        if (!OpenForWriting(file, path)) return false;
        Internal::Output(*m_Product, file);
        Internal::Output(*m_Header_GST, file);
        Internal::Output(*m_Header_Withholdings, file);
        Internal::Output(*m_Header_Instalments, file);
        Internal::Output(*m_Header_FBT, file);
        Internal::Output(*m_GSTTaxCodes, file, true);
        Internal::Output(*m_WithholdingTaxCodes, file, true);
        Internal::Output(*m_Payrolls, file, true);
        Internal::Output(*m_Accounts, file, true);
        Internal::Output(*m_FTCCodes, file, true);
        Internal::Output(*m_FBTTaxCodes, file, true);
        Internal::Output(*m_Links, file);
        Internal::Output(*m_Persists, file);
        if (!FinishWriting(file)) return false;
        MakeReadOnly(path);
        platform::CurrentUi().Yield();
        return true;
    });
}

bool CData::WriteFileSetups(const std::string& strFileName) {
    platform::BusyPointer busy;
    const auto folder = SetupFolder();
    const std::filesystem::path first =
        strFileName.empty() ? BusinessSetupFile(folder, m_Company->ABN(), m_Company->ABNBranch())
                            : std::filesystem::path(strFileName);
    // The last setup saved is kept whatever became of the first write.
    const bool wroteFirst = WriteFileSetup(first.string());
    const bool wroteDefault = WriteFileSetup(DefaultSetupFile(folder).string());
    return wroteFirst && wroteDefault;
}

}  // namespace Quorvan93
