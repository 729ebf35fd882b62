// The payment or refund question of the printed form, answered from the statement's totals with
// an X in "Yes" or "No", and the amount at 9; the annual instalment form has its total payment
// amount there instead.

#include "data/cells/CValue.h"
#include "data/cells/Captions.h"
#include "data/model/CData.h"
#include "tools/clsCanvas.h"
#include "views/printout/RPrintout80.h"
#include "views/sections/PaymentAnswer.h"
#include "views/sections/PaymentLayout.h"

namespace Panora93 {

using namespace Canvora93;
using namespace Quorvan93;

namespace {

const char* const kNoSymbols = "Do not use symbols such as +, -, /, $";
const char* const kAmountCaption = "Your payment or refund amount";

using Pair = std::pair<std::string, std::string>;

// Stands beside "Yes", where the first cell is the larger: for the pair 8A and 8B it asks for 8A
// minus 8B.
std::string PayableInstruction(const Pair& pair) {
    return "then write the result of " + pair.first + " minus " + pair.second +
           " at 9. This amount is\r\npayable to the ATO.";
}

// Takes the pair the other way round from PayableInstruction, so that the result to write at 9
// needs no minus sign, which the note on symbols forbids.
std::string RefundableInstruction(const Pair& pair) {
    return "then write the result of " + pair.second + " minus " + pair.first +
           " at 9. This amount is\r\nrefundable to you (or offset against any other tax debt "
           "you gave).";
}

}  // namespace

// Chooses among three arrangements. The total-only and stacked ones return early, so the code at
// the end serves whatever other layout PaymentLayoutOf gives.
void RPrintout80::PrintPaymentOrRefund(float left, float top) {
    const PaymentLayout layout = PaymentLayoutOf(mStyle);
    if (layout == PaymentLayout::TotalOnly) {
        PrintField(left + 4.5f, top, "", "5A", "$", CellOf("5A").FormatedValue(), mForeColor);
        PrintTextIn(mFontNarrowBold, mForeColor, left + 4.5f, top + 0.3f, "Total payment amount",
                    AlignLeft, AlignMiddle);
        // This call names no font or colour and so depends on the canvas's current ones; keep it
        // after the PrintTextIn above. The other direct PrintText calls below follow a PrintTextIn
        // in the same way.
        mCanvas->PrintText(left + 13.25f, top + 0.8f, kNoSymbols, AlignRight, AlignTop);
        return;
    }
    // The forms whose statement compares no two amounts print none of the question.
    const std::optional<Pair> pair = NetAmountCells(mStyle);
    // Has to come before the pair is dereferenced, and before anything is drawn, so that no title
    // bar is left without its question.
    if (!pair) return;
    // The one flag marks "Yes" and its negation "No", so exactly one is crossed. It comes from
    // comparing the two cells, not from the amount at 9.
    const bool payable = FirstIsMore(CellOf(pair->first), CellOf(pair->second));
    const std::string amount = CellOf("9").FormatedValue();

    if (layout == PaymentLayout::Stacked) {
        PrintTitleBar(left, top, 9, 0.25f, "Payment or refund?");
        PrintTextIn(mFontNarrowBold, mForeColor, left, top + 0.5f,
                    "Is 8A more than 8B? (indicate with an x)", AlignLeft);
        PrintCrossMark(left, top + 1.0f, "Yes", payable, mForeColor);
        PrintCrossMark(left, top + 1.75f, "No", !payable, mForeColor);
        PrintTextIn(mFontNarrowSmall, mForeColor, left + 1.5f, top + 1.0f,
                    PayableInstruction(*pair), AlignLeft);
        mCanvas->PrintText(left + 1.5f, top + 1.75f, RefundableInstruction(*pair), AlignLeft,
                           AlignTop);
        // Caption, field and note keep their distances in both question layouts: 2.85, 3.35 and
        // 3.95 here, 0.6, 1.1 and 1.7 in the wide one. Move the three together.
        PrintField(left - 2, top + 3.35f, "", "9", "$", amount, mForeColor);
        PrintTextIn(mFontNarrowBold, mForeColor, left + 4.5f, top + 2.85f, kAmountCaption,
                    AlignCenter);
        mCanvas->PrintText(left + 4.5f, top + 3.95f, kNoSymbols, AlignCenter, AlignTop);
        return;
    }
    PrintTitleBar(left, top, 19, 0.25f, "Payment or refund?");
    // Built from the pair, so the question names the same cells as the two instructions beside it.
    PrintTextIn(mFontNarrowBold, mForeColor, left, top + 0.6f,
                "Is " + pair->first + " more than " + pair->second + "?\r\n(indicate with an x)",
                AlignLeft);
    PrintCrossMark(left + 3.5f, top + 0.6f, "Yes", payable, mForeColor);
    PrintCrossMark(left + 3.5f, top + 1.35f, "No", !payable, mForeColor);
    PrintTextIn(mFontNarrowSmall, mForeColor, left + 5, top + 0.6f, PayableInstruction(*pair),
                AlignLeft);
    mCanvas->PrintText(left + 5, top + 1.35f, RefundableInstruction(*pair), AlignLeft, AlignTop);
    PrintField(left + 10, top + 1.1f, "", "9", "$", amount, mForeColor);
    PrintTextIn(mFontNarrowBold, mForeColor, left + 19, top + 0.6f, kAmountCaption, AlignRight);
    mCanvas->PrintText(left + 19, top + 1.7f, kNoSymbols, AlignRight, AlignTop);
}

}  // namespace Panora93
