/*
 * Lays out the foot of the statement from one table of controls and keeps it in step with the
 * attached statement. Text typed in a time box passes through its RuledBox to the header document,
 * while the statement's Updated event comes in through OnUpdated and refreshes the captions it
 * concerns. GotFocus and the event filter share one CaretLeave per time box, which decides when
 * Finish rewrites the box's text. The form type only decides which parts are visible, through
 * LayOut.
 */
#include "views/sections/Footer93.h"

#include <algorithm>

#include <QKeyEvent>
#include <QLineEdit>

#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/CHeaderDocument.h"
#include "data/model/FormTypes.h"
#include "views/sections/PaymentAdvice.h"
#include "views/sections/Placement.h"
#include "views/sections/modViews.h"

namespace Panora93 {

namespace {

using namespace Quorvan93;

constexpr Qt::Alignment kCentre = Qt::AlignCenter;

// clang-format off
constexpr ControlDesign kControls[] = {
    {.kind = ControlKind::Shape, .row = {.name = "shpDeclare", .place = {0, 0, 6690, 1365}},
     .colour = kCaption, .filled = true},
    {.kind = ControlKind::Shape, .row = {.name = "shpReturn", .place = {6825, 0, 2715, 1365}},
     .colour = kCaption, .filled = true},
    {.kind = ControlKind::Shape, .row = {.name = "shpTime", .place = {9675, 0, 2715, 1365}},
     .colour = kCaption, .filled = true},
    {.kind = ControlKind::Label, .row = {.name = "lblDeclare", .place = {75, 75, 6540, 765},
     .caption = "Declaration   I declare that the information given on this form is true and "
                "correct, and that\r\nI am authorised to make this declaration"},
     .colour = kCaption},
    {.kind = ControlKind::Label, .row = {.name = "lblSignature", .place = {150, 1125, 3240, 240},
     .caption = "Signature"}, .colour = kCaption},
    {.kind = ControlKind::Label, .row = {.name = "lblDate", .place = {4500, 1125, 2340, 240},
     .caption = "Date           /        /"}, .colour = kCaption},
    {.kind = ControlKind::Label, .row = {.name = "lblReturn", .place = {6900, 75, 2565, 480},
     .caption = "Please return this completed form to"}, .colour = kCaption},
    {.kind = ControlKind::Label, .row = {.name = "lblHRS", .place = {10350, 75, 495, 240},
     .caption = "HRS"}, .colour = kCaption},
    {.kind = ControlKind::Label, .row = {.name = "lblMins", .place = {11250, 75, 570, 240},
     .caption = "MINS"}, .colour = kCaption},
    {.kind = ControlKind::Label, .row = {.name = "lblTime", .place = {9750, 675, 2565, 615},
     .caption = "Please estimate the time taken to complete this form. Include the time taken "
                "to collect any information."}, .colour = kCaption},
    {.kind = ControlKind::Label, .row = {.name = "lblDocID", .place = {7875, 1425, 3165, 240}},
     .font = kLargeBold},
    {.kind = ControlKind::Label, .row = {.name = "lblATOMessage", .place = {975, 1650, 11040, 240},
     .caption = "The ATO is authorised by the tax laws to collect this information to "
                "administer those laws and may pass information to other government agencies."},
     .colour = kCaption},
    // The payment advice strip.
    {.kind = ControlKind::Line, .row = {.name = "lineSep", .place = {0, 1875, 12375, 15}},
     .colour = kCaption, .dotted = true},
    {.kind = ControlKind::Shape, .row = {.name = "shpRip", .place = {0, 1875, 615, 1665}},
     .filled = true, .bordered = false},
    {.kind = ControlKind::Label, .row = {.name = "lblPaymentAdvice",
     .place = {2550, 2100, 4215, 315}, .caption = "PAYMENT ADVICE - 60"}, .font = kLargeBold},
    {.kind = ControlKind::Label, .row = {.name = "lblCompanyName",
     .place = {2550, 2550, 4065, 315}}, .font = kSmallBold, .colour = kCaption},
    {.kind = ControlKind::Label, .row = {.name = "lblATOCode", .place = {6825, 2025, 2595, 240},
     .caption = "ATO code"}, .align = kRight, .colour = kCaption},
    {.kind = ControlKind::Label, .row = {.name = "lblABNCaption", .place = {6825, 2550, 2595, 240},
     .caption = "ABN"}, .colour = kCaption},
    {.kind = ControlKind::Label, .row = {.name = "lblAmountPaid", .place = {6825, 3075, 2595, 240},
     .caption = "Amount paid"}, .font = kLargeBold, .colour = kCaption},
    {.kind = ControlKind::Shape, .row = {.name = "shpATOCode", .place = {9525, 1950, 2715, 390}},
     .colour = kCaption, .filled = true},
    {.kind = ControlKind::Shape, .row = {.name = "shpABN", .place = {9525, 2475, 2715, 390}},
     .colour = kCaption, .filled = true},
    {.kind = ControlKind::Label, .row = {.name = "lblABN", .place = {9600, 2550, 2565, 240}},
     .colour = kCaption},
    {.kind = ControlKind::Shape, .row = {.name = "shpAmountPaid", .place = {9525, 3000, 2715, 390}},
     .colour = kCaption, .filled = true},
    {.kind = ControlKind::Label, .row = {.name = "lblPayment", .place = {9600, 3075, 2565, 240}},
     .font = kLargeBold, .colour = kCaption},
    // The time taken, in the order Tab goes.
    {.kind = ControlKind::TextBox, .row = {.name = "txtHrs", .place = {10275, 300, 570, 285}},
     .align = kCentre},
    {.kind = ControlKind::TextBox, .row = {.name = "txtMins", .place = {11175, 300, 570, 285}},
     .align = kCentre},
};

// LayOut shows or hides these as one, so a control added to the strip has to be listed here as
// well or it stays on show without the rest. Each name must match a row of kControls, because the
// lookup result is used unchecked. The document number is left out, having a visibility rule of
// its own.
constexpr std::string_view kPaymentStrip[] = {
    "lineSep",    "shpRip",        "lblPaymentAdvice", "lblCompanyName",
    "lblATOCode", "lblABNCaption", "lblAmountPaid",    "shpATOCode",
    "shpABN",     "lblABN",        "shpAmountPaid",    "lblPayment",
};

// Of the payment strip only the dotted separator is listed here, and the document number is not
// listed either.
constexpr ColourUse kColours[] = {
    {SchemeColour::Fore, "shpDeclare",    Paint::Border},
    {SchemeColour::Fore, "shpReturn",     Paint::Border},
    {SchemeColour::Fore, "shpTime",       Paint::Border},
    {SchemeColour::Fore, "lblDeclare",    Paint::Text},
    {SchemeColour::Fore, "lblSignature",  Paint::Text},
    {SchemeColour::Fore, "lblDate",       Paint::Text},
    {SchemeColour::Fore, "lblReturn",     Paint::Text},
    {SchemeColour::Fore, "lblHRS",        Paint::Text},
    {SchemeColour::Fore, "lblMins",       Paint::Text},
    {SchemeColour::Fore, "lblTime",       Paint::Text},
    {SchemeColour::Fore, "lblATOMessage", Paint::Text},
    {SchemeColour::Fore, "lineSep",       Paint::LineColour},
};
// clang-format on

std::string Number(std::int16_t value) { return std::to_string(value); }

}  // namespace

// Section comes first and makes the controls from kControls, so the two text boxes can be looked
// up by name. The members then follow in the order the class declares them: box references, the
// RuledBoxes that use them, and last the CaretLeaves whose callbacks use the RuledBoxes.
// Reordering the declarations would bind a helper to something not yet built.
Footer93::Footer93(QWidget* parent)
    : Section(parent,
              {.size = {0, 0, 12390, 3540},
               .below = kControls,
               .colourCore = kSectionColours,
               .colours = kColours},
              StoreStyle::First),
      txtHrs(*ControlAs<QLineEdit>("txtHrs")),
      txtMins(*ControlAs<QLineEdit>("txtMins")),
      hours_(txtHrs, HoursText,
             [this](const std::string& text) {
                 // The box can be there without a statement; what is typed then is stored nowhere.
                 if (CData* data = Data()) data->Header_Document()->Hours(TimeOf(text));
             }),
      minutes_(txtMins, MinutesText,
               [this](const std::string& text) {
                   if (CData* data = Data()) data->Header_Document()->Minutes(TimeOf(text));
               }),
      hoursLeave_(txtHrs, [this] { Finish(hours_); }),
      minutesLeave_(txtMins, [this] { Finish(minutes_); }) {
    // Done in this body because a virtual call made from here reaches Footer93's overrides, which
    // one made in Section's constructor would not.
    Style(enS30_A);
}

void Footer93::LayOut(enumStyle30 style) {
    const PaymentAdviceParts parts = PaymentAdviceOf(style);
    // A value that is no form type leaves the document number as it is.
    if (IsKnownFormType(style)) Control("lblDocID")->setVisible(parts.documentNumber);
    for (std::string_view name : kPaymentStrip) Control(name)->setVisible(parts.slipOnScreen);
}

// The strip's title and number label keep their last wording; ShowAdviceForm sets them again when
// the next statement is attached.
void Footer93::DataCleared() {
    for (const char* name : {"lblDocID", "lblABN", "lblCompanyName", "lblPayment"})
        SetCaption(*Control(name), "");
    hours_.Show("");
    minutes_.Show("");
}

// Fills everything once, since Updated names one cell at a time and OnUpdated answers to just
// three of them. The business name and the time taken are therefore read here only.
void Footer93::DataAttached() {
    CData* data = Data();
    Listen(data->events.Updated.Connect([this](std::string& cell) { OnUpdated(cell); }));
    SetCaption(*Control("lblDocID"), data->Header_Document()->DocumentID());
    SetCaption(*Control("lblABN"), data->Company()->ABN());
    SetCaption(*Control("lblCompanyName"), data->Company()->CompanyName());
    ShowAdviceForm();
    // A stored time is shown whole and stays as it is stored (hours above 99 or minutes above 59
    // from a backup): the box's rule holds only what the user gives it.
    hours_.Show(Number(data->Header_Document()->Hours()));
    minutes_.Show(Number(data->Header_Document()->Minutes()));
    ShowPayment();
}

// Cells other than the document number, the amount at 9 and the ABN are ignored. A new ABN also
// renews the strip's title and number label, which are worked out from the statement.
void Footer93::OnUpdated(const std::string& cell) {
    CData& data = *Data();
    if (cell == "DIN") {
        SetCaption(*Control("lblDocID"), data.Header_Document()->DocumentID());
    } else if (cell == "9") {
        ShowPayment();
    } else if (cell == "ABN") {
        SetCaption(*Control("lblABN"), data.Company()->ABN());
        ShowAdviceForm();
    }
}

void Footer93::ShowAdviceForm() {
    SetCaption(*Control("lblPaymentAdvice"), PaymentAdviceTitle(*Data()));
    SetCaption(*Control("lblABNCaption"), PaymentAdviceNumberLabel(*Data()));
}

void Footer93::ShowPayment() { SetCaption(*Control("lblPayment"), PaymentAdviceAmount(*Data())); }

// Uses the same TimeOf conversion as the writers in the constructor, so the box ends up showing
// the number they stored. Number writes no leading zeros: "07", read as 7, comes back as "7".
// Empty text is passed through as it is, or it would turn into a number the user never typed.
void Footer93::Finish(RuledBox& box) {
    const std::string text = box.Box().text().toStdString();
    box.Show(text.empty() ? text : Number(TimeOf(text)));
}

// Only the text boxes matter here; any other control returns before a signal is sent. Enter pairs
// with the FocusOut call in eventFilter, so each box must report to its own CaretLeave. Selecting
// all lets the first key typed replace the old time. Both boxes share the help topic "HRS".
void Footer93::GotFocus(QWidget& control) {
    auto* box = qobject_cast<QLineEdit*>(&control);
    if (!box) return;
    if (box == &txtHrs) hoursLeave_.Enter();
    if (box == &txtMins) minutesLeave_.Enter();
    box->selectAll();
    Q_EMIT ControlFocused(box);
    SetHelpContext(Viewer(), "HRS", false);
}

// The time boxes take what their rule takes, and Enter does nothing; Tab and Shift+Tab still
// move on, and the shortcuts (Ctrl+A, Ctrl+V) are the boxes' own.
bool Footer93::eventFilter(QObject* watched, QEvent* event) {
    for (RuledBox* time : {&hours_, &minutes_}) {
        if (watched != &time->Box()) continue;
        // Returning true swallows the key, so the box never sees it.
        if (event->type() == QEvent::KeyPress && time->KeepsOut(static_cast<QKeyEvent&>(*event)))
            return true;
        // Losing the focus is only noted, not swallowed: the event still goes on to Section and
        // the box. The reason is passed along so that CaretLeave can tell one way of leaving from
        // another.
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            (time == &hours_ ? hoursLeave_ : minutesLeave_).FocusOut(reason);
        }
    }
    return Section::eventFilter(watched, event);
}

// Only the minutes box can be reached by cell name; "HRS" gives null here and does nothing in
// SelectCell.
ISelectable* Footer93::Selectable(const std::string& cell) {
    return cell == "MINS" ? this : nullptr;
}

void Footer93::SelectCell(const std::string& cell) {
    if (cell == "MINS") FocusQuietly(&txtMins);
}

void Footer93::FirstControl() { FocusQuietly(&txtHrs); }
void Footer93::LastControl() { FocusQuietly(&txtMins); }

// Stretches the strip's left block down to the section's bottom edge, keeping its left, top and
// width. At the design height that is 3540 - 1875 = 1665, as in the table; at 4000 it would be
// 2125. A section shorter than 1875 gives height 0 instead of a negative one. The size is read
// through PlaceOf, so both heights are in the same unit.
void Footer93::Resized(int, int) {
    QWidget& rip = *Control("shpRip");
    const platform::TwipRect place = PlaceOf(rip);
    SetPlace(rip,
             {place.left, place.top, place.width, std::max(0, PlaceOf(*this).height - place.top)});
}

}  // namespace Panora93
