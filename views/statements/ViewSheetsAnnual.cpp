// The annual GST forms. The returns P and Z are one design: the header and GST option 1 on the
// front sheet beside panels that say why the form came, how to complete it and when it is due;
// the summary, payment and footer on the back sheet under their own instructions, with the
// document ID top right. They differ only in their letter, the form type of their sections and
// two instruction texts. The information report Q has a worksheet and one sheet with the footer
// on it, and no back sheet.

#include "views/statements/ViewSheetParts.h"
#include "views/statements/ViewSheets.h"

namespace Panora93 {

namespace {

using namespace sheetparts;

// The scheme's pale orange, stored without the palette flag on these forms' panels.
constexpr std::int32_t kPanelBack = 0x00D0E4FF;
constexpr FontDesign kTitleFont{.points = 12, .bold = true};
constexpr FontDesign kTextFont{.points = 9.75};

// The instruction panels: outlined boxes holding a title and a text in the caption colour.
ViewControl Outline(std::string_view container, std::string_view name, platform::TwipRect place) {
    // No fill is set here, unlike in RipStrip: SheetPZ lists its outlines after the title and text
    // they surround, and later controls lie over earlier ones, so a filled box would cover them.
    return {container, ControlDesign{.kind = ControlKind::Shape,
                                     .row = {.name = name, .place = place},
                                     .colour = kCaption}};
}

// An alignment passed in replaces the default as a whole, so a caller that centres a title must
// name the vertical part again, as the "How to complete this form" titles do with AlignTop.
ViewControl Title(std::string_view container, std::string_view name, platform::TwipRect place,
                  std::string_view caption, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
    return {container, ControlDesign{.kind = ControlKind::Label,
                                     .row = {.name = name, .place = place, .caption = caption},
                                     .font = kTitleFont,
                                     .align = align,
                                     .colour = kCaption}};
}

// A text the view writes when it is made (ViewSheet::labelTexts); so does a title given no
// caption.
ViewControl Text(std::string_view container, std::string_view name, platform::TwipRect place) {
    // No caption is set, so the name is the only link to the text: it must equal the label of a
    // labelTexts entry in the same sheet.
    return {container, ControlDesign{.kind = ControlKind::Label,
                                     .row = {.name = name, .place = place},
                                     .font = kTextFont,
                                     .colour = kCaption}};
}

// Names both the label among the controls and the sheet's documentIdLabel; the two must stay equal
// for the ID to reach the label.
constexpr std::string_view kDocumentId = "lblDocID";

// What differs between the two annual returns.
struct AnnualReturn {
    enumStyle30 style;
    // These views do not own their text. The sheet copies only the views and lives as long as the
    // program, so they must point at string literals, not at a string built at run time.
    std::string_view answerReceived;
    std::string_view howToBack;
};

constexpr std::string_view kDueReturn =
    "You must return this form and make any payment by the date\r\n"
    "your income tax return is due to be lodged.";

// A doubled ampersand shows as one, so the first item reads "G10 & G11" on the form.
constexpr std::string_view kHowToReturn =
    "- Complete the boxes (G1, G2, G3, G10 && G11) that apply to\r\n"
    "your business for the period shown above, using information\r\n"
    "from your accounts or by using the GST calculation sheet\r\n"
    "\r\n"
    "- See the instructions for more information about what to report at\r\n"
    "each box\r\n"
    "\r\n"
    "- Indicate whether the G1 amount includes GST by putting an X\r\n"
    "in the appropriate box";

// Builds the common three-page sheet first, then replaces its page rule and fills in the controls
// and orders that ThreePageBAS leaves empty. The style goes to the scheme colours, the letter and
// each section but the worksheet, which takes none.
ViewSheet SheetPZ(const AnnualReturn& form) {
    const enumStyle30 s = form.style;
    // The pages name sections that are placed only further down, and their extents are worked out
    // from those places. As designed, both pages are 12390 + 2 * 450 = 13290 wide; the front is
    // 6525 + 4365 + 450 = 11340 high and the back 9450 + 3690 = 13140. Renaming a section means
    // changing it here, in the controls and in the tab order.
    ViewSheet sheet =
        ThreePageBAS(s, "Brenmoor Quorvan - Annual GST return", {0, 0, 13095, 16005},
                     FrontSheet("mHeader", "mGopt1", {"mHeader", "mGopt1"}, "mGopt1", "mHeader"),
                     BackSheet("mSummary", {"mSummary", "mPayment", "mFooter"}));
    // Must come after ThreePageBAS, which sets the rule for GST option 3. For a statement dated in
    // March the page shift is 1, so the view counts two pages and index 0 is the front sheet; in
    // June it counts three and index 0 is the worksheet.
    sheet.pageRule = PageRule::WorksheetOnlyInJune;
    // The order is also the stacking and broadcast order, so moving a line changes both. Places on
    // a panel are relative to that panel. The strip beside the payment advice ends where the
    // footer does: 11325 + 1815 = 13140, as 9450 + 3690; move or resize one and the other must
    // follow.
    sheet.controls = {
        Panel(kFront, {-75, 0, 13065, 14000}, kPanelBack),
        OnPage(kFront, "mGopt1", G93opt1, {6750, 6525, 6240, 4365}, s, Handled),
        OnPage(kFront, "mHeader", Header93, {450, 450, 12390, 4140}, s, Handled),
        LetterLabel(kFront, s, {75, 0, 465, 465}),
        Text(kFront, "lblDue", {6975, 5100, 5490, 990}),
        Title(kFront, "lblDueTitle", {6975, 4725, 5565, 315}, "When is this form due?"),
        Outline(kFront, "shpDue", {6750, 4650, 5940, 1590}),
        Text(kFront, "lblHowToInstructions", {600, 7050, 5640, 2940}),
        Title(kFront, "lblHowTo", {525, 6525, 5715, 315}, "How to complete this form",
              Qt::AlignHCenter | Qt::AlignTop),
        Outline(kFront, "shpHowTo", {450, 6450, 5940, 3690}),
        Text(kFront, "lblAnswerReceived", {600, 5175, 5640, 990}),
        Title(kFront, "lblQuestionReceived", {600, 4800, 5715, 315},
              "Why have you received this annual GST return?"),
        Outline(kFront, "shpQuestionReceived", {450, 4650, 5940, 1590}),
        Panel(kBack, {0, 0, 13065, 14000}, kPanelBack),
        OnPage(kBack, "mFooter", Footer93, {450, 9450, 12390, 3690}, s, Handled),
        OnPage(kBack, "mPayment", Payment93, {450, 7725, 12390, 1515}, s, Handled),
        OnPage(kBack, "mSummary", Summary93, {450, 3150, 12390, 4365}, s, Handled),
        {kBack, ControlDesign{.kind = ControlKind::Label,
                              .row = {.name = kDocumentId, .place = {9675, 150, 3165, 240}},
                              .font = kLargeBold,
                              .align = Qt::AlignRight | Qt::AlignTop,
                              .colour = kBlack}},
        RipStrip(kBack, {0, 11325, 540, 1815}),
        Title(kBack, "lblHowToBackTitle", {525, 450, 5715, 315}, "How to complete this section"),
        Text(kBack, "lblHowToBack", {525, 825, 12240, 1965}),
        Outline(kBack, "shpHowToBack", {450, 375, 12390, 2490}),
        Worksheet({0, 0, 13065, 15000}),
    };
    // Given apart from the controls because those list the sections of each panel from the bottom
    // up, while Tab goes from the top down. The worksheet comes last here although it is internal
    // page 0.
    sheet.tabOrder = {"mHeader", "mGopt1", "mSummary", "mPayment", "mFooter", kWorksheet};
    sheet.labelTexts = {{"lblAnswerReceived", form.answerReceived},
                        {"lblDue", kDueReturn},
                        {"lblHowToInstructions", kHowToReturn},
                        {"lblHowToBack", form.howToBack}};
    // The label is made without a caption; its text comes from the attached statement.
    sheet.documentIdLabel = kDocumentId;
    return sheet;
}

// Uses SheetIn directly, since ThreePageBAS always adds a back sheet and the GST option rule. With
// every page kept the shift is 0, so the host's index equals the internal one: 0 is the worksheet,
// 1 the sheet, and the count is 2 even without a statement.
ViewSheet SheetQ() {
    constexpr enumStyle30 q = enS30_Q;
    // FrontSheet and BackSheet are tied to the panels "mPage(0)" and "mPage(1)", so this page is
    // made by FooterPage, which takes the panel's name. The footer then sets its extent: 12390 + 2
    // * 375 = 13140 wide, as wide as the panel, and 11775 + 1965 = 13740 high.
    constexpr std::string_view kSheet = "mPage";
    ViewSheet sheet =
        SheetIn(q, kBASBack, "Brenmoor Quorvan - Annual GST information report",
                {0, 0, 13995, 16005}, PageRule::AllPages,
                {WorksheetPage(), FooterPage(kSheet, "Front sheet", "mHeader", "mFooter",
                                             {"mHeader", "mGopt1", "mFooter"})});
    // The title lblQuestionReceived has an empty caption and gets its two lines from labelTexts,
    // hence a height of 615 where the one-line titles have 315. Here the outlines come before the
    // labels they surround.
    sheet.controls = {
        Panel(kSheet, {0, 0, 13140, 15500}, kPanelBack),
        OnPage(kSheet, "mFooter", Footer93, {375, 11775, 12390, 1965}, q, Handled),
        OnPage(kSheet, "mGopt1", G93opt1, {6675, 6975, 6090, 3990}, q, Handled),
        OnPage(kSheet, "mHeader", Header93, {375, 375, 12465, 4365}, q, Handled),
        LetterLabel(kSheet, q),
        Outline(kSheet, "shpQuestionReceived", {375, 5325, 5940, 2040}),
        Title(kSheet, "lblQuestionReceived", {525, 5475, 5715, 615}, ""),
        Text(kSheet, "lblAnswerReceived", {525, 6150, 5640, 990}),
        Outline(kSheet, "shpHowTo", {375, 7650, 5940, 3690}),
        Title(kSheet, "lblHowTo", {450, 7725, 5715, 315}, "How to complete this form",
              Qt::AlignHCenter | Qt::AlignTop),
        Text(kSheet, "lblHowToInstructions", {525, 8250, 5640, 2940}),
        Outline(kSheet, "shpDue", {6675, 5325, 5940, 1590}),
        Title(kSheet, "lblDueTitle", {6900, 5400, 5565, 315}, "When is this form due?"),
        Text(kSheet, "lblDue", {6900, 5775, 5490, 990}),
        Worksheet({0, 0, 12390, 15000}),
    };
    sheet.tabOrder = {"mHeader", "mGopt1", "mFooter", kWorksheet};
    // Entries are tied to their labels by name, so their order need not follow that of the
    // controls.
    sheet.labelTexts = {
        {"lblAnswerReceived",
         "You chose to calculate GST quarterly and report annually\r\n"
         "(Option 2) in at least one quarter during the year.\r\n"
         "\r\n"
         "You now need to complete this form to report the following GST\r\n"
         "information for the period shown at the top of this form."},
        {"lblDue",
         "You must return this form and make any payment by the date your income tax return "
         "is \r\n"
         "due to be lodged."},
        {"lblHowToInstructions",
         "- Complete the boxes (G2, G3, G10 && G11) that apply to\r\n"
         "your business using information from your accounts or by using\r\n"
         "the GST calculation sheet\r\n"
         "\r\n"
         "- You must report amounts for the entire period shown at the\r\n"
         "top of this form\r\n"
         "\r\n"
         "- See the instructions for more information about what to report at\r\n"
         "each box"},
        {"lblQuestionReceived",
         "Why have you recieved this annual GST\r\n"
         "information report?"},
    };
    return sheet;
}

// Designated initialisers must keep the order of the struct's fields. Leaving a text out would
// still compile and give its label an empty text. Adjacent literals join without a break, so
// "period shown " and "on the front" are one line; only CR LF starts a new one.
const AnnualReturn kReturnP = {
    .style = enS30_P,
    .answerReceived =
        "You have chosen to pay GST instalments. Please complete\r\n"
        "this form to calculate and pay any further amount you owe the\r\n"
        "ATO, or to calculate any amounts the ATO owes you.",
    .howToBack =
        "- Calculate your GST on sales (1A) and GST on purchases (1B) for the period shown "
        "on the front using information from your accounts or by\r\n"
        "using the GST calculation sheet\r\n"
        "- If you have Wine equalisation tax obligation, complete 1C && 1D (if "
        "appropriate)\r\n"
        "- If you have Luxury car tax obligation, complete 1E && 1F (if appropriate)\r\n"
        "- Add the amounts reported at 1A on your BAS form(s) for the period shown on the "
        "front. Write the amount at 1H\r\n"
        "- Complete 2A && 2B\r\n"
        "- Complete the payment or refund section"};

// The two leading spaces in the first item indent a line that carries that item on, so it does not
// look like an item of its own.
const AnnualReturn kReturnZ = {
    .style = enS30_Z,
    .answerReceived =
        "You have chosen to pay GST annually. Please complete\r\n"
        "this form to calculate and pay any further amount you owe the\r\n"
        "ATO, or to calculate any amounts the ATO owes you.",
    .howToBack =
        "- Calculate your GST on sales (1A) and GST on purchases (1B) for the period shown "
        "on the front of this form using information\r\n"
        "  from your accounts or by using the GST calculation sheet. Complete 1A && 1B\r\n"
        "- If you have Wine equalisation tax obligation, complete 1C && 1D (if "
        "appropriate)\r\n"
        "- If you have luxury car tax obligation, complete 1E && 1F (if appropriate)\r\n"
        "- If you have fuel tax credit obligation, complete 7C && 7D (if appropriate)\r\n"
        "- Complete 8A && 8B\r\n"
        "- Complete the payment or refund section"};

}  // namespace

const ViewSheet& BASView93P() {
    // The lambda needs no capture, as kReturnP has static storage. It must stay a lambda of its
    // own: MadeOnce keeps one sheet per argument type, so two plain function pointers of the same
    // type would share a sheet, and whichever return was asked for first would be answered for
    // both.
    return MadeOnce([] { return SheetPZ(kReturnP); });
}

const ViewSheet& BASView93Z() {
    return MadeOnce([] { return SheetPZ(kReturnZ); });
}

const ViewSheet& BASView93Q() {
    return MadeOnce([] { return SheetQ(); });
}

}  // namespace Panora93
