// A link list's runs of many changes (the link dialog's All and None over thousands of
// accounts): the end state of one Add or Remove per key, reached without the per-link path.
// Each step of that path is followed here only as far as it leaves a trace: which links stay
// and where, whether the total was 0 at some step (the show-zero flag), and the total at the
// last change the list agreed with (the value).
#include <utility>

#include "data/cells/CValue.h"
#include "data/model/Internal.h"
#include "data/records/CLink.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinkManager.h"
#include "data/records/CLinks.h"
#include "data/records/LinkRecords.h"
#include "data/records/LinkedRecordCodes.h"
#include "data/records/RunKeyPlaces.h"
#include "platform/Currency.h"
#include "platform/ErrorBox.h"
#include "platform/Ui.h"

namespace Quorvan93 {

namespace {

using platform::Currency;
using records::LinkPlaces;

}  // namespace

// What a run leaves for its end: the last key changed (none when nothing changed; the caller's,
// which outlives the run), the last step at which the total was 0 (its count of
// links), and the total of the last change the list agreed with.
struct CLinkList::RunOutcome {
    const LinkKey* last = nullptr;
    std::optional<std::int32_t> countAtZero;
    std::optional<Currency> agreedTotal;
    // Whether the cell is used (its total is 0 otherwise), and its total step by step.
    bool used = false;
    Currency total;
};

CLinkList::RunOutcome CLinkList::StartEach() const {
    RunOutcome outcome;
    outcome.used = Internal::IsUsed(OwnValue());
    if (outcome.used) outcome.total = Currency::FromDouble(TotalAmount());
    return outcome;
}

bool CLinkList::RunsWithoutRules(const std::string& cell, const std::vector<LinkKey>& keys) const {
    if (isLinkOnly_ || cell != cell_ || cell_ == "G1") return false;
    for (const auto& key : keys)
        if (!IsAccountRecordCode(key.Section)) return false;
    return true;
}

std::vector<bool> CLinkList::KeyByKey(const std::string& cell, const std::vector<LinkKey>& keys,
                                      bool add) {
    for (const auto& key : keys) {
        if (add)
            Add(cell, std::string(key.code), std::string(key.Section), -1);
        else
            Remove(cell, std::string(key.code), std::string(key.Section));
    }
    std::vector<bool> linked;
    linked.reserve(keys.size());
    for (const auto& key : keys)
        linked.push_back(Exists(std::string(key.code), std::string(key.Section)));
    return linked;
}

std::vector<bool> CLinkList::AddEach(const std::string& cell, const std::vector<LinkKey>& keys) {
    SettleLoads();
    if (!RunsWithoutRules(cell, keys)) return KeyByKey(cell, keys, true);
    std::vector<bool> linked(keys.size(), false);
    platform::BusyPointer busy;
    RunOutcome outcome = StartEach();
    Currency& total = outcome.total;
    const auto& records = Internal::Records(Links());
    // Every link appended is a place the index must take again.
    positions_.Forget();
    for (size_t k = 0; k < keys.size(); ++k) {
        platform::Guarded("CLinkList:Add", [&] {
            auto record = records.Lookup(keys[k].Section, keys[k].code);
            if (!record) throw platform::Error(platform::kErrObjectRequired);
            RefuseBeyondMaxLinks(links_.size() + 1);
            links_.push_back(MakeLink(cell, record));
            linked[k] = true;
            if (outcome.used) total += record->Amount(cell);
            if (outcome.used && total.Raw() == 0) outcome.countAtZero = Count();
            outcome.agreedTotal = total;
            outcome.last = &keys[k];
        });
    }
    positions_.Forget();
    if (outcome.last != nullptr) LinksChanged();
    FinishEach(cell, outcome);
    return linked;
}

std::vector<bool> CLinkList::RemoveEach(const std::string& cell, const std::vector<LinkKey>& keys) {
    SettleLoads();
    if (!RunsWithoutRules(cell, keys)) return KeyByKey(cell, keys, false);
    std::vector<bool> linked(keys.size(), false);
    platform::BusyPointer busy;
    RunOutcome outcome = StartEach();
    Currency& total = outcome.total;
    // Where the links of each key's record stand, and for each link the places of its record's
    // links, so that the last link moving into a gap is followed without looking it up again.
    records::RunKeyPlaces places(keys);
    std::vector<LinkPlaces*> placesOf(links_.size(), nullptr);
    for (size_t i = 0; i < links_.size(); ++i) {
        LinkPlaces* at = places.Find(*links_[i]);
        if (!at) continue;
        at->Add(static_cast<std::uint32_t>(i));
        placesOf[i] = at;
    }
    for (size_t k = 0; k < keys.size(); ++k) {
        LinkPlaces& at = places.OfKey(k);
        if (at.Empty()) continue;
        // The first link of the record leaves; the last link takes its place.
        const std::uint32_t gap = at.TakeFirst();
        const auto& leaving = *links_[gap];
        if (outcome.used && leaving.Data()) total -= leaving.Data()->Amount(leaving.cell());
        const auto last = static_cast<std::uint32_t>(links_.size() - 1);
        if (gap != last) {
            if (placesOf[last]) placesOf[last]->Replace(last, gap);
            placesOf[gap] = placesOf[last];
            links_[gap] = std::move(links_[last]);
        }
        links_.pop_back();
        placesOf.pop_back();
        if (outcome.used && total.Raw() == 0) outcome.countAtZero = Count();
        if (at.Empty()) outcome.agreedTotal = total;
        outcome.last = &keys[k];
    }
    for (size_t k = 0; k < keys.size(); ++k) linked[k] = !places.OfKey(k).Empty();
    keptTotal_.Forget();
    positions_.Forget();
    if (outcome.last != nullptr) LinksChanged();
    FinishEach(cell, outcome);
    return linked;
}

void CLinkList::PutBack(KeptLinks links) {
    platform::BusyPointer busy;
    SettleLoads();
    RefuseBeyondMaxLinks(links.size());
    links_ = std::move(links);
    keptTotal_.Forget();
    positions_.Forget();
    LinksChanged();
}

// As after the run's last change: the show-zero flag as the steps left it, the change
// announced (the rules run, the link set raises its update), then the value of the last
// change the list agreed with, and the findings.
void CLinkList::FinishEach(const std::string& cell, const RunOutcome& outcome) {
    if (outcome.last == nullptr) return;
    auto& value = ValueOf(cell);
    const bool zeroAtSomeStep = outcome.countAtZero.has_value();
    value.AllowZero(AllowZeroAt(outcome.used, zeroAtSomeStep, outcome.countAtZero.value_or(0),
                                value.AllowZero()));
    if (!noEvents_)
        Internal::LinkManager(Links()).Update(cell, std::string(outcome.last->code),
                                              std::string(outcome.last->Section));
    std::optional<double> total;
    if (outcome.agreedTotal) total = outcome.used ? outcome.agreedTotal->ToDouble() : 0.0;
    SettleCell(outcome.agreedTotal.has_value(), total);
}

}  // namespace Quorvan93
