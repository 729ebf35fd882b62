#pragma once
// The error list of one statement and the statement checks that fill it. Each check owns one
// kind of finding: it adds it while its condition holds and removes it when not, so any check
// may run again at any time and the list follows the statement.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/cells/CError.h"
#include "data/cells/CellIds.h"
#include "data/cells/CheckedCell.h"
#include "data/cells/CheckedStatement.h"
#include "data/cells/Findings.h"
#include "data/cells/SettingFlags.h"
#include "platform/Event.h"

namespace Quorvan93 {

class CData;

class CErrors {
public:
    CErrors();
    // Lets the findings go without announcing them: no event leaves a list being destroyed.
    ~CErrors();
    CErrors(const CErrors&) = delete;
    CErrors& operator=(const CErrors&) = delete;

    struct Events {
        // After a finding was appended or its message replaced.
        platform::Event<std::shared_ptr<CError>> AddError;
        // Before a finding leaves the list or its message is replaced.
        platform::Event<std::shared_ptr<CError>> RemoveError;
        // After a run of changes held back (AnnouncementsHeld): the list changed in any way,
        // and is to be taken whole again.
        platform::Event<> Changed;
    } events;

    // Holds the list's announcements for the life of a scope, so that a run of changes that
    // touches many findings one after the other (a statement put back whole) is heard once:
    // inside it Add and Remove raise no event and do not yield; Release raises Changed once
    // when anything changed. A scope left without Release (an error on its way out) raises
    // nothing: no event leaves a destructor. Runs do not nest.
    class AnnouncementsHeld {
    public:
        explicit AnnouncementsHeld(CErrors& errors);
        void Release();
        ~AnnouncementsHeld();
        AnnouncementsHeld(const AnnouncementsHeld&) = delete;
        AnnouncementsHeld& operator=(const AnnouncementsHeld&) = delete;

    private:
        CErrors& errors_;
    };

    // Adds the finding, or replaces the message of the listed one with the same section, cell
    // and type (announced as its removal and addition); the message is not compared.
    void Add(const std::string& cell, const std::string& ErrorMessage, ERROR_TYPE ErrorType,
             const std::string& Section);
    // Removes the entry at `index` (1-based) by moving the last entry into its place; an index
    // outside the list does nothing.
    void Remove(std::int32_t index);
    // Removes the entries one by one from the first, each removal raising RemoveError.
    void Clear();
    std::int32_t Count() const { return static_cast<std::int32_t>(entries_.size()); }
    // Empty for an index outside 1 to Count.
    std::shared_ptr<CError> Item(std::int32_t index) const;
    CData* parent() const { return parent_; }
    // The index of the first finding with the same section, cell and type, -1 when none;
    // the message is ignored.
    std::int32_t Find(const std::string& cell, const std::string& ErrorMessage,
                      ERROR_TYPE ErrorType, const std::string& Section) const;
    bool Exists(const std::string& cell, const std::string& ErrorMessage, ERROR_TYPE ErrorType,
                const std::string& Section) const;
    // Runs every statement check in its fixed order; True when the list holds entries after.
    bool LogError();

private:
    // Friend members: inside the library they are reached through Internal
    // (data/model/Internal.h).
    friend struct Internal;
    // The findings table names the checks that keep its rows.
    friend std::span<const Finding> FindingRows();
    void SetParent(CData* data);
    // Checks a statement other than the parent's (a statement put together for a test).
    void SetStatement(std::unique_ptr<CheckedStatement> statement);
    // One of the setting-modified flags that the setup merge sets, by its index (FlagIndex);
    // kept across Clear.
    void ModifiedFlag(int index, bool value);
    bool ModifiedFlag(int index) const;

    // What runs the rows of the findings table besides LogError, each in table order:
    // after one cell's value or show-zero flag changed, the rows that cell triggers;
    void CheckCell(const std::string& cell);
    // the same for a cell whose id (empty for a name not spelled as a cell's own) is known;
    void CheckCell(const std::string& cell, std::optional<CellId> id);
    // after a header field changed, the rows that field ("PHONE", "MINS") triggers;
    void CheckField(std::string_view field);
    // after a link of a link-only cell changed, the link row for that cell;
    void CheckLink(const std::string& cell);
    // after a link of a section's setup changed, the section's setup row.
    void CheckSectionSetup(const std::string& Section);

    // The checks: each reads its finding's type, messages and cells from its row.
    void CheckMaxValueOf(const Finding& row, CheckedCell& cell);
    void CheckNegativeOf(const Finding& row, CheckedCell& cell);
    void CheckBlankOf(const Finding& row, CheckedCell& cell);
    void CheckLinkOf(const Finding& row, CheckedCell& cell);
    void CheckFuelTaxCreditsOf(const Finding& row, CheckedCell& cell);
    void CheckReasonOf(const Finding& row, CheckedCell& cell);
    void CheckInstalmentRateOf(const Finding& row, CheckedCell& cell);
    void CheckSectionSetupOf(const Finding& row, CheckedCell& cell);
    void CheckTimeOf(const Finding& row, CheckedCell& cell);
    void CheckABNOf(const Finding& row, CheckedCell& cell);
    void CheckBranchOf(const Finding& row, CheckedCell& cell);
    void CheckPhoneOf(const Finding& row, CheckedCell& cell);
    void CheckContactOf(const Finding& row, CheckedCell& cell);
    void CheckMissingOf(const Finding& row, CheckedCell& cell);
    void CheckDocumentIDOf(const Finding& row, CheckedCell& cell);
    void CheckModifiedSettingOf(const Finding& row, CheckedCell& cell);
    // Runs one row's check: for each of its cells or, with `changed`, for that cell when the
    // row is checked for each cell.
    void Run(const Finding& row, CheckedCell* changed = nullptr);

private:
    // The checks' helpers below are defined here, in line: they run several times for every
    // change of a cell.
    const CheckedStatement& Statement() const {
        if (!statement_) ThrowNoStatement();
        return *statement_;
    }
    [[noreturn]] static void ThrowNoStatement();
    // Find without a message to pass: the checks look a finding up this way for every change.
    std::int32_t IndexOf(const std::string& cell, ERROR_TYPE type,
                         const std::string& Section) const;
    // The finding with this identity, with the message of string id `messageId`.
    void Raise(const std::string& cell, ERROR_TYPE type, const std::string& Section, int messageId);
    // False when no listed finding has this type: the types of the listed findings are kept
    // while neither the list nor any finding's type changes, so that most checks, finding
    // nothing to remove, look at no entry.
    bool MayBeListed(ERROR_TYPE type) const {
        if (listedTypesRevision_ != CError::TypeRevision()) TakeListedTypes();
        return (listedTypes_ & TypeBit(type)) != 0;
    }
    // The bit of a type; every bit for a type beyond them, which is thus never ruled out.
    static std::uint64_t TypeBit(ERROR_TYPE type) {
        constexpr int kBits = 64;
        return type >= 0 && type < kBits ? std::uint64_t{1} << type : ~std::uint64_t{0};
    }
    // Takes the types of the listed findings afresh.
    void TakeListedTypes() const;
    // Removes the finding with this identity when it is listed.
    void Dismiss(const std::string& cell, ERROR_TYPE type, const std::string& Section) {
        if (MayBeListed(type)) Remove(IndexOf(cell, type, Section));
    }
    // Raises the finding when `found`, dismisses it otherwise.
    void Keep(bool found, const std::string& cell, ERROR_TYPE type, const std::string& Section,
              int messageId);

    bool IsUsed(const CheckedCell& cell) const {
        return cell.id ? Statement().UsedCell(*cell.id) : Statement().IsUsedCell(cell.name);
    }
    std::optional<double> NumberOf(const CheckedCell& cell) const {
        return cell.id ? Statement().NumberOf(*cell.id) : Statement().Number(cell.name);
    }
    bool ShowsValue(const CheckedCell& cell) const {
        return cell.id ? Statement().ShowsValueOf(*cell.id) : Statement().ShowsValue(cell.name);
    }
    bool ShowsValue(CellId cell) const { return Statement().ShowsValueOf(cell); }
    bool IsFilled(const CheckedCell& cell) const;
    bool AnyFilled(const CellList& cells) const;
    CheckedStatement::CellLinks LinksOf(const CheckedCell& cell) const;
    // What the size and sign checks read of their cell, read once for both unless a handler ran
    // between.
    using Amount = CheckedStatement::CellAmount;
    const Amount& AmountOf(CheckedCell& cell) const {
        if (cell.amountReadAt != announcements_) {
            cell.amount =
                cell.id ? Statement().AmountOf(*cell.id) : Statement().AmountOf(cell.name);
            cell.amountReadAt = announcements_;
        }
        return cell.amount;
    }
    // The first row the check keeps.
    static const Finding& RowOf(RowCheck check);

    CData* parent_ = nullptr;
    std::unique_ptr<CheckedStatement> statement_;
    std::vector<std::shared_ptr<CError>> entries_;
    // The TypeBit of every listed finding, with the finding type count it was taken at; empty
    // since the list last changed.
    mutable std::uint64_t listedTypes_ = 0;
    mutable std::optional<std::uint64_t> listedTypesRevision_;
    std::array<bool, kSettingFlagCount> modified_{};
    // Inside AnnouncementsHeld, and whether the list changed there.
    bool held_ = false;
    bool changedWhileHeld_ = false;
    // Counts the list's announcements: its events and its yields to the user interface. Code
    // outside the checks runs only through them, so what a check read of the statement holds
    // as long as the count stays the same.
    std::uint64_t announcements_ = 0;
};

}  // namespace Quorvan93
