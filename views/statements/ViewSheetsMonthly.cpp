// The monthly business activity statements G and V: the PAYG instalment options stand on the
// front sheet beside GST option 1, withholding and the FBT instalment head the back sheet. V
// differs from G only in its letter and in the form type of its FBT, summary and payment
// sections.

#include "views/statements/ViewSheetParts.h"
#include "views/statements/ViewSheets.h"

namespace Panora93 {

namespace {

using namespace sheetparts;

ViewSheet SheetGV(enumStyle30 style) {
    constexpr enumStyle30 g = enS30_G;
    ViewSheet sheet = ThreePageBAS(
        style, "Brenmoor Quorvan - Business Activity Statement - Monthly BAS", {0, 0, 13995, 18000},
        FrontSheet("mHeader", "mTopt2", {"mHeader", "mGopt1", "mTopt1", "mTopt2"}, "mTopt2",
                   "mGopt1"),
        BackSheet("mWithholding", {"mWithholding", "mFBT", "mSummary", "mPayment", "mFooter"}));
    sheet.controls = {
        Panel(kFront, {0, 0, 14000, 15000}, kBASBack),
        OnPage(kFront, "mOR", OR, {6600, 9975, 465, 315}, enS30_A, Ignored),
        OnPage(kFront, "mTHeader", T93Header, {6600, 5250, 6315, 1140}, g, Ignored),
        OnPage(kFront, "mGHeader", G93Header, {450, 5250, 5940, 915}, g, Ignored),
        OnPage(kFront, "mHeader", Header93, {450, 375, 12390, 4740}, g, Handled),
        OnPage(kFront, "mGopt1", G93opt1, {450, 5550, 5940, 5865}, g, Handled),
        OnPage(kFront, "mTopt1", T93opt1, {6600, 6450, 6315, 3465}, g, Handled),
        OnPage(kFront, "mTopt2", T93opt2, {6600, 10350, 6315, 3615}, g, Handled),
        LetterLabel(kFront, style),
        Panel(kBack, {0, 0, 14000, 17000}, kBASBack),
        OnPage(kBack, "mFooter", Footer93, {450, 13125, 12390, 3540}, g, Handled),
        OnPage(kBack, "mPayment", Payment93, {450, 11475, 12390, 1515}, style, Handled),
        OnPage(kBack, "mSummary", Summary93, {450, 4725, 12390, 6465}, style, Handled),
        OnPage(kBack, "mFBT", F93, {6900, 375, 5940, 4215}, style, Handled),
        OnPage(kBack, "mWithholding", W93, {450, 375, 5940, 4215}, g, Handled),
        RipStrip(kBack, {0, 15000, 465, 1665}),
        Worksheet({0, 0, 12240, 15000}),
    };
    // Through the front sheet's columns, then the back sheet from the top, the worksheet last,
    // as on the quarterly forms.
    sheet.tabOrder = {"mHeader", "mGopt1",   "mTopt1",   "mTopt2",  "mWithholding",
                      "mFBT",    "mSummary", "mPayment", "mFooter", kWorksheet};
    sheet.notifyScroll = {"mTopt1", "mTopt2", "mFBT"};
    return sheet;
}

}  // namespace

const ViewSheet& BASView93G() {
    return MadeOnce([] { return SheetGV(enS30_G); });
}

const ViewSheet& BASView93V() {
    return MadeOnce([] { return SheetGV(enS30_V); });
}

}  // namespace Panora93
