#include "views/sections/Header93.h"

#include <QFontInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>
#include <utility>

#include "controls/FieldKeys.h"
#include "controls/FocusReason.h"
#include "data/cells/TaxNumbers.h"
#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/CHeaderDocument.h"
#include "data/model/FormTypes.h"
#include "data/model/PhoneNumbers.h"
#include "platform/Regional.h"
#include "views/sections/modViews.h"

namespace Panora93 {

namespace {

using namespace Quorvan93;

constexpr Qt::Alignment kBoxAlign = Qt::AlignLeft | Qt::AlignVCenter;
constexpr FontDesign kBoxFont{.face = "Arial", .points = 12};
constexpr FontDesign kTitleFont{.points = 18, .bold = true};
constexpr FontDesign kPeriodFont{.points = 13.5, .bold = true};
constexpr int kLabelLeft = 6855;
constexpr int kBoxLeft = 9150;
// Where the rows under the ABN are stacked, from the top down.
constexpr int kRowTops[] = {2625, 3225, 3750, 4275, 4750};
constexpr int kABNLength = 14;
constexpr int kBranchLength = 3;

// clang-format off
constexpr ControlDesign kControls[] = {
    {.kind = ControlKind::Shape, .row = {.name = "shpBusinessName", .place = {0, 0, 6705, 2535}},
     .filled = true, .bordered = false},
    {.kind = ControlKind::Label, .row = {.name = "lblInfoCaption", .place = {0, 150, 6705, 930}},
     .font = {.face = "Arial", .points = 11.25}, .align = Qt::AlignHCenter | Qt::AlignTop},
    {.kind = ControlKind::Label, .row = {.name = "lblCompany", .place = {525, 1125, 6060, 1230}},
     .font = kBoxFont},
    {.kind = ControlKind::Label, .row = {.name = "lblTitle", .place = {9150, 0, 3165, 840}},
     .font = kTitleFont, .colour = kCaption},
    {.kind = ControlKind::Label, .row = {.name = "lblPeriod", .place = {9150, 825, 3090, 690}},
     .font = kPeriodFont},
    {.kind = ControlKind::Label, .row = {.name = "lblInstructions",
     .place = {75, 2625, 6015, 1665},
     .caption = "When completing this form\r\n"
                "- use a BLACK pen only (to help with processing)\r\n"
                "- leave boxes blank if not applicable (do not use N/A, NIL)\r\n"
                "- show whole dollars only (do not show cents)\r\n"
                "- do not use symbols such as +, -, /, $"}, .font = kSign, .colour = kCaption},
    {.kind = ControlKind::Label, .row = {.name = "lblDocumentID",
     .place = {kLabelLeft, 1650, 2220, 255}, .caption = "Document ID"}, .align = kRight,
     .colour = kCaption},
    {.kind = ControlKind::Label, .row = {.name = "lblABN", .place = {kLabelLeft, 2175, 2220, 255},
     .caption = "ABN"}, .align = kRight, .colour = kCaption},
    {.kind = ControlKind::Label, .row = {.name = "lblFormDueOn",
     .place = {kLabelLeft, 2700, 2220, 255}, .caption = "Form due on"}, .align = kRight,
     .colour = kCaption},
    {.kind = ControlKind::Label, .row = {.name = "lblPaymentDueOn",
     .place = {kLabelLeft, 3300, 2220, 255}, .caption = "Payment due on"}, .align = kRight,
     .colour = kCaption},
    {.kind = ControlKind::Label, .row = {.name = "lblGSTAccountingMethod",
     .place = {kLabelLeft, 3825, 2220, 255}, .caption = "GST accounting method"}, .align = kRight,
     .colour = kCaption},
    {.kind = ControlKind::Label, .row = {.name = "lblContactName",
     .place = {kLabelLeft, 3750, 2220, 420},
     .caption = "Contact person who\r\ncompleted the form"}, .align = kRight, .colour = kCaption},
    {.kind = ControlKind::Label, .row = {.name = "lblPhone",
     .place = {kLabelLeft, 4275, 2220, 420},
     .caption = "Your phone number\r\n(if we need to contact you)"}, .align = kRight,
     .colour = kCaption},
    // The boxes, in the order Tab goes.
    {.kind = ControlKind::TextBox, .row = {.name = "txtDocID",
     .place = {kBoxLeft, 1575, 2205, 390}}, .font = kBoxFont, .align = kBoxAlign, .filled = true},
    {.kind = ControlKind::TextBox, .row = {.name = "txtABN", .place = {kBoxLeft, 2100, 2205, 390}},
     .font = kBoxFont, .align = kBoxAlign},
    {.kind = ControlKind::TextBox, .row = {.name = "txtBranch", .place = {11475, 2100, 780, 390}},
     .font = kBoxFont, .align = Qt::AlignCenter},
    {.kind = ControlKind::TextBox, .row = {.name = "txtFormDueOn",
     .place = {kBoxLeft, 2625, 2205, 390}}, .font = kBoxFont, .align = kBoxAlign},
    {.kind = ControlKind::TextBox, .row = {.name = "txtPaymentDueOn",
     .place = {kBoxLeft, 3225, 2205, 390}}, .font = kBoxFont, .align = kBoxAlign},
    {.kind = ControlKind::TextBox, .row = {.name = "txtGSTAccountingMethod",
     .place = {kBoxLeft, 3750, 2205, 390}}, .font = kBoxFont, .align = kBoxAlign},
    {.kind = ControlKind::TextBox, .row = {.name = "txtContactName",
     .place = {kBoxLeft, 3750, 3105, 390}}, .font = kBoxFont, .align = kBoxAlign, .filled = true},
    {.kind = ControlKind::TextBox, .row = {.name = "txtPhone",
     .place = {kBoxLeft, 4275, 3105, 390}}, .font = kBoxFont, .align = kBoxAlign, .filled = true},
};

constexpr ColourUse kColours[] = {
    {SchemeColour::Back, "txtGSTAccountingMethod", Paint::Background},
    {SchemeColour::Back, "txtABN",                 Paint::Background},
    {SchemeColour::Back, "txtBranch",              Paint::Background},
    {SchemeColour::Back, "txtFormDueOn",           Paint::Background},
    {SchemeColour::Back, "txtPaymentDueOn",        Paint::Background},
    {SchemeColour::Back, "lblPeriod",              Paint::Background},
    {SchemeColour::Fore, "lblDocumentID",          Paint::Text},
    {SchemeColour::Fore, "lblABN",                 Paint::Text},
    {SchemeColour::Fore, "lblFormDueOn",           Paint::Text},
    {SchemeColour::Fore, "lblPaymentDueOn",        Paint::Text},
    {SchemeColour::Fore, "lblContactName",         Paint::Text},
    {SchemeColour::Fore, "lblGSTAccountingMethod", Paint::Text},
    {SchemeColour::Fore, "lblPhone",               Paint::Text},
    {SchemeColour::Fore, "lblInstructions",        Paint::Text},
    {SchemeColour::Fore, "lblTitle",               Paint::Text},
};
// clang-format on

constexpr std::string_view kReadOnlyBoxes[] = {"txtABN", "txtBranch", "txtFormDueOn",
                                               "txtPaymentDueOn", "txtGSTAccountingMethod"};

// The boxes the views select by name, in the order the names are asked.
struct NamedBox {
    std::string_view name;
    const char* box;
};
constexpr NamedBox kNamedBoxes[] = {{"DIN", "txtDocID"},
                                    {"ABN", "txtABN"},
                                    {"ABNBRANCH", "txtBranch"},
                                    {"PHONE", "txtPhone"},
                                    {"CONTACT", "txtContactName"}};

// A row under the ABN: its box and its label.
struct HeaderRow {
    const char* box;
    const char* label;
};
constexpr HeaderRow kFormDue{"txtFormDueOn", "lblFormDueOn"};
constexpr HeaderRow kPaymentDue{"txtPaymentDueOn", "lblPaymentDueOn"};
constexpr HeaderRow kGSTMethod{"txtGSTAccountingMethod", "lblGSTAccountingMethod"};
constexpr HeaderRow kContact{"txtContactName", "lblContactName"};
constexpr HeaderRow kPhone{"txtPhone", "lblPhone"};

// The title and kind of a form type, and which rows and whether the branch box it shows; the
// contact person's row is the form type's own (AsksForContactPerson).
struct Heading {
    const char* title;
    const char* kind;
    bool formDue;
    bool paymentDue;
    bool gstAccountingMethod;
    bool phone;
    bool branch;
};

constexpr const char* kBAS = "Business Activity\r\nStatement";
constexpr const char* kIAS = "Instalment Activity\r\nStatement";

// clang-format off
constexpr Heading kQuarterlyBAS{kBAS, "Quarterly BAS", true, true, true, true, true};
constexpr Heading kFormB{kIAS, "PAYG instalments only", true, true, false, true, false};
constexpr Heading kFormD{kBAS, "Quarterly BAS\r\n(GST)", true, true, true, true, true};
constexpr Heading kFormF{kBAS, "Quarterly BAS\r\n(GST and PAYG withholding)",
                         true, true, true, true, true};
constexpr Heading kFormG{kBAS, "Monthly BAS 3", true, true, true, true, true};
constexpr Heading kFormI{kIAS, "PAYG withholding", true, true, false, true, false};
constexpr Heading kFormJ{kIAS, "Quarterly IAS\r\n(FBT, PAYG withholding and PAYG instalment)",
                         true, true, false, true, false};
constexpr Heading kFormN{"Annual Instalment\r\nActivity Statement", "",
                         true, true, false, true, false};
constexpr Heading kAnnualGST{"Annual GST return", "", false, false, false, true, true};
constexpr Heading kFormQ{"Annual GST information report", "",
                         false, false, false, true, true};
// clang-format on

const Heading* HeadingOf(enumStyle30 style) {
    switch (style) {
        case enS30_A:
        case enS30_C:
        case enS30_U:
        case enS30_Y:
            return &kQuarterlyBAS;
        case enS30_B:
            return &kFormB;
        case enS30_D:
        case enS30_W:
            return &kFormD;
        case enS30_F:
        case enS30_X:
            return &kFormF;
        case enS30_G:
        case enS30_V:
            return &kFormG;
        case enS30_I:
            return &kFormI;
        case enS30_J:
            return &kFormJ;
        case enS30_N:
            return &kFormN;
        case enS30_P:
        case enS30_Z:
            return &kAnnualGST;
        case enS30_Q:
            return &kFormQ;
        case enS30_NoStyle:
            break;
    }
    return nullptr;
}

// The annual forms ask for the contact person before the phone number.
bool ContactFirst(enumStyle30 style) { return IsAnnualForm(style); }

// The instalment forms, and any form type the header does not know, call the number a TFN
// unless it is an ABN.
bool MayBeTFN(enumStyle30 style) { return IsIASForm(style) || !IsKnownFormType(style); }

// A stored text longer than the box allows is shown whole: only typing is limited.
void ShowWhole(QLineEdit& box, const std::string& text, int maxLength) {
    box.setMaxLength(std::max(maxLength, static_cast<int>(text.size())));
    box.setText(QString::fromStdString(text));
}

}  // namespace

// The designed height (4770) cuts off the fifth row (top 4750) of the BAS forms; the views place
// the header taller, as their layouts give, so only a header drawn at its own size shows that row
// cut.
Header93::Header93(QWidget* parent)
    : Section(parent,
              {.size = {0, 0, 12390, 4770},
               .below = kControls,
               .colourCore = kSectionColours,
               .colours = kColours},
              StoreStyle::BeforeLayout),
      txtDocID(Box("txtDocID")),
      txtPhone(Box("txtPhone")),
      txtContactName(Box("txtContactName")),
      // Every change the rule takes is stored at once; the statement groups the document ID's
      // digits in threes and lays the phone number out, which the box shows once left.
      docId_(txtDocID, DocumentIDText,
             [this](const std::string& text) {
                 if (CData* data = Data()) data->Header_Document()->DocumentID(text);
             }),
      phone_(txtPhone, PhoneText,
             [this](const std::string& text) {
                 if (CData* data = Data()) data->Company()->PhoneNumber(text);
             }),
      // The name is stored without the blanks after it, which the box keeps while it is typed
      // (the blank before the next word) and drops once left.
      contact_(txtContactName, ContactText,
               [this](const std::string& text) {
                   if (CData* data = Data())
                       data->Header_Document()->ContactName(
                           std::string(platform::WithoutPastedBlanks(text)));
               }),
      docIdLeave_(txtDocID, [this] { docId_.Show(StoredForm(docId_)); }),
      phoneLeave_(txtPhone, [this] { phone_.Show(StoredForm(phone_)); }),
      contactLeave_(txtContactName, [this] { contact_.Show(StoredForm(contact_)); }) {
    for (std::string_view name : kReadOnlyBoxes) ControlAs<QLineEdit>(name)->setReadOnly(true);
    Box("txtABN").setMaxLength(kABNLength);
    Box("txtBranch").setMaxLength(kBranchLength);
}

QLineEdit& Header93::Box(const char* name) const { return *ControlAs<QLineEdit>(name); }

RuledBox* Header93::RuledOf(const QObject* box) {
    for (RuledBox* ruled : {&docId_, &phone_, &contact_})
        if (&ruled->Box() == box) return ruled;
    return nullptr;
}

Widgora93::CaretLeave& Header93::LeaveOf(const QLineEdit& box) {
    if (&box == &txtDocID) return docIdLeave_;
    return &box == &txtPhone ? phoneLeave_ : contactLeave_;
}

// The document ID is edited as its digits, which are all a user may type; the phone number as
// its digits too where the statement laid it out from them, any other number (kept as it was
// given, "N/A" or "+61 2 5550 1234") as it is kept, its blanks taken out.
std::string Header93::EditedForm(const RuledBox& box) const {
    const CData& data = *Data();
    if (&box == &docId_) return Quorvan93::RemoveBlanks(data.Header_Document()->DocumentID());
    return Quorvan93::EditedPhoneNumber(data.Company()->PhoneNumber());
}

std::string Header93::StoredForm(const RuledBox& box) const {
    const CData* data = Data();
    if (!data) return box.Box().text().toStdString();
    if (&box == &docId_) return data->Header_Document()->DocumentID();
    if (&box == &contact_) return data->Header_Document()->ContactName();
    return data->Company()->PhoneNumber();
}

void Header93::LayOut(enumStyle30 style) {
    SetCaption(*Control("lblPhone"), "Contact phone number");
    const Heading* heading = HeadingOf(style);
    if (!heading) return;
    SetCaption(*Control("lblTitle"), heading->title);
    SetCaption(*Control("lblInfoCaption"), heading->kind);
    Control("txtBranch")->setVisible(heading->branch);
    ArrangeHeaderRows(heading->formDue, heading->paymentDue, heading->gstAccountingMethod,
                      AsksForContactPerson(style), heading->phone);
}

void Header93::ArrangeHeaderRows(bool formDue, bool paymentDue, bool gstAccountingMethod,
                                 bool contact, bool phone) {
    const bool contactFirst = ContactFirst(Style());
    const std::pair<HeaderRow, bool> rows[] = {
        {kFormDue, formDue},
        {kPaymentDue, paymentDue},
        {kGSTMethod, gstAccountingMethod},
        contactFirst ? std::pair{kContact, contact} : std::pair{kPhone, phone},
        contactFirst ? std::pair{kPhone, phone} : std::pair{kContact, contact},
    };
    std::size_t next = 0;
    for (const auto& [row, shown] : rows) {
        const int top = kRowTops[next];
        ShowAndMove(*Control(row.box), shown, kBoxLeft, top);
        ShowAndMove(*Control(row.label), shown, kLabelLeft, top);
        if (shown) ++next;
    }
}

void Header93::DataAttached() {
    CData& data = *Data();
    SetCaption(*Control("lblCompany"),
               data.Company()->CompanyName() + "\r\n" + data.Company()->Address());
    SetCaption(*Control("lblPeriod"), data.GetStatementReportingPeriod(true));
    docId_.Show(data.Header_Document()->DocumentID());
    ShowWhole(Box("txtABN"), data.Company()->ABN(), kABNLength);
    ShowWhole(Box("txtBranch"), data.Company()->ABNBranch(), kBranchLength);
    SetCaption(*Control("txtGSTAccountingMethod"), data.GetAccountingMethodString("H2"));
    phone_.Show(data.Company()->PhoneNumber());
    contact_.Show(data.Header_Document()->ContactName());
    SetCaption(*Control("txtFormDueOn"), data.GetDueDate());
    SetCaption(*Control("txtPaymentDueOn"), data.GetDueDate());
    SetCaption(*Control("lblABN"), !data.IsABN() && MayBeTFN(Style()) ? "TFN" : "ABN");
}

// The contact person stays: it is what the user typed last, not the statement's.
void Header93::DataCleared() {
    for (const char* name : {"lblCompany", "lblPeriod", "txtABN", "txtBranch",
                             "txtGSTAccountingMethod", "txtFormDueOn", "txtPaymentDueOn"})
        SetCaption(*Control(name), "");
    docId_.Show("");
    phone_.Show("");
}

void Header93::GotFocus(QWidget& control) {
    auto* box = qobject_cast<QLineEdit*>(&control);
    if (!box) return;
    // Entered afresh (not come back with its window), the document ID and the phone number show
    // the form they are edited in.
    if (box == &txtDocID && docIdLeave_.Enter() && Data()) docId_.Show(EditedForm(docId_));
    if (box == &txtPhone && phoneLeave_.Enter() && Data()) phone_.Show(EditedForm(phone_));
    if (box == &txtContactName) contactLeave_.Enter();
    box->selectAll();
    Q_EMIT ControlFocused(box);
    if (box == &txtDocID)
        SetHelpContext(Viewer(), "DIN", false);
    else if (box == &Box("txtABN") || box == &Box("txtBranch"))
        SetHelpContext(Viewer(), "ABN", false);
}

// Enter does nothing in the boxes; the edited ones take what their rules take, the document ID
// and the phone number digits only.
bool Header93::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && box->parentWidget() == this) {
        if (event->type() == QEvent::KeyPress) {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) return true;
            if (const RuledBox* ruled = RuledOf(box); ruled && ruled->KeepsOut(key)) return true;
            const bool digitsOnly = box == &txtDocID || box == &txtPhone;
            // Keys that type no character (Tab, arrows, Delete) are the box's own, and so are
            // the shortcuts (Ctrl+A selects all), whose control characters are none typed.
            const bool shortcut =
                key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
            if (const int typed = Widgora93::KeyAscii(key); digitsOnly && typed != 0 && !shortcut) {
                auto character = static_cast<std::int16_t>(typed);
                DigitsOnlyKeyPress(character, *box, "");
                if (character == 0) return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (box == &txtDocID) docIdLeave_.FocusOut(reason);
            if (box == &txtPhone) phoneLeave_.FocusOut(reason);
            if (box == &txtContactName) contactLeave_.FocusOut(reason);
        } else if (event->type() == QEvent::FocusIn && RuledOf(box) && !LeaveOf(*box).Entered() &&
                   !Widgora93::MovesFocusOnTheForm(static_cast<QFocusEvent*>(event)->reason())) {
            // Left by code while another window was in front, the box gets the focus back with
            // its window: it is entered afresh, so that leaving it shows the statement's text.
            GotFocus(*box);
        }
    }
    return Section::eventFilter(watched, event);
}

ISelectable* Header93::Selectable(const std::string& cell) {
    for (const NamedBox& named : kNamedBoxes)
        if (named.name == cell) return this;
    return nullptr;
}

void Header93::SelectCell(const std::string& cell) {
    for (const NamedBox& named : kNamedBoxes)
        if (named.name == cell) FocusQuietly(Control(named.box));
}

void Header93::FirstControl() { FocusQuietly(&txtDocID); }
void Header93::LastControl() { FocusQuietly(&txtPhone); }

}  // namespace Panora93
