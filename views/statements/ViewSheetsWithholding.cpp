// The quarterly statements whose front sheet carries only the three GST options: D (GST only)
// and W (with fuel tax credits) leave the top of the back sheet empty above the summary; F and X
// add PAYG withholding there, so their summary, payment and footer stand lower. Within each pair
// only the letter and the form type of the summary and payment sections (and their places)
// differ; the other sections keep the form type of the first of the pair.

#include "views/statements/ViewSheetParts.h"
#include "views/statements/ViewSheets.h"

namespace Panora93 {

namespace {

using namespace sheetparts;

constexpr std::string_view kCaptionWithholding =
    "Brenmoor Quorvan - Instalment Activity Statement - PAYG Withholding";

constexpr platform::TwipRect kViewSize = {0, 0, 13095, 16005};
constexpr platform::TwipRect kWorksheetPlace = {0, 0, 13140, 15000};
// Only the front sheet's panel is palette-relative; both are the same pale orange.
constexpr std::int32_t kBackSheetBack = 0x00D0E4FF;

// The form type of one view, and where its summary and payment sections stand.
struct Twin {
    enumStyle30 style{};
    platform::TwipRect summary;
    platform::TwipRect payment;
};

// The front sheet: the statement header over GST option 1 on the left and options 2 and 3 on
// the right, with the OR markers in the gap. Only the GST title band's top differs between the
// pairs.
std::vector<ViewControl> FrontSheetControls(const Twin& twin, enumStyle30 plain, int bandTop,
                                            int panelHeight) {
    return {
        Panel(kFront, {0, 0, 13065, panelHeight}, kBASBack),
        OnPage(kFront, "mGHeader", G93Header, {375, bandTop, 5940, 1140}, plain, Ignored),
        OnPage(kFront, "mHeader", Header93, {375, 450, 12390, 5190}, plain, Handled),
        OnPage(kFront, "lblOR(0)", OR, {6300, 6975, 465, 315}, plain, Ignored),
        OnPage(kFront, "mGopt3", G93opt3, {6825, 9225, 5940, 3615}, plain, Handled),
        OnPage(kFront, "mGopt2", G93opt2, {6825, 6975, 5940, 2115}, plain, Handled),
        OnPage(kFront, "mGopt1", G93opt1, {375, 6975, 5865, 5865}, plain, Handled),
        OnPage(kFront, "lblOR(1)", OR, {6300, 9225, 465, 315}, plain, Ignored),
        LetterLabel(kFront, twin.style),
    };
}

PageDesign Front() {
    return FrontSheet("mHeader", "mGopt3", {"mHeader", "mGopt1", "mGopt2", "mGopt3"}, "mGopt1",
                      "mGopt1");
}

ViewSheet SheetDW(const Twin& twin) {
    constexpr enumStyle30 d = enS30_D;
    ViewSheet sheet = ThreePageBAS(twin.style, kCaptionWithholding, kViewSize, Front(),
                                   BackSheet("mFooter", {"mSummary", "mPayment", "mFooter"}));
    sheet.controls = FrontSheetControls(twin, d, 5700, 13065);
    sheet.controls.insert(
        sheet.controls.end(),
        {
            Panel(kBack, {0, 0, 13065, 12615}, kBackSheetBack),
            OnPage(kBack, "mSummary", Summary93, twin.summary, twin.style, Handled),
            OnPage(kBack, "mPayment", Payment93, twin.payment, twin.style, Handled),
            OnPage(kBack, "mFooter", Footer93, {450, 8925, 12540, 3540}, d, Handled),
            RipStrip(kBack, {-600, 10800, 1065, 1665}),
            Worksheet(kWorksheetPlace),
        });
    sheet.tabOrder = {"mHeader",  "mGopt1",   "mGopt2",   "mGopt3",
                      "mSummary", "mPayment", kWorksheet, "mFooter"};
    sheet.notifyScroll = {"mGopt3"};
    return sheet;
}

ViewSheet SheetFX(const Twin& twin) {
    constexpr enumStyle30 f = enS30_F;
    ViewSheet sheet = ThreePageBAS(
        twin.style, kCaptionWithholding, kViewSize, Front(),
        BackSheet("mWithholding", {"mWithholding", "mSummary", "mPayment", "mFooter"}));
    sheet.controls = FrontSheetControls(twin, f, 5775, 13290);
    sheet.controls.insert(
        sheet.controls.end(),
        {
            Worksheet(kWorksheetPlace),
            Panel(kBack, {0, 0, 13065, 14000}, kBackSheetBack),
            OnPage(kBack, "mWithholding", W93, {450, 450, 5940, 4215}, f, Handled),
            OnPage(kBack, "mSummary", Summary93, twin.summary, twin.style, Handled),
            OnPage(kBack, "mPayment", Payment93, twin.payment, twin.style, Handled),
            OnPage(kBack, "mFooter", Footer93, {450, 9975, 12540, 3540}, f, Handled),
            RipStrip(kBack, {-600, 11850, 1065, 1665}),
        });
    sheet.tabOrder = {"mHeader",  "mGopt1",   "mGopt2",  "mGopt3",  "mWithholding",
                      "mSummary", "mPayment", "mFooter", kWorksheet};
    sheet.notifyScroll = {"mGopt3"};
    return sheet;
}

constexpr Twin kD = {enS30_D, {460, 5175, 12390, 1590}, {450, 7200, 12390, 1515}};
constexpr Twin kW = {enS30_W, {450, 3975, 12390, 2910}, {450, 7200, 12390, 1515}};
constexpr Twin kF = {enS30_F, {450, 4950, 12390, 2865}, {450, 8100, 12390, 1515}};
constexpr Twin kX = {enS30_X, {450, 4830, 12390, 3345}, {450, 8280, 12390, 1515}};

}  // namespace

const ViewSheet& BASView93D() {
    return MadeOnce([] { return SheetDW(kD); });
}

const ViewSheet& BASView93W() {
    return MadeOnce([] { return SheetDW(kW); });
}

const ViewSheet& BASView93F() {
    return MadeOnce([] { return SheetFX(kF); });
}

const ViewSheet& BASView93X() {
    return MadeOnce([] { return SheetFX(kX); });
}

}  // namespace Panora93
