// The explanatory boxes of the annual forms: why the form came and how to complete it, where the
// quarterly forms have their GST and instalment sections, and the box above the annual return's
// summary.

#include "data/model/CData.h"
#include "data/model/CHeaderDocument.h"
#include "views/printout/FormItems.h"
#include "views/printout/RPrintout80.h"

namespace Panora93 {

using namespace Canvora93;
using namespace Quorvan93;

namespace {

const char* const kWhenDue = "When is this form due?";
const char* const kHowToComplete = "How to complete this form";

// Ends with a line break because kAnnualReturnWhy carries the sentence on in the next line; the
// same holds for kPaysAnnually.
const char* const kPaysInstalments = "You have chosen to pay GST instalments. Please complete\r\n";
const char* const kPaysAnnually = "You have chosen to pay GST annually. Please complete\r\n";
// The tail of a sentence, starting in lower case: it reads properly only after one of the two
// choices above.
const char* const kAnnualReturnWhy =
    "this form to calculate and pay any further amount you owe the\r\n"
    "ATO, or to calculate any amounts the ATO owes you.";
// Lines are broken by hand to suit a box 9 wide. These nine lines, blank ones included, start at 4
// in a box that ends at 7.5, so a longer text needs a deeper box in PrintAnnualReturnNotes.
const char* const kAnnualReturnHow =
    "- Complete the boxes (G1, G2, G3, G10 && G11) that apply to\r\n"
    "your business for the period shown above, using information\r\n"
    "from your acconts or by using the GST calculation sheet\r\n"
    "\r\n"
    "- See the Instructions for information about what to report at\r\n"
    "each box\r\n"
    "\r\n"
    "- Indicate whether the G1 amount includes GST by putting an X\r\n"
    "in the appropriate box";

// Five lines, against three for the annual return, which is one reason its box is 3 deep and not
// 2.
const char* const kReportWhy =
    "You chose to calculate GST quarterly and report annually\r\n"
    "(Option 2) in at least one quarter during the year.\r\n"
    "\r\n"
    "You now need to complete this form to report the following GST\r\n"
    "information for the period shown at the top of this form.";
const char* const kReportWhen =
    "You must return this form by the date your income tax return is\r\n"
    "due to be lodged.";
// Unlike kAnnualReturnHow, this leaves G1 out of the boxes to complete and has no step on whether
// G1 includes GST.
const char* const kReportHow =
    "- Complete the boxes (G2, G3, G10 && G11) that apply to your\r\n"
    "business using information from your accounts or by using\r\n"
    "the GST calculation sheet\r\n"
    "\r\n"
    "- You must report amounts for the period shown at the\r\n"
    "top of this form.\r\n"
    "\r\n"
    "See the Instructions for information about what to report at\r\n"
    "each box";

// Adjacent literals join without a break, so a line ends only at \r\n; the two leading spaces
// indent the continuation of the first step. The text makes seven lines, which have to fit between
// 1.25 and the box's end at 4 in PrintSummaryNotes.
const char* const kSummaryHowP =
    "- Calculate your GST on sales (1A) and GST on purchases (1B) for the period shown on the "
    "front using information from your accounts\r\n"
    "  or by using the GST calculation sheet.\r\n"
    "- If you have a wine equalisation tax obligation, complete 1C && 1D (if appropriate)\r\n"
    "- IF you have a luxury car tax obligation, complete 1E && 1F (if appropriate)\r\n"
    "- Add the amounts reported at 1A on your BAS form(s) for the period shown on the front. "
    "Write the amount at 1H\r\n"
    "- Complete 2A && 2B\r\n"
    "- Complete the Payment or refund section";
// Differs from the text above in its steps as well as its wording: it adds fuel tax credits at 7C
// and 7D, asks for 8A and 8B in place of 2A and 2B, and has no step for 1H.
const char* const kSummaryHowZ =
    "- Calculate your GST on sales (1A) and GST on purchases (1B) for the period shown on the "
    "front of this form using information\r\n"
    "  from your accounts or by using the GST calculation sheet. Complete 1A && 1B\r\n"
    "- If you have a wine equalisation tax obligation, complete 1C && 1D (if appropriate)\r\n"
    "- If you have a luxury car tax obligation, complete 1E && 1F (if appropriate)\r\n"
    "- If you have a fuel tax credit obligation, complete 7C && 7D (if appropriate)\r\n"
    "- Complete 8A && 8B\r\n"
    "- Complete the 'Payment or refund' section";

// What the notes of the annual forms say, one form type a row.
struct AnnualNotes {
    // The first line of why the annual return came.
    const char* returnChoice;
    // How to complete the summary; empty: the box keeps its heading with nothing in it.
    const char* summaryHow;
};

// Picks the texts by form type; only P and Z have their own. The switch lists the remaining types
// instead of using a default, so a compiler that warns about unhandled enumerators can point out a
// newly added one. The pointers refer to string literals, so the returned copy stays valid.
AnnualNotes AnnualNotesOf(enumStyle30 style) {
    switch (style) {
        case enS30_P:
            return {kPaysInstalments, kSummaryHowP};
        case enS30_Z:
            return {kPaysAnnually, kSummaryHowZ};
        case enS30_A:
        case enS30_B:
        case enS30_C:
        case enS30_D:
        case enS30_F:
        case enS30_G:
        case enS30_I:
        case enS30_J:
        case enS30_N:
        case enS30_Q:
        case enS30_U:
        case enS30_V:
        case enS30_W:
        case enS30_X:
        case enS30_Y:
        case enS30_NoStyle:
            break;
    }
    // Reached by each type that breaks out of the switch, and by a value outside the enumeration.
    // The summary text is an empty string, not null, because PrintSummaryNotes reads its first
    // character.
    return {kPaysInstalments, ""};
}

}  // namespace

// Two boxes side by side, each 9 wide with a gap of 1, fill the 19 of the form's width; the third
// stands below the left one. Boxes are listed ahead of the texts that stand on them. Of the texts,
// only the reason for the return depends on the form type.
void RPrintout80::PrintAnnualReturnNotes(float left, float top) {
    // The first part is made a std::string because two character pointers cannot be added. For Z
    // the result opens "You have chosen to pay GST annually. Please complete", and "this form to
    // calculate" begins the next line.
    const std::string why = std::string(AnnualNotesOf(mStyle).returnChoice) + kAnnualReturnWhy;
    const CanvasFont& bold = mFontNarrowBold;
    const CanvasFont& body = mFontNarrow;
    PrintItems(left, top,
               {
                   BoxItem(0, 0, 9, 2, mForeColor, mBackColor),
                   BoxItem(10, 0, 9, 2, mForeColor, mBackColor),
                   BoxItem(0, 3.5f, 9, 4, mForeColor, mBackColor),
                   TextItem(0.25f, 0, "Why have you received this annual GST return?", AlignLeft,
                            AlignTop, bold, mForeColor),
                   TextItem(10.25f, 0, kWhenDue, AlignLeft, AlignTop, bold, mForeColor),
                   TextItem(4.75f, 3.5f, kHowToComplete, AlignCenter, AlignTop, bold, mForeColor),
                   TextItem(0.25f, 0.5f, why, AlignLeft, AlignTop, body, mForeColor),
                   TextItem(10.25f, 0.5f,
                            "You must return this form and make any payment by the date\r\n"
                            "your income tax return is due to be lodged.",
                            AlignLeft, AlignTop, body, mForeColor),
                   TextItem(0.25f, 4, kAnnualReturnHow, AlignLeft, AlignTop, body, mForeColor),
               });
}

// Follows the arrangement of PrintAnnualReturnNotes, but its first heading takes two lines. The
// reason below it therefore starts at 1 instead of 0.5, and the box is 3 deep, still ending above
// the next one at 3.5. The form type is not consulted: these texts are fixed.
void RPrintout80::PrintInformationReportNotes(float left, float top) {
    const CanvasFont& bold = mFontNarrowBold;
    const CanvasFont& body = mFontNarrow;
    PrintItems(
        left, top,
        {
            BoxItem(0, 0, 9, 3, mForeColor, mBackColor),
            BoxItem(10, 0, 9, 2, mForeColor, mBackColor),
            BoxItem(0, 3.5f, 9, 4, mForeColor, mBackColor),
            TextItem(0.25f, 0, "Why have you received this annual GST\r\ninformation report?",
                     AlignLeft, AlignTop, bold, mForeColor),
            TextItem(10.25f, 0, kWhenDue, AlignLeft, AlignTop, bold, mForeColor),
            TextItem(4.75f, 3.5f, kHowToComplete, AlignCenter, AlignTop, bold, mForeColor),
            TextItem(0.25f, 1, kReportWhy, AlignLeft, AlignTop, body, mForeColor),
            TextItem(10.25f, 0.5f, kReportWhen, AlignLeft, AlignTop, body, mForeColor),
            TextItem(0.25f, 4, kReportHow, AlignLeft, AlignTop, body, mForeColor),
        });
}

// Prints the document ID right-aligned at 19, in the half centimetre above the box, so the block
// is 4 deep in all. The items are gathered in a vector because the last one depends on the form
// type.
void RPrintout80::PrintSummaryNotes(float left, float top) {
    std::vector<FormItem> items{
        TextItem(19, 0, mStatement->Header_Document()->DocumentID(), AlignRight, AlignTop,
                 mFontNarrowBold, kBlack),
        BoxItem(0, 0.5f, 19, 3.5f, mForeColor, mBackColor),
        TextItem(0.25f, 0.5f, "How to complete this section", AlignLeft, AlignTop, mFontNarrowBold,
                 mForeColor),
    };
    // Tests the first character, not the pointer, so an empty text adds no item while a null one
    // would be undefined behaviour. With form type Q, for example, the box and its heading print
    // alone.
    if (const char* how = AnnualNotesOf(mStyle).summaryHow; *how)
        items.push_back(TextItem(0.25f, 1.25f, how, AlignLeft, AlignTop, mFontNarrow, mForeColor));
    PrintItems(left, top, items);
}

}  // namespace Panora93
