/*
 * Shows the statement's payment or refund, with a Yes/No answer worked out from two totals, or, on
 * the total-only layout, the instalment amount 5A with its linked account. LayOut takes the
 * wording and the pair of compared cells from the form type, then Arrange places one shared set of
 * controls in one of three layouts and points the payment row at cell 9 or 5A. Resizing repeats
 * only the arranging. Once a statement is attached, its update events refresh the tick and the
 * account caption. The help button's tag records which cell the row stands for, and selection and
 * focus go by it.
 */
#include "views/sections/Payment93.h"

#include <QCheckBox>
#include <span>
#include <string_view>
#include <tuple>

#include "controls/BASField93.h"
#include "controls/Tag.h"
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/cells/Captions.h"
#include "data/model/CData.h"
#include "platform/Regional.h"
#include "views/sections/LinkedAccount.h"
#include "views/sections/PaymentAnswer.h"
#include "views/sections/PaymentLayout.h"
#include "views/sections/Placement.h"

namespace Panora93 {

namespace {

using namespace Quorvan93;

constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;

// clang-format off
constexpr ControlDesign kControls[] = {
    {.kind = ControlKind::Shape, .row = {.name = "shpTitle", .place = {0, 0, 12390, 390}},
     .colour = kCaption, .filled = true, .fill = kCaption},
    {.kind = ControlKind::Label, .row = {.name = "lblTitle", .place = {75, 75, 4065, 240},
     .caption = "Payment or refund?"}, .font = kLargeBold, .colour = kWhite},
    {.kind = ControlKind::Label, .row = {.name = "lblQuestion", .place = {75, 525, 2190, 315},
     .caption = "Is 1A more than 1B?"}, .font = kLargeBold, .colour = kCaption},
    {.kind = ControlKind::Label, .row = {.name = "lblInstruction", .place = {75, 750, 2190, 240},
     .caption = "(indicate with an x)"}, .colour = kCaption},
    {.kind = ControlKind::CheckBox, .row = {.name = "chkYes", .place = {2325, 450, 615, 390},
     .caption = "Yes"}, .colour = kCaption},
    {.kind = ControlKind::CheckBox, .row = {.name = "chkNo", .place = {2325, 900, 615, 390},
     .caption = "No"}, .colour = kCaption},
    {.kind = ControlKind::Label, .row = {.name = "lblYes", .place = {3000, 450, 6015, 465}},
     .colour = kCaption},
    {.kind = ControlKind::Label, .row = {.name = "lblNo", .place = {3000, 900, 6015, 465}},
     .colour = kCaption},
    {.kind = ControlKind::Label, .row = {.name = "lblPayment", .place = {8775, 450, 3240, 315},
     .caption = "Your payment or refunded amount"}, .font = kSmallBold, .align = kCentred,
     .colour = kCaption},
    {.kind = ControlKind::Label, .row = {.name = "lblTotal5A", .place = {5400, 675, 3240, 315},
     .caption = "Total payment amount"}, .font = {.points = 12, .bold = true},
     .align = kRight, .colour = kCaption, .visible = false},
    {.kind = ControlKind::HelpButton, .row = {.name = "cmdHelp", .place = {8775, 675},
     .caption = "9"}, .index = 0, .tag = "9"},
    {.kind = ControlKind::Label, .row = {.name = "lblSign", .place = {9375, 750, 255, 255},
     .caption = "$"}, .index = 0, .tag = "9", .font = kSign, .colour = kCaption},
    {.kind = ControlKind::Field, .row = {.name = "txtBasField", .place = {9600, 675, 1815, 390}},
     .index = 0, .tag = "9"},
    {.kind = ControlKind::SetupButton, .row = {.name = "cmdLinks", .place = {11475, 675},
     .caption = "Link"}, .index = 0, .tag = "5A", .visible = false},
    {.kind = ControlKind::Label, .row = {.name = "lblLink", .place = {9600, 1050, 1815, 240}},
     .index = 0, .tag = "5A", .font = kSmallBold, .visible = false},
    {.kind = ControlKind::Label, .row = {.name = "lblSymbols", .place = {8775, 1125, 3240, 240},
     .caption = "Do not use symbols such as +, -, /, $"}, .font = kSmallBold, .align = kCentred,
     .colour = kCaption},
};

constexpr ColourUse kColours[] = {
    {SchemeColour::Back, "chkYes",         Paint::Background},
    {SchemeColour::Back, "chkNo",          Paint::Background},
    {SchemeColour::Fore, "shpTitle",       Paint::Fill},
    {SchemeColour::Fore, "shpTitle",       Paint::Border},
    {SchemeColour::Fore, "lblPayment",     Paint::Text},
    {SchemeColour::Fore, "lblSymbols",     Paint::Text},
    {SchemeColour::Fore, "lblQuestion",    Paint::Text},
    {SchemeColour::Fore, "lblInstruction", Paint::Text},
    {SchemeColour::Fore, "chkYes",         Paint::Text},
    {SchemeColour::Fore, "chkNo",          Paint::Text},
    {SchemeColour::Fore, "lblYes",         Paint::Text},
    {SchemeColour::Fore, "lblNo",          Paint::Text},
    {SchemeColour::Fore, "lblTotal5A",     Paint::Text},
};
// clang-format on

// The question and the instruction beside each answer, by form type.
struct Question {
    // The wording is fixed text, while ShowAnswer compares the pair that NetAmountCells gives; a
    // change to the cells named in one has to be matched in the other.
    const char* question;
    const char* yes;
    const char* no;
};

// clang-format off
constexpr Question kTotals{"Is 8A more than 8B?",
    "then write the result of 8A minus 8B at 9. This amount is\r\npayable to the ATO.",
    "then write the result of 8B minus 8A at 9. This amount is\r\nrefundable to you (or offset against any other tax debt you have.)"};
constexpr Question kFormB{"Is 8A more than 5B?",
    "then write the result of 8A minus 5B at 9. \r\nThis amount is payable to the ATO.",
    "then write the result of 5B minus 8A at 9. This amount is\r\nrefundable to you (or offset against any other tax debt you have.)"};
constexpr Question kFormD{"Is 1A more than 1B?",
    "then write the result of 1A minus 1B at 9. This amount is\r\npayable to the ATO.",
    "then write the result of 1B minus 1A at 9. This amount is\r\nrefundable to you (or offset against any other tax debt you have.)"};
constexpr Question kFormF{"Is 8A more than 1B?",
    "then write the result of 8A minus 1B at 9. This amount is\r\npayable to the ATO.",
    "then write the result of 1B minus 8A at 9. This amount is\r\nrefundable to you (or offset against any other tax debt you have.)"};
constexpr Question kFormP{"Is 2A more than 2B?",
    "then write the result of 2A minus 2B at 9. This amount is\r\npayable to the ATO.",
    "then write the result of 2B minus 2A at 9. This amount is\r\nrefundable to you (or offset against any other tax debt you have)."};
// clang-format on

// None for N (no question) and for the form types without the section.
const Question* QuestionOf(enumStyle30 style) {
    // Four form types have wording of their own. The rest are listed one by one instead of under a
    // default, so a compiler that checks enum switches can point out a style added later.
    switch (style) {
        case enS30_B:
            return &kFormB;
        case enS30_D:
            return &kFormD;
        case enS30_F:
            return &kFormF;
        case enS30_P:
            return &kFormP;
        case enS30_A:
        case enS30_C:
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
        case enS30_Z:
        case enS30_NoStyle:
            break;
    }
    // The general 8A and 8B wording is used only where there is a pair to compare; null tells
    // LayOut that there is no question to set.
    return NetAmountCells(style) ? &kTotals : nullptr;
}

// A control's place in twips. A name with an index, such as "cmdHelp(0)", means that member of a
// control array.
struct Spot {
    std::string_view control;
    int left;
    int top;
};

// One row: the question, ticks and instructions on the left, field 9 on the right.
constexpr Spot kStandard[] = {
    {"lblQuestion", 75, 525},      {"lblInstruction", 75, 825}, {"chkYes", 2325, 450},
    {"chkNo", 2325, 900},          {"lblYes", 3000, 450},       {"lblNo", 3000, 900},
    {"lblPayment", 8050, 450},     {"cmdHelp(0)", 8050, 675},   {"lblSign(0)", 8645, 750},
    {"txtBasField(0)", 8870, 675}, {"lblSymbols", 8050, 1125},
};

// Everything that goes away when the payment is a total only, the title band included. The "Do not
// use symbols" note is not listed because all three layouts show it.
constexpr std::string_view kQuestionControls[] = {
    "lblTitle", "shpTitle", "lblQuestion", "lblInstruction", "chkYes",
    "chkNo",    "lblYes",   "lblNo",       "lblPayment",
};

// Centred in the width, to the nearest twip (a half to the even neighbour).
int Centred(int width, int controlWidth) { return platform::ToLong((width - controlWidth) / 2.0); }

}  // namespace

// The first style is set in this constructor's body because a virtual call made from the base's
// constructor would not reach this class's overrides.
Payment93::Payment93(QWidget* parent)
    : Section(parent,
              {.size = {0, 0, 12390, 1395},
               .below = kControls,
               .colourCore = kFormRowColours,
               .colours = kColours},
              StoreStyle::First) {
    Style(enS30_A);
}

void Payment93::LayOut(enumStyle30 style) {
    // Form N's payment is its instalment, 5A, whose accounts are linked from here.
    const bool links5A = PaymentLayoutOf(style) == PaymentLayout::TotalOnly;
    // A form type with neither a question nor the total-only layout passes both branches, so the
    // captions and the compared cells stay as they were.
    if (const Question* question = QuestionOf(style)) {
        SetCaption(*Control("lblQuestion"), question->question);
        SetCaption(*Control("lblYes"), question->yes);
        SetCaption(*Control("lblNo"), question->no);
        // The pair is taken without a test. QuestionOf has checked it for the general wording, but
        // for B, D, F and P it returns before checking, so NetAmountCells must give a pair for
        // those four.
        std::tie(mFirstCell, mSecondCell) = *NetAmountCells(style);
    } else if (links5A) {
        // With the pair emptied, ShowAnswer returns at once and the hidden ticks are left alone.
        mFirstCell.clear();
        mSecondCell.clear();
    }
    // Arrange asks Style() for the layout instead of taking the argument, so Style() must already
    // answer with the new form type here.
    Arrange();
    Array("cmdLinks").front()->setVisible(links5A);
    Array("lblLink").front()->setVisible(links5A);
    // A new form type may compare other cells, so the tick is worked out again. The test is needed
    // because the section is also laid out with no statement attached, and ShowAnswer reads from
    // it.
    if (Data()) ShowAnswer();
}

void Payment93::Resized(int, int) { Arrange(); }

// Runs on a change of form type and on every resize, so it must be repeatable. The title band
// takes the full width and keeps its height; the stacked and total-only layouts are then centred
// in that width, while the wide one has fixed places.
void Payment93::Arrange() {
    const int width = PlaceOf(*this).width;
    QWidget& title = *Control("shpTitle");
    SetPlace(title, {0, 0, width, PlaceOf(title).height});
    switch (PaymentLayoutOf(Style())) {
        case PaymentLayout::Stacked:
            ArrangeStacked(width);
            return;
        case PaymentLayout::TotalOnly:
            ArrangeTotalOnly(width);
            return;
        case PaymentLayout::Wide:
            break;
    }
    ArrangeWide();
}

void Payment93::ArrangeWide() {
    // The controls are shared with the other layouts, so each is put back explicitly. These places
    // also replace some of the designed ones: the field, designed at 9600, stands at 8870.
    for (const Spot& spot : kStandard) MoveTo(*Control(spot.control), spot.left, spot.top);
    ShowQuestion(true);
    SetPaymentCell("9");
}

// A narrow band: the question on top, the ticks under it, field 9 centred below.
void Payment93::ArrangeStacked(int width) {
    const auto widthOf = [this](std::string_view name) { return PlaceOf(*Control(name)).width; };
    // The answers start after the tick box with a gap of 75 on either side of it: at the designed
    // width of 615 that is 75 + 615 + 75 = 765.
    const int answersLeft = 75 + widthOf("chkYes") + 75;
    // In a section 5940 wide, a field of 1815 gets (5940 - 1815) / 2 = 2062.5, rounded to the even
    // 2062. The sign, 255 wide, then starts at 1807, and the help button ends 75 before it.
    const int fieldLeft = Centred(width, widthOf("txtBasField(0)"));
    const int signLeft = fieldLeft - widthOf("lblSign(0)");
    const Spot spots[] = {
        {"lblQuestion", 75, 525},
        {"lblInstruction", 2250, 525},
        {"chkYes", 75, 825},
        {"chkNo", 75, 1275},
        {"lblYes", answersLeft, 825},
        {"lblNo", answersLeft, 1275},
        {"lblPayment", Centred(width, widthOf("lblPayment")), 1700},
        {"txtBasField(0)", fieldLeft, 2015},
        {"lblSign(0)", signLeft, 2050},
        {"cmdHelp(0)", signLeft - widthOf("cmdHelp(0)") - 75, 2015},
        {"lblSymbols", Centred(width, widthOf("lblSymbols")), 2450},
    };
    for (const Spot& spot : spots) MoveTo(*Control(spot.control), spot.left, spot.top);
    ShowQuestion(true);
    SetPaymentCell("9");
}

// Form N: "Total payment amount", the help button, the sign, field 5A and its Link button on
// one row, centred, with the linked account under the field.
void Payment93::ArrangeTotalOnly(int width) {
    const auto placeOf = [this](std::string_view name) { return PlaceOf(*Control(name)); };
    const TwipRect field = placeOf("txtBasField(0)");
    const int totalWidth = placeOf("lblTotal5A").width;
    // Only the label's and the field's widths are centred; the sign, the help button and the gaps
    // are not counted and push the label further left. With a width of 12390, a field of 1815 and
    // a label of 3240, the field starts at 3667.5 + 3240 = 6907.5, rounded to the even 6908.
    const int fieldLeft = platform::ToLong((width - field.width - totalWidth) / 2.0 + totalWidth);
    const int signLeft = fieldLeft - placeOf("lblSign(0)").width;
    const int helpLeft = signLeft - placeOf("cmdHelp(0)").width - 75;
    // The Link button follows the field after a gap of 75, so a field at 6908 puts it at 8798. The
    // account caption starts right at the field's lower edge: 275 + 390 = 665.
    const Spot spots[] = {
        {"txtBasField(0)", fieldLeft, 275},
        {"lblSign(0)", signLeft, 350},
        {"cmdHelp(0)", helpLeft, 275},
        {"lblSymbols", Centred(width, placeOf("lblSymbols").width), 850},
        {"lblTotal5A", helpLeft - totalWidth - 75, 275},
        {"cmdLinks(0)", fieldLeft + field.width + 75, 275},
        {"lblLink(0)", fieldLeft, 275 + field.height},
    };
    for (const Spot& spot : spots) MoveTo(*Control(spot.control), spot.left, spot.top);
    ShowQuestion(false);
    SetPaymentCell("5A");
}

void Payment93::ShowQuestion(bool shown) {
    for (std::string_view name : kQuestionControls) Control(name)->setVisible(shown);
    // The total's label takes the place of the question, so the two are never shown together.
    Control("lblTotal5A")->setVisible(!shown);
}

// The help button, the sign and the field name and edit cell 9, or 5A on form N.
void Payment93::SetPaymentCell(const std::string& cell) {
    // PaymentCell reads this tag back, so it has to change together with the field's cell. The
    // Link button and the account label are not retagged: they keep 5A, and so belong to the
    // payment row only while that row is 5A.
    QWidget& help = *Array("cmdHelp").front();
    Widgora93::Tag(help, cell);
    SetCaption(help, cell);
    Widgora93::Tag(*Array("lblSign").front(), cell);
    BASField93& field = *Fields().front();
    Widgora93::Tag(field, cell);
    // Arrange comes through here on every resize, so the field is given its cell only when that
    // really changes.
    if (field.Cell() != cell) field.Cell(cell);
}

std::string Payment93::PaymentCell() const { return Widgora93::Tag(*Array("cmdHelp").front()); }

void Payment93::DataAttached() {
    CData& data = *Data();
    Listen(data.events.Updated.Connect([this](std::string& cell) {
        // Either compared total can turn the answer, and a change to 9 itself refreshes it too.
        // With no pair set, a change to 9 still calls ShowAnswer, which then does nothing.
        if (cell == mFirstCell || cell == mSecondCell || cell == "9") ShowAnswer();
    }));
    Listen(data.events.LinkUpdated.Connect([this](std::string& cell, std::string&, std::string&) {
        if (cell == "5A") ShowAccount();
    }));
    BindFields([&](const std::string& cell) { return data.IsTotalCell(cell); });
    // Answered and labelled from the start, never with the statement attached before.
    ShowAnswer();
    ShowAccount();
}

// Exactly one tick: Yes when the first total is more than the second, else No (equal totals
// too).
void Payment93::ShowAnswer() {
    // Without a pair there is nothing to look up or compare, and the ticks stay as they are.
    if (mFirstCell.empty() || mSecondCell.empty()) return;
    const CValues& values = *Data()->Values();
    const bool yes = FirstIsMore(*values.Item(mFirstCell), *values.Item(mSecondCell));
    // A first total of 1200 against 900 ticks Yes, and 900 against 1200 ticks No. Both boxes are
    // set on each call, so neither keeps a tick from an earlier answer.
    ControlAs<QCheckBox>("chkYes")->setChecked(yes);
    ControlAs<QCheckBox>("chkNo")->setChecked(!yes);
}

// The caption is refreshed even while the label is hidden, so it is already right when a form type
// that shows 5A is chosen.
void Payment93::ShowAccount() {
    SetCaption(*Array("lblLink").front(), LinkedAccountCaption(*Data(), "5A"));
}

// Only the cell the row stands for now is answered: asking for 9 while the row shows 5A gives
// null.
ISelectable* Payment93::Selectable(const std::string& cell) {
    return cell == PaymentCell() ? this : nullptr;
}

void Payment93::SelectCell(const std::string& cell) {
    if (PaymentLayoutOf(Style()) == PaymentLayout::TotalOnly) {
        // On the total-only layout the Link button takes the focus instead of the field, since
        // linking accounts is what 5A offers here. A cell that does not belong to the layout
        // leaves the focus where it is.
        if (cell == "5A") FocusQuietly(Array("cmdLinks").front());
    } else if (cell == "9") {
        FocusQuietly(Fields().front());
    }
}

// The help button is looked up by the current cell, which works for 9 and 5A alike because
// SetPaymentCell has retagged it.
void Payment93::FirstControl() { FocusQuietly(RowControl("cmdHelp", PaymentCell())); }

// The Link button of 5A stands after its field in the Tab order, so Shift+Tab enters there
// while it takes the focus.
void Payment93::LastControl() { FocusRowEnd(PaymentCell(), RowControl("cmdLinks", PaymentCell())); }

}  // namespace Panora93
