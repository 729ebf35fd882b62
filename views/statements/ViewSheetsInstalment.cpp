// The instalment activity statements, which have no GST worksheet and so always the same pages:
// B and J a front and a back sheet, I and N one page with the sections directly on the view.
// B carries each instalment option twice, the front sheet's rows and the back sheet's, and
// prints the document number on its back sheet; none of the four is the twin of another.
//
// Between their first and last sections the forms give no Tab order, so each sheet tabs through its
// sections in the order the view asks them for a cell. B's dotted lineSep lies under the borderless
// Shape1, as designed: the tear-off area shows white below the lilac sheet.

#include "views/statements/ViewSheetParts.h"
#include "views/statements/ViewSheets.h"

namespace Panora93 {

namespace {

using namespace sheetparts;

// The instalment statements' back colour, the red scheme's stored without the palette flag on
// their views and panels.
constexpr std::int32_t kIASBack = 0x00D8E0F8;

constexpr platform::TwipRect kTallView = {0, 0, 13995, 16005};
constexpr std::string_view kOnView = "";

ViewSheet InstalmentSheet(enumStyle30 style, std::string_view caption, platform::TwipRect size,
                          OutsideIndex outside, std::vector<PageDesign> pages) {
    return SheetIn(style, kIASBack, caption, size, PageRule::AllPages, std::move(pages), outside);
}

// An instalment option section showing the rows of the given sheet of form B.
ViewControl OnSheetOfB(std::string_view container, std::string_view name, SectionClass section,
                       platform::TwipRect place, int styleEx) {
    ViewControl control = OnPage(container, name, section, place, enS30_B, Handled);
    std::get<PlacedSection>(control.control).styleEx = styleEx;
    return control;
}

// The document number, printed above the tear-off line of the back sheet.
ViewControl DocumentNumber(std::string_view container, platform::TwipRect place) {
    return {container, ControlDesign{.kind = ControlKind::Label,
                                     .row = {.name = "lblDocID", .place = place},
                                     .font = kLargeBold,
                                     .colour = kBlack}};
}

ViewSheet SheetB() {
    constexpr enumStyle30 b = enS30_B;
    ViewSheet sheet = InstalmentSheet(
        b, "Brenmoor Quorvan - Instalment Activity Statement - PAYG instalments only", kTallView,
        OutsideIndex::LastPage,
        {FooterPage(kFront, "Front sheet", "mHeader", "mFooter",
                    {"mHeader", "mTopt1M", "mTopt2M", "mSummary", "mPayment", "mFooter"}),
         FooterPage(kBack, "Back sheet", "mTopt1V", "mTopt2V", {"mTopt1V", "mTopt2V"})});
    sheet.controls = {
        Panel(kFront, {0, 0, 13995, 15645}, kIASBack),
        OnPage(kFront, "mSummary", Summary93, {6825, 5325, 6015, 3540}, b, Handled),
        OnPage(kFront, "mTHeader", T93Header, {450, 4500, 5940, 1140}, b, Ignored),
        OnPage(kFront, "mPayment", Payment93, {450, 10575, 12390, 1440}, b, Handled),
        OnPage(kFront, "mOR", OR, {450, 7425, 465, 315}, b, Ignored),
        OnSheetOfB(kFront, "mTopt2M", T93opt2, {450, 7875, 5940, 2190}, 0),
        OnSheetOfB(kFront, "mTopt1M", T93opt1, {450, 5700, 5940, 1590}, 0),
        OnPage(kFront, "mFooter", Footer93, {450, 12150, 12390, 3390}, b, Handled),
        OnPage(kFront, "mHeader", Header93, {450, 450, 12390, 4740}, b, Handled),
        RipStrip(kFront, {0, 14025, 465, 1515}),
        LetterLabel(kFront, b),
        Panel(kBack, {0, 0, 13995, 15500}, kIASBack),
        OnSheetOfB(kBack, "mTopt1V", T93opt1, {6900, 525, 5940, 3015}, 1),
        OnSheetOfB(kBack, "mTopt2V", T93opt2, {6900, 3675, 5940, 2865}, 1),
        {kBack, ControlDesign{.kind = ControlKind::Line,
                              .row = {.name = "lineSep", .place = {0, 11025, 14025, 15}},
                              .colour = SchemeColours(b).ForeColor,
                              .dotted = true}},
        // The blank tear-off part below the line, reaching past the sheet's edges.
        {kBack, ControlDesign{.kind = ControlKind::Shape,
                              .row = {.name = "Shape1", .place = {0, 11025, 14865, 4590}},
                              .filled = true,
                              .bordered = false}},
        DocumentNumber(kBack, {6975, 10650, 3165, 240}),
    };
    sheet.tabOrder = {"mHeader",  "mTopt1M", "mTopt2M", "mSummary",
                      "mPayment", "mFooter", "mTopt1V", "mTopt2V"};
    // The front sheet's options hide their reason lists on form B: only the back's can be open.
    sheet.notifyScroll = {"mTopt1V", "mTopt2V"};
    sheet.documentIdLabel = "lblDocID";
    return sheet;
}

ViewSheet SheetI() {
    constexpr enumStyle30 i = enS30_I;
    ViewSheet sheet =
        InstalmentSheet(i, "Brenmoor Quorvan - Instalment Activity Statement - PAYG Withholding",
                        {0, 0, 13095, 13755}, OutsideIndex::OnlyPage,
                        {FooterPage(kOnView, "Front sheet", "mHeader", "mFooter",
                                    {"mHeader", "mWithholding", "mFooter"})});
    sheet.controls = {
        OnPage(kOnView, "mFooter", Footer93, {375, 9450, 12390, 3540}, i, Handled),
        OnPage(kOnView, "mWithholding", W93, {375, 5250, 5940, 4065}, i, Handled),
        OnPage(kOnView, "mHeader", Header93, {450, 450, 12390, 4665}, i, Handled),
        LetterLabel(kOnView, i),
        RipStrip(kOnView, {0, 11325, 390, 1665}),
    };
    sheet.tabOrder = {"mHeader", "mWithholding", "mFooter"};
    return sheet;
}

ViewSheet SheetN() {
    constexpr enumStyle30 n = enS30_N;
    ViewSheet sheet =
        InstalmentSheet(n, "Brenmoor Quorvan - Annual Instalment Activity Statement", kTallView,
                        OutsideIndex::OnlyPage,
                        {FooterPage(kOnView, "Front sheet", "mHeader", "mFooter",
                                    {"mHeader", "mTopt1", "mTopt2", "mPayment", "mFooter"})});
    sheet.controls = {
        OnPage(kOnView, "mPayment", Payment93, {450, 9450, 12390, 1140}, n, Handled),
        OnPage(kOnView, "mOR", OR, {6225, 6225, 465, 315}, n, Ignored),
        OnPage(kOnView, "mTopt2", T93opt2, {6675, 6225, 6165, 3015}, n, Handled),
        OnPage(kOnView, "mTopt1", T93opt1, {450, 6225, 5790, 3015}, n, Handled),
        OnPage(kOnView, "mTHeader", T93Header, {450, 5250, 12390, 840}, n, Ignored),
        OnPage(kOnView, "mHeader", Header93, {450, 375, 12390, 4740}, n, Handled),
        OnPage(kOnView, "mFooter", Footer93, {450, 10800, 12390, 3540}, n, Handled),
        RipStrip(kOnView, {0, 12675, 465, 1665}),
        LetterLabel(kOnView, n),
    };
    sheet.tabOrder = {"mHeader", "mTopt1", "mTopt2", "mPayment", "mFooter"};
    // Option 1 shows its reason list on form N; option 2 hides its own, so telling it is harmless.
    sheet.notifyScroll = {"mTopt1", "mTopt2"};
    return sheet;
}

ViewSheet SheetJ() {
    constexpr enumStyle30 j = enS30_J;
    // The front sheet reaches to the right-hand column's edge and down to the left column's
    // bottom, with margins as wide as the left column's offset.
    PageDesign front = {.container = kFront,
                        .name = "Front sheet",
                        .first = "mHeader",
                        .last = "mWithholding",
                        .selectable = {"mHeader", "mTopt1", "mTopt2", "mWithholding"},
                        .width = {{"mWithholding", Measure::Left},
                                  {"mWithholding", Measure::Width},
                                  {"mTopt2", Measure::Left}},
                        .height = DownTo("mTopt2", "mTopt2")};
    ViewSheet sheet = InstalmentSheet(
        j, "Brenmoor Quorvan - Instalment Activity Statement - Quarterly IAS", kTallView,
        OutsideIndex::LastPage,
        {std::move(front), FooterPage(kBack, "Back sheet", "mFBT", "mFooter",
                                      {"mFBT", "mSummary", "mPayment", "mFooter"})});
    sheet.controls = {
        Panel(kFront, {0, 0, 13995, 15000}, kIASBack),
        OnPage(kFront, "mHeader", Header93, {450, 450, 12390, 4290}, j, Handled),
        OnPage(kFront, "mWithholding", W93, {6750, 4950, 5940, 4740}, j, Handled),
        OnPage(kFront, "mTopt1", T93opt1, {450, 6225, 5940, 3465}, j, Handled),
        OnPage(kFront, "mTHeader", T93Header, {450, 4950, 5940, 1140}, j, Ignored),
        OnPage(kFront, "mOR", OR, {450, 9675, 465, 315}, j, Ignored),
        OnPage(kFront, "mTopt2", T93opt2, {450, 9975, 5940, 3540}, j, Handled),
        LetterLabel(kFront, j),
        Panel(kBack, {0, 0, 13995, 15000}, kIASBack),
        OnPage(kBack, "mPayment", Payment93, {450, 9825, 12390, 1515}, j, Handled),
        OnPage(kBack, "mFooter", Footer93, {450, 11475, 12390, 3540}, j, Handled),
        OnPage(kBack, "mFBT", F93, {6900, 525, 5940, 3840}, j, Handled),
        OnPage(kBack, "mSummary", Summary93, {450, 5700, 12390, 3915}, j, Handled),
        RipStrip(kBack, {0, 13350, 465, 1665}),
    };
    sheet.tabOrder = {"mHeader", "mTopt1",   "mTopt2",   "mWithholding",
                      "mFBT",    "mSummary", "mPayment", "mFooter"};
    sheet.notifyScroll = {"mTopt1", "mTopt2", "mFBT"};
    return sheet;
}

}  // namespace

const ViewSheet& BASView93B() {
    return MadeOnce([] { return SheetB(); });
}

const ViewSheet& BASView93I() {
    return MadeOnce([] { return SheetI(); });
}

const ViewSheet& BASView93N() {
    return MadeOnce([] { return SheetN(); });
}

const ViewSheet& BASView93J() {
    return MadeOnce([] { return SheetJ(); });
}

}  // namespace Panora93
