// The quarterly business activity statements. A and U carry PAYG withholding on the back sheet
// beside the instalment options; C and Y carry it on the front sheet below the GST options and
// add the FBT instalment on the back sheet. Within each pair only the letter and the form type
// of the summary and payment sections (and Y's wider summary) differ.

#include "views/statements/ViewSheetParts.h"
#include "views/statements/ViewSheets.h"

namespace Panora93 {

namespace {

using namespace sheetparts;

// Both builders pass this caption, so A, U, C and Y share one title and it can't tell the forms
// apart.
constexpr std::string_view kCaptionQuarterly =
    "Brenmoor Quorvan - Business Activity Statement - Quarterly BAS";

// The form's type; its summary and payment sections lay out for that type, the other sections
// for the first of the pair.
struct Twin {
    // Goes to ThreePageBAS, the letter label and the summary and payment sections. For A it equals
    // the builder's own constant, so that sheet has a single form type throughout.
    enumStyle30 style;
};

ViewSheet SheetAU(const Twin& twin) {
    constexpr enumStyle30 a = enS30_A;
    // mGopt1 and mGopt3 end level, at 5850 + 5865 = 11715 and 8100 + 3615 = 11715, so either one
    // marks the bottom of the front sheet's sections. Changing one height alone would end that.
    ViewSheet sheet = ThreePageBAS(
        twin.style, kCaptionQuarterly, {0, 0, 13995, 19995},
        FrontSheet("mHeader", "mGopt3", {"mHeader", "mGopt1", "mGopt2", "mGopt3"}, "mGopt1",
                   "mGopt1"),
        BackSheet("mWithholding",
                  {"mWithholding", "mTopt1", "mTopt2", "mSummary", "mPayment", "mFooter"}));
    // Places are left, top, width and height. The OR markers fill the gap between the option
    // columns: mGopt1 ends at 450 + 5865 = 6315, a marker spans 6375 to 6840, and mGopt2 and
    // mGopt3 start at 6900. The tear-off strip ends level with the footer, 16800 + 1665 = 14925 +
    // 3540 = 18465, so the two have to move together.
    sheet.controls = {
        Panel(kFront, {0, 0, 14000, 19000}, kBASBack),
        OnPage(kFront, "mGHeader", G93Header, {450, 4650, 5940, 1140}, a, Ignored),
        OnPage(kFront, "mHeader", Header93, {450, 375, 12390, 5265}, a, Handled),
        OnPage(kFront, "mOR(0)", OR, {6375, 5850, 465, 315}, a, Ignored),
        OnPage(kFront, "mGopt3", G93opt3, {6900, 8100, 5940, 3615}, a, Handled),
        OnPage(kFront, "mGopt2", G93opt2, {6900, 5850, 5940, 2115}, a, Handled),
        OnPage(kFront, "mGopt1", G93opt1, {450, 5850, 5865, 5865}, a, Handled),
        OnPage(kFront, "mOR(2)", OR, {6375, 8100, 465, 315}, a, Ignored),
        LetterLabel(kFront, twin.style),
        Panel(kBack, {0, 0, 14000, 19000}, kBASBack),
        OnPage(kBack, "mPayment", Payment93, {450, 13350, 12390, 1440}, twin.style, Handled),
        OnPage(kBack, "mWithholding", W93, {450, 375, 5940, 4215}, a, Handled),
        OnPage(kBack, "mTHeader", T93Header, {6825, 375, 5940, 1140}, a, Ignored),
        OnPage(kBack, "mTopt2", T93opt2, {6825, 5475, 5940, 3615}, a, Handled),
        OnPage(kBack, "mTopt1", T93opt1, {6825, 1575, 5940, 3465}, a, Handled),
        OnPage(kBack, "mOR(1)", OR, {6825, 5100, 465, 315}, a, Ignored),
        OnPage(kBack, "mSummary", Summary93, {450, 9300, 12315, 3915}, twin.style, Handled),
        OnPage(kBack, "mFooter", Footer93, {450, 14925, 12390, 3540}, a, Handled),
        RipStrip(kBack, {0, 16800, 465, 1665}),
        Worksheet({0, 0, 12240, 15000}),
    };
    // Names the sections placed as Handled, front sheet before back, then the worksheet. Headers
    // and OR markers are placed as Ignored and stay out. The order differs from that of the
    // controls above, so a new section needs an entry in both lists.
    sheet.tabOrder = {"mHeader", "mGopt1",   "mGopt2",   "mGopt3",  "mWithholding", "mTopt1",
                      "mTopt2",  "mSummary", "mPayment", "mFooter", kWorksheet};
    sheet.notifyScroll = {"mTopt1", "mTopt2", "mGopt3"};
    return sheet;
}

// The summary's place is a parameter because it is the one place that differs between C and Y.
// Payment stays at top 10650 for both, so a summary starting at 450 can be at most 10200 high
// before the two overlap.
ViewSheet SheetCY(const Twin& twin, platform::TwipRect summaryPlace) {
    constexpr enumStyle30 c = enS30_C;
    // mWithholding and mGopt2 close the two front columns at the same height: 9750 + 4215 = 11550
    // + 2415 = 13965.
    ViewSheet sheet = ThreePageBAS(
        twin.style, kCaptionQuarterly, {0, 0, 13995, 18000},
        FrontSheet("mHeader", "mWithholding",
                   {"mHeader", "mGopt1", "mGopt2", "mGopt3", "mWithholding"}, "mWithholding",
                   "mGopt1"),
        BackSheet("mTopt1", {"mTopt1", "mTopt2", "mFBT", "mSummary", "mPayment", "mFooter"}));
    // The back panel starts at -75, and its left column makes up for that: 525 - 75 = 450, the
    // left edge used on the front sheet. The strip's 540 likewise leaves 465 in view.
    sheet.controls = {
        Panel(kFront, {0, 0, 14000, 15000}, kBASBack),
        OnPage(kFront, "mWithholding", W93, {6900, 9750, 5940, 4215}, c, Handled),
        OnPage(kFront, "mGopt3", G93opt3, {6900, 5625, 5940, 3615}, c, Handled),
        OnPage(kFront, "mGHeader", G93Header, {450, 5250, 5940, 1140}, c, Ignored),
        OnPage(kFront, "mHeader", Header93, {450, 375, 12390, 5190}, c, Handled),
        OnPage(kFront, "mOR(0)", OR, {450, 11100, 465, 315}, c, Ignored),
        OnPage(kFront, "mGopt2", G93opt2, {450, 11550, 5865, 2415}, c, Handled),
        OnPage(kFront, "mGopt1", G93opt1, {450, 6525, 5865, 4440}, c, Handled),
        // Stored with form D's type, whose colours are C's.
        OnPage(kFront, "mOR(2)", OR, {6375, 6525, 465, 315}, enS30_D, Ignored),
        LetterLabel(kFront, twin.style),
        Worksheet({0, 0, 12840, 15000}),
        Panel(kBack, {-75, 0, 13995, 17505}, kBASBack),
        OnPage(kBack, "mFooter", Footer93, {525, 13575, 12390, 3540}, c, Handled),
        OnPage(kBack, "mPayment", Payment93, {6825, 10650, 6090, 2790}, twin.style, Handled),
        OnPage(kBack, "mSummary", Summary93, summaryPlace, twin.style, Handled),
        OnPage(kBack, "mFBT", F93, {525, 9150, 5940, 3765}, c, Handled),
        OnPage(kBack, "mOR(1)", OR, {525, 5025, 540, 315}, c, Ignored),
        OnPage(kBack, "mTopt1", T93opt1, {525, 1575, 5940, 3390}, c, Handled),
        OnPage(kBack, "mTHeader", T93Header, {525, 450, 5940, 1140}, c, Ignored),
        OnPage(kBack, "mTopt2", T93opt2, {525, 5400, 5940, 3615}, c, Handled),
        RipStrip(kBack, {0, 15450, 540, 1665}),
    };
    sheet.tabOrder = {"mHeader", "mGopt1", "mGopt2",   "mGopt3",   "mWithholding", "mTopt1",
                      "mTopt2",  "mFBT",   "mSummary", "mPayment", "mFooter",      kWorksheet};
    // mFBT is added to the names used for A and U because only this pair places that section.
    sheet.notifyScroll = {"mTopt1", "mTopt2", "mGopt3", "mFBT"};
    return sheet;
}

}  // namespace

const ViewSheet& BASView93A() {
    return MadeOnce([] { return SheetAU({enS30_A}); });
}

const ViewSheet& BASView93U() {
    return MadeOnce([] { return SheetAU({enS30_U}); });
}

const ViewSheet& BASView93C() {
    // The summary ends at 450 + 10140 = 10590, 60 above the payment section.
    return MadeOnce([] { return SheetCY({enS30_C}, {6825, 450, 6015, 10140}); });
}

const ViewSheet& BASView93Y() {
    // Starts 225 further left than C's and is 360 wider, so its right edge moves from 12840 to
    // 12975. The left column ends at 525 + 5940 = 6465, which leaves a gap of 135.
    return MadeOnce([] { return SheetCY({enS30_Y}, {6600, 450, 6375, 10140}); });
}

}  // namespace Panora93
