#include "tests/app/SheetBoxes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>

#include "controls/BASField93.h"
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/CHeaderDocument.h"
#include "data/model/Enums.h"
#include "platform/Regional.h"
#include "tests/support/ShowingNothing.h"
#include "views/contracts/IView.h"

namespace apptest {

namespace {

// More dollar digits than any amount the fixtures hold, for reading a stored figure.
constexpr int kAnyDigits = 15;
constexpr std::size_t kDocumentIDDigits = 11;
constexpr std::size_t kTimeDigits = 2;
constexpr int kMostMinutes = 59;
// A rate is two decimals at most and 100 at most, as hundredths.
constexpr std::size_t kRateDecimals = 2;
constexpr long kMostRateHundredths = 10000;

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

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string DigitsIn(std::string_view text) {
    std::string digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits), IsDigit);
    return digits;
}

// The bytes of the character that shows nothing the text starts (ends) with; 0 for none.
std::size_t BlankAtStart(std::string_view text) {
    for (const std::string& blank : testsupport::ShowingNothing())
        if (text.starts_with(blank)) return blank.size();
    return 0;
}
std::size_t BlankAtEnd(std::string_view text) {
    for (const std::string& blank : testsupport::ShowingNothing())
        if (text.ends_with(blank)) return blank.size();
    return 0;
}

// The text without the characters that show nothing around it.
std::string_view Unblanked(std::string_view text) {
    while (const std::size_t blank = BlankAtStart(text)) text.remove_prefix(blank);
    while (const std::size_t blank = BlankAtEnd(text)) text.remove_suffix(blank);
    return text;
}

// What a box is given of a text: the text without the blanks around it, every character that
// shows nothing being one; nothing for a text of them alone, which is no text (an empty text
// empties the box).
std::optional<std::string> Given(std::string_view text) {
    const std::string_view given = Unblanked(text);
    if (given.empty() && !text.empty()) return std::nullopt;
    return std::string(given);
}

// The characters that end a line where they stand: a TAB, the line ends (U+000B, U+000C and
// the next-line U+0085 among them), the line and paragraph separators.
const std::string_view kLineBreaks[] = {"\t", "\r", "\n", "\v", "\f", "\u0085", "\u2028", "\u2029"};

bool BreaksTheLine(std::string_view text) {
    return std::any_of(std::begin(kLineBreaks), std::end(kLineBreaks),
                       [&](std::string_view end) { return text.find(end) != text.npos; });
}

// The text with every blank inside it that does not break the line a space: a document ID's or
// a phone number's groups parted by a no-break or thin space read as parted by spaces.
std::string Spaced(std::string_view text) {
    std::string spaced;
    while (!text.empty()) {
        std::size_t blank = 0;
        for (const std::string& b : testsupport::ShowingNothing())
            if (text.starts_with(b) && !BreaksTheLine(b)) blank = b.size();
        spaced += blank ? std::string(" ") : std::string(text.substr(0, 1));
        text.remove_prefix(blank ? blank : 1);
    }
    return spaced;
}

// A figure written as one: a leading minus, the whole part (digits, with group commas after
// its first digit where `groups`), and behind one point the fraction's digits.
struct Written {
    bool negative = false;
    std::string whole;
    bool point = false;
    std::string fraction;
};

std::optional<Written> WrittenFigure(std::string_view text, bool groups) {
    Written figure;
    figure.negative = text.starts_with('-');
    if (figure.negative) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    figure.whole = std::string(text.substr(0, point));
    figure.point = point != std::string_view::npos;
    if (figure.point) figure.fraction = std::string(text.substr(point + 1));
    for (std::size_t i = 0; i < figure.whole.size(); ++i) {
        const char c = figure.whole[i];
        const bool group = groups && c == ',' && i > 0 && IsDigit(figure.whole.front());
        if (!IsDigit(c) && !group) return std::nullopt;
    }
    if (!std::all_of(figure.fraction.begin(), figure.fraction.end(), IsDigit)) return std::nullopt;
    return figure;
}

std::string WithoutLeadingZeros(const std::string& digits) {
    return digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
}

// An amount: whole dollars, a point ending them (the digits behind it dropped, the point kept
// so that digits typed behind it stay dropped), a leading comma (what deleting the first digit
// of 1,234 leaves) dropped, a minus only where the box takes one, and no more dollar digits
// than the box holds, leading zeros not counted.
std::optional<std::string> AmountMade(std::string_view text, bool takesMinus, int digits) {
    auto given = Given(text);
    if (!given) return std::nullopt;
    if (given->starts_with(',')) given->erase(0, 1);
    const auto figure = WrittenFigure(*given, true);
    if (!figure || (figure->negative && !takesMinus)) return std::nullopt;
    if (static_cast<int>(WithoutLeadingZeros(DigitsIn(figure->whole)).size()) > digits)
        return std::nullopt;
    return (figure->negative ? "-" : "") + figure->whole + (figure->point ? "." : "");
}

// A rate: a percentage of digits and one decimal sign, a point or a comma shown as a point,
// with two decimals at most and no sign; over 100, however many digits, it is 100.
std::optional<std::string> RateMade(std::string_view text) {
    auto given = Given(text);
    if (!given) return std::nullopt;
    std::replace(given->begin(), given->end(), ',', '.');
    const auto figure = WrittenFigure(*given, false);
    if (!figure || figure->negative || figure->fraction.size() > kRateDecimals) return std::nullopt;
    const std::string whole = WithoutLeadingZeros(figure->whole);
    std::string hundredths =
        figure->fraction + std::string(kRateDecimals - figure->fraction.size(), '0');
    const bool over = whole.size() > 3 || std::stol("0" + whole + hundredths) > kMostRateHundredths;
    return over ? "100" : *given;
}

// The document ID: digits, with blanks between groups, at most eleven (or as many as a longer
// number it held); the box holds the digits.
std::optional<std::string> DocumentIDMade(std::string_view text, std::string_view held) {
    auto given = Given(text);
    if (!given) return std::nullopt;
    given = Spaced(*given);
    if (!std::all_of(given->begin(), given->end(), [](char c) { return IsDigit(c) || c == ' '; }))
        return std::nullopt;
    std::string digits = DigitsIn(*given);
    if (digits.size() > std::max(kDocumentIDDigits, DigitsIn(held).size())) return std::nullopt;
    return digits;
}

// Whether the text is a number written as one: a plus, a minus or both in that order, digits
// with group commas after the first, and a point with the decimals behind it. (A number takes
// more, a dollar sign, brackets or an exponent, which no step of the sequences writes.)
bool IsNumberText(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto figure = WrittenFigure(text, true);
    return figure && !DigitsIn(figure->whole + figure->fraction).empty();
}

// The phone number: one that is a number once its blanks are out is kept as written; one
// written with brackets, hyphens, a plus and blanks gives its digits; any other is refused.
std::optional<std::string> PhoneMade(std::string_view text) {
    auto given = Given(text);
    if (!given) return std::nullopt;
    given = Spaced(*given);
    std::string unblanked = *given;
    std::erase(unblanked, ' ');
    if (IsNumberText(unblanked)) return given;
    constexpr std::string_view kSigns = " ()+-";
    if (!std::all_of(given->begin(), given->end(),
                     [&](char c) { return IsDigit(c) || kSigns.find(c) != kSigns.npos; }))
        return std::nullopt;
    std::string digits = DigitsIn(*given);
    // Signs alone are no number.
    if (digits.empty() && !given->empty()) return std::nullopt;
    return digits;
}

// The contact person: the name as written, blanks alone after it kept while it is typed (the
// one before the next word) but for a TAB or a line end, and no TAB, line end or other control
// sign inside it.
std::optional<std::string> ContactMade(std::string_view text) {
    const auto given = Given(text);
    if (!given) return std::nullopt;
    std::string name = *given;
    const std::string_view unblanked = Unblanked(text);
    const std::string_view after = text.substr(unblanked.data() + unblanked.size() - text.data());
    if (!BreaksTheLine(after)) name += after;
    if (BreaksTheLine(name) || std::any_of(name.begin(), name.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
        }))
        return std::nullopt;
    return name;
}

// The number of a time's whole digits; 0 for none.
int TimeNumber(std::string_view text) {
    const std::string whole = DigitsIn(text.substr(0, text.find('.')));
    return whole.empty() ? 0 : std::stoi(whole);
}

// Hours or minutes: whole, at most two digits; a point ends the number, kept with the digits
// behind it dropped; minutes above 59 are 59.
std::optional<std::string> TimeMade(std::string_view text, bool minutes) {
    const auto given = Given(text);
    if (!given) return std::nullopt;
    const std::size_t point = given->find('.');
    const std::string whole = given->substr(0, point);
    const std::string after = point == std::string::npos ? "" : given->substr(point + 1);
    const auto allDigits = [](const std::string& part) {
        return std::all_of(part.begin(), part.end(), IsDigit);
    };
    if (!allDigits(whole) || !allDigits(after) || whole.size() > kTimeDigits) return std::nullopt;
    if (minutes && TimeNumber(whole) > kMostMinutes) return std::to_string(kMostMinutes);
    return point == std::string::npos ? whole : whole + '.';
}

// What the box shows once the text replaces what it held; nullopt where its rule refuses the
// text. An amount takes `digits` dollar digits.
std::optional<std::string> Made(const SheetBox& box, std::string_view text, std::string_view held,
                                int digits) {
    switch (box.kind) {
        case BoxKind::Amount:
            return AmountMade(text, box.takesMinus, digits);
        case BoxKind::Rate:
            return RateMade(text);
        case BoxKind::DocumentID:
            return DocumentIDMade(text, held);
        case BoxKind::Phone:
            return PhoneMade(text);
        case BoxKind::Contact:
            return ContactMade(text);
        case BoxKind::Hours:
            return TimeMade(text, false);
        case BoxKind::Minutes:
            return TimeMade(text, true);
        case BoxKind::Reason:
            break;
    }
    return std::nullopt;
}

// The figure a figure box's text stands for, in one form: its digits without leading zeros,
// the decimals of a rate without trailing zeros, and no minus before a nought (-0 counts,
// shows and prints as 0); an empty box's 0. The text itself where it is no figure.
std::string FigureOf(const SheetBox& box, std::string_view text) {
    const auto figure = WrittenFigure(text, box.kind == BoxKind::Amount);
    if (!figure) return std::string(text);
    std::string fraction = box.kind == BoxKind::Rate ? figure->fraction : "";
    fraction.erase(std::min(fraction.find_last_not_of('0') + 1, fraction.size()));
    const std::string number = WithoutLeadingZeros(DigitsIn(figure->whole)) + "." + fraction;
    return (figure->negative && number != "." ? "-" : "") + number;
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
    std::string digits = DigitsIn(text);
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
            return DigitsIn(shown) == DigitsIn(stored);
        case BoxKind::Phone:
            return PhoneNumberOf(shown) == PhoneNumberOf(stored);
        case BoxKind::Hours:
        case BoxKind::Minutes:
            return TimeNumber(shown) == TimeNumber(stored);
        case BoxKind::Contact:
            return Given(shown).value_or("") == stored;
        case BoxKind::Reason:
            break;
    }
    return shown == stored;
}

// A figure above 0 typed into G7 or G18 asks whether the other, where it is above 0, may go
// to 0.
bool HoldsBack(const Quorvan93::CData& data, const SheetBox& box, std::string_view shown,
               bool typed) {
    if (!typed || (box.cell != "G7" && box.cell != "G18")) return false;
    const auto above0 = [&](std::string_view text) {
        const auto figure = WrittenFigure(text, true);
        return figure && !figure->negative && !WithoutLeadingZeros(DigitsIn(figure->whole)).empty();
    };
    const std::string other = box.cell == "G7" ? "G18" : "G7";
    return above0(shown) && above0(data.Values()->Item(other)->Value());
}

bool ShowsWhenLeft(const SheetBox& box, std::string_view shown, std::string_view stored) {
    const bool time = box.kind == BoxKind::Hours || box.kind == BoxKind::Minutes;
    return shown == stored || (time && shown.empty() && stored == "0");
}

std::optional<std::string> AfterPaste(const SheetBox& box, std::string_view text,
                                      std::string_view held) {
    // A paste of blanks alone, or of nothing, changes nothing.
    if (Unblanked(text).empty()) return std::nullopt;
    return Made(box, text, held, box.digits);
}

bool Refuses(const SheetBox& box, std::string_view text) {
    return box.kind != BoxKind::Reason && !Made(box, text, text, kAnyDigits);
}

bool TakesAsItStands(const SheetBox& box, std::string_view text, std::string_view held) {
    return box.kind == BoxKind::Reason || Made(box, text, held, box.digits) == text;
}

}  // namespace apptest
