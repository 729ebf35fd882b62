// The rows of the audit report: one per record linked at a field, and the field's value row.
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/cells/CellGroups.h"
#include "data/model/CData.h"
#include "data/records/CAccount.h"
#include "data/records/CFTCCode.h"
#include "data/records/CGTaxCode.h"
#include "data/records/CLink.h"
#include "data/records/CLinkList.h"
#include "data/records/CLinks.h"
#include "data/records/CPayroll.h"
#include "data/records/CWTaxCode.h"
#include "data/records/LinkedRecordCodes.h"
#include "platform/Regional.h"
#include "platform/Utf8.h"
#include "tools/clsCanvas.h"
#include "views/printout/FittedText.h"
#include "views/reports/AuditReportLayout.h"
#include "views/reports/AuditSectionText.h"
#include "views/reports/AuditValueRow.h"
#include "views/reports/RAuditReport93.h"
#include "views/reports/ReportColours.h"
#include "views/reports/ReportFormats.h"
#include "views/reports/TaxCodeColumns.h"

namespace Panora93 {

using namespace auditlayout;
using Canvora93::AlignLeft;
using Canvora93::AlignRight;
using Canvora93::AlignTop;

namespace {

// The most of a payroll category's name that its row prints, in the code and description
// columns; less where the row's amount needs the room.
constexpr std::size_t kPayrollNameLength = 31;

std::string FirstCharacters(std::string text, std::size_t count) {
    while (platform::CharacterCount(text) > count) platform::DropLastCharacter(text);
    return text;
}

// Whether a record linked at the field gets a row there: a GST code selected as positive only
// with a positive value there (its negative amount is taken, as a positive one, by its
// counterpart), a tax code only where it may be listed; links of other sections none.
bool ShowsRow(const std::string& section, const Quorvan93::IData& record,
              const std::string& field) {
    if (section == "D0") {
        const auto& code = dynamic_cast<const Quorvan93::CGTaxCode&>(record);
        return !(code.IsSelectedAsPositive(field) && code.Value(field) <= 0) &&
               code.IsListed(field);
    }
    if (section == "D1") return record.IsListed(field);
    return section == "D2" || Quorvan93::IsAccountRecordCode(section);
}

const RowColumns& RowColumnsOf(bool detailed) {
    return detailed ? kDetailedRowColumns : kSummaryRowColumns;
}

TaxCodeColumns TaxCodeColumnsOf(bool detailed) {
    return {kLeft, kDescriptionLeft, RowColumnsOf(detailed).rate};
}

}  // namespace

RAuditReport93::FieldRows RAuditReport93::RowsOf(const std::string& field) const {
    FieldRows shown;
    const Quorvan93::CLinks& links = *data_->Links();
    if (!links.Exists(field)) return shown;
    const Quorvan93::CLinkList& list = *links.Item(field);
    if (list.IsLinkOnly() || !list.IsSetup()) return shown;
    shown.listed = true;
    for (std::int32_t i = 1; i <= list.Count(); ++i) {
        const auto link = list.Item(i);
        const Quorvan93::IData* record = link ? link->Data().get() : nullptr;
        if (!record) continue;
        std::string section = link->Section();
        if (ShowsRow(section, *record, field)) shown.rows.push_back({std::move(section), record});
    }
    return shown;
}

void RAuditReport93::PrintLinkedRows(const std::string& field, const FieldRows& rows) {
    if (!rows.listed) return;
    // A total that does not fit below the field's last row takes that row with it to the next
    // page, under the headings the rows stand under, so that no page opens with a total. A row
    // goes only from a page that keeps an earlier row of the field: the field's room check
    // keeps a first row with its caption and total.
    std::int32_t earlierRowPage = 0;
    for (std::size_t i = 0; i < rows.rows.size(); ++i) {
        if (i + 1 == rows.rows.size() && GetPage() == earlierRowPage &&
            CheckRoom(kAfterRow + AfterLastRow(field, rows)))
            ContinueOnNextPage(true);
        earlierRowPage = GetPage();
        PrintLinkedRow(rows.rows[i], field);
    }
    Advance(kAfterLinkedRows);
}

void RAuditReport93::PrintLinkedRow(const LinkedRow& row, const std::string& field) {
    const Quorvan93::IData& record = *row.record;
    if (row.section == "D0") {
        PrintGSTCodeRow(dynamic_cast<const Quorvan93::CGTaxCode&>(record), field, "");
    } else if (row.section == "D1") {
        PrintWithholdingCodeRow(dynamic_cast<const Quorvan93::CWTaxCode&>(record));
    } else if (row.section == "D2") {
        PrintPayrollRow(dynamic_cast<const Quorvan93::CPayroll&>(record), field);
    } else if (row.section == "D3") {
        const auto& account = dynamic_cast<const Quorvan93::CAccount&>(record);
        PrintAccountRow(account.AccountNumber(), account.AccountName(), account.NetActivity());
    } else {
        const auto& account = dynamic_cast<const Quorvan93::CFTCCode&>(record);
        PrintAccountRow(account.AccountNumber(), account.AccountName(), account.NetActivity());
    }
}

void RAuditReport93::PrintRowAmounts(double amount, const double* tax) {
    const RowColumns& columns = RowColumnsOf(detailed_);
    canvas_->PrintText(columns.amount, GetLine(), FormatReportAmount(amount), AlignRight, AlignTop);
    if (tax)
        canvas_->PrintText(columns.tax, GetLine(), FormatReportAmount(*tax), AlignRight, AlignTop);
    Advance(kAfterRow);
}

void RAuditReport93::PrintGSTCodeRow(const Quorvan93::CGTaxCode& code, const std::string& field,
                                     const std::string& amountField) {
    const std::string& cell = amountField.empty() ? field : amountField;
    canvas_->Font(kBodyFont);
    PrintTaxCodeColumns(*canvas_, TaxCodeColumnsOf(detailed_), code.ExtCode(), code.Description(),
                        code.Rate());
    // Wine equalisation and luxury car tax are reported with the tax included.
    const double amount =
        Quorvan93::kWETAndLCTCells.Has(cell) ? code.TaxInclusive(cell) : code.Value(cell);
    const double tax = code.TaxAmount(cell).ToDouble();
    PrintRowAmounts(amount, &tax);
}

void RAuditReport93::PrintWithholdingCodeRow(const Quorvan93::CWTaxCode& code) {
    canvas_->Font(kBodyFont);
    PrintTaxCodeColumns(*canvas_, TaxCodeColumnsOf(detailed_), code.code(), code.Description(),
                        code.Rate());
    const double tax = code.Withholdings_TaxPaid();
    PrintRowAmounts(code.Withholdings_PurchaseValue(), &tax);
}

void RAuditReport93::PrintPayrollRow(const Quorvan93::CPayroll& category,
                                     const std::string& field) {
    canvas_->Font(kBodyFont);
    const double amount = category.IncAmount(field).ToDouble();
    // The name stands in the code and description columns and ends before its amount.
    canvas_->PrintText(
        kLeft, GetLine(),
        FittedBefore(*canvas_, FirstCharacters(category.CategoryName(), kPayrollNameLength), kLeft,
                     FormatReportAmount(amount), RowColumnsOf(detailed_).amount),
        AlignLeft, AlignTop);
    const double tax = category.TaxAmount(field).ToDouble();
    PrintRowAmounts(amount, &tax);
}

void RAuditReport93::PrintAccountRow(const std::string& number, const std::string& name,
                                     double netActivity) {
    canvas_->Font(kBodyFont);
    canvas_->PrintText(kLeft, GetLine(), number, AlignLeft, AlignTop);
    canvas_->PrintText(
        kDescriptionLeft, GetLine(),
        FittedBefore(*canvas_, name, kDescriptionLeft, FormatReportAmount(netActivity),
                     RowColumnsOf(detailed_).amount),
        AlignLeft, AlignTop);
    PrintRowAmounts(netActivity, nullptr);
}

std::string RAuditReport93::ValueRowText(const AuditRowItem& item, const std::string& field) const {
    const Quorvan93::CValue& value = *data_->Values()->Item(field);
    switch (item.kind) {
        case AuditRowItem::LabelLeft:
            return AuditFieldLabel(*data_, field);
        case AuditRowItem::LabelRight:
            return "Total " + field;
        case AuditRowItem::Rate:
            return FormatReportPercent(platform::Val(value.Value()));
        case AuditRowItem::ReasonLeft:
        case AuditRowItem::ReasonRight:
            return data_->GetReason(field, value.Value()).ToText();
        case AuditRowItem::Amount:
            break;
        default:
            return "";
    }
    std::string ownCell;
    switch (item.amount) {
        case AuditAmount::Reported:
            return value.FormatedValue();
        case AuditAmount::Calc:
            return FormatReportAmount(value.CalcAmount());
        case AuditAmount::Rounding:
            return FormatReportAmount(value.Rounding());
        case AuditAmount::Manual:
            return FormatReportAmount(value.ManualAdjustment());
        case AuditAmount::Ex:
            return FormatReportAmount(value.ExAmount());
        case AuditAmount::Inc:
            return FormatReportAmount(value.IncAmount());
        case AuditAmount::GSTTax:
            return FormatReportAmount(value.GSTTaxAmount());
        case AuditAmount::Tax:
            return FormatReportAmount(value.TaxAmount(ownCell));
    }
    return "";
}

void RAuditReport93::PrintValueRow(const std::string& field, bool links) {
    canvas_->Font(kBodyFont);
    for (const auto& item : AuditValueRowItems(field, links, detailed_)) {
        switch (item.kind) {
            case AuditRowItem::MoveDown:
                Advance(kValueRowDrop);
                break;
            case AuditRowItem::Rule:
                canvas_->PrintLine(item.from, GetLine(), item.x - item.from, 0, kReportBlack);
                break;
            case AuditRowItem::LabelLeft:
            case AuditRowItem::ReasonLeft:
                canvas_->PrintText(item.x, GetLine(), ValueRowText(item, field), AlignLeft,
                                   AlignTop);
                break;
            default:
                canvas_->PrintText(item.x, GetLine(), ValueRowText(item, field), AlignRight,
                                   AlignTop);
                break;
        }
    }
}

}  // namespace Panora93
