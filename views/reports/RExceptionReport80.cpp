#include "views/reports/RExceptionReport80.h"

#include <span>
#include <utility>

#include "data/cells/CellGroups.h"
#include "data/model/CData.h"
#include "data/model/CHeaderGST.h"
#include "data/model/FormTypes.h"
#include "data/model/IData.h"
#include "data/records/CAccount.h"
#include "data/records/CAccounts.h"
#include "data/records/CFTCCode.h"
#include "data/records/CFTCCodes.h"
#include "data/records/CGTaxCode.h"
#include "data/records/CGTaxCodes.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "data/records/CPayroll.h"
#include "data/records/CPayrolls.h"
#include "data/records/CWTaxCode.h"
#include "data/records/CWTaxCodes.h"
#include "platform/Error.h"
#include "platform/SystemClock.h"
#include "tools/clsCanvas.h"
#include "views/printout/FittedText.h"
#include "views/reports/ReportColours.h"
#include "views/reports/ReportFormats.h"
#include "views/reports/ReportJob.h"
#include "views/reports/ReportPaging.h"
#include "views/reports/TaxCodeColumns.h"
#include "views/reports/modReport.h"

namespace Panora93 {

using Canvora93::AlignLeft;
using Canvora93::AlignRight;
using Canvora93::AlignTop;
using Canvora93::CanvasFont;
using Canvora93::eAlign;
using Quorvan93::CData;

namespace {

const CanvasFont kTitleFont{"Arial", 12, true};
const CanvasFont kBodyFont{"Arial", 9};
const CanvasFont kHeadingFont{"Arial", 9, true};

// Advances of the writing position, in cm.
constexpr float kAfterTitle = 0.75f;
constexpr float kAfterSubHeading = 0.75f;
constexpr float kAfterColumnHeadings = 1.25f;
constexpr float kAfterRow = 0.4f;
constexpr float kBeforeTotal = 0.5f;
constexpr float kAfterTotal = 2.0f;

// Columns, in cm from the left of the page.
constexpr float kCodeColumn = 2;
constexpr float kDescriptionColumn = 3.5f;
constexpr float kRateColumn = 12;      // right edge
constexpr float kAmountColumn = 15;    // right edge
constexpr float kTaxColumn = 19;       // right edge
constexpr float kTotalTextColumn = 9;  // right edge

constexpr TaxCodeColumns kTaxCodeColumns{kCodeColumn, kDescriptionColumn, kRateColumn};

struct ColumnText {
    float x;
    eAlign align;
    const char* text;
};

const ColumnText kTaxCodeHeadings[] = {
    {kCodeColumn, AlignLeft, "Code"},          {kDescriptionColumn, AlignLeft, "Description"},
    {kRateColumn, AlignRight, "Rate"},         {kAmountColumn, AlignRight, "Reportable\r\nAmount"},
    {kTaxColumn, AlignRight, "Tax\r\nAmount"},
};
const ColumnText kAccountHeadings[] = {
    {kCodeColumn, AlignLeft, "Acct #"},
    {kDescriptionColumn, AlignLeft, "Account name"},
    {kAmountColumn, AlignRight, "Reportable\r\nAmount"},
};
// The rule under the column headings.
constexpr float kHeadingRuleDrop = 0.75f;
constexpr float kHeadingRuleWidth = 17;

// The rules above the totals, over the amount and the tax columns.
struct TotalRule {
    float left;
    float width;
};
constexpr TotalRule kAmountTotalRule{12.25f, 2.75f};
constexpr TotalRule kTaxTotalRule{15.25f, 3.75f};

// The lists of tax codes at one wine or luxury car cell.
struct TaxCodeCellSection {
    const char* cell;
    const char* title;
    const char* totalText;
};
const TaxCodeCellSection kTaxCodeCellSections[] = {
    {"1C", "Wine Equalisation Tax - Unselected Tax Codes", "Total for Wine Equalisation Tax"},
    {"1D", "Wine Equalisation Tax refundable - Unselected Tax Codes",
     "Total for Wine Equalisation Tax"},
    {"1E", "Luxury Car Tax  - Unselected Tax Codes", "Total for Luxury Car Tax"},
};

const std::vector<std::string> kSupplyCells = Quorvan93::kGSTSalesCells.Names();
const std::vector<std::string> kAcquisitionCells = Quorvan93::kGSTPurchaseCells.Names();
const std::vector<std::string> kWithholdingCells = Quorvan93::kWithholdingAmountCells.Names();

// The records of a list that `shown` answers True for, in the list's order (positions 1 to
// Count). A list is chosen whole before its first row is printed, so that its last row is known.
template <class List, class Shown>
auto ShownRecords(const List& list, Shown&& shown) {
    std::vector<decltype(list.Item(1))> records;
    for (std::int32_t i = 1; i <= list.Count(); ++i)
        if (auto record = list.Item(i); record && shown(*record))
            records.push_back(std::move(record));
    return records;
}

}  // namespace

RExceptionReport80::RExceptionReport80() : canvas_(std::make_shared<Canvora93::clsCanvas>()) {}

float RExceptionReport80::line() const { return canvas_->Line(); }

void RExceptionReport80::line(float value) {
    canvas_->Line(value);
    CheckPageOverflow();
}

std::int32_t RExceptionReport80::Page() const { return canvas_->Page(); }

void RExceptionReport80::Page(std::int32_t value) {
    // The stamp names the statement's document: there is none before Printout.
    if (data_ == nullptr) throw platform::Error(platform::kErrObjectNotSet);
    PageStartScope starting(startingPage_);
    BeginStampedPage(*canvas_, *data_, start_, value);
    pageFresh_ = true;
}

bool RExceptionReport80::Printout(CData& Data, Quorvan93::enumStyle30 /*Style*/, bool bolPreview) {
    data_ = &Data;
    start_ = platform::ClockNow();
    Canvora93::clsCanvas& canvas = *canvas_;
    return RunReportJob(canvas, {bolPreview, 1, 0.35f, true}, [&] {
        BeginReport(canvas, Data, "Exception Report", start_);
        pageFresh_ = true;
        PRINT_UNUSED_CODES();
    });
}

void RExceptionReport80::PRINT_UNUSED_CODES() {
    const CData& data = *data_;
    if (data.IsUsedSection("H2") &&
        !Quorvan93::PaysGSTByInstalment(data.Style(), data.Header_GST()->GSTOption()))
        PrintGSTSection();
    if (data.IsUsedSection("H3")) PrintWithholdingSection();
    if (data.IsUsedSection("H4") && data.IsUsedCell("T1")) PrintInstalmentSection();
    for (const auto& section : kTaxCodeCellSections)
        if (data.IsUsedCell(section.cell))
            PrintTaxCodeCellSection(section.title, section.cell, section.totalText);
    if (data.IsUsedCell("7D")) PrintFuelTaxCreditSection();
}

void RExceptionReport80::CheckPageOverflow() {
    if (startingPage_ || !LacksRoom(*canvas_, 0)) return;
    StartPage();
}

void RExceptionReport80::StartPage() {
    PageStartScope starting(startingPage_);
    Page(Page() + 1);
    PrintColumnHeadings();
}

void RExceptionReport80::MakeRoom(float height) {
    // A page that holds nothing yet takes whatever comes, so that a page too short for it
    // still ends.
    if (!pageFresh_ && LacksRoom(*canvas_, lead_.Height() + height)) StartPage();
    pageFresh_ = false;
    PrintLead(std::exchange(lead_, {}));
}

bool RExceptionReport80::Lead::Waiting() const {
    return !title.empty() || headings || !subHeading.empty();
}

float RExceptionReport80::Lead::Height() const {
    return (title.empty() ? 0 : kAfterTitle) + (headings ? kAfterColumnHeadings : 0) +
           (subHeading.empty() ? 0 : kAfterSubHeading);
}

void RExceptionReport80::PrintLead(const Lead& lead) {
    if (!lead.title.empty()) {
        canvas_->Font(kTitleFont);
        canvas_->PrintText(kCodeColumn, line(), lead.title, AlignLeft, AlignTop);
        Advance(kAfterTitle);
    }
    if (lead.headings) DrawColumnHeadings();
    if (!lead.subHeading.empty()) {
        canvas_->Font(kBodyFont);
        canvas_->ForeColor(kReportBlack);
        canvas_->PrintText(kCodeColumn, line(), lead.subHeading, AlignLeft, AlignTop);
        Advance(kAfterSubHeading);
    }
}

void RExceptionReport80::PrintSectionTitle(const std::string& title) {
    // The column headings and sub-heading that follow join the title as they come.
    lead_ = Lead();
    lead_.title = title;
}

void RExceptionReport80::PrintSubHeading(const std::string& text) { lead_.subHeading = text; }

void RExceptionReport80::PrintColumnHeadings() {
    if (columns_ == ListColumns::None) return;
    // Headings wanted while a lead waits, those of a page started for it too, are drawn with it.
    if (lead_.Waiting()) {
        lead_.headings = true;
        return;
    }
    DrawColumnHeadings();
}

void RExceptionReport80::DrawColumnHeadings() {
    canvas_->Font(kHeadingFont);
    canvas_->ForeColor(kReportNavy);
    using Headings = std::span<const ColumnText>;
    for (const auto& heading : columns_ == ListColumns::Accounts ? Headings(kAccountHeadings)
                                                                 : Headings(kTaxCodeHeadings))
        canvas_->PrintText(heading.x, line(), heading.text, heading.align, AlignTop);
    canvas_->PrintLine(kCodeColumn, line() + kHeadingRuleDrop, kHeadingRuleWidth, 0, kReportBlack);
    canvas_->ForeColor(kReportBlack);
    Advance(kAfterColumnHeadings);
}

void RExceptionReport80::PrintSectionTotal(const ListTotals& totals, const std::string& text) {
    if (totals.count <= 0) {
        // In place of the list's first row, under the list's lead.
        MakeRoom(kAfterRow);
        canvas_->Font(kBodyFont);
        canvas_->PrintText(kTotalTextColumn, line(), "No exceptions", AlignRight, AlignTop);
    } else {
        // A page that the total starts carries no column headings, and the total stands at its
        // top, without the gap.
        const ListColumns columns = std::exchange(columns_, ListColumns::None);
        const std::int32_t page = Page();
        MakeRoom(kBeforeTotal + kAfterRow);
        if (Page() == page) Advance(kBeforeTotal);
        canvas_->Font(kBodyFont);
        canvas_->PrintText(kTotalTextColumn, line(), text, AlignRight, AlignTop);
        canvas_->PrintLine(kAmountTotalRule.left, line(), kAmountTotalRule.width, 0, kReportBlack);
        canvas_->PrintText(kAmountColumn, line(), FormatReportAmount(totals.amount), AlignRight,
                           AlignTop);
        if (columns != ListColumns::Accounts) {
            canvas_->PrintLine(kTaxTotalRule.left, line(), kTaxTotalRule.width, 0, kReportBlack);
            canvas_->PrintText(kTaxColumn, line(), FormatReportAmount(totals.tax), AlignRight,
                               AlignTop);
        }
        columns_ = columns;
    }
    // Moved without the page check: the next title starts the page where it needs one, so that
    // the report never ends on a page that holds nothing but its stamp.
    canvas_->Line(line() + kAfterTotal);
}

void RExceptionReport80::StartRow() {
    // The list's last row keeps room for the total below it, so that a total that does not
    // fit takes the row with it: no page holds a total without a row above it. Its first row
    // takes the list's lead with it (MakeRoom): no page ends with a title, column headings or
    // sub-heading whose row is on the next.
    const bool last = rowsLeft_ == 1;
    if (rowsLeft_ > 0) --rowsLeft_;
    MakeRoom(last ? kAfterRow + kBeforeTotal + kAfterRow : kAfterRow);
    canvas_->Font(kBodyFont);
}

void RExceptionReport80::EndRow(double amount, const double* tax, ListTotals& totals) {
    canvas_->PrintText(kAmountColumn, line(), FormatReportAmount(amount), AlignRight, AlignTop);
    if (tax) canvas_->PrintText(kTaxColumn, line(), FormatReportAmount(*tax), AlignRight, AlignTop);
    totals = {totals.count + 1, totals.amount + amount, totals.tax + (tax ? *tax : 0)};
    Advance(kAfterRow);
}

void RExceptionReport80::PrintGSTCodeRow(const Quorvan93::CGTaxCode& code, const std::string& cell,
                                         ListTotals& totals) {
    const double tax = code.Tax(cell);
    StartRow();
    PrintTaxCodeColumns(*canvas_, kTaxCodeColumns, code.code(), code.Description(), code.Rate());
    EndRow(code.TaxInclusive(cell), &tax, totals);
}

void RExceptionReport80::PrintWithholdingCodeRow(const Quorvan93::CWTaxCode& code,
                                                 ListTotals& totals) {
    // Tax withheld shows as the amount held back from the payment.
    const double tax = -code.Withholdings_TaxPaid();
    StartRow();
    PrintTaxCodeColumns(*canvas_, kTaxCodeColumns, code.code(), code.Description(), code.Rate());
    EndRow(code.Withholdings_PurchaseValue(), &tax, totals);
}

void RExceptionReport80::PrintPayrollRow(const Quorvan93::CPayroll& payroll, ListTotals& totals) {
    const double amount = payroll.Amount().ToDouble();
    StartRow();
    PrintNameBeforeAmount(kCodeColumn, payroll.CategoryName(), amount);
    EndRow(amount, nullptr, totals);
}

void RExceptionReport80::PrintAccountRow(const std::string& number, const std::string& name,
                                         double netActivity, ListTotals& totals) {
    StartRow();
    canvas_->PrintText(kCodeColumn, line(), number, AlignLeft, AlignTop);
    PrintNameBeforeAmount(kDescriptionColumn, name, netActivity);
    EndRow(netActivity, nullptr, totals);
}

void RExceptionReport80::PrintNameBeforeAmount(float left, const std::string& name, double amount) {
    // A name is shortened, never the amount: a name printed over its amount hides both.
    canvas_->PrintText(
        left, line(), FittedBefore(*canvas_, name, left, FormatReportAmount(amount), kAmountColumn),
        AlignLeft, AlignTop);
}

void RExceptionReport80::PrintGSTSection() {
    PrintSectionTitle("Goods and Services Tax - Unselected tax codes");
    columns_ = ListColumns::TaxCodes;
    PrintColumnHeadings();
    PrintSubHeading("G1 to G9 - Supply side");
    PrintGSTList("G1", "(P)", kSupplyCells, "Total for G1 to G9");
    PrintSubHeading("G10 to G20 - Acquisition side");
    PrintGSTList("G10", "(S)", kAcquisitionCells, "Total for G10 to G20");
}

void RExceptionReport80::PrintGSTList(const std::string& rowCell, const std::string& variant,
                                      const std::vector<std::string>& cells,
                                      const std::string& totalText) {
    const CData& data = *data_;
    const auto codes = ShownRecords(*data.GSTTaxCodes(), [&](const Quorvan93::CGTaxCode& code) {
        if (!code.IsListedEx(true, cells) || data.Links()->ExistsEx(true, code, cells))
            return false;
        return code.ExtraCode().empty() ||
               (code.ExtraCode() == variant && code.Value(rowCell) != 0);
    });
    ListTotals totals;
    rowsLeft_ = codes.size();
    for (const auto& code : codes) PrintGSTCodeRow(*code, rowCell, totals);
    PrintSectionTotal(totals, totalText);
}

void RExceptionReport80::PrintWithholdingSection() {
    const CData& data = *data_;
    PrintSectionTitle("PAYG Withholding - Unselected tax codes and payroll categories");
    columns_ = ListColumns::TaxCodes;
    PrintColumnHeadings();
    PrintSubHeading("Withholdings section");
    // One total for the codes and the payroll categories together.
    const auto unlinked = [&](const Quorvan93::IData& record) {
        return record.IsListedEx(true, kWithholdingCells) &&
               !data.Links()->ExistsEx(true, record, kWithholdingCells);
    };
    const auto codes = ShownRecords(*data.WithholdingTaxCodes(), unlinked);
    const auto payrolls = ShownRecords(*data.Payrolls(), unlinked);
    ListTotals totals;
    rowsLeft_ = codes.size() + payrolls.size();
    for (const auto& code : codes) PrintWithholdingCodeRow(*code, totals);
    for (const auto& payroll : payrolls) PrintPayrollRow(*payroll, totals);
    PrintSectionTotal(totals, "Total for withholdings");
}

void RExceptionReport80::PrintInstalmentSection() {
    PrintSectionTitle("PAYG Instalments - Unselected accounts");
    columns_ = ListColumns::Accounts;
    PrintColumnHeadings();
    PrintSubHeading("Instalments section");
    PrintAccountList(*data_->Accounts(), "T1", "Total for instalments");
}

void RExceptionReport80::PrintTaxCodeCellSection(const std::string& title, const std::string& cell,
                                                 const std::string& totalText) {
    PrintSectionTitle(title);
    columns_ = ListColumns::TaxCodes;
    PrintColumnHeadings();
    const auto& links = *data_->Links()->Item(cell);
    const auto codes = ShownRecords(*data_->GSTTaxCodes(), [&](const Quorvan93::CGTaxCode& code) {
        return code.IsListed(cell) && !links.Exists(code.UniversalCode(), code.Section());
    });
    ListTotals totals;
    rowsLeft_ = codes.size();
    for (const auto& code : codes) PrintGSTCodeRow(*code, cell, totals);
    PrintSectionTotal(totals, totalText);
}

void RExceptionReport80::PrintFuelTaxCreditSection() {
    PrintSectionTitle("Fuel Tax Credit - Unselected Accounts");
    columns_ = ListColumns::Accounts;
    PrintColumnHeadings();
    PrintAccountList(*data_->FTCCodes(), "7D", "Total for Fuel Tax Credit");
}

template <class List>
void RExceptionReport80::PrintAccountList(const List& accounts, const std::string& cell,
                                          const std::string& totalText) {
    const auto& links = *data_->Links()->Item(cell);
    const auto shown = ShownRecords(accounts, [&](const auto& account) {
        return account.IsListed(cell) && !links.Exists(account.AccountNumber(), account.Section());
    });
    ListTotals totals;
    rowsLeft_ = shown.size();
    for (const auto& account : shown)
        PrintAccountRow(account->AccountNumber(), account->AccountName(), account->NetActivity(),
                        totals);
    PrintSectionTotal(totals, totalText);
}

}  // namespace Panora93
