/*
 * Draws a one-statement payment voucher followed by its allocation and totals. The signed value of
 * cell "9" drives the voucher: its sign picks the title and the row table, and its size gives the
 * figure and the words. Printout stores the statement and the start time first, because the title,
 * the page stamps and the voucher's date read them later. Writing positions set through SetLine
 * are checked against the page limit, and passing it starts a new stamped page.
 */
#include "views/reports/RRecordTransation80.h"

#include <cmath>
#include <span>

#include "common/clsGlobalFunc.h"
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/FormTypes.h"
#include "platform/Currency.h"
#include "platform/Regional.h"
#include "platform/SystemClock.h"
#include "tools/clsCanvas.h"
#include "views/reports/ReportColours.h"
#include "views/reports/ReportFormats.h"
#include "views/reports/ReportJob.h"
#include "views/reports/ReportPaging.h"
#include "views/reports/VoucherLayout.h"
#include "views/reports/modReport.h"

namespace Panora93 {

using namespace voucherlayout;
using Canvora93::AlignLeft;
using Canvora93::AlignRight;
using Canvora93::AlignTop;
using Quorvan93::CData;

namespace {

// The memo names the statement as the voucher's own rule has it: a form that pays nothing (Q,
// the annual GST information report) goes with the IAS forms, though its company form type is
// BAS (FormTypes.h); a statement without a form type is an IAS too. The two rules differ on
// purpose.
bool MemoCallsBAS(Quorvan93::enumStyle30 style) {
    return Quorvan93::IsKnownFormType(style) && !Quorvan93::IsIASForm(style) &&
           !Quorvan93::PaysNothing(style);
}

}  // namespace

RRecordTransation80::RRecordTransation80() : canvas_(std::make_shared<Canvora93::clsCanvas>()) {}

float RRecordTransation80::GetLine() const { return canvas_->Line(); }

// The position may be on a new page when this returns, so drawing code reads GetLine() again
// instead of keeping an earlier value.
void RRecordTransation80::SetLine(float value) {
    canvas_->Line(value);
    CheckPageOverflow();
}

std::int32_t RRecordTransation80::GetPage() const { return canvas_->Page(); }

void RRecordTransation80::CheckPageOverflow() {
    // The limit is scaled by the canvas's height proportion. A position exactly on it still stays
    // on the page.
    const float limit = static_cast<float>(kPageLimit * HeightProportion(*canvas_));
    // The flag keeps a move made while a page is being started from starting yet another page.
    if (startingPage_ || GetLine() <= limit) return;
    NextPage();
}

void RRecordTransation80::NextPage() {
    PageStartScope starting(startingPage_);
    // Needs data_ and start_, which Printout has set before the job runs.
    BeginStampedPage(*canvas_, *data_, start_, GetPage() + 1);
}

// The Style argument is ignored; the memo takes the form type from the statement itself. Data is
// kept by pointer, so it must outlive the drawing.
bool RRecordTransation80::Printout(CData& Data, std::int32_t /*Style*/, bool bolContraAcct,
                                   bool bolPreview) {
    data_ = &Data;
    start_ = platform::ClockNow();
    contraAccount_ = bolContraAcct;
    Canvora93::clsCanvas& canvas = *canvas_;
    return RunReportJob(canvas, {bolPreview, 1, 0, false}, [&] {
        // Cleared inside the job, so a second Printout on the same object does not add to the
        // first one's totals.
        allocatedTotal_ = 0;
        paygClearingTotal_ = 0;
        BeginReport(canvas, Data, TransactionTitle(), start_);
        // Only the heading and the first stamp are in colour.
        canvas.BlackAndWhite(true);
        PrintVoucher();
        PrintAllocation();
        PrintTotals();
    });
}

// A missing value counts as 0, and 0 is not a refund, so both give "Spend Money".
bool RRecordTransation80::IsRefund() const {
    return data_->Values()->Item("9")->Number().value_or(0) < 0;
}

// In whole dollars, as every figure of the statement, so that the figure, the words and the
// rounding line name one amount.
double RRecordTransation80::PaymentAmount() const {
    // The sign is dropped here because IsRefund carries it: -250 prints as 250 under "Receive
    // Money".
    return platform::CutToWholeDollars(std::fabs(data_->Values()->Item("9")->Number().value_or(0)));
}

std::string RRecordTransation80::TransactionTitle() const {
    return IsRefund() ? "Receive Money" : "Spend Money";
}

std::string RRecordTransation80::MemoText() const {
    const char* kind = MemoCallsBAS(data_->Style()) ? "BAS " : "IAS ";
    return kind + data_->GetStatementReportingPeriod(false);
}

std::string RRecordTransation80::AmountInWords() const {
    const double amount = PaymentAmount();
    const std::string words = Sysmora93::clsGlobalFunc::NumberToString(amount) + kCentsText;
    // Measured in the font current at the call; PrintVoucher has set kPlainFont by then, the font
    // the words are drawn in. Words that are too wide give way to the amount in digits, with the
    // same cents text.
    if (canvas_->TextWidth(words) <= kWordsWidth * canvas_->WidthProp()) return words;
    return platform::CutToWholeDollarText(amount) + kCentsText;
}

void RRecordTransation80::PrintVoucher() {
    Canvora93::clsCanvas& canvas = *canvas_;
    canvas.Font(kBoldFont);
    canvas.PrintSquare(kTableLeft, GetLine(), kTableWidth, kRowHeight, kReportBlack, kReportBlack);
    canvas.ForeColor(kWhiteText);
    canvas.PrintText(kTitleLeft, GetLine(), TransactionTitle(), AlignLeft, AlignTop);
    // Ends the white text of the title bar, which would otherwise carry on into the rows.
    canvas.ForeColor(0);
    Advance(kRowHeight);

    const std::string amount = FormatReportAmount(PaymentAmount());
    const auto text = [&](VoucherValue value) -> std::string {
        switch (value.kind) {
            case VoucherValue::Literal:
                return value.text;
            case VoucherValue::Amount:
                return amount;
            case VoucherValue::Date:
                // The one reading of the clock the report takes.
                return platform::FormatShortDate(start_.date);
            case VoucherValue::Words:
                return AmountInWords();
            case VoucherValue::Memo:
                return MemoText();
        }
        // A kind outside the cases above prints as empty text.
        return "";
    };
    using Rows = std::span<const VoucherRow>;
    for (const VoucherRow& row : IsRefund() ? Rows(kReceiveMoneyRows) : Rows(kSpendMoneyRows)) {
        // Boxes come before the text because their fill would cover anything already drawn there.
        // Entries with no width, no label text or no positive x are empty slots and are skipped.
        for (const auto& box : row.boxes)
            if (box.width > 0)
                canvas.PrintSquare(box.left, GetLine(), box.width, box.height, kReportBlack,
                                   box.fill);
        canvas.Font(kBoldFont);
        for (const auto& label : row.labels)
            if (label.text) canvas.PrintText(label.x, GetLine(), label.text, AlignRight, AlignTop);
        canvas.Font(kPlainFont);
        for (const auto& value : row.values)
            if (value.x > 0) canvas.PrintText(value.x, GetLine(), text(value), AlignLeft, AlignTop);
        if (row.company) {
            Canvora93::CanvasFont signature = kPlainFont;
            signature.Italic = true;
            signature.Underline = true;
            canvas.Font(signature);
            canvas.PrintText(kCompanyLeft, GetLine(), data_->Company()->CompanyName(), AlignLeft,
                             AlignTop, kCompanyWidth);
            canvas.Font(kPlainFont);
        }
        // Moved after the whole row, so that its boxes, labels, values and company name share one
        // top.
        Advance(row.advance);
    }
    canvas.Font(kBoldFont);
}

}  // namespace Panora93
