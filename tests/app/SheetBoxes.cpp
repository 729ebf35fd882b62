#include "tests/app/SheetBoxes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <exception>

#include "controls/AmountText.h"
#include "controls/BASField93.h"
#include "controls/FieldKind.h"
#include "controls/RateText.h"
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/CHeaderDocument.h"
#include "data/model/DigitGroups.h"
#include "data/model/Enums.h"
#include "platform/Regional.h"
#include "views/contracts/IView.h"
#include "views/sections/BoxRules.h"

namespace apptest {

namespace {

// More dollar digits than any amount the fixtures hold, for reading a figure's value back.
constexpr int kAnyDigits = 15;

const char* ControlName(BoxKind kind) {
    switch (kind) {
        case BoxKind::DocumentID:
            return "txtDocID";
        case BoxKind::Phone:
            return "txtPhone";
        case BoxKind::Contact:
            return "txtContactName";
        case BoxKind::Hours:
            return "txtHrs";
        case BoxKind::Minutes:
            return "txtMins";
        case BoxKind::Amount:
        case BoxKind::Rate:
        case BoxKind::Reason:
            break;
    }
    return "";
}

template <typename Control>
Control* ShownOne(const QList<Control*>& controls) {
    Control* found = nullptr;
    for (Control* control : controls)
        if (!found || control->isVisible()) found = control;
    return found;
}

Widgora93::Minus MinusOf(const SheetBox& box) {
    return Widgora93::TakesMinus(box.cell) ? Widgora93::Minus::Taken : Widgora93::Minus::Refused;
}

std::optional<Widgora93::FigureText> ReadFigure(const SheetBox& box, std::string_view text,
                                                int digits) {
    return box.kind == BoxKind::Rate ? Widgora93::ReadRateText(text)
                                     : Widgora93::ReadAmountText(text, digits, MinusOf(box));
}

Panora93::BoxRule RuleOf(BoxKind kind) {
    switch (kind) {
        case BoxKind::DocumentID:
            return Panora93::DocumentIDText;
        case BoxKind::Phone:
            return Panora93::PhoneText;
        case BoxKind::Contact:
            return Panora93::ContactText;
        case BoxKind::Hours:
            return Panora93::HoursText;
        case BoxKind::Minutes:
            return Panora93::MinutesText;
        case BoxKind::Amount:
        case BoxKind::Rate:
        case BoxKind::Reason:
            break;
    }
    return nullptr;
}

// A figure's number, an empty box's 0; the text itself where it is no figure.
std::string FigureOf(const SheetBox& box, std::string_view text) {
    std::optional<Widgora93::FigureText> read;
    try {
        read = ReadFigure(box, text, kAnyDigits);
    } catch (const std::exception&) {
    }
    if (!read) return std::string(text);
    const auto number = platform::TryTextToDouble(read->value.empty() ? "0" : read->value);
    // A minus typed before a nought makes no other figure: -0 counts, shows and prints as 0.
    return number ? std::to_string(*number == 0 ? 0.0 : *number) : read->value;
}

// The layouts of a phone number's digits, by how many there are (ten beginning with an area
// code 02, 03, 07 or 08 have their own): each # is the next digit.
struct PhoneLayout {
    std::size_t digits;
    bool areaCode;
    std::string_view layout;
};
constexpr PhoneLayout kPhoneLayouts[] = {{10, true, "(##) #### ####"},
                                         {10, false, "#### ### ###"},
                                         {8, false, "#### ####"},
                                         {6, false, "### ###"}};

// The number a phone box's text stands for: its digits laid out, once a 61 before more than ten
// of them is dropped; where no layout fits them, the text itself without its brackets and its
// blanks (the box edits such a number without its blanks).
std::string PhoneNumberOf(std::string_view text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    if (digits.size() > 10 && digits.starts_with("61")) digits.erase(0, 2);
    const bool areaCode = digits.size() == 10 && digits[0] == '0' &&
                          std::string_view("2378").find(digits[1]) != std::string_view::npos;
    for (const PhoneLayout& form : kPhoneLayouts) {
        if (form.digits != digits.size() || form.areaCode != areaCode) continue;
        std::string laidOut(form.layout);
        auto next = digits.begin();
        for (char& c : laidOut)
            if (c == '#') c = *next++;
        return laidOut;
    }
    std::string kept(text);
    std::erase_if(kept, [](char c) { return c == '(' || c == ')' || c == ' '; });
    return kept;
}

}  // namespace

int AmountDigitsOf(const Quorvan93::CData& data) {
    return data.Company()->LodgementType() == Quorvan93::enLInternet ? 10 : 9;
}

QWidget* ControlOf(Panora93::IView& view, const SheetBox& box) {
    QWidget& sheet = *view.Object();
    if (box.kind == BoxKind::Reason)
        return ShownOne(sheet.findChildren<QComboBox*>(QString::fromStdString("cbo" + box.cell)));
    if (box.kind == BoxKind::Amount || box.kind == BoxKind::Rate) {
        QList<Widgora93::BASField93*> fields;
        for (auto* field : sheet.findChildren<Widgora93::BASField93*>())
            if (field->Cell() == box.cell) fields.push_back(field);
        auto* field = ShownOne(fields);
        return field ? field->findChild<QLineEdit*>() : nullptr;
    }
    return ShownOne(sheet.findChildren<QLineEdit*>(ControlName(box.kind)));
}

std::string ShownIn(const QWidget& control) {
    if (const auto* list = qobject_cast<const QComboBox*>(&control))
        return list->currentText().left(2).trimmed().toStdString();
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control))
        return edit->text().toStdString();
    return "(no box)";
}

std::string StoredFor(const Quorvan93::CData& data, const SheetBox& box) {
    switch (box.kind) {
        case BoxKind::Amount:
        case BoxKind::Rate:
            return data.Values()->Item(box.cell)->FormatedValue();
        case BoxKind::Reason:
            return platform::Trim(data.Values()->Item(box.cell)->FormatedValue());
        case BoxKind::DocumentID:
            return data.Header_Document()->DocumentID();
        case BoxKind::Phone:
            return data.Company()->PhoneNumber();
        case BoxKind::Contact:
            return data.Header_Document()->ContactName();
        case BoxKind::Hours:
            return std::to_string(data.Header_Document()->Hours());
        case BoxKind::Minutes:
            return std::to_string(data.Header_Document()->Minutes());
    }
    return "";
}

bool StandsFor(const SheetBox& box, std::string_view shown, std::string_view stored) {
    switch (box.kind) {
        case BoxKind::Amount:
        case BoxKind::Rate:
            return FigureOf(box, shown) == FigureOf(box, stored);
        case BoxKind::DocumentID:
            return Quorvan93::GroupDigits(std::string(shown)) ==
                   Quorvan93::GroupDigits(std::string(stored));
        case BoxKind::Phone:
            return PhoneNumberOf(shown) == PhoneNumberOf(stored);
        case BoxKind::Hours:
        case BoxKind::Minutes:
            return Panora93::TimeOf(shown) == Panora93::TimeOf(stored);
        case BoxKind::Contact:
            return platform::Trim(shown, platform::kPastedBlanks) == stored;
        case BoxKind::Reason:
            break;
    }
    return shown == stored;
}

bool HoldsBack(const Quorvan93::CData& data, const SheetBox& box, std::string_view shown,
               bool typed) {
    if (!typed || box.kind != BoxKind::Amount) return false;
    const auto read = ReadFigure(box, shown, kAnyDigits);
    return read && data.Values()->Item(box.cell)->AsksToStore(read->value);
}

bool ShowsWhenLeft(const SheetBox& box, std::string_view shown, std::string_view stored) {
    const bool time = box.kind == BoxKind::Hours || box.kind == BoxKind::Minutes;
    return shown == stored || (time && shown.empty() && stored == "0");
}

std::optional<std::string> AfterPaste(const SheetBox& box, std::string_view text,
                                      std::string_view held, std::string& failure) {
    const std::string trimmed = platform::Trim(text, platform::kPastedBlanks);
    const std::string_view taken = trimmed.empty() ? text : std::string_view(trimmed);
    if (box.kind == BoxKind::Reason) return std::nullopt;
    if (const auto rule = RuleOf(box.kind)) return rule(taken, held);
    try {
        const auto read = ReadFigure(box, taken, box.digits);
        if (read) return read->shown;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    return std::nullopt;
}

bool Refuses(const SheetBox& box, std::string_view text) {
    if (box.kind == BoxKind::Reason) return false;
    if (const auto rule = RuleOf(box.kind)) return !rule(text, text);
    try {
        return !ReadFigure(box, text, kAnyDigits);
    } catch (const std::exception&) {
        return true;
    }
}

bool TakesAsItStands(const SheetBox& box, std::string_view text, std::string_view held) {
    if (box.kind == BoxKind::Reason) return true;
    if (const auto rule = RuleOf(box.kind)) return rule(text, held) == text;
    try {
        const auto read = ReadFigure(box, text, box.digits);
        return read && read->shown == text;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace apptest
