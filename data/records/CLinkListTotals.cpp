// The totals a cell takes from its linked records. Amounts are added in the platform's
// currency type, so that the sum of many records' cents stays exact.

#include "data/cells/CValue.h"
#include "data/cells/CellGroups.h"
#include "data/model/CData.h"
#include "data/model/CHeaderFBT.h"
#include "data/model/CHeaderGST.h"
#include "data/model/FormTypes.h"
#include "data/model/Internal.h"
#include "data/records/CLink.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "data/records/LinkRecords.h"
#include "data/records/LinkedRecordCodes.h"
#include "data/records/RunningTotal.h"
#include "platform/ErrorBox.h"
#include "platform/Ui.h"

namespace Quorvan93 {

namespace {

using platform::Currency;

// Both terms meet as currency, so a sum of 0.1 and 0.2 comes back as the double for 0.3 and not as
// 0.30000000000000004.
double AddAmount(double total, Currency amount) {
    return (Currency::FromDouble(total) + amount).ToDouble();
}

// A link without a record raises an error instead of counting as 0. Inside the guarded sums this
// ends the walk; ExpectedTax, AccountAmount and Rounding have no guard of their own and pass the
// error on.
const IData& RecordOf(const CLink& link) {
    if (!link.Data()) throw platform::Error(platform::kErrObjectRequired);
    return *link.Data();
}

}  // namespace

// What was added before a failure is the answer. With `kept`, the sum of the leading links
// that it holds is taken from it, and the rest added on to it.
template <class Ask>
double CLinkList::SumCurrency(const char* tag, bool onlyWhenUsed, Ask ask,
                              KeptLinksTotal* kept) const {
    platform::BusyPointer busy;
    // Declared outside the guarded step and brought up to date after each link: when the third
    // link fails, the sum of the first two is still returned.
    double total = 0;
    platform::Guarded(tag, [&] {
        if (onlyWhenUsed && !Internal::IsUsed(OwnValue())) return;
        // Puts the kept sum into total as well as giving the index to go on from, so the running
        // total must be made after this call. With 5 of 7 links covered, only the last two records
        // are asked.
        size_t i = kept ? kept->Covered(links_, AmountBasis(), total) : 0;
        records::RunningTotal running(total);
        for (; i < links_.size(); ++i) {
            const auto& link = *links_[i];
            const Currency amount = ask(RecordOf(link), link);
            running.Add(amount);
            total = running.Total();
            // Reached only once the link's amount is in the total, so a record that fails to
            // answer never enters the kept sum.
            if (kept) kept->Added(links_, i, amount, total);
        }
    });
    return total;
}

// Walks from the first link at every call, as nothing is kept between calls, and gives 0 for a
// cell that is not used.
template <class Ask>
double CLinkList::SumVariant(const char* tag, Ask ask) const {
    platform::BusyPointer busy;
    double total = 0;
    platform::Guarded(tag, [&] {
        if (!Internal::IsUsed(OwnValue())) return;
        for (const auto& link : links_)
            total = platform::Variant::Add(total, ask(RecordOf(*link), *link)).ToDouble();
    });
    return total;
}

double CLinkList::IncAmount() const {
    return SumCurrency("CLinkList:IncAmount", true, [](const IData& record, const CLink& link) {
        return record.IncAmount(link.cell());
    });
}

double CLinkList::GSTIncAmount() const {
    return SumVariant("CLinkList:GSTIncAmount", [](const IData& record, const CLink& link) {
        return record.GSTIncAmount(link.cell());
    });
}

double CLinkList::GSTTaxAmount() const {
    return SumVariant("CLinkList:GSTTaxAmount", [](const IData& record, const CLink& link) {
        return record.GSTTaxAmount(link.cell());
    });
}

double CLinkList::ExAmount() const {
    return SumCurrency("CLinkList:ExAmount", true, [](const IData& record, const CLink& link) {
        return record.ExAmount(link.cell());
    });
}

// Of the sums here only this one goes on from keptTotal_. Links appended at the end leave its
// leading part valid, while RemoveEach and PutBack, which move or replace links, must forget it.
double CLinkList::TotalAmount() const {
    return SumCurrency(
        "CLinkList:TotalAmount", true,
        [](const IData& record, const CLink& link) { return record.Amount(link.cell()); },
        &keptTotal_);
}

// Without a statement there is no header to ask, and no total either (TotalAmount fails).
KeptLinksTotal::Basis CLinkList::AmountBasis() const {
    KeptLinksTotal::Basis basis;
    // The list's own changes are taken out, so that they leave the basis as it was: with 12
    // changes in all and 5 of them here, it holds 7.
    basis.otherListChanges = records::LinkListRevision() - ownLinkChanges_;
    const CData* data = parent_ ? parent_->parent() : nullptr;
    if (!data) return basis;
    const auto& gst = *data->Header_GST();
    basis.simplifiedAccounting = gst.SimplifiedAccounting();
    basis.salesPercentage = gst.SalesPercentage();
    basis.purchasesPercentage = gst.PurchasesPercentage();
    basis.fbtReportingPeriod = static_cast<int>(data->Header_FBT()->ReportingPeriod());
    return basis;
}

// Sums even when the cell is not used, and asks each record at CellTax instead of at the link's
// own cell.
double CLinkList::TotalTax(const std::string& CellTax) const {
    return SumCurrency("CLinkList:TotalTax", false, [&](const IData& record, const CLink&) {
        return record.TaxAmount(CellTax);
    });
}

// An empty CurrCell is filled in with the list's cell, and the caller sees that change.
double CLinkList::ExpectedTax(std::string& CurrCell) const {
    platform::BusyPointer busy;
    if (CurrCell.empty()) CurrCell = cell_;
    records::RunningTotal total(0);
    for (const auto& link : links_) total.Add(RecordOf(*link).ExpectedTax(CurrCell));
    return total.Total();
}

double CLinkList::ExpectedTax() const {
    std::string cell;
    return ExpectedTax(cell);
}

CLinkList::CarriedAccount CLinkList::AccountCarriedBy(std::size_t position) const {
    using To = CarriedAccount::To;
    // Decided before the record is asked for: in a link-only list only the first link carries an
    // account, and a later one gives none even if it has no record.
    if (isLinkOnly_ && position > 0) return {};
    const IData& record = RecordOf(*links_.at(position));
    if (!isLinkOnly_ && IsAccountRecordCode(record.Section())) return {To::Every, {}};
    return {To::One, record.LinkedAccount(cell_)};
}

double CLinkList::AccountAmount(const std::string& AccountNumber) const {
    platform::BusyPointer busy;
    double total = 0;
    bool counts = true;
    if (kGSTWorksheetLinkCells.Has(cell_)) {
        // Where the GST is paid by instalment the worksheet makes no figure of the statement.
        const auto& data = Statement();
        counts = !PaysGSTByInstalment(data.Style(), data.Header_GST()->GSTOption());
    }
    // When the statement pays by instalment, counts is false, no link is looked at and the answer
    // is 0.
    for (std::size_t i = 0; counts && i < links_.size(); ++i) {
        if (!AccountCarriedBy(i).Carries(AccountNumber)) continue;
        const auto& record = RecordOf(*links_[i]);
        if (cell_ != "7Z") {
            total = AddAmount(total, record.AccountAmount(cell_));
            continue;
        }
        // The fuel tax credit rule: the accounts that carry the credits are those linked at 7D.
        const auto& records = Internal::Records(Links());
        const auto fuelCredits = Links().Item("7D");
        // The records are numbered from 1, and a number that yields no account is passed over.
        for (std::int32_t r = 1; r <= records.Count("D6"); ++r) {
            const auto account = records.Item("D6", r);
            if (account && fuelCredits->Exists(account->UniversalCode(), "D6"))
                total += records.NetActivity(*account);
        }
    }
    // The withholding amounts' account amounts count negative.
    if (kWithholdingAmountCells.Has(cell_)) total = -total;
    // CLinks::AccountAmount applies the cell's sign toward 9 on top of this one.
    return total;
}

// A cell outside the rounding cells answers 0 without looking at its links.
float CLinkList::Rounding(const std::string& AccountNumber) const {
    platform::BusyPointer busy;
    float total = 0;
    if (!kRoundingCells.Has(cell_)) return total;
    for (std::size_t i = 0; i < links_.size(); ++i)
        if (AccountCarriedBy(i).Carries(AccountNumber))
            total = static_cast<float>(AddAmount(total, RecordOf(*links_[i]).Rounding(cell_)));
    return total;
}

}  // namespace Quorvan93
