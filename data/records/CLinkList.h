#pragma once
// The links of one statement cell, and the totals they give the cell. A change of the links is
// where one link change starts: the list sets the cell's show-zero flag, reports the change to
// the link messenger (the rules run and the change is announced), then sets the values of the
// cells the change affects and re-checks the cell's setup or link finding.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/KeptLinksTotal.h"
#include "data/records/LinkPositions.h"
#include "data/records/SharedPool.h"

namespace platform {
class LineWriter;
}

namespace Quorvan93 {

class CData;
class CLink;
class CLinks;
class CValue;
class IData;

class CLinkList {
public:
    CLinkList(const std::string& cell, CLinks* links);

    std::int32_t Count() const { return static_cast<std::int32_t>(links_.size()); }
    // The link at a 1-based position; empty outside 1 to Count.
    std::shared_ptr<CLink> Item(std::int32_t i) const;
    CLinks* parent() const { return parent_; }
    void parent(CLinks* links) {
        parent_ = links;
        value_.reset();
        keptTotal_.Forget();
    }
    bool NoEvents() const { return noEvents_; }
    void NoEvents(bool value) { noEvents_ = value; }
    const std::string& cell() const { return cell_; }
    // Orders the links as their records stand in the statement's lists.
    void Sort();
    // Links the record of that code (index -1) or at that position of the record code's list.
    // A record that is not there is refused: no link is added.
    void Add(const std::string& cell, const std::string& code, const std::string& Section,
             std::int32_t index = -1);
    void Remove(const std::string& cell, const std::string& code, const std::string& Section);
    // Drops every link without announcing anything.
    void Clear();
    // The first position holding the record of that universal code and record code, or -1.
    std::int16_t Find(const std::string& code, const std::string& Section) const;
    bool Exists(const std::string& code, const std::string& Section) const;
    // Cells whose value the user enters; their links only record where it came from.
    bool IsLinkOnly() const { return isLinkOnly_; }
    // Cells whose links make their value, watched by the section-setup finding.
    bool IsSetup() const { return isSetup_; }
    // Links the source's records again, by code, in this list's own statement.
    void Copy(const CLinkList& Source);
    // Announces the list's cell once when it holds links (naming no record), then the fuel tax
    // credit cell.
    void Refresh();
    // The list's links as they stand, and putting such links back: the very links in their
    // order, with nothing announced and the cell left alone (the link dialog's Cancel, which
    // puts the cells back and has the findings checked itself).
    using KeptLinks = std::vector<std::shared_ptr<CLink>>;
    const KeptLinks& Kept() const { return links_; }
    void PutBack(KeptLinks links);

    // One record of a run of changes: its record code and universal code, and where the caller
    // has it, the record itself (its identity only), whose links are then found without
    // comparing codes.
    struct LinkKey {
        std::string_view Section;
        std::string_view code;
        const IData* record = nullptr;
    };
    // Adds (AddEach) or removes (RemoveEach) the link of every key in order, with the end state
    // that one Add (index -1) or Remove per key gives: the same links in the same order, the
    // cell's show-zero flag, value and findings. The list finds its links once, announces the
    // change once (with the last key changed), and sets its cell once. Answers for each key
    // whether its record is linked after the run. Only accounts and fuel tax credit accounts
    // at a cell other than G1, whose links the rules never answer, change this way; any other
    // key, and a link-only list, goes key by key through Add and Remove.
    std::vector<bool> AddEach(const std::string& cell, const std::vector<LinkKey>& keys);
    std::vector<bool> RemoveEach(const std::string& cell, const std::vector<LinkKey>& keys);

    // Totals over the linked records.
    double IncAmount() const;
    double GSTIncAmount() const;
    double GSTTaxAmount() const;
    double ExAmount() const;
    double TotalAmount() const;
    double TotalTax(const std::string& CellTax) const;
    // An empty `CurrCell` stands for the list's own cell and is given its name.
    double ExpectedTax(std::string& CurrCell) const;
    double ExpectedTax() const;
    double AccountAmount(const std::string& AccountNumber) const;
    float Rounding(const std::string& AccountNumber) const;
    // What a link carries of the cell's amounts to accounts: nothing, the share of one account,
    // or (an account record where the links make the cell's value) the share of every account.
    struct CarriedAccount {
        enum class To : std::uint8_t { Nothing, One, Every };
        To to = To::Nothing;
        std::string account;
        bool Carries(const std::string& AccountNumber) const {
            return to == To::Every || (to == To::One && account == AccountNumber);
        }
    };
    // The account the link at that place (0-based) carries the cell's amounts to: the one answer
    // of the allocation, which AccountAmount, Rounding and the link set's AccountsCarried all
    // ask. A link-only cell's value is the user's one figure: it goes to its first link's account
    // alone, the account the field names, and any other link there carries nothing, so that the
    // figure is allocated once in all. Elsewhere every link carries its record's share to the
    // account the record names for the cell.
    CarriedAccount AccountCarriedBy(std::size_t position) const;

private:
    // Friend members: inside the library they are reached through Internal
    // (data/model/Internal.h).
    friend struct Internal;
    void SetCell(const std::string& cell);
    void SetLinkOnly(bool flag) { isLinkOnly_ = flag; }
    // Appends the link of an "L0" line whose record (of the record code `Section`) the link set
    // has found. While the link set holds its loads back, the cell's show-zero flag waits for
    // SettleLoads, and so does the announcement of a link that runs no rule.
    void Load(std::string_view cell, std::string_view Section, std::shared_ptr<IData> record);
    // Writes the show-zero flag that the links loaded since the last call leave, then announces
    // the last of them whose announcement waited. Every other change of the links, or of their
    // order, settles first: what is held names links by their places.
    void SettleLoads();
    void Output(platform::LineWriter& file) const;
    // Sets the cell's value to the whole dollars of its linked total.
    void SetValueFromLinks() const;
    // One of the list's links was given another record.
    void LinkChanged() {
        keptTotal_.Forget();
        positions_.Forget();
        LinksChanged();
    }
    // The list's links changed (not merely their order): the other lists' kept totals may no
    // longer stand, this list's own follows its changes itself.
    void LinksChanged() {
        records::LinkListChanged();
        ++ownLinkChanges_;
    }
    // What the amounts of the kept total's records depend on outside the records, now.
    KeptLinksTotal::Basis AmountBasis() const;

public:
    // A list holds at most this many links.
    static constexpr std::int32_t kMaxLinks = 32767;

private:
    // The one overflow rule of every way links come: fails with an overflow where the list would
    // hold more than kMaxLinks.
    static void RefuseBeyondMaxLinks(std::size_t count);
    void Append(std::shared_ptr<CLink> link);
    // A link of this list at that cell to the record, not yet in the list: every way a link
    // comes (a file's line, one added, a run of them) makes it here.
    std::shared_ptr<CLink> MakeLink(std::string_view cell, std::shared_ptr<IData> record);
    // Whether a held load of a link to the record at that cell may leave its announcement to
    // SettleLoads (or to the next link of the list that is announced as it comes).
    bool AnnouncedWhenSettled(std::string_view cell, std::string_view Section) const;
    // Reports a loaded link to the messenger, as every load did one by one.
    void Announce(const CLink& link);
    // Announces the link loaded at that place (0-based), if any and still there.
    void AnnounceLoaded(std::optional<std::size_t> position);
    // Announces the link whose announcement waits, if any.
    void AnnounceWaiting();
    std::shared_ptr<IData> FindRecord(const std::string& code, const std::string& Section,
                                      std::int32_t index) const;
    void ApplyLinkChange(const std::string& cell, const std::string& code,
                         const std::string& Section, bool selected);
    void UpdateAllowZero(const std::string& cell);
    // The show-zero flag a change of the links gives the cell: nothing when it keeps its flag.
    std::optional<bool> AllowZeroAfterChange(const CValue& value) const;
    // The show-zero flag that the links from position `first` (0-based) on leave, had each set
    // it as it was loaded.
    bool AllowZeroAfterLoads(const CValue& value, std::size_t first) const;
    // What one change, or the end of a run, sets of the list's cell: its value (from `total`
    // where given, else from the links) and finding.
    void SettleCell(bool agrees, std::optional<double> total = std::nullopt);
    // AddEach and RemoveEach where they cannot run as one: one Add or Remove per key.
    std::vector<bool> KeyByKey(const std::string& cell, const std::vector<LinkKey>& keys, bool add);
    // Whether AddEach and RemoveEach may change these keys as one run.
    bool RunsWithoutRules(const std::string& cell, const std::vector<LinkKey>& keys) const;
    // The show-zero flag that UpdateAllowZero would give at a total and count of links.
    bool AllowZeroAt(bool used, bool zeroTotal, std::int32_t count, bool current) const;
    // The end of AddEach and RemoveEach: the flag, the one announcement, the value and finding.
    struct RunOutcome;
    RunOutcome StartEach() const;
    void FinishEach(const std::string& cell, const RunOutcome& outcome);
    CData& Statement() const;
    CLinks& Links() const;
    // The statement's cell of this list, and the cell of that name (the list's own is kept).
    CValue& OwnValue() const;
    CValue& ValueOf(const std::string& cell) const;

    template <class Ask>
    double SumCurrency(const char* tag, bool onlyWhenUsed, Ask ask,
                       KeptLinksTotal* kept = nullptr) const;
    template <class Ask>
    double SumVariant(const char* tag, Ask ask) const;

    std::string cell_;
    CLinks* parent_ = nullptr;
    std::vector<std::shared_ptr<CLink>> links_;
    bool noEvents_ = false;
    bool isLinkOnly_ = false;
    bool isSetup_ = false;
    // What TotalAmount keeps of its sum between calls, and where Find finds each link.
    mutable KeptLinksTotal keptTotal_;
    mutable LinkPositions positions_;
    // How often this list's links changed, of all the lists' changes (LinkListRevision).
    std::uint64_t ownLinkChanges_ = 0;
    // While the link set holds its loads back: the position (0-based) of the first link loaded
    // since the show-zero flag was last written.
    std::optional<std::size_t> firstLoaded_;
    // The position of the last link loaded whose announcement waits.
    std::optional<std::size_t> unannounced_;
    // The statement makes its cells once and keeps them as long as itself: the list's cell,
    // once found, stays right until the list is given another cell or link set.
    mutable std::shared_ptr<CValue> value_;
    // Where the list's links are made, a few hundred to a block: they come by the thousand,
    // from a file or from a run of the link window's All.
    records::SharedPool<CLink> pooled_;
};

}  // namespace Quorvan93
