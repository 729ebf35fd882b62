// The heading block of the front page: the form's description in a white panel, the business's
// name and address, the title and reporting period, how to fill in the form, and a column of
// labelled details on the right.

#include <algorithm>
#include <vector>

#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/CHeaderDocument.h"
#include "data/model/FormTypes.h"
#include "tools/clsCanvas.h"
#include "views/printout/RPrintout80.h"

namespace Panora93 {

using namespace Canvora93;
using namespace Quorvan93;

namespace {

constexpr std::uint32_t kPanelWhite = 0x00FFFFFF;

constexpr const char* kBAS = "Business Activity\r\nStatement";
constexpr const char* kIAS = "Instalment Activity\r\nStatement";

constexpr const char* kInstructions =
    "When completing this form, please\r\n"
    "- use a BLACK pen only (to help with processing)\r\n"
    "- leave boxes blank if not applicable (do not use N/A, NIL)\r\n"
    "- show whole dollars only (do not show cents\r\n"
    "- do not use symbols such as +, -, /, $";
// The annual instalment form asks for crosses in its option boxes.
constexpr const char* kInstructionsN =
    "When completing this form, please\r\n"
    "- use a BLACK pen only\r\n"
    "- leave boxes blank if not applicable (do not use N/A, NIL)\r\n"
    "- use crosses in boxes marked with an 'X' (do not use ticks)\r\n"
    "- show whole dollars only (do not show cents\r\n"
    "- do not use symbols such as +, -, /, $";

// Which detail rows a form type has below its ABN or TFN; the contact person's row, and its
// place before the phone on the annual forms, are the form type's own (FormTypes.h).
struct DetailRows {
    bool dueDates = true;
    bool accountingMethod = true;
    bool phone = true;
};

constexpr DetailRows kAllRows{};
constexpr DetailRows kNoMethod{true, false, true};
constexpr DetailRows kPhoneOnly{false, false, true};

struct HeadingTexts {
    const char* description;  // empty: the panel stays empty
    const char* title;
    DetailRows rows;
    const char* instructions = kInstructions;
};

constexpr HeadingTexts kQuarterlyGST{"Quarterly BAS\r\n(GST, PAYG withholding and PAYG instalment)",
                                     kBAS, kAllRows};
constexpr HeadingTexts kWineAndFBT{
    "Quarterly BAS\r\n(GST, WET, LCT, PAYG withholding and PAYG instalment\r\nand FBT instalment)",
    kBAS, kAllRows};
constexpr HeadingTexts kGSTOnly{"Quarterly BAS\r\n(GST)", kBAS, kAllRows};
constexpr HeadingTexts kGSTWithholding{"Quarterly BAS\r\n(GST and PAYG withholding)", kBAS,
                                       kAllRows};
constexpr HeadingTexts kMonthly{
    "Monthly BAS 3\r\n(GST,WET,LCT,FBT,PAYG withholding and PAYG instalment)", kBAS, kAllRows};
constexpr HeadingTexts kAnnualReturn{"", "Annual GST return", kPhoneOnly};

constexpr FormTypeEntry<HeadingTexts> kHeadings[] = {
    {enS30_A, kQuarterlyGST},
    {enS30_B, {"PAYG instalments only", kIAS, kNoMethod}},
    {enS30_C, kWineAndFBT},
    {enS30_D, kGSTOnly},
    {enS30_F, kGSTWithholding},
    {enS30_G, kMonthly},
    {enS30_I, {"PAYG Withholding", kIAS, kNoMethod}},
    {enS30_J, {"Quarterly IAS\r\n(FBT, PAYG withholding and PAYG instalment)", kIAS, kNoMethod}},
    {enS30_N, {"", "Annual Instalment\r\nActivity Statement", kNoMethod, kInstructionsN}},
    {enS30_P, kAnnualReturn},
    {enS30_Q, {"", "Annual GST\r\ninformation report", kPhoneOnly}},
    {enS30_U, kQuarterlyGST},
    {enS30_V, kMonthly},
    {enS30_W, kGSTOnly},
    {enS30_X, kGSTWithholding},
    {enS30_Y, kWineAndFBT},
    {enS30_Z, kAnnualReturn},
};
static_assert(KeyedByFormType(kHeadings),
              "a heading for each form type, in the order of enumStyle30");

struct DetailRow {
    const char* label;
    std::string value;
    bool boxed = false;  // the value is written into a box, as the user fills it in
};

// The texts and rows of one form type (none has no form).
const HeadingTexts* HeadingOf(enumStyle30 style) { return EntryOf(kHeadings, style); }

}  // namespace

void RPrintout80::PrintFrontHeading(float left, float top) {
    const HeadingTexts* heading = HeadingOf(mStyle);
    if (!heading) return;
    const HeadingTexts& texts = *heading;
    const CCompany& company = *mStatement->Company();
    const CHeaderDocument& document = *mStatement->Header_Document();
    mCanvas->Line(top);

    mCanvas->PrintSquare(left, top, 10, 5, kPanelWhite, kPanelWhite);
    mCanvas->Font(mFontNarrowLarge);
    mCanvas->ForeColor(kBlack);
    if (*texts.description)
        mCanvas->PrintText(left + 5, top + 0.5f, texts.description, AlignCenter, AlignTop);
    // The name may run past the panel, but ends a quarter centimetre before the period beside
    // it (at left + 14); the address under it takes the name's size.
    const FittedName name =
        NameToFit(mFontNarrowLarge, company.CompanyName(), left + 1, left + 14 - 0.25f);
    mCanvas->Font(name.font);
    mCanvas->PrintText(left + 1, top + 2, name.text + "\r\n" + company.Address(), AlignLeft,
                       AlignTop);

    PrintTextIn(mFontLetter, mForeColor, left + 14, top, texts.title, AlignLeft);
    mCanvas->ForeColor(kBlack);
    mCanvas->PrintText(left + 14, top + 1.5f, mStatement->GetStatementReportingPeriod(true),
                       AlignLeft, AlignTop);
    PrintTextIn(mFontNarrow, mForeColor, left, top + 5.5f, texts.instructions, AlignLeft);

    // A label ends a quarter centimetre left of its value, both centred on the row; a boxed
    // value stands a quarter centimetre inside its box and is cut to keep that margin.
    constexpr float kBoxWidth = 4.75f;
    const float labelX = left + 13.75f;
    const float valueX = left + 14;
    auto detail = [&](float middle, const DetailRow& row) {
        PrintTextIn(mFontNarrowSmall, mForeColor, labelX, middle, row.label, AlignRight,
                    AlignMiddle);
        if (row.boxed)
            mCanvas->PrintSquare(valueX, middle - 0.3f, kBoxWidth, 0.6f, mForeColor, kWhite);
        PrintTextIn(mFontNarrowBold, kBlack, row.boxed ? valueX + 0.25f : valueX, middle, row.value,
                    AlignLeft, AlignMiddle, row.boxed ? kBoxWidth - 0.5f : 0);
    };
    detail(top + 3.15f, {"Document ID", document.DocumentID()});
    const bool bas = company.FormType() == enFTBAS;
    detail(top + 3.9f, {mStatement->IsABN() ? "ABN" : "TFN",
                        bas ? company.ABN() + "  branch  " + company.ABNBranch() : company.ABN()});

    std::vector<DetailRow> rows;
    if (texts.rows.dueDates) {
        const std::string dueDate = mStatement->GetDueDate();
        rows.push_back({"Form due on", dueDate});
        rows.push_back({"Payment due on", dueDate});
    }
    if (texts.rows.accountingMethod)
        rows.push_back({"GST accounting method", mStatement->GetAccountingMethodString("H2")});
    const auto firstBoxed = rows.size();
    if (texts.rows.phone) rows.push_back({"Contact phone number", company.PhoneNumber(), true});
    if (AsksForContactPerson(mStyle))
        rows.push_back({"Contact person who\r\ncompleted the form", document.ContactName(), true});
    // The annual forms ask for the contact person before the phone; the order follows the
    // statement's own form type.
    if (IsAnnualForm(mStatement->Style()))
        std::reverse(rows.begin() + static_cast<std::ptrdiff_t>(firstBoxed), rows.end());

    float y = top + 4.65f;
    for (const DetailRow& row : rows) {
        detail(y + 0.3f, row);
        y += 0.75f;
    }
}

}  // namespace Panora93
