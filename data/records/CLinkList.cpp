#include "data/records/CLinkList.h"

#include <algorithm>
#include <utility>

#include "data/cells/CErrors.h"
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/cells/CellGroups.h"
#include "data/model/CData.h"
#include "data/model/CHeaderGST.h"
#include "data/model/Internal.h"
#include "data/model/RecordLine.h"
#include "data/records/CLink.h"
#include "data/records/CLinkManager.h"
#include "data/records/CLinks.h"
#include "data/records/LinkRecords.h"
#include "data/records/LinkRules.h"
#include "data/records/LinkedRecordCodes.h"
#include "data/records/RunningTotal.h"
#include "platform/Currency.h"
#include "platform/ErrorBox.h"
#include "platform/Regional.h"
#include "platform/Ui.h"

namespace Quorvan93 {

CLinkList::CLinkList(const std::string& cell, CLinks* links) : parent_(links) { SetCell(cell); }

void CLinkList::SetCell(const std::string& cell) {
    cell_ = cell;
    value_.reset();
    isLinkOnly_ = kLinkOnlyCells.Has(cell);
    isSetup_ = !isLinkOnly_ && cell != "1A";
}

std::shared_ptr<CLink> CLinkList::Item(std::int32_t i) const {
    if (i < 1 || i > Count()) return nullptr;
    return links_[static_cast<size_t>(i - 1)];
}

CData& CLinkList::Statement() const {
    if (!parent_ || !parent_->parent()) throw platform::Error(platform::kErrObjectRequired);
    return *parent_->parent();
}

CLinks& CLinkList::Links() const {
    if (!parent_) throw platform::Error(platform::kErrObjectRequired);
    return *parent_;
}

// Asks for the statement first, so that a list without one fails as every other step does.
CValue& CLinkList::OwnValue() const {
    const auto& data = Statement();
    if (!value_) value_ = data.Values()->Item(cell_);
    if (!value_) throw platform::Error(platform::kErrObjectRequired);
    return *value_;
}

CValue& CLinkList::ValueOf(const std::string& cell) const {
    // The cells are found whatever the letter case, as the list's own name is compared here.
    if (platform::EqualsNoCase(cell, cell_)) return OwnValue();
    const auto value = Statement().Values()->Item(cell);
    if (!value) throw platform::Error(platform::kErrObjectRequired);
    return *value;
}

std::shared_ptr<CLink> CLinkList::MakeLink(std::string_view cell, std::shared_ptr<IData> record) {
    auto link = pooled_.Make();
    Internal::SetParent(*link, this);
    link->cell(cell);
    Internal::SetData(*link, std::move(record));
    return link;
}

void CLinkList::RefuseBeyondMaxLinks(std::size_t count) {
    if (count > static_cast<std::size_t>(kMaxLinks)) throw platform::Error(platform::kErrOverflow);
}

void CLinkList::Append(std::shared_ptr<CLink> link) {
    RefuseBeyondMaxLinks(links_.size() + 1);
    links_.push_back(std::move(link));
    positions_.Appended(links_);
    LinksChanged();
}

std::shared_ptr<IData> CLinkList::FindRecord(const std::string& code, const std::string& Section,
                                             std::int32_t index) const {
    const auto& records = Internal::Records(Links());
    std::shared_ptr<IData> record;
    if (index == -1) {
        record = records.Lookup(Section, code);
    } else if (index >= 1 && index <= records.Count(Section)) {
        record = records.Item(Section, index);
    }
    // A link without its record could be neither totalled nor saved.
    if (!record) throw platform::Error(platform::kErrObjectRequired);
    return record;
}

void CLinkList::Add(const std::string& cell, const std::string& code, const std::string& Section,
                    std::int32_t index) {
    platform::Guarded("CLinkList:Add", [&] {
        platform::BusyPointer busy;
        SettleLoads();
        auto record = FindRecord(code, Section, index);
        if (isLinkOnly_ && Count() == 1) {
            const auto only = links_.front();
            Remove(only->cell(), only->code(), only->Section());
        }
        Append(MakeLink(cell, std::move(record)));
        UpdateAllowZero(cell);
        ApplyLinkChange(cell, code, Section, true);
    });
}

void CLinkList::Remove(const std::string& cell, const std::string& code,
                       const std::string& Section) {
    platform::Guarded("CLinkList:Remove", [&] {
        platform::BusyPointer busy;
        SettleLoads();
        const auto i = Find(code, Section);
        if (i == -1) return;
        keptTotal_.Removing(links_, AmountBasis(), static_cast<size_t>(i - 1));
        positions_.Removing(links_, static_cast<size_t>(i - 1));
        links_[static_cast<size_t>(i - 1)] = links_.back();
        links_.pop_back();
        LinksChanged();
        UpdateAllowZero(cell);
        ApplyLinkChange(cell, code, Section, false);
    });
}

void CLinkList::Clear() {
    platform::BusyPointer busy;
    SettleLoads();
    links_.clear();
    keptTotal_.Reset();
    positions_.Clear();
    LinksChanged();
}

std::int16_t CLinkList::Find(const std::string& code, const std::string& Section) const {
    return platform::Guarded("CLinkList:Find", std::int16_t{-1}, [&] {
        // Most of the 32 lists are empty when the link set looks for a record in each.
        if (links_.empty()) return std::int16_t{-1};
        if (const auto found = positions_.Find(links_, code, Section)) return *found;
        for (std::int32_t i = 1; i <= Count(); ++i) {
            const auto& link = links_[static_cast<size_t>(i - 1)];
            if (link->Section() == Section && link->code() == code)
                return static_cast<std::int16_t>(i);
        }
        return std::int16_t{-1};
    });
}

bool CLinkList::Exists(const std::string& code, const std::string& Section) const {
    return platform::Guarded("CLinkList:Exists", false, [&] { return Find(code, Section) != -1; });
}

// Step by step as one link change must go: the messenger first (the rules run and the change
// is announced inside that call, where handlers may change links again), then the values, then
// the findings. Whether the list still agrees with the change is asked after the messenger.
void CLinkList::ApplyLinkChange(const std::string& cell, const std::string& code,
                                const std::string& Section, bool selected) {
    if (!noEvents_) Internal::LinkManager(Links()).Update(cell, code, Section);
    const bool agrees = Exists(code, Section) == selected;

    if (!noEvents_ && Section == "D0") {
        const bool sales = kGSTSalesCells.Has(cell_);
        const bool purchases = kGSTPurchaseCells.Has(cell_);
        if (sales || purchases) {
            const auto& records = Internal::Records(Links());
            const auto record = records.Item("D0", code);
            if (!record) throw platform::Error(platform::kErrObjectRequired);
            if (!records.GSTFacts(*record).ExtraCode.empty() && agrees) {
                for (const auto& other : (sales ? kGSTPurchaseCells : kGSTSalesCells).Names())
                    Links().Item(other)->SetValueFromLinks();
            }
        }
    }

    SettleCell(agrees);
}

void CLinkList::SettleCell(bool agrees, std::optional<double> total) {
    auto& data = Statement();
    if (isLinkOnly_) {
        Internal::CheckLink(*data.Errors(), cell_);
        return;
    }
    if (!noEvents_ && agrees) {
        if (cell_ == "G4" && data.Header_GST()->CalculationMethod() == enCMDerived)
            OwnValue().Value("0");
        else if (total)
            OwnValue().Value(platform::CutToWholeDollarAmount(*total));
        else
            SetValueFromLinks();
    }
    if (isSetup_) Internal::CheckSectionSetup(*data.Errors(), data.GetSectionCell(cell_));
}

void CLinkList::SetValueFromLinks() const {
    auto& value = OwnValue();
    value.Value(platform::CutToWholeDollarAmount(TotalAmount()));
}

void CLinkList::UpdateAllowZero(const std::string& cell) {
    auto& value = ValueOf(cell);
    value.AllowZero(AllowZeroAfterChange(value).value_or(value.AllowZero()));
}

std::optional<bool> CLinkList::AllowZeroAfterChange(const CValue& value) const {
    const bool used = Internal::IsUsed(value);
    if (used && TotalAmount() != 0) return std::nullopt;
    return AllowZeroAt(used, true, Count(), value.AllowZero());
}

bool CLinkList::AllowZeroAt(bool used, bool zeroTotal, std::int32_t count, bool current) const {
    if (!used) return false;
    if (!zeroTotal) return current;
    return (count != 0 || !isSetup_) && !isLinkOnly_;
}

void CLinkList::Sort() {
    SettleLoads();
    if (!Internal::IsUsed(OwnValue())) return;
    const auto& records = Internal::Records(Links());
    const long accounts = records.Count("D3");
    const long payrolls = records.Count("D2");
    const long withholdings = records.Count("D1");
    auto key = [&](const CLink& link) -> long {
        const auto& code = link.code();
        const auto section = link.Section();
        const long position = records.Find(section, code);
        if (position == -1) return 0;
        if (IsAccountRecordCode(section)) return position;
        if (section == "D2") return position + accounts + 1;
        if (section == "D1") return position + accounts + 1 + payrolls + 1;
        if (section == "D0") return position + accounts + 1 + payrolls + 1 + withholdings + 1;
        return 0;
    };
    std::vector<std::pair<long, std::shared_ptr<CLink>>> keyed;
    for (const auto& link : links_) keyed.emplace_back(key(*link), link);
    // Equal keys keep their order, as the passes of a bubble sort leave them.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) links_[i] = keyed[i].second;
    keptTotal_.Forget();
    positions_.Forget();
}

void CLinkList::Load(std::string_view cell, std::string_view Section,
                     std::shared_ptr<IData> record) {
    platform::Guarded("CLinkList:Load", [&] {
        const bool held = Internal::LoadsHeld(Links());
        // Held loads come from a file's lines, which show the busy pointer throughout.
        std::optional<platform::BusyPointer> busy;
        if (!held) busy.emplace();
        if (!record) throw platform::Error(platform::kErrObjectRequired);
        const bool waits = held && AnnouncedWhenSettled(cell, Section);
        auto link = MakeLink(cell, std::move(record));
        if (!held) {
            Append(link);
            UpdateAllowZero(std::string(cell));
            Announce(*link);
            return;
        }
        // A link announced as it comes is heard after the links before it, as one at a time.
        if (!waits) AnnounceWaiting();
        Append(std::move(link));
        const size_t loaded = links_.size() - 1;
        if (!firstLoaded_) firstLoaded_ = loaded;
        // Nothing ran since the link was appended: it is still the last.
        if (waits)
            unannounced_ = loaded;
        else
            Announce(*links_[loaded]);
    });
}

// A link that runs no rule is announced only for its listeners, who look at the cell as it
// stands: of links that come one after another, the last one announced leaves them what every
// one of them would have. A cell spelled otherwise than the list's own name is announced as it
// comes, since its listeners hear of that spelling.
bool CLinkList::AnnouncedWhenSettled(std::string_view cell, std::string_view Section) const {
    // A cell name is a few characters: compared in place rather than through a call per link.
    return IsCode(cell, cell_) && !LinkRules::HasRules(Section);
}

void CLinkList::Announce(const CLink& link) {
    Internal::LinkManager(Links()).Update(link.cell(), link.code(), link.Section());
}

void CLinkList::AnnounceLoaded(std::optional<std::size_t> position) {
    if (position && *position < links_.size()) Announce(*links_[*position]);
}

void CLinkList::AnnounceWaiting() { AnnounceLoaded(std::exchange(unannounced_, std::nullopt)); }

// Both are taken over first: a flag that cannot be written leaves its announcement unmade, as
// loading one link at a time did, and a handler of the announcement may load links again.
void CLinkList::SettleLoads() {
    const auto first = std::exchange(firstLoaded_, std::nullopt);
    const auto waiting = std::exchange(unannounced_, std::nullopt);
    if (!first && !waiting) return;
    platform::Guarded("CLinkList:Load", [&] {
        if (first) {
            auto& value = OwnValue();
            value.AllowZero(AllowZeroAfterLoads(value, *first));
        }
        AnnounceLoaded(waiting);
    });
}

// Each link loaded would have set the flag as one link at a time does, by the total of the links
// up to it: a total of 0 (or a cell not in use) sets it, any other total keeps it. So the flag
// is what the last link with such a total set, or the one the cell holds when there was none.
// The totals are added as TotalAmount adds them, from the sum it keeps where that covers no
// link from `first` on, and kept for it in turn: the cell's value is set from the very total
// once the file is read. Where adding fails, every later total is the sum before the failure,
// as TotalAmount answers it.
bool CLinkList::AllowZeroAfterLoads(const CValue& value, size_t first) const {
    if (!Internal::IsUsed(value)) return AllowZeroAt(false, true, Count(), value.AllowZero());
    double total = 0;
    bool zeroAfterLoad = false;
    platform::Guarded("CLinkList:TotalAmount", [&] {
        size_t i = keptTotal_.Covered(links_, AmountBasis(), total);
        if (i > first) {
            i = 0;
            total = 0;
        }
        records::RunningTotal running(total);
        for (; i < links_.size(); ++i) {
            const auto& link = *links_[i];
            if (!link.Data()) throw platform::Error(platform::kErrObjectRequired);
            const platform::Currency amount = link.Data()->Amount(link.cell());
            running.Add(amount);
            total = running.Total();
            keptTotal_.Added(links_, i, amount, total);
            if (i >= first && total == 0) zeroAfterLoad = true;
        }
    });
    // Past a failure the total stood still at what had been added.
    if (total == 0 && first < links_.size()) zeroAfterLoad = true;
    return zeroAfterLoad ? AllowZeroAt(true, true, Count(), value.AllowZero()) : value.AllowZero();
}

void CLinkList::Output(platform::LineWriter& file) const {
    platform::Guarded("CLinkList:Output", [&] {
        for (const auto& link : links_) Internal::Output(*link, file);
    });
}

void CLinkList::Copy(const CLinkList& Source) {
    platform::BusyPointer busy;
    // The source's links as they are now: handlers of the announcements may change lists.
    const auto links = Source.links_;
    Clear();
    for (const auto& link : links) Add(link->cell(), link->code(), link->Section(), -1);
}

// The list is announced as a whole, once, rather than link by link: what listens to a refresh
// shows the cell again, whichever record it is told of, and a list of 20,000 accounts made the
// start of the program wait on 20,000 announcements. Naming no record, it runs no link rules.
void CLinkList::Refresh() {
    auto& manager = Internal::LinkManager(Links());
    if (!links_.empty()) manager.Update(cell_, "", "");
    manager.Update("7Z", "", "D3");
}

}  // namespace Quorvan93
