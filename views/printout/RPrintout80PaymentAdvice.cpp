// The foot of the page that closes the form: declaration, return address, time taken, and
// below the tear-off line the payment advice; and the foot of form B's back page.

#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/CHeaderDocument.h"
#include "tools/clsCanvas.h"
#include "views/printout/FormItems.h"
#include "views/printout/RPrintout80.h"
#include "views/sections/PaymentAdvice.h"

namespace Panora93 {

using namespace Canvora93;
using namespace Quorvan93;

// Gathers the parts as items placed in centimetres from left and top, and draws them with the one
// PrintItems call at the end. The form style settles two things through PaymentAdviceOf: whether
// the document number is printed, and whether the slip below the tear-off line is.
void RPrintout80::PrintPaymentAdvice(float left, float top) {
    // The header document and the company are dereferenced without a test, so the statement must
    // have both before this is called.
    const CHeaderDocument& document = *mStatement->Header_Document();
    const CCompany& company = *mStatement->Company();
    const std::string title = PaymentAdviceTitle(*mStatement);
    const PaymentAdviceParts parts = PaymentAdviceOf(mStyle);
    // Empty either because the form type prints no number or because the document has none; the
    // test further down treats both alike.
    const std::string documentNumber = parts.documentNumber ? document.DocumentID() : "";
    const std::string amountPaid = PaymentAdviceAmount(*mStatement);

    const CanvasFont& small = mFontNarrowSmall;
    const std::uint32_t fore = mForeColor;
    // Each box stands ahead of the texts that lie in it; keep that order when adding items, as a
    // box drawn later could cover them. The outer boxes leave quarter centimetre gaps: 0 to 11,
    // 11.25 to 15.75, 16 to 19.5.
    std::vector<FormItem> items{
        BoxItem(0, 0, 11, 1.5f, fore, kWhite),
        BoxItem(11.25f, 0, 4.5f, 1.5f, fore, kWhite),
        BoxItem(16, 0, 3.5f, 1.5f, fore, kWhite),
        BoxItem(17, 0.35f, 0.75f, 0.4f, fore, kWhite),
        BoxItem(18, 0.35f, 0.75f, 0.4f, fore, kWhite),
        TextItem(0.25f, 0,
                 "Declaration    I declare that the information given on this form is true and "
                 "correct, and that\r\nI am authorised to make this declaration.",
                 AlignLeft, AlignTop, small, fore),
        TextItem(0.25f, 1.0f, "Signature", AlignLeft, AlignTop, small, fore),
        TextItem(11, 1.0f, "Date              /           /              ", AlignRight, AlignTop,
                 small, fore),
        TextItem(11.5f, 0, "Please return this completed form to", AlignLeft, AlignTop, small,
                 fore),
        TextItem(17.35f, 0, "HRS", AlignCenter, AlignTop, small, fore),
        TextItem(18.35f, 0, "MINS", AlignCenter, AlignTop, small, fore),
        // Under the hours and minutes boxes, which reach to 0.75.
        TextItem(16.25f, 0.8f,
                 "Please estimate the time taken to\r\ncomplete this form. Include the "
                 "time\r\ntaken to collect any information.",
                 AlignLeft, AlignTop, mFontNarrowTiny, fore),
        TextItem(17.35f, 0.35f, std::to_string(document.Hours()), AlignCenter, AlignTop, small,
                 kBlack),
        TextItem(18.35f, 0.35f, std::to_string(document.Minutes()), AlignCenter, AlignTop, small,
                 kBlack),
    };
    if (!documentNumber.empty())
        items.push_back(
            TextItem(13.25f, 1.5f, documentNumber, AlignLeft, AlignTop, mFontNarrowBold, kBlack));
    // Added for every form type, between the number at 1.5 and the tear-off rule at 2.35.
    items.push_back(TextItem(9.5f, 2.0f,
                             "The ATO is authorised by the tax laws to collect this information "
                             "to administer those laws and may pass information to other "
                             "government agencies.",
                             AlignCenter, AlignTop, small, fore));
    // The boxes start 1 cm apart and are 0.6 high, so a text centred on a box's middle stands 0.3
    // below its top: 3.75 + 0.3 = 4.05 for the ABN. The box beside "ATO code" gets no text.
    if (parts.slipOnPaper) {
        // Both printed and measured: the company name may take 14.75 - 0.25 - 2.5 = 12 cm less
        // this label's width, so a 3 cm label leaves it 9 cm.
        const std::string numberLabel = PaymentAdviceNumberLabel(*mStatement);
        const FormItem tearOff[] = {
            RuleItem(0, 2.35f, 20, fore),
            BoxItem(15, 2.75f, 4.5f, 0.6f, kWhite, kWhite),
            BoxItem(15, 3.75f, 4.5f, 0.6f, kWhite, kWhite),
            BoxItem(15, 4.75f, 4.5f, 0.6f, kWhite, kWhite),
            TextItem(15.25f, 4.05f, company.ABN(), AlignLeft, AlignMiddle, mFontValue, kBlack),
            TextItem(15.25f, 5.05f, amountPaid, AlignLeft, AlignMiddle, mFontValue, kBlack),
            TextItem(14.75f, 3.05f, "ATO code", AlignRight, AlignMiddle, mFontNarrowBold, kBlack),
            TextItem(14.75f, 4.05f, numberLabel, AlignRight, AlignMiddle, mFontNarrowBold, kBlack),
            TextItem(14.75f, 5.05f, "Amount paid", AlignRight, AlignMiddle, mFontNarrowBold,
                     kBlack),
            TextItem(2.5f, 2.75f, title, AlignLeft, AlignTop, mFontLetter, kBlack),
            // The name ends a quarter centimetre before the number's label.
            Within(TextItem(2.5f, 3.75f, company.CompanyName(), AlignLeft, AlignTop,
                            mFontNarrowLarge, kBlack),
                   14.75f - 0.25f - 2.5f - TextWidthIn(mFontNarrowBold, numberLabel)),
        };
        items.insert(items.end(), std::begin(tearOff), std::end(tearOff));
    }
    PrintItems(left, top, items);
}

// Uses fixed places on the page, not offsets from a left and top. The number is printed whatever
// PaymentAdviceOf says of the form type.
void RPrintout80::PrintBackPageFoot() {
    PrintTextIn(mFontNarrowBold, kBlack, 14.25f, 16, mStatement->Header_Document()->DocumentID(),
                AlignLeft, alignbottom);
    // Across the whole page, at the foot of the back page's background box.
    mCanvas->PrintLine(0, 16.25f, 21, 0, mForeColor);
}

}  // namespace Panora93
