/*
 * Runs one printing of a statement and supplies the drawing helpers its sections share. Printout
 * sets up canvas, statement, style and colours, then hands ComposePages to the report job, which
 * walks the form type's composition table and sends each placed section through PrintPlaced to its
 * drawing procedure. Those procedures read the statement, style and colours from members, so they
 * work only inside that run. The text helpers measure on the same canvas they draw on, so the
 * canvas's current font is state they share.
 */
#include "views/printout/RPrintout80.h"

#include <algorithm>
#include <limits>

#include "data/model/CData.h"
#include "data/model/CHeaderGST.h"
#include "data/model/FormTypes.h"
#include "platform/Ui.h"
#include "tools/clsCanvas.h"
#include "tools/clsParser.h"
#include "views/printout/FittedText.h"
#include "views/printout/FormComposition.h"
#include "views/printout/FormItems.h"
#include "views/printout/Watermark.h"
#include "views/reports/ReportJob.h"
#include "views/reports/ReportPaging.h"
#include "views/sections/modStyles.h"

namespace Panora93 {

using namespace Canvora93;

namespace {

// Holds the statement for the drawing only, whichever way the drawing ends.
class HeldStatement {
public:
    // Keeps a reference to the pointer member itself, so the guard must not outlive the printout.
    // The destructor sets null rather than the former value, so two guards on one member must not
    // nest.
    HeldStatement(Quorvan93::CData*& member, Quorvan93::CData& data) : member_(member) {
        member_ = &data;
    }
    ~HeldStatement() { member_ = nullptr; }
    // A copy would clear the member when it went out of scope, while the first guard was still in
    // use.
    HeldStatement(const HeldStatement&) = delete;
    HeldStatement& operator=(const HeldStatement&) = delete;

private:
    Quorvan93::CData*& member_;
};

}  // namespace

// The watermark is fetched once per object and reused on every form page.
RPrintout80::RPrintout80() : mWatermark(ClientCopyWatermark()) {}

RPrintout80::~RPrintout80() = default;

// The three setters keep the bit pattern of the signed value: -1 becomes 0xFFFFFFFF.
void RPrintout80::BackColor(std::int32_t value) { mBackColor = static_cast<std::uint32_t>(value); }
void RPrintout80::ForeColor(std::int32_t value) { mForeColor = static_cast<std::uint32_t>(value); }
void RPrintout80::SecondColor(std::int32_t value) {
    mSecondColor = static_cast<std::uint32_t>(value);
}

bool RPrintout80::Printout(Quorvan93::CData& Data, Quorvan93::enumStyle30 Style, bool bolPreview) {
    // Each call starts a fresh canvas, even one that then answers false; a canvas taken from an
    // earlier call is not drawn on again.
    mCanvas = std::make_shared<clsCanvas>();
    HeldStatement held(mStatement, Data);
    mStyle = Style;
    // Must come before the drawing, because the sections read the colours this sets through the
    // setters above.
    ApplyStyleColors(Style, *this);

    // Before the canvas is touched, so that no print job starts for a form that is not there.
    if (!CompositionOf(Style)) {
        platform::ShowMessage("This statement has no form type: there is no form to print.",
                              platform::MsgButtons::Ok, platform::MsgIcon::Exclamation);
        return false;
    }
    // The procedures pass the scheme's colours; the form is printed in black and white all the
    // same, and only the watermark keeps its grey.
    return RunReportJob(*mCanvas, {.preview = bolPreview, .blackAndWhite = true},
                        [this] { ComposePages(); });
}

void RPrintout80::ComposePages() {
    // Dereferenced without a check because Printout has already turned away a style that has no
    // composition.
    const FormComposition& form = *CompositionOf(mStyle);
    for (size_t page = 0; page < form.pages.size(); ++page) {
        if (page > 0) mCanvas->NewPage();
        // The background goes down before the letter, the heading and the sections, which would
        // otherwise be covered by it.
        StartFormPage(form.pages[page].background);
        if (page == 0) {
            PrintFormLetter(std::string(Quorvan93::FormLetter(mStyle)));
            PrintFrontHeading(1, 2);
        }
        for (const PlacedSection& placed : form.pages[page].sections) PrintPlaced(placed);
    }
    // Under UnlessOption3 a statement on GST option 1 or 2 gets the worksheet page and one on
    // option 3 does not; Always and Never do not look at the statement.
    const bool worksheet = form.worksheet == WorksheetRule::Always ||
                           (form.worksheet == WorksheetRule::UnlessOption3 &&
                            mStatement->Header_GST()->GSTOption() != 3);
    if (worksheet) {
        mCanvas->NewPage();
        PrintGSTWorksheet(form.worksheetLeft, form.worksheetTop);
    }
}

// There is no default case, so a new PrintedSection needs a case here or it is passed over without
// drawing. Only the instalment options use the part.
void RPrintout80::PrintPlaced(const PlacedSection& placed) {
    const float left = placed.left;
    const float top = placed.top;
    switch (placed.section) {
        case PrintedSection::GSTHeader:
            return PrintGSTHeader(left, top);
        case PrintedSection::GSTOption1:
            return PrintGSTOption1(left, top);
        case PrintedSection::GSTOption2:
            return PrintGSTOption2(left, top);
        case PrintedSection::GSTOption3:
            return PrintGSTOption3(left, top);
        case PrintedSection::OrMark:
            return PrintOrMark(left, top);
        case PrintedSection::Withholding:
            return PrintWithholding(left, top);
        case PrintedSection::InstalmentHeader:
            return PrintInstalmentHeader(left, top);
        case PrintedSection::InstalmentOption1:
            return PrintInstalmentOption1(left, top, placed.part);
        case PrintedSection::InstalmentOption2:
            return PrintInstalmentOption2(left, top, placed.part);
        case PrintedSection::FBTInstalment:
            return PrintFBTInstalment(left, top);
        case PrintedSection::Summary:
            return PrintSummary(left, top);
        case PrintedSection::PaymentOrRefund:
            return PrintPaymentOrRefund(left, top);
        case PrintedSection::PaymentAdvice:
            return PrintPaymentAdvice(left, top);
        case PrintedSection::AnnualReturnNotes:
            return PrintAnnualReturnNotes(left, top);
        case PrintedSection::SummaryNotes:
            return PrintSummaryNotes(left, top);
        case PrintedSection::InformationReportNotes:
            return PrintInformationReportNotes(left, top);
        case PrintedSection::BackPageFoot:
            // The foot takes no position, so the left and top in its table row have no effect.
            return PrintBackPageFoot();
    }
}

void RPrintout80::PrintTextIn(const CanvasFont& font, std::uint32_t colour, float left, float top,
                              const std::string& text, eAlign hAlign, enumVAlign vAlign,
                              float room) {
    // The font is set before the text is fitted, since the fitting depends on it. Font and colour
    // stay on the canvas afterwards; a caller that needs the old ones must save them, as
    // PrintField does.
    mCanvas->Font(font);
    mCanvas->ForeColor(colour);
    // A room of 0, the default, prints the text uncut.
    mCanvas->PrintText(left, top, room > 0 ? FittedText(*mCanvas, text, room) : text, hAlign,
                       vAlign);
}

// Tries the designed size first and goes down in steps of 0.25 while the text is too wide or too
// high, but not below 70 percent of the design. Size 12 has its floor at 8.4, so the last size
// tried is 8.5. That size is returned even if the text still does not fit, and the canvas is left
// in the returned font.
CanvasFont RPrintout80::FontToFit(CanvasFont font, const std::string& text, float width,
                                  float height) {
    constexpr float kStep = 0.25f;
    constexpr float kSmallestShare = 0.7f;
    const float designed = font.Size;
    Canvora93::clsParser lines;
    const std::int32_t count = lines.Initialize(text, "\r\n");
    auto fits = [&] {
        mCanvas->Font(font);
        const double widthProp = mCanvas->WidthProp();
        for (std::int32_t i = 1; i <= count; ++i)
            if (mCanvas->TextWidth(lines.GetString(i)) / widthProp > width) return false;
        // The canvas steps lines by 0.85 of a line's height.
        const double line = mCanvas->TextHeight("a") / mCanvas->HeightProp();
        // The first line counts in full and each further one adds 0.85: three lines need 2.7 line
        // heights.
        return line * (1 + 0.85 * (count - 1)) <= height;
    };
    while (!fits() && font.Size - kStep >= designed * kSmallestShare) font.Size -= kStep;
    return font;
}

float RPrintout80::TextWidthIn(const CanvasFont& font, const std::string& text) {
    mCanvas->Font(font);
    return static_cast<float>(mCanvas->TextWidth(text) / mCanvas->WidthProp());
}

RPrintout80::FittedName RPrintout80::NameToFit(const CanvasFont& font, const std::string& name,
                                               float left, float right) {
    // Printers clip what runs to the sheet's edge.
    const float room = std::min(right, PrintableRight(*mCanvas)) - left;
    // The name is measured in the canvas's font, which is then the caller's again.
    const CanvasFont callers = mCanvas->Font();
    // The height is unlimited here, so width alone decides the size.
    const CanvasFont fitted = FontToFit(font, name, room, std::numeric_limits<float>::max());
    mCanvas->Font(fitted);
    // Cuts the name only if it is still too wide at the smallest size; the canvas must already
    // hold the fitted font for this measurement.
    FittedName fittedName{FittedText(*mCanvas, name, room), fitted};
    mCanvas->Font(callers);
    return fittedName;
}

// Later items are drawn over earlier ones, so a box has to be listed before the text that stands
// in it.
void RPrintout80::PrintItems(float left, float top, const std::vector<FormItem>& items) {
    for (const FormItem& item : items) {
        const float x = left + item.x;
        const float y = top + item.y;
        switch (item.kind) {
            case FormItem::Box:
                mCanvas->PrintSquare(x, y, item.width, item.height, item.colour, item.fill);
                break;
            case FormItem::Text:
                // An infinite width, as WithinPrintableArea gives, also comes this way: the right
                // limit is then infinite and NameToFit falls back to the printable edge.
                if (item.width > 0) {
                    const FittedName name = NameToFit(*item.font, item.text, x, x + item.width);
                    // NameToFit has put the former font back, so the name must be printed in the
                    // font it returned, not in the item's own.
                    PrintTextIn(name.font, item.colour, x, y, name.text, item.hAlign, item.vAlign);
                } else {
                    PrintTextIn(*item.font, item.colour, x, y, item.text, item.hAlign, item.vAlign);
                }
                break;
            case FormItem::Rule:
                mCanvas->PrintLine(x, y, item.width, 0, item.colour);
                break;
        }
    }
}

}  // namespace Panora93
