#include "data/records/CLinks.h"

#include <string_view>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/cells/CellGroups.h"
#include "data/model/CData.h"
#include "data/model/CHeaderGST.h"
#include "data/model/FormTypes.h"
#include "data/model/Internal.h"
#include "data/model/KeptSetupLines.h"
#include "data/model/RecordLine.h"
#include "data/records/CAccount.h"
#include "data/records/CLink.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinkManager.h"
#include "data/records/LinkRecords.h"
#include "data/records/LinkRules.h"
#include "data/records/LinkedRecordCodes.h"
#include "platform/ErrorBox.h"
#include "platform/Regional.h"
#include "platform/ScopedFlag.h"
#include "platform/Ui.h"
#include "tools/clsParser.h"

namespace Quorvan93 {

const std::vector<std::string>& CLinks::CellNames() {
    // The linkable cells stand in the form's order.
    static const std::vector<std::string> names = kLinkableCells.Names();
    return names;
}

CLinks::CLinks() : linkManager_(std::make_unique<CLinkManager>()) {
    platform::BusyPointer busy;
    byId_.fill(kNoList);
    for (const auto& cell : CellNames()) {
        if (const auto id = CellIdOf(cell))
            byId_[IndexOf(*id)] = static_cast<std::int8_t>(lists_.size());
        positions_.Add(cell, lists_.size());
        lists_.push_back(std::make_shared<CLinkList>(cell, this));
    }
    managerConnection_ =
        linkManager_->events.Update.Connect([this](Text& cell, Text& code, Text& Section) {
            VerifyLinks(cell, code, Section);
            events.Update.Raise(cell, code, Section);
        });
}

CLinks::~CLinks() = default;

void CLinks::SetParent(CData* data) {
    parent_ = data;
    records_ = data ? std::make_shared<StatementLinkRecords>(*data) : nullptr;
    for (const auto& list : lists_) list->parent(this);
}

const LinkRecords& CLinks::Records() const {
    if (!records_) throw platform::Error(platform::kErrObjectRequired);
    return *records_;
}

void CLinks::UseRecords(std::shared_ptr<const LinkRecords> records) {
    records_ = std::move(records);
}

// The lists are made with the link set and never replaced: callers that only look at a list
// take no share of it.
int CLinks::PositionOf(std::string_view cell) const {
    if (const auto id = CellIdOf(cell)) return byId_[IndexOf(*id)];
    const auto found = positions_.Find(cell);
    return found ? static_cast<int>(*found) : kNoList;
}

// A file's links come grouped by cell: the list that took the last held load mostly takes the
// next one too.
CLinkList& CLinks::LoadedListOf(std::string_view cell) const {
    if (!loadOrder_.empty() && IsCode(cell, loadOrder_.back()->cell())) return *loadOrder_.back();
    const int found = PositionOf(cell);
    if (found == kNoList) throw platform::Error(platform::kErrSubscript);
    return *lists_[static_cast<std::size_t>(found)];
}

const std::shared_ptr<CLinkList>& CLinks::Item(const std::string& cell) const {
    static const std::shared_ptr<CLinkList> none;
    const int found = PositionOf(cell);
    return found == kNoList ? none : lists_[static_cast<std::size_t>(found)];
}

CLinkList& CLinks::ListOf(const std::string& cell) const {
    const auto& list = Item(cell);
    if (!list) throw platform::Error(platform::kErrObjectRequired);
    return *list;
}

bool CLinks::Exists(const std::string& cell) const { return Item(cell) != nullptr; }

void CLinks::NoEvents(bool value) {
    platform::BusyPointer busy;
    noEvents_ = value;
    for (const auto& list : lists_) list->NoEvents(value);
}

void CLinks::Copy(const CLinks& Source) {
    platform::BusyPointer busy;
    for (const auto& list : lists_) list->Copy(Source.ListOf(list->cell()));
}

void CLinks::Clear() {
    platform::BusyPointer busy;
    for (const auto& list : lists_) list->Clear();
}

void CLinks::RemoveAll(const std::string& code, const std::string& Section) {
    platform::BusyPointer busy;
    for (const auto& list : lists_) list->Remove(list->cell(), code, Section);
}

void CLinks::Refresh() {
    for (const auto& list : lists_) list->Refresh();
}

void CLinks::Sort() {
    for (const auto& list : lists_) list->Sort();
}

bool CLinks::ExistsEx(bool bolOR, const IData& WorkData,
                      const std::vector<std::string>& strCells) const {
    bool result = !bolOR;
    for (const auto& cell : strCells) {
        const bool hit = ListOf(cell).Exists(WorkData.UniversalCode(), WorkData.Section());
        result = bolOR ? (result || hit) : (result && hit);
        if (result == bolOR) break;
    }
    return result;
}

namespace {

// The sign an account amount at the cell counts with toward 9: its side's, turned for the
// worksheet's terms that G6 and G17 take away (G5's and G16's).
int SignToward9(CellId cell) {
    const int side = kOwedSideCells.Has(cell) ? 1 : -1;
    return kTermsOfG5.Has(cell) || kTermsOfG16.Has(cell) ? -side : side;
}

}  // namespace

std::vector<CLinks::AccountCell> CLinks::AccountCells() const {
    if (!parent_) throw platform::Error(platform::kErrObjectRequired);
    // 1A holds the GST of the statement itself only where the GST instalment is paid.
    const bool instalment =
        PaysGSTByInstalment(parent_->Style(), parent_->Header_GST()->GSTOption());
    std::vector<AccountCell> cells;
    for (const CellId cell : kAccountCells)
        if (cell != CellId::Box1A || instalment)
            cells.push_back({CellName(cell).c_str(), SignToward9(cell)});
    return cells;
}

double CLinks::AccountAmount(const std::string& AccountNumber) const {
    platform::BusyPointer busy;
    double added = 0;
    double taken = 0;
    for (const auto& [cell, sign] : AccountCells())
        (sign > 0 ? added : taken) += ListOf(cell).AccountAmount(AccountNumber);
    double result = added - taken;
    if (parent_->Values()->Item("9")->Amount().value_or(platform::Currency()) <
        platform::Currency())
        result = -result;
    return result;
}

std::optional<std::unordered_set<std::string>> CLinks::AccountsCarried() const {
    using To = CLinkList::CarriedAccount::To;
    std::unordered_set<std::string> accounts;
    for (const auto& [cell, sign] : AccountCells()) {
        const CLinkList& list = ListOf(cell);
        for (std::size_t i = 0; i < list.Kept().size(); ++i) {
            if (!list.Kept()[i]->Data()) continue;
            const auto carried = list.AccountCarriedBy(i);
            if (carried.to == To::Every) return std::nullopt;
            if (carried.to == To::One) accounts.insert(carried.account);
        }
    }
    return accounts;
}

double CLinks::Rounding(const std::string& AccountNumber) const {
    platform::BusyPointer busy;
    double total = 0;
    for (const CellId cell : CellList(kStatementRoundingCells))
        total += ListOf(CellName(cell)).Rounding(AccountNumber);
    return total;
}

void CLinks::VerifyLinks(std::string& cell, std::string& code, std::string& Section) {
    // A link to an account, thousands of them at T1, runs no rule: only its list is asked for.
    if (!LinkRules::HasRules(Section) && Item(cell)) return;
    platform::BusyPointer busy;
    // A change made by a handler of the rules' events comes back here while they run.
    if (verifying_) return;
    platform::Guarded("CLinks:VerifyLinks", [&] {
        // Cleared on every way out, so that the next change runs the rules again.
        platform::ScopedFlag running(verifying_);
        LinkRules(*this).Run(cell, code, Section);
    });
}

bool CLinks::Load(const std::string& line) {
    Canvora93::clsParser parser;
    parser.Initialize(line, "\t");
    return Load(parser);
}

bool CLinks::Load(const Canvora93::clsParser& fields) {
    bool missing = false;
    platform::Guarded("CLinks:Load", [&] {
        // The fields view the line: the link copies its cell once, into itself.
        const std::string_view cell = fields.FieldView(2);
        const std::string_view code = fields.FieldView(3);
        const std::string_view section = fields.FieldView(4);
        // Links to records that have left their list, of a code that names no list, and to
        // accounts at 1D are not carried on. Only the first may load once their record is
        // there, so only they are missing: the merge keeps them, and drops the others for good.
        std::shared_ptr<IData> record;
        const bool reachable =
            IsLinkedRecordCode(section) &&
            !(IsCode(section, CAccount::kSection) && platform::EqualsNoCase(cell, "1D"));
        if (reachable) record = Records().Lookup(section, code);
        if (!record) {
            missing = reachable && PositionOf(cell) != kNoList;
            return;
        }
        auto& list = LoadedListOf(cell);
        Internal::Load(list, cell, section, std::move(record));
        linked_ = true;
        if (!holdingLoads_) return;
        if (loadOrder_.empty() || loadOrder_.back() != &list) {
            std::erase(loadOrder_, &list);
            loadOrder_.push_back(&list);
        }
    });
    return missing;
}

void CLinks::SettleLoads() {
    // A handler of the announcements might load further links: the order is taken over first.
    const auto order = std::move(loadOrder_);
    loadOrder_.clear();
    for (CLinkList* list : order) Internal::SettleLoads(*list);
}

// A handler of the announcements made while settling may load further links, which are held
// back as well: they are settled too before the loads are let through one by one again.
void CLinks::EndLoads() {
    while (!loadOrder_.empty()) SettleLoads();
    holdingLoads_ = false;
}

void CLinks::Output(platform::LineWriter& file, const KeptSetupLines* kept) const {
    platform::BusyPointer busy;
    platform::Guarded("CLinks:Output", [&] {
        for (const auto& list : lists_) {
            Internal::Output(*list, file);
            if (kept) kept->WriteLinks(list->cell(), file);
        }
    });
}

}  // namespace Quorvan93
