#pragma once
// The link set of one statement: one link list for each of the 32 cells that can be linked to
// source records, the link lines, and the link rules that run after every change.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "data/cells/CellIds.h"
#include "platform/Event.h"
#include "platform/NoCaseIndex.h"

namespace Canvora93 {
class clsCollection;
class clsParser;
}  // namespace Canvora93
namespace platform {
class LineWriter;
}

namespace Quorvan93 {

class CData;
class CLinkList;
class CLinkManager;
class IData;
class KeptSetupLines;
class LinkRecords;

class CLinks {
public:
    using Text = std::string;
    using CellWork = std::shared_ptr<Canvora93::clsCollection>;

    CLinks();
    ~CLinks();
    CLinks(const CLinks&) = delete;
    CLinks& operator=(const CLinks&) = delete;

    struct Events {
        platform::Event<Text, Text, Text> Update;
        platform::Event<Text, Text, Text> LinkSelectionExtra;
        platform::Event<Text, Text, Text, Text, CellWork, Text> LinkSelection;
        platform::Event<Text, Text, Text, Text, CellWork> LinkSwitch;
        platform::Event<Text, Text, Text, Text, CellWork> LinkDeselection;
        platform::Event<Text, Text, Text> LinkDeselectionExtra;
        platform::Event<Text, Text, Text, Text> LinkSelectionRelated;
        platform::Event<Text, Text, Text, Text> LinkDeselectionRelated;
    } events;

    // True once a link line has been loaded; the reader resets it before each file.
    bool Linked() const { return linked_; }
    void Linked(bool value) { linked_ = value; }
    CData* parent() const { return parent_; }
    std::string Section() const { return "L0"; }
    // The list of a linkable cell (any letter case); empty for any other cell.
    const std::shared_ptr<CLinkList>& Item(const std::string& cell) const;
    bool NoEvents() const { return noEvents_; }
    // Switches off (or on) the announcements and value updates of added and removed links.
    void NoEvents(bool value);
    void Copy(const CLinks& Source);
    void Clear();
    // Takes every link to that record out of every list, with each list's change effects.
    void RemoveAll(const std::string& code, const std::string& Section);
    // Announces every list that holds links again, once each.
    void Refresh();
    void Sort();
    // Whether the cell is one of the 32 linkable cells.
    bool Exists(const std::string& cell) const;
    // Whether the record is linked at any (bolOR) or at all of the cells.
    bool ExistsEx(bool bolOR, const IData& WorkData,
                  const std::vector<std::string>& strCells) const;
    // What an account contributes over the statement, and its rounding.
    double AccountAmount(const std::string& AccountNumber) const;
    // The cells AccountAmount adds up on this statement, each with the sign it counts with
    // (before the sign of a refund), in the order it adds them.
    struct AccountCell {
        const char* cell;
        int sign;
    };
    std::vector<AccountCell> AccountCells() const;
    // The account numbers that AccountAmount can answer other than 0 for, from the records
    // linked at those cells; nothing when it can for any account (an account record linked
    // at a cell that is not link-only is linked to them all).
    std::optional<std::unordered_set<std::string>> AccountsCarried() const;
    double Rounding(const std::string& AccountNumber) const;
    // The link rules, run after every link change; a change made while they run (from one of
    // their events) does not run them again.
    void VerifyLinks(std::string& cell, std::string& code, std::string& Section);

private:
    // Friend members: inside the library they are reached through Internal
    // (data/model/Internal.h).
    friend struct Internal;
    void SetParent(CData* data);
    CLinkManager& LinkManager() const { return *linkManager_; }
    // Loads one "L0" line when its record is in the statement's lists; a reader that has split
    // the line already hands over its fields. Answers whether the line's record is missing from
    // a list that links may reach, at a cell that may take it: a link that would load once
    // its record is there.
    bool Load(const std::string& line);
    bool Load(const Canvora93::clsParser& fields);
    // Every cell's links; the kept links of a cell, where given, follow its own.
    void Output(platform::LineWriter& file, const KeptSetupLines* kept = nullptr) const;
    // While a file's links are read (LinkLoadRun), each list holds its cell's show-zero flag
    // back, and the announcements of links that run no rule; SettleLoads writes the held flags
    // and announces each such list once, the lists in the order of the last link each was given,
    // as their links came in.
    void HoldLoads() { holdingLoads_ = true; }
    bool LoadsHeld() const { return holdingLoads_; }
    void SettleLoads();
    void EndLoads();
    // Where the links find their records: the statement's lists unless replaced.
    const LinkRecords& Records() const;
    void UseRecords(std::shared_ptr<const LinkRecords> records);

public:
    // The 32 linkable cells in the order of every walk over the set.
    static const std::vector<std::string>& CellNames();

private:
    CLinkList& ListOf(const std::string& cell) const;

    CData* parent_ = nullptr;
    std::vector<std::shared_ptr<CLinkList>> lists_;
    // The key of each list: its cell when it was created, found whatever the letter case.
    platform::NoCaseIndex positions_;
    // The same positions by cell id, for a name spelled as the cell's own: the lists are found
    // for every loaded link and every check of a cell, without folding or hashing the name.
    static constexpr std::int8_t kNoList = -1;
    std::array<std::int8_t, kCellCount> byId_{};
    // The list's position, or kNoList. A plain number: an optional came back through memory at
    // every call, which cost more than finding the list.
    int PositionOf(std::string_view cell) const;
    // The list a loaded link of that cell goes to.
    CLinkList& LoadedListOf(std::string_view cell) const;
    bool linked_ = false;
    bool noEvents_ = false;
    bool holdingLoads_ = false;
    // The lists that hold loads back, the one given a link last at the end.
    std::vector<CLinkList*> loadOrder_;
    // True while the link rules run.
    bool verifying_ = false;
    std::unique_ptr<CLinkManager> linkManager_;
    platform::Connection managerConnection_;
    std::shared_ptr<const LinkRecords> records_;
};

}  // namespace Quorvan93
