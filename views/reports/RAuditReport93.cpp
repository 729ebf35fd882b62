#include "views/reports/RAuditReport93.h"

#include <algorithm>

#include "data/model/CData.h"
#include "data/records/CLinks.h"
#include "platform/SystemClock.h"
#include "tools/clsCanvas.h"
#include "views/reports/AuditFieldOrder.h"
#include "views/reports/AuditReportLayout.h"
#include "views/reports/AuditSectionText.h"
#include "views/reports/AuditValueRow.h"
#include "views/reports/ReportColours.h"
#include "views/reports/ReportJob.h"
#include "views/reports/ReportPaging.h"
#include "views/reports/modReport.h"

namespace Panora93 {

using namespace auditlayout;
using Canvora93::AlignLeft;
using Canvora93::AlignRight;
using Canvora93::AlignTop;
using Quorvan93::CData;

RAuditReport93::RAuditReport93() : canvas_(std::make_shared<Canvora93::clsCanvas>()) {}

float RAuditReport93::GetLine() const { return canvas_->Line(); }

void RAuditReport93::SetLine(float value) {
    canvas_->Line(value);
    CheckPageOverflow(currentField_);
}

std::int32_t RAuditReport93::GetPage() const { return canvas_->Page(); }

bool RAuditReport93::CheckRoom(float room) const { return LacksRoom(*canvas_, room); }

void RAuditReport93::CheckPageOverflow(const std::string& field) {
    // Every move is followed by a row at most, or by a field's gap and its own room check.
    if (startingPage_ || !CheckRoom(kAfterRow)) return;
    ContinueOnNextPage(!field.empty());
}

void RAuditReport93::ContinueOnNextPage(bool headings) {
    PageStartScope starting(startingPage_);
    NextPage(GetPage() + 1);
    // Rows that go on over the break stand under the columns they stood under: a field's own
    // headings may name other columns (those of 7D name none of its accounts').
    if (headings) PrintColumnHeadings(headingsField_, headingsLinks_);
}

void RAuditReport93::NextPage(std::int32_t n) {
    PageStartScope starting(startingPage_);
    // Every page carries the stamp, the summary's first page too.
    BeginStampedPage(*canvas_, *data_, start_, n);
    if (fieldUnderWay_) PrintSectionTitle(currentField_, true);
    pageFresh_ = true;
}

bool RAuditReport93::Printout(CData& Data, Quorvan93::enumStyle30 /*Style*/, bool bolDetailed,
                              bool bolPreview) {
    data_ = &Data;
    start_ = platform::ClockNow();
    detailed_ = bolDetailed;
    Canvora93::clsCanvas& canvas = *canvas_;
    // The linked records of each field are listed in the order of their lists.
    Data.Links()->Sort();
    return RunReportJob(canvas, {bolPreview, bolDetailed ? 2 : 1, 0.35f, true}, [&] {
        BeginReport(canvas, Data, bolDetailed ? "Audit Report - Detail" : "Audit Report - Summary",
                    start_);
        pageFresh_ = true;
        PrintSections();
    });
}

void RAuditReport93::PrintSections() {
    for (const auto& section : AuditSections(*data_, detailed_)) {
        bool first = true;
        for (const auto& field : section) PrintCell(field.cell, first, field.links);
    }
    const auto summary = AuditSummaryFields(*data_);
    // Forms whose summary uses no field end without a page for it.
    const bool summaryUsed = std::ranges::any_of(
        summary, [&](const AuditField& field) { return data_->IsUsedCell(field.cell); });
    if (!pageFresh_ && summaryUsed) NextPage(GetPage() + 1);
    bool first = true;
    for (const auto& field : summary) PrintCell(field.cell, first, field.links);
}

void RAuditReport93::PrintCell(const std::string& field, bool& first, bool links) {
    currentField_ = field;
    if (!data_->IsUsedCell(field)) return;
    fieldUnderWay_ = true;
    pageFresh_ = false;
    const FieldRows rows = links ? RowsOf(field) : FieldRows{};
    // A page too short for the section's lead breaks before its headings: the page gets them.
    if (first) {
        headingsField_ = field;
        headingsLinks_ = links;
    }
    // The gap starts no page itself: the room check below does, so that a page started before
    // a section's first field carries no continued title.
    canvas_->Line(GetLine() + kBeforeField);
    if (CheckRoom(first ? RoomForSection(field, links, rows) : kRoomForField)) {
        currentField_.clear();
        NextPage(GetPage() + 1);
        if (!first) {
            PrintSectionTitle(field, true);
            PrintColumnHeadings(field, links);
        }
        currentField_ = field;
    }
    if (first) {
        PrintSectionTitle(field, false);
        PrintSectionDetails(field);
        PrintColumnHeadings(field, links);
    }
    PrintCaption(field, links);
    PrintLinkedRows(field, rows);
    PrintValueRow(field, links);
    pageFresh_ = false;
    fieldUnderWay_ = false;
    first = false;
}

float RAuditReport93::RoomForSection(const std::string& field, bool links,
                                     const FieldRows& rows) const {
    const auto settings = static_cast<float>(SectionSettingLines(*data_, field).size());
    const float lead = kAfterTitle + settings * kSettingLineStep + kAfterSettings + kAfterHeadings;
    float firstLines = kAfterCaption + kAfterRow;
    // A total whose field lists no row before its last stays with the caption.
    if (links && rows.rows.size() <= 1)
        firstLines =
            std::max(firstLines, kAfterCaption + static_cast<float>(rows.rows.size()) * kAfterRow +
                                     AfterLastRow(field, rows));
    return std::max(kRoomForSection, lead + firstLines);
}

float RAuditReport93::AfterLastRow(const std::string& field, const FieldRows& rows) const {
    const auto items = AuditValueRowItems(field, true, detailed_);
    const bool movedDown = std::ranges::any_of(
        items, [](const AuditRowItem& item) { return item.kind == AuditRowItem::MoveDown; });
    return (rows.listed ? kAfterLinkedRows : 0) + (movedDown ? kValueRowDrop : 0) + kAfterRow;
}

void RAuditReport93::PrintSectionTitle(const std::string& field, bool continued) {
    if (field.empty()) return;
    const auto title = SectionTitle(*data_, field);
    const Canvora93::CanvasFont entryFont = canvas_->Font();
    canvas_->Font(title.summary ? kTitleFont : kHeadingFont);
    canvas_->PrintText(kLeft, GetLine(), continued ? title.text + " - Cont'd" : title.text,
                       AlignLeft, AlignTop);
    Advance(kAfterTitle);
    if (continued) Advance(kAfterTitle);
    canvas_->Font(entryFont);
}

void RAuditReport93::PrintSectionDetails(const std::string& field) {
    const Canvora93::CanvasFont entryFont = canvas_->Font();
    // A page started among the settings is stamped but gets neither title nor headings.
    currentField_.clear();
    canvas_->Font(kBodyFont);
    canvas_->ForeColor(kReportBlack);
    for (const auto& line : SectionSettingLines(*data_, field)) {
        Advance(kSettingLineStep);
        canvas_->PrintText(kLeft, GetLine(), line, AlignLeft, AlignTop);
    }
    currentField_ = field;
    canvas_->ForeColor(kReportBlack);
    canvas_->Font(entryFont);
    Advance(kAfterSettings);
}

void RAuditReport93::PrintColumnHeadings(const std::string& field, bool links) {
    const Canvora93::CanvasFont entryFont = canvas_->Font();
    headingsField_ = field;
    headingsLinks_ = links;
    canvas_->ForeColor(kReportNavy);
    canvas_->Font(kHeadingFont);
    const auto headings = ColumnHeadings(*data_, field, links, detailed_);
    for (std::size_t slot = 0; slot < headings.size(); ++slot) {
        if (headings[slot].empty()) continue;
        const HeadingPlace& place = kHeadingPlaces[slot];
        canvas_->PrintText(detailed_ ? place.detailed : place.summary, GetLine(), headings[slot],
                           slot < 2 ? AlignLeft : AlignRight, AlignTop);
    }
    canvas_->PrintLine(kLeft, GetLine() + kHeadingRuleDrop,
                       detailed_ ? kDetailedRuleWidth : kSummaryRuleWidth, 0, kReportBlack);
    canvas_->ForeColor(kReportBlack);
    canvas_->Font(entryFont);
    Advance(kAfterHeadings);
}

void RAuditReport93::PrintCaption(const std::string& field, bool links) {
    if (!links) return;
    canvas_->Font(kBodyFont);
    canvas_->PrintText(kLeft, GetLine(), AuditFieldLabel(*data_, field), AlignLeft, AlignTop);
    Advance(kAfterCaption);
}

}  // namespace Panora93
