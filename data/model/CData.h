#pragma once
// The root object of one activity statement: it owns every record, list, link, cell and
// finding of the statement, reads and writes the statement's files, answers the form-layout
// queries and is the one source of events for the windows: every child event reaches the
// outside as one of its own.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "data/model/Enums.h"
#include "data/model/KeptSetupLines.h"
#include "data/model/SetupWrites.h"
#include "data/model/StoredAmountLines.h"
#include "platform/Date.h"
#include "platform/Error.h"
#include "platform/Event.h"
#include "platform/SharedFolders.h"
#include "platform/Variant.h"

namespace Canvora93 {
class clsCollection;
}

namespace Quorvan93 {

class CProduct;
class CCompany;
class CHeaderGST;
class CHeaderWithholdings;
class CHeaderInstalments;
class CHeaderFBT;
class CHeaderDocument;
class CGTaxCodes;
class CFTaxCodes;
class CWTaxCodes;
class CPayrolls;
class CAccounts;
class CFTCCodes;
class CLinks;
class CValues;
class CErrors;
class CPersists;
struct OwnPeriod;
class SetupLosses;
class CGTaxCode;
class CFTaxCode;
class CWTaxCode;
class CAccount;
class CPayroll;
class CFTCCode;
class CError;
enum class AmountsOwner : std::uint8_t;

class CData {
public:
    using Text = std::string;
    using CellWork = std::shared_ptr<Canvora93::clsCollection>;

    CData();
    ~CData();
    CData(const CData&) = delete;
    CData& operator=(const CData&) = delete;

    struct Events {
        platform::Event<Text> Updated;
        platform::Event<std::shared_ptr<CGTaxCode>, std::int16_t> ListGSTTaxCode;
        platform::Event<std::shared_ptr<CFTaxCode>, std::int16_t> ListFBTTaxCode;
        platform::Event<std::shared_ptr<CWTaxCode>, std::int16_t> ListWithholdingsTaxCode;
        platform::Event<std::shared_ptr<CAccount>, std::int16_t> ListAccount;
        platform::Event<std::shared_ptr<CPayroll>, std::int16_t> ListPayroll;
        platform::Event<std::shared_ptr<CFTCCode>, std::int16_t> ListFTCCode;
        platform::Event<Text, Text, Text> LinkUpdated;
        platform::Event<std::shared_ptr<CError>> AddError;
        platform::Event<std::shared_ptr<CError>> RemoveError;
        // The error list changed as a whole (CErrors::AnnouncementsHeld).
        platform::Event<> ErrorsChanged;
        platform::Event<Text, Text, Text> LinkSelectionExtra;
        platform::Event<Text, Text, Text, Text, CellWork, Text> LinkSelection;
        platform::Event<Text, Text, Text, Text, CellWork> LinkSwitch;
        platform::Event<Text, Text, Text, Text, CellWork> LinkDeselection;
        platform::Event<Text, Text, Text> LinkDeselectionExtra;
        platform::Event<Text, Text, Text, Text> LinkSelectionRelated;
        platform::Event<Text, Text, Text, Text> LinkDeselectionRelated;
    } events;

    bool UseSimplifiedAccounting = false;

    // Files.
    // Reads a data file, or a backup (BackupOnly: the file must be one). A file that holds a
    // document header is a backup, read with its values whichever way it was asked for. A file
    // refused is refused before anything of the statement changes.
    bool ReadFile(const std::string& strFileName, bool BackupOnly = false);
    void ReadFileSetups(const std::string& strFileName = "", bool bolReadPersist = true);
    // Answer whether the file was written completely; a failure leaves the old file as it was.
    bool WriteFile(const std::string& strFileName);
    // Answers what became of each setup file; true as a whole when no write failed.
    SetupWrites WriteFileSetups(const std::string& strFileName = "");

    void Copy(const CData& SourceData);
    void Refresh();
    void AllowUpdates(bool value);
    bool AllowUpdates() const { return m_AllowUpdates; }
    double MAXVALUE() const { return m_MAXVALUE; }
    void Clear();
    void GenerateList(const std::string& cell);

    // Form layout, captions, periods and due dates.
    std::string GetPeriodString(const std::string& Section, bool bolDecorate = true) const;
    std::string GetSectionCell(const std::string& cell) const;

    const std::shared_ptr<CProduct>& Product() const { return m_Product; }
    const std::shared_ptr<CCompany>& Company() const { return m_Company; }
    const std::shared_ptr<CHeaderGST>& Header_GST() const { return m_Header_GST; }
    const std::shared_ptr<CHeaderWithholdings>& Header_Withholdings() const {
        return m_Header_Withholdings;
    }
    const std::shared_ptr<CHeaderInstalments>& Header_Instalments() const {
        return m_Header_Instalments;
    }
    const std::shared_ptr<CHeaderFBT>& Header_FBT() const { return m_Header_FBT; }
    const std::shared_ptr<CHeaderDocument>& Header_Document() const { return m_Header_Document; }
    const std::shared_ptr<CGTaxCodes>& GSTTaxCodes() const { return m_GSTTaxCodes; }
    const std::shared_ptr<CFTaxCodes>& FBTTaxCodes() const { return m_FBTTaxCodes; }
    const std::shared_ptr<CWTaxCodes>& WithholdingTaxCodes() const { return m_WithholdingTaxCodes; }
    const std::shared_ptr<CPayrolls>& Payrolls() const { return m_Payrolls; }
    const std::shared_ptr<CFTCCodes>& FTCCodes() const { return m_FTCCodes; }
    const std::shared_ptr<CAccounts>& Accounts() const { return m_Accounts; }
    const std::shared_ptr<CLinks>& Links() const { return m_Links; }
    const std::shared_ptr<CValues>& Values() const { return m_Values; }
    const std::shared_ptr<CErrors>& Errors() const { return m_Errors; }
    const std::shared_ptr<CPersists>& Persists() const { return m_Persists; }

    std::string GetDueDate() const;
    std::string GetCaption(const std::string& cell, bool bolCRLF = true,
                           bool bolWorksheet = false) const;
    std::vector<platform::Variant> GetReasons(const std::string& cell) const;
    platform::Variant GetReason(const std::string& cell, const std::string& ReasonID) const;
    std::string GetAccountingMethodString(const std::string& Section) const;
    std::string GetStatementReportingPeriod(bool bolWithCRLF) const;
    bool IsUsedSection(const std::string& Section) const;
    bool IsUsedPeriod(enumReportingPeriod aReportingPeriod, const std::string& Section = "") const;
    bool IsTotalCell(const std::string& cell) const;
    bool IsUsedCell(const std::string& cell) const;
    // Published with the statement's interface for programs outside the system: nothing in the
    // system asks it, and it is kept rather than removed as unused.
    bool IsQuarterly() const;
    bool IsBackup() const { return m_IsBackup; }
    bool IsABN() const;
    bool IsTFN() const;
    enumStyle30 Style() const { return m_Style; }

private:
    // Friend members: inside the library they are reached through Internal
    // (data/model/Internal.h).
    friend struct Internal;
    void MAXVALUE(double value) { m_MAXVALUE = value; }
    // The setup reader and merger, and the setup writer.
    // Answers whether the file's lines were merged (the statement's values and links cleared).
    // `otherOwner`: for a setup not this business's (one imported, or the last saved taken in
    // place of its own), whose it is, which the merge names where it leaves the file's stored
    // amounts out. `pickedBy`: who chose the file (SetupChoice).
    bool ReadFileSetup(const std::string& strFileName, bool bolReadPersist,
                       std::optional<AmountsOwner> otherOwner = std::nullopt,
                       platform::PickedBy pickedBy = platform::PickedBy::User);
    bool WriteFileSetup(const std::string& strFileName);
    void Update1H();
    // The annual return's 1H is the sum of the stored amounts the statement holds from here on
    // (an import, which clears the values, brought the setup's).
    void Count1HFromStoredAmounts() { written1HStands_ = false; }
    // The period whose stored amount the statement owns, with the amount it set there.
    std::optional<OwnPeriod> OwnStoredPeriod();
    // What the setup merge kept aside of the setup for the setup writer.
    KeptSetupLines& KeptSetup() { return keptSetup_; }

private:
    // The setup's lines written to the file, with the stored amounts kept of the file it
    // replaces; a failure is thrown, for the caller to report.
    // What it would drop of the file it replaces is kept first (SetupLosses), and added to
    // `losses` once the file is written.
    void WriteSetupLines(const std::string& strFileName, const StoredAmountLines& keptAmounts,
                         SetupLosses& losses);
    // A setup refused at reading is written only when the user chose it as the file to save;
    // the file `keptAmounts` were read from, when its stored amounts could not all be, never.
    // A failure is reported by the caller, once for both files where they fail alike, and so
    // is a file left for its stored amounts (failed, with no failure of its own).
    struct SetupFileAttempt {
        SetupFileWrite write;
        std::optional<platform::Error> failure;
    };
    SetupFileAttempt WriteUnlessRefused(const std::filesystem::path& path, bool chosenByUser,
                                        const StoredAmountLines& keptAmounts, SetupLosses& losses);
    // The amounts of the data file's section headers put into their cells (G21, F1, T5 or T7,
    // T2), as the read of a fresh data file puts them and an import puts them back.
    void PutHeaderAmounts();
    // Derived once per accepted data file, in this order.
    void SetStyle();
    void SetUsedSection();
    void SetUsedCells();
    void SetDueDate();
    // The recalculation of the cells that depend on a changed cell.
    void OnValueUpdate(std::string& cell);
    void ConnectChildren();

    // The form-type rules behind the derivations. InternalIsUsedSection is the designed private
    // test of a section; the used sections come from FormLayout::UsedSectionsOf, which asks the
    // same rule (FormLayout::CarriesSection), so it is kept though nothing calls it.
    bool InternalIsUsedCell(const std::string& cell) const;
    bool InternalIsUsedSection(const std::string& Section) const;
    bool IsInstalmentQuarter() const;

    enumStyle30 m_Style = enS30_A;
    bool m_IsBackup = false;
    // The read put the amounts of the data file's headers into their cells (PutHeaderAmounts):
    // an import puts them back only then.
    bool headerAmountsPut_ = false;
    // Restored from a backup that brought no stored 1H amounts (an earlier version's wrote none):
    // the annual return's 1H is the one the backup gives, the sum of amounts the statement does
    // not hold, so no edit works it out again from those it holds (none).
    bool written1HStands_ = false;
    bool m_AllowUpdates = false;
    double m_MAXVALUE = 0;
    platform::Date m_DueDate;

    std::shared_ptr<CProduct> m_Product;
    std::shared_ptr<CCompany> m_Company;
    std::shared_ptr<CHeaderGST> m_Header_GST;
    std::shared_ptr<CHeaderWithholdings> m_Header_Withholdings;
    std::shared_ptr<CHeaderInstalments> m_Header_Instalments;
    std::shared_ptr<CHeaderFBT> m_Header_FBT;
    std::shared_ptr<CPersists> m_Persists;
    std::shared_ptr<CHeaderDocument> m_Header_Document;
    std::shared_ptr<CGTaxCodes> m_GSTTaxCodes;
    std::shared_ptr<CFTaxCodes> m_FBTTaxCodes;
    std::shared_ptr<CWTaxCodes> m_WithholdingTaxCodes;
    std::shared_ptr<CPayrolls> m_Payrolls;
    std::shared_ptr<CAccounts> m_Accounts;
    std::shared_ptr<CFTCCodes> m_FTCCodes;
    std::shared_ptr<CLinks> m_Links;
    std::shared_ptr<CValues> m_Values;
    std::shared_ptr<CErrors> m_Errors;

    // Setup files refused at reading (damaged, not a setup, or not to be read), with why: the
    // statement does not hold their links, so saving it over them on its own would lose them.
    // Only a save the user points at such a file writes it.
    std::vector<SetupFileWrite> refusedSetups_;
    // The links of the setup the statement last read or imported (SetupLosses::LinksOf): the
    // user's to take away, which a save then does not count lost.
    std::unordered_set<std::string> setupLinksTaken_;
    // The setup's lines that the data file gave no place in the statement: records it lacks,
    // links to them, headers it lacks. Written back with the setup as they were read.
    KeptSetupLines keptSetup_;

    std::vector<platform::Connection> connections_;
};

}  // namespace Quorvan93
