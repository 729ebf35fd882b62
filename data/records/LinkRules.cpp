/*
 * Reacts to one link change by raising events that offer companion cells, or a partner code, to
 * follow it. Run asks the cell's list whether the code is linked there now, which tells a link
 * from an unlink, so it has to be called after the list has changed. It then branches on the
 * record code, and each rule puts candidate cells into one shared collection and raises a
 * selection, switch or deselection event with it. The rules here change no link themselves. As the
 * collection is reused, Fill must come right before the event it serves.
 */
#include "data/records/LinkRules.h"

#include <algorithm>
#include <string_view>

#include "data/cells/CellGroups.h"
#include "data/model/Enums.h"
#include "data/model/Internal.h"
#include "data/records/CLinkList.h"
#include "data/records/LinkRecords.h"
#include "platform/Error.h"
#include "tools/clsCollection.h"

namespace Quorvan93 {

namespace {

// The cells that share a rule, named: clang 14 crashes on a consteval temporary inside an `if`.
constexpr CellSet kPurchasesWithoutCreditBeforeG15 = kPurchasesWithoutCreditCells.Without({"G15"});
// Offered as a switch when a withholding code is linked at W1 or W2, and themselves the trigger of
// a switch when one is linked there.
constexpr CellSet kNoAbnWithholdingCells = {"W3", "W4"};

}  // namespace

void LinkRules::Run(std::string& cell, std::string& code, std::string& Section) {
    const auto& list = links_.Item(cell);
    if (!list) throw platform::Error(platform::kErrObjectRequired);
    // Only the codes and categories have rules; the accounts, thousands of them at T1, are
    // not looked for.
    auto present = [&] { return list->Exists(code, Section); };
    // Compared as a view, which weighs the length before the bytes, for every link change.
    const std::string_view section = Section;
    // `present` is called inside the branches, so a record code without rules never searches the
    // list.
    if (section == "D0") {
        if (present())
            GSTCodeLinked(cell, code, Section);
        else
            GSTCodeUnlinked(cell, code, Section);
    } else if (section == "D1") {
        WithholdingCode(present(), cell, code, Section);
    } else if (section == "D2") {
        PayrollCategory(present(), cell, code, Section);
    }
    // Only a GST tax code can be one of the wine codes.
    if (section == "D0" && cell == "G1") PairWineCodes(cell, code);
}

// Selection offers cells the code may be linked at as well, Switch cells it may move to.
// Candidates taken through ListedAt may come out empty; the event is raised all the same, with an
// empty collection.
void LinkRules::GSTCodeLinked(std::string& cell, std::string& code, std::string& Section) {
    links_.events.LinkSelectionExtra.Raise(cell, code, Section);
    if (cell == "G1") {
        const auto record = GSTCode(code);
        Fill(ListedAt(*record, kSalesWithoutGSTCells.Names()));
        // G3 is the default only if the code is listed there, so the default is one of the listed
        // cells whenever G3 belongs to the group filled above.
        Selection(cell, code, Section, record->IsListed("G3") ? "G3" : "");
    } else if (kSalesWithoutGSTCells.Has(cell)) {
        const auto record = GSTCode(code);
        Fill(ListedAt(*record, {"G1"}));
        Selection(cell, code, Section, "");
        // The collection still holds the G1 offer of the selection, so it is filled anew for the
        // switch.
        Fill(ListedAt(*record, kSalesWithoutGSTCells.Names()));
        Switch(cell, code, Section);
    } else if (kCapitalAndOtherPurchaseCells.Has(cell)) {
        const auto record = GSTCode(code);
        const auto facts = Internal::Records(links_).GSTFacts(*record);
        std::vector<std::string> candidates;
        // Tax type and rate decide whether G15 is offered. Input taxed at 5 gets G15 alone, and
        // only if listed there; input taxed at 0 or 10, and GST at 10, get the group without G15;
        // the rest get the whole group.
        if (facts.TaxType == enTT_InputTaxed && facts.Rate != 0 && facts.Rate != 10)
            candidates = ListedAt(*record, {"G15"});
        else if (facts.TaxType == enTT_InputTaxed ||
                 (facts.TaxType == enTT_GST && facts.Rate == 10))
            candidates = ListedAt(*record, kPurchasesWithoutCreditBeforeG15.Names());
        else
            candidates = ListedAt(*record, kPurchasesWithoutCreditCells.Names());
        // The default has to be among the candidates: input taxed at 5 has G15 at most, so G14 is
        // not proposed.
        const bool offersG14 =
            std::find(candidates.begin(), candidates.end(), "G14") != candidates.end();
        Fill(candidates);
        Selection(cell, code, Section, offersG14 ? "G14" : "");
        // The other cell of the pair goes in without asking IsListed: a code linked at G10 is
        // offered G11, one at G11 is offered G10.
        Fill({cell == "G10" ? "G11" : "G10"});
        Switch(cell, code, Section);
    } else if (kPurchasesWithoutCreditCells.Has(cell)) {
        const auto record = GSTCode(code);
        Fill(ListedAt(*record, kCapitalAndOtherPurchaseCells.Names()));
        Selection(cell, code, Section, "");
        Fill(ListedAt(*record, kPurchasesWithoutCreditCells.Names()));
        Switch(cell, code, Section);
    }
}

// Companions are whole groups here, not narrowed by ListedAt, so a listener gets cells where the
// code may not be linked.
void LinkRules::GSTCodeUnlinked(std::string& cell, std::string& code, std::string& Section) {
    links_.events.LinkDeselectionExtra.Raise(cell, code, Section);
    std::vector<std::string> companions;
    if (cell == "G1") {
        companions = kSalesWithoutGSTCells.Names();
    } else if (kSalesWithoutGSTCells.Has(cell)) {
        companions = {"G1"};
    } else if (kCapitalAndOtherPurchaseCells.Has(cell)) {
        companions = kPurchasesWithoutCreditCells.Names();
    } else if (kPurchasesWithoutCreditBeforeG15.Has(cell)) {
        companions = kCapitalAndOtherPurchaseCells.Names();
    } else if (cell == "G15") {
        // The standard GST code stays at the purchase cells when it leaves G15.
        const auto facts = Internal::Records(links_).GSTFacts(*GSTCode(code));
        // The extra deselection event above has already been raised; only the companion offer is
        // skipped.
        if (facts.TaxType == enTT_GST && facts.Rate == 10) return;
        companions = kCapitalAndOtherPurchaseCells.Names();
    } else {
        // A cell outside these groups has no companions, so no LinkDeselection follows.
        return;
    }
    Fill(companions);
    Deselection(cell, code, Section);
}

void LinkRules::WithholdingCode(bool present, std::string& cell, std::string& code,
                                std::string& Section) {
    // W1 and W2 are each other's companion. On a link the switch to W3 or W4 is raised before the
    // selection of the other cell; on an unlink only the other cell is offered for removal.
    if (kSalaryAndWagesCells.Has(cell)) {
        const std::string other = cell == "W1" ? "W2" : "W1";
        if (present) {
            Fill(kNoAbnWithholdingCells.Names());
            Switch(cell, code, Section);
            Fill({other});
            Selection(cell, code, Section, "");
        } else {
            Fill({other});
            Deselection(cell, code, Section);
        }
    } else if (kNoAbnWithholdingCells.Has(cell) && present) {
        Fill(kWithholdingAmountCells.Names());
        Switch(cell, code, Section);
    }
}

void LinkRules::PayrollCategory(bool present, std::string& cell, std::string& code,
                                std::string& Section) {
    // Unlinking a category raises nothing, and a link at W1 offers only a switch to W2, or the
    // reverse, never both cells together.
    if (!present || !kSalaryAndWagesCells.Has(cell)) return;
    Fill({cell == "W1" ? "W2" : "W1"});
    Switch(cell, code, Section);
}

// WET and WEG belong together at G1: when one of them changes, the first partner code whose
// state differs is offered to follow it.
void LinkRules::PairWineCodes(std::string& cell, std::string& code) {
    const auto& records = Internal::Records(links_);
    const auto record = GSTCode(code);
    const auto facts = records.GSTFacts(*record);
    if (!facts.IsWET && !facts.IsWEG) return;
    auto& g1 = *links_.Item("G1");
    // Asked of the list afresh, after the events of the link rules. With a WET code now at G1 this
    // is true, and the first WEG code not yet there is offered for selection; once the WET code
    // has left, the first WEG code still there is offered for deselection.
    const bool self = g1.Exists(record->UniversalCode(), record->Section());
    for (std::int32_t i = 1; i <= records.Count("D0"); ++i) {
        const auto other = records.Item("D0", i);
        if (!other) continue;
        const auto otherFacts = records.GSTFacts(*other);
        const bool isPartner = facts.IsWET ? otherFacts.IsWEG : otherFacts.IsWET;
        if (!isPartner || g1.Exists(other->UniversalCode(), "D0") == self) continue;
        std::string partner = other->UniversalCode();
        std::string section = "D0";
        if (self)
            links_.events.LinkSelectionRelated.Raise(cell, code, partner, section);
        else
            links_.events.LinkDeselectionRelated.Raise(cell, code, partner, section);
        // One partner per change: further partner codes whose state differs are not offered in
        // this run.
        return;
    }
}

void LinkRules::Selection(std::string& cell, std::string& code, std::string& Section,
                          std::string strDefault) {
    links_.events.LinkSelection.Raise(cell, code, Section, Section, Work(), strDefault);
}

void LinkRules::Switch(std::string& cell, std::string& code, std::string& Section) {
    links_.events.LinkSwitch.Raise(cell, code, Section, Section, Work());
}

void LinkRules::Deselection(std::string& cell, std::string& code, std::string& Section) {
    links_.events.LinkDeselection.Raise(cell, code, Section, Section, Work());
}

// Never returns empty, so callers dereference the result unchecked; a code without a record ends
// the rule with an error.
std::shared_ptr<IData> LinkRules::GSTCode(const std::string& code) const {
    auto record = Internal::Records(links_).Item("D0", code);
    if (!record) throw platform::Error(platform::kErrObjectRequired);
    return record;
}

// Keeps the order of `cells`, which is the order the listeners receive.
std::vector<std::string> LinkRules::ListedAt(const IData& record,
                                             const std::vector<std::string>& cells) {
    std::vector<std::string> listed;
    for (const auto& cell : cells)
        if (record.IsListed(cell)) listed.push_back(cell);
    return listed;
}

void LinkRules::Fill(const std::vector<std::string>& cells) {
    auto& work = Work();
    // Clears the same object the previous event carried: a listener that kept the pointer would
    // see its cells replaced.
    work->Clear();
    for (const auto& cell : cells) work->Add(platform::Variant(cell));
}

CLinks::CellWork& LinkRules::Work() {
    // Made on first use, so a change that raises no cell offer creates no collection.
    if (!work_) work_ = std::make_shared<Canvora93::clsCollection>();
    return work_;
}

}  // namespace Quorvan93
