// The voucher's allocation table: one line per account that links carry to the statement, one
// per statement label whose adjustment is not 0, the PAYG clearing and rounding lines, and the
// totals row.
#include <algorithm>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/cells/CellGroups.h"
#include "data/model/CData.h"
#include "data/records/CAccount.h"
#include "data/records/CAccounts.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "data/records/CPayroll.h"
#include "data/records/CPayrolls.h"
#include "platform/Currency.h"
#include "platform/Regional.h"
#include "tools/clsCanvas.h"
#include "views/printout/FittedText.h"
#include "views/reports/RRecordTransation80.h"
#include "views/reports/ReportColours.h"
#include "views/reports/ReportFormats.h"
#include "views/reports/VoucherLayout.h"

namespace Panora93 {

using namespace voucherlayout;
using Canvora93::AlignCenter;
using Canvora93::AlignLeft;
using Canvora93::AlignRight;
using Canvora93::AlignTop;

namespace {

// What a label's line holds: for an adjustment, the manual adjustment of its cell (how far the
// figure shown lies from the whole dollars of what its links and totals work out to, so that a
// figure the statement worked out itself draws none, whatever cents its accounts carry); for a
// value, the whole dollars of it that no account carries.
enum class Source { Adjustment, Value };

struct LabelAdjustment {
    const char* cell = nullptr;
    const char* text = nullptr;
    Source source{};
    // The cells whose values are the label's share of the net amount, and through which the
    // accounts linked there carry theirs (W2 to W4 make 4; 7D's fuel tax credits make 7Z).
    Quorvan93::CellSet netCells;
};

const LabelAdjustment kLabelAdjustments[] = {
    {"1A", "Adj - 1A - GST payable", Source::Adjustment, {"1A"}},
    {"1B", "Adj - 1B - GST paid", Source::Adjustment, {"1B"}},
    {"1C", "Adj - 1C - Wine equalisation tax payable", Source::Adjustment, {"1C"}},
    {"1D", "Adj - 1D - Wine equalisation tax refund", Source::Adjustment, {"1D"}},
    {"1E", "Adj - 1E - Luxury car tax payable", Source::Adjustment, {"1E"}},
    {"1F", "Adj - 1F - Luxury car tax refundable", Source::Value, {"1F"}},
    {"1H", "Adj - 1H - GST Instalments", Source::Value, {"1H"}},
    {"4", "Adj - 4 - PAYG Withholding", Source::Adjustment, Quorvan93::kWithheldAmountCells},
    {"5A", "Adj - 5A - PAYG Instalment", Source::Value, {"5A"}},
    {"5B", "Adj - 5B - PAYG Instalment Credit", Source::Value, {"5B"}},
    {"6A", "Adj - 6A - FBT Instalment", Source::Value, {"6A"}},
    {"6B", "Adj - 6B - FBT Instalment Credit", Source::Value, {"6B"}},
    {"7", "Adj - 7", Source::Value, {"7"}},
    {"7A", "Adj - 7A", Source::Value, {"7A"}},
    {"7C", "Adj - 7C - Fuel tax credit over claim", Source::Value, {"7C"}},
    {"7Z", "Adj - 7D - Fuel tax credit", Source::Value, {"7D"}},
};

// The label under which an amount that links at a cell carry to an account is allocated.
std::string LabelOf(const std::string& cell) {
    if (Quorvan93::kGSTSalesCells.Has(cell) || cell == "1A") return "1A";
    if (Quorvan93::kGSTPurchaseCells.Has(cell)) return "1B";
    if (Quorvan93::kWithheldAmountCells.Has(cell)) return "4";
    return cell;
}

const std::vector<std::string> kTaxWithheldCells{"W2"};

// The values of the cells of the label's share that the form uses, added up.
double UsedShareOf(const Quorvan93::CData& data, const LabelAdjustment& label) {
    double sum = 0;
    for (const auto& cell : label.netCells.Names())
        if (data.IsUsedCell(cell)) sum += data.Values()->Item(cell)->Number().value_or(0);
    return sum;
}

}  // namespace

void RRecordTransation80::PrintAllocation() {
    if (contraAccount_) FindPAYGClearingAccounts();
    labelCarried_.clear();
    PrintAllocationHeading();
    // Only the accounts that links can carry an amount to are asked for it: asking every
    // account would cost accounts x links.
    const Quorvan93::CLinks& links = *data_->Links();
    const auto carried = links.AccountsCarried();
    const auto cells = links.AccountCells();
    const Quorvan93::CAccounts& accounts = *data_->Accounts();
    const std::int32_t count = accounts.Count();
    for (std::int32_t i = 1; i <= count; ++i) {
        const auto account = accounts.Item(i);
        if (!account || (carried && !carried->contains(account->AccountNumber()))) continue;
        PrintAccountAllocation(*account, CarriedAmount(*account, cells));
    }
    PrintLabelAdjustments();
    const double rounding = PaymentAmount() - allocatedTotal_;
    if (paygClearingTotal_ != 0 && contraAccount_)
        PrintAllocationLine("", "PAYG Clearing", FormatReportAmount(paygClearingTotal_));
    if (rounding != 0)
        PrintAllocationLine("", "Rounding, various Adjustments and data entry error",
                            FormatReportAmount(rounding));
}

bool RRecordTransation80::EntersNetAmount(const std::string& label) const {
    for (const auto& adjustment : kLabelAdjustments)
        if (label == adjustment.cell)
            return std::ranges::any_of(adjustment.netCells.Names(),
                                       [&](const auto& cell) { return data_->IsUsedCell(cell); });
    return false;
}

double RRecordTransation80::CarriedAmount(
    const Quorvan93::CAccount& account, const std::vector<Quorvan93::CLinks::AccountCell>& cells) {
    const double sign = IsRefund() ? -1 : 1;
    const Quorvan93::CLinks& links = *data_->Links();
    double total = 0;
    for (const auto& [cell, cellSign] : cells) {
        const std::string label = LabelOf(cell);
        if (!EntersNetAmount(label)) continue;
        if (const double amount = links.Item(cell)->AccountAmount(account.AccountNumber())) {
            labelCarried_[label] += sign * cellSign * amount;
            total += sign * cellSign * amount;
        }
    }
    return total;
}

void RRecordTransation80::PrintAllocationHeading() {
    Canvora93::clsCanvas& canvas = *canvas_;
    canvas.Font(kBoldFont);
    canvas.PrintSquare(kTableLeft, GetLine(), kTableWidth, kRowHeight, kReportBlack, kReportBlack);
    canvas.ForeColor(kWhiteText);
    canvas.PrintText(4.0f, GetLine(), "Allocation Account", AlignLeft, AlignTop);
    canvas.PrintText(13.5f, GetLine(), "Amount", AlignCenter, AlignTop);
    canvas.PrintText(16.0f, GetLine(), "Job", AlignCenter, AlignTop);
    canvas.PrintText(18.0f, GetLine(), "Tax", AlignCenter, AlignTop);
    canvas.ForeColor(0);
    canvas.Font(kPlainFont);
    Advance(kRowHeight);
}

void RRecordTransation80::PrintAccountAllocation(const Quorvan93::CAccount& account,
                                                 double amount) {
    if (amount == 0) return;
    allocatedTotal_ += amount;
    if (IsPAYGClearingAccount(account.AccountNumber())) {
        paygClearingTotal_ += amount;
        return;
    }
    PrintAllocationLine(account.AccountNumber(), account.AccountName(), FormatReportAmount(amount));
}

bool RRecordTransation80::IsPAYGClearingAccount(const std::string& AccountNumber) const {
    return contraAccount_ && paygClearingAccounts_.contains(platform::Trim(AccountNumber));
}

void RRecordTransation80::FindPAYGClearingAccounts() {
    // Worked out once per voucher: the categories and their links do not change while it is
    // drawn, and asking per account would cost accounts x categories link lookups.
    paygClearingAccounts_.clear();
    const Quorvan93::CPayrolls& payrolls = *data_->Payrolls();
    const Quorvan93::CLinks& links = *data_->Links();
    const std::int32_t count = payrolls.Count();
    for (std::int32_t i = 1; i <= count; ++i) {
        const auto category = payrolls.Item(i);
        if (category && category->PayrollType() == Quorvan93::enPT_Tax &&
            category->IsListedEx(true, kTaxWithheldCells) &&
            links.ExistsEx(true, *category, kTaxWithheldCells))
            paygClearingAccounts_.insert(platform::Trim(category->LinkedAccount()));
    }
}

void RRecordTransation80::PrintLabelAdjustments() {
    const Quorvan93::CData& data = *data_;
    const double payment = IsRefund() ? -1 : 1;
    for (const auto& label : kLabelAdjustments) {
        // A label the form does not carry draws no line: what it would hold (a W2 typed on a
        // form without 4) is left to the rounding line, as every amount no line names.
        if (!data.IsUsedCell(label.cell) || !EntersNetAmount(label.cell)) continue;
        // A payment negates the credits, a refund the amounts owed, so that every label enters
        // the table as it enters the amount paid or refunded.
        const double sign = payment * (Quorvan93::kCreditedSideCells.Has(label.cell) ? -1 : 1);
        double amount = 0;
        if (label.source == Source::Adjustment) {
            amount = sign * data.Values()->Item(label.cell)->ManualAdjustment();
        } else {
            // What the label adds to the net amount, less what the account lines carry of it
            // already. Only its whole dollars: the cents the accounts carry beyond the
            // statement's figure are the rounding line's, so a value they carry draws no line.
            const double share = UsedShareOf(data, label);
            const auto carried = labelCarried_.find(label.cell);
            amount = platform::CutToWholeDollars(
                sign * share - (carried == labelCarried_.end() ? 0 : carried->second));
        }
        allocatedTotal_ += amount;
        if (amount != 0) PrintAllocationLine("", label.text, FormatReportAmount(amount));
    }
}

void RRecordTransation80::PrintAllocationLine(const std::string& account, const std::string& name,
                                              const std::string& amount) {
    Canvora93::clsCanvas& canvas = *canvas_;
    for (const auto& column : kAllocationColumns)
        canvas.PrintSquare(column[0], GetLine(), column[1], kRowHeight, kReportBlack, kBoxWhite);
    canvas.PrintText(kAccountTextLeft, GetLine(), FittedText(canvas, account, kAccountTextRoom),
                     AlignLeft, AlignTop);
    canvas.PrintText(kNameTextLeft, GetLine(), FittedText(canvas, name, kNameTextRoom), AlignLeft,
                     AlignTop);
    canvas.PrintText(kAmountTextEnd, GetLine(), amount, AlignRight, AlignTop);
    for (const float left : kDashLefts)
        canvas.PrintLine(left, GetLine() + kRowHeight / 2, kDashWidth, 0, 0);
    Advance(kRowHeight);
}

void RRecordTransation80::PrintTotals() {
    Canvora93::clsCanvas& canvas = *canvas_;
    canvas.PrintSquare(kTableLeft, GetLine(), kTableWidth, kRowHeight, kReportBlack, kTotalsGrey);
    canvas.PrintText(11.75f, GetLine(), "Total Allocated", AlignRight, AlignTop);
    canvas.PrintText(kAmountTextEnd, GetLine(), FormatReportAmount(PaymentAmount()), AlignRight,
                     AlignTop);
    canvas.PrintText(17.0f, GetLine(), "Tax :", AlignLeft, AlignTop);
    canvas.PrintText(18.75f, GetLine(), "$0.00", AlignRight, AlignTop);
    // Nothing follows: the step past the last row starts no page that would hold only its
    // stamp.
    canvas.Line(GetLine() + kRowHeight);
}

}  // namespace Panora93
