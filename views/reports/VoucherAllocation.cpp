// The voucher's allocation table: one line per account that links carry to the statement, one
// per statement label whose adjustment is not 0, the PAYG clearing and rounding lines, and the
// totals row.
#include <cmath>

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "data/records/CAccount.h"
#include "data/records/CAccounts.h"
#include "data/records/CFTCCode.h"
#include "data/records/CFTCCodes.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "data/records/CPayroll.h"
#include "data/records/CPayrolls.h"
#include "platform/Regional.h"
#include "tools/clsCanvas.h"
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

// Which side of the payment a label's adjustment stands on: a payment negates the credits, a
// refund the payables.
enum class Side { Payable, Credit, Neither };
// Where a label's adjustment comes from: the cell's manual adjustment, or its value where no
// linked account carries it into the table already.
enum class Source { ManualAdjustment, UnlinkedValue };

struct LabelAdjustment {
    const char* cell;
    const char* text;
    Source source;
    Side side;
};

const LabelAdjustment kLabelAdjustments[] = {
    {"1A", "Adj - 1A - GST payable", Source::ManualAdjustment, Side::Payable},
    {"1B", "Adj - 1B - GST paid", Source::ManualAdjustment, Side::Credit},
    {"1C", "Adj - 1C - Wine equalisation tax payable", Source::ManualAdjustment, Side::Payable},
    {"1D", "Adj - 1D - Wine equalisation tax refund", Source::ManualAdjustment, Side::Credit},
    {"1E", "Adj - 1E - Luxury car tax payable", Source::ManualAdjustment, Side::Payable},
    {"1F", "Adj - 1F - Luxury car tax refundable", Source::UnlinkedValue, Side::Credit},
    {"1H", "Adj - 1H - GST Instalments", Source::UnlinkedValue, Side::Neither},
    {"4", "Adj - 4 - PAYG Withholding", Source::ManualAdjustment, Side::Payable},
    {"5A", "Adj - 5A - PAYG Instalment", Source::UnlinkedValue, Side::Payable},
    {"5B", "Adj - 5B - PAYG Instalment Credit", Source::UnlinkedValue, Side::Credit},
    {"6A", "Adj - 6A - FBT Instalment", Source::UnlinkedValue, Side::Payable},
    {"6B", "Adj - 6B - FBT Instalment Credit", Source::UnlinkedValue, Side::Credit},
    {"7", "Adj - 7", Source::UnlinkedValue, Side::Payable},
    {"7A", "Adj - 7A", Source::UnlinkedValue, Side::Payable},
    {"7C", "Adj - 7C - Fuel tax credit over claim", Source::UnlinkedValue, Side::Payable},
    {"7Z", "Adj - 7D - Fuel tax credit", Source::UnlinkedValue, Side::Credit},
};

const std::vector<std::string> kTaxWithheldCells{"W2"};

double NumberOf(const Quorvan93::CValue& value) { return value.Number().value_or(0); }

}  // namespace

void RRecordTransation80::PrintAllocation() {
    if (contraAccount_) FindPAYGClearingAccounts();
    PrintAllocationHeading();
    const Quorvan93::CAccounts& accounts = *data_->Accounts();
    const std::int32_t count = accounts.Count();
    for (std::int32_t i = 1; i <= count; ++i)
        if (const auto account = accounts.Item(i)) PrintAccountAllocation(*account);
    PrintLabelAdjustments();
    const double rounding = PaymentAmount() - allocatedTotal_;
    if (paygClearingTotal_ != 0 && contraAccount_)
        PrintAllocationLine("", "PAYG Clearing", FormatReportAmount(paygClearingTotal_));
    if (rounding != 0)
        PrintAllocationLine("", "Rounding, various Adjustments and data entry error",
                            FormatReportAmount(rounding));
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

void RRecordTransation80::PrintAccountAllocation(const Quorvan93::CAccount& account) {
    const double amount = account.AllocatedAcountAmount();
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
    const bool refund = IsRefund();
    for (const auto& label : kLabelAdjustments) {
        const Quorvan93::CValue& value = *data.Values()->Item(label.cell);
        double amount = 0;
        if (label.source == Source::ManualAdjustment) {
            amount = value.ManualAdjustment();
        } else if (data.Links()->Item(label.cell)->Count() == 0) {
            amount = NumberOf(value);
            if (std::string_view(label.cell) == "7Z") amount = FuelTaxCreditSum();
        }
        if ((label.side == Side::Credit && !refund) || (label.side == Side::Payable && refund))
            amount = -amount;
        if (!data.IsUsedCell(label.cell)) continue;
        allocatedTotal_ += amount;
        if (amount != 0) PrintAllocationLine("", label.text, FormatReportAmount(amount));
    }
}

double RRecordTransation80::FuelTaxCreditSum() const {
    const Quorvan93::CFTCCodes& codes = *data_->FTCCodes();
    const Quorvan93::CLinkList& links = *data_->Links()->Item("7D");
    double sum = 0;
    const std::int32_t count = codes.Count();
    for (std::int32_t i = 1; i <= count; ++i) {
        const auto code = codes.Item(i);
        if (code && links.Exists(code->AccountNumber(), "D6")) sum += code->NetActivity();
    }
    return sum;
}

void RRecordTransation80::PrintAllocationLine(const std::string& account, const std::string& name,
                                              const std::string& amount) {
    Canvora93::clsCanvas& canvas = *canvas_;
    for (const auto& column : kAllocationColumns)
        canvas.PrintSquare(column[0], GetLine(), column[1], kRowHeight, kReportBlack, kBoxWhite);
    canvas.PrintText(kAccountTextLeft, GetLine(), account, AlignLeft, AlignTop);
    canvas.PrintText(kNameTextLeft, GetLine(), name, AlignLeft, AlignTop);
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
