/*
 * Builds the summary section from tables and rearranges it for each form type. BuildControls makes
 * one set of controls for the rows of all forms; LayOut hides or places each row and moves the
 * headings, and DataAttached binds the fields and limits the buttons to what the statement uses.
 * ShowSummaryRow fills the list selectable_ and RowShown reads it, so the rows have to be laid out
 * before ShowButtons runs. Controls are found by array name and tag: a row's controls carry its
 * cell as tag, except the Link button, which carries the link cell (7Z on row 7D).
 */
#include "views/sections/Summary93.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "controls/BASField93.h"
#include "controls/Tag.h"
#include "data/model/CData.h"
#include "data/model/CHeaderGST.h"
#include "data/model/FormTypes.h"
#include "views/sections/LinkedAccount.h"
#include "views/sections/Placement.h"
#include "views/sections/SummaryLayout.h"
#include "views/sections/SummaryRows.h"
#include "views/sections/modStyles.h"
#include "views/sections/modViews.h"

namespace Panora93 {

namespace {

using namespace Quorvan93;

constexpr int kWidth = 12390;

// Under the rows: the title band, the two heading bars of form B, the headings, the note and the
// separator of the one-column forms.
// clang-format off
constexpr ControlDesign kBands[] = {
    {.kind = ControlKind::Shape, .row = {.name = "shpTitle", .place = {0, 0, kWidth, 390}},
     .colour = kCaption, .filled = true, .fill = kCaption},
    {.kind = ControlKind::Shape, .row = {.name = "shpOwe", .place = {0, 375, 6015, 390}},
     .visible = false, .filled = true, .fill = kCaption, .bordered = false},
    {.kind = ControlKind::Shape, .row = {.name = "shpOwed", .place = {6225, 375, 6015, 390}},
     .visible = false, .filled = true, .fill = kCaption, .bordered = false},
    {.kind = ControlKind::Label, .row = {.name = "lblTitle", .place = {150, 75, 4065, 240},
     .caption = "Summary"}, .font = kLargeBold, .colour = kWhite},
    {.kind = ControlKind::Label, .row = {.name = "lblAmountOwing", .place = {150, 450, 4140, 240},
     .caption = "Amounts you owe the ATO"}, .font = kLargeBold, .colour = kCaption},
    {.kind = ControlKind::Label, .row = {.name = "lblAmountOwed", .place = {6975, 450, 4140, 240},
     .caption = "Amounts the ATO owes you"}, .font = kLargeBold, .colour = kCaption},
    {.kind = ControlKind::Label, .row = {.name = "lbl1B", .place = {6570, 1275, 5790, 240},
     .caption = "Do not complete if using GST instalment amount (Option 3)"}, .font = kSmallBold,
     .colour = kCaption, .visible = false},
    {.kind = ControlKind::Line, .row = {.name = "lineSep", .place = {75, 8325, 5850, 45}},
     .colour = kCaption, .visible = false},
};

// The bars of form B have no border and need only the fill. The two headings are listed although
// form B wants them white, because PlaceHeadings overrides them afterwards.
constexpr ColourUse kColours[] = {
    {SchemeColour::Fore, "lbl1B",          Paint::Text},
    {SchemeColour::Fore, "lblAmountOwing", Paint::Text},
    {SchemeColour::Fore, "lblAmountOwed",  Paint::Text},
    {SchemeColour::Fore, "shpTitle",       Paint::Fill},
    {SchemeColour::Fore, "shpTitle",       Paint::Border},
    {SchemeColour::Fore, "lineBAS",        Paint::LineColour},
    {SchemeColour::Fore, "shpOwe",         Paint::Fill},
    {SchemeColour::Fore, "shpOwed",        Paint::Fill},
};
// clang-format on

// The bands, then each row's controls in the order Tab goes through them: caption, help
// button, sign, account label, field, Setup and Link buttons. Rows stay hidden until the first
// layout places them.
std::vector<ControlDesign> BuildControls() {
    std::vector<ControlDesign> controls(std::begin(kBands), std::end(kBands));
    // Each counter numbers its own control arrays. Captions, help buttons, signs and fields share
    // index, since every row has them; the others advance only on rows that have the control. So
    // 1C and 1E are rows 1 and 2 but have Setup buttons 0 and 1.
    int index = 0;
    int setups = 0;
    int links = 0;
    int rules = 0;
    for (const SummaryRow& row : SummaryRows()) {
        const SummaryRowPlaces at = FlowRow(row, 0, 0);
        const auto add = [&](ControlDesign item) {
            item.tag = item.tag.empty() ? row.cell : item.tag;
            item.visible = false;
            controls.push_back(item);
        };
        if (row.ruleX1 != row.ruleX2)
            add({.kind = ControlKind::Line,
                 .row = {.name = "lineBAS", .place = at.rule},
                 .index = rules++,
                 .colour = kCaption});
        add({.kind = ControlKind::Label,
             .row = {.name = "lblBasField", .place = at.label, .caption = row.caption},
             .index = index,
             .align = kRight,
             .colour = kCaption});
        add({.kind = ControlKind::HelpButton,
             .row = {.name = "cmdHelp", .place = at.help, .caption = row.cell},
             .index = index});
        add({.kind = ControlKind::Label,
             .row = {.name = "lblSign", .place = at.sign, .caption = "$"},
             .index = index,
             .font = kSign,
             .colour = kCaption});
        // The account label shows nothing until a statement says which account it is.
        if (row.account)
            add({.kind = ControlKind::Label,
                 .row = {.name = "lblLink", .place = at.account},
                 .index = links,
                 .font = kSmallBold});
        add({.kind = ControlKind::Field,
             .row = {.name = "txtBasField", .place = at.field},
             .index = index});
        if (row.setup)
            add({.kind = ControlKind::SetupButton,
                 .row = {.name = "cmdSetups", .place = at.setup, .caption = "Setup"},
                 .index = setups++});
        // links advances only here, after the account label has used it, so a row's label and Link
        // button share an index (10 for both on row 7D). This holds as long as each row with an
        // account also has a link.
        if (!row.link.empty())
            add({.kind = ControlKind::SetupButton,
                 .row = {.name = "cmdLinks", .place = at.link, .caption = "Link"},
                 .index = links++,
                 .tag = row.link});
        ++index;
    }
    return controls;
}

std::span<const ControlDesign> Controls() {
    static const std::vector<ControlDesign> kControls = BuildControls();
    return kControls;
}

}  // namespace

Summary93::Summary93(QWidget* parent)
    : Section(parent,
              {.size = {0, 0, kWidth, 8505},
               .below = Controls(),
               .colourCore = kFormRowColours,
               .colours = kColours},
              StoreStyle::First) {
    // Called from this body because virtual calls made while Section is still being constructed do
    // not reach the overrides of this class.
    Style(enS30_A);
}

std::string Summary93::ShownName(const std::string& cell) const {
    return cell == "7Z" ? "7D" : cell;
}

// Looks among the rows placed by the last LayOut. The link cell 7Z is never in that list, so
// callers pass it through ShownName first.
bool Summary93::RowShown(const std::string& cell) const {
    return std::find(selectable_.begin(), selectable_.end(), cell) != selectable_.end();
}

void Summary93::LayOut(enumStyle30 style) {
    // Emptied before the check below, so with a style that has no summary no cell counts as shown.
    selectable_.clear();
    const SummaryForm* form = SummaryFormOf(style);
    if (!form) return;
    // Goes through the rows of all forms, not just this form's, so that rows left over from the
    // previous form are hidden.
    for (const SummaryRow& row : SummaryRows()) {
        const auto start = SummaryRowStartOf(style, row.cell);
        ShowSummaryRow(row, start.has_value(), start ? start->left : 0, start ? start->top : 0);
    }
    PlaceHeadings(style);
    // The statement decides which Setup and Link buttons the shown rows offer.
    if (Data()) ShowButtons();
}

void Summary93::ShowSummaryRow(const SummaryRow& row, bool visible, int left, int top) {
    if (visible) selectable_.emplace_back(row.cell);
    // Row 7D on form U starts at 5940, 2625. Its caption is 495 high, so the caption's top is 2625
    // + 180 - 247.5 = 2557.5, rounded to 2558; its help button starts at 5940 + 1905 + 210 = 8055.
    const SummaryRowPlaces at = FlowRow(row, left, top);
    const auto place = [visible, this](std::string_view array, std::string_view tag,
                                       const TwipRect& rect) {
        // Not every row has a rule, an account label or a Setup button, so a lookup that finds
        // nothing is skipped.
        if (QWidget* control = RowControl(array, tag)) {
            control->setVisible(visible);
            SetPlace(*control, rect);
        }
    };
    place("lineBAS", row.cell, at.rule);
    place("lblBasField", row.cell, at.label);
    place("cmdHelp", row.cell, at.help);
    place("lblSign", row.cell, at.sign);
    place("lblLink", row.cell, at.account);
    place("txtBasField", row.cell, at.field);
    place("cmdSetups", row.cell, at.setup);
    if (!row.link.empty()) place("cmdLinks", row.link, at.link);
}

// The style must have a SummaryForm, which LayOut checks before calling. The names looked up here
// are those in kBands, so a rename has to be made in both places.
void Summary93::PlaceHeadings(enumStyle30 style) {
    const SummaryForm& form = *SummaryFormOf(style);
    QWidget& owing = *Control("lblAmountOwing");
    QWidget& owed = *Control("lblAmountOwed");
    MoveTo(owing, form.owingLeft, form.owingTop);
    MoveTo(owed, form.owedLeft, form.owedTop);
    QWidget& note = *Control("lbl1B");
    note.setVisible(form.note != nullptr);
    if (form.note) {
        SetCaption(note, form.note);
        MoveTo(note, form.noteLeft, form.noteTop);
    }
    Control("shpTitle")->setVisible(form.title);
    Control("lblTitle")->setVisible(form.title);
    // One value switches both bars: it is 2400 on form B and 0 on the other forms. The headings
    // stand 60 below the tops of the bars, at 60 and 2460.
    const bool bars = form.owedBarTop != 0;
    QWidget& oweBar = *Control("shpOwe");
    QWidget& owedBar = *Control("shpOwed");
    oweBar.setVisible(bars);
    owedBar.setVisible(bars);
    // The colours came first, so the headings standing on the bars turn white over them.
    if (bars) {
        MoveTo(oweBar, 0, 0);
        MoveTo(owedBar, 0, form.owedBarTop);
        SetTextColour(owing, kWhite);
        SetTextColour(owed, kWhite);
    }
    QWidget& separator = *Control("lineSep");
    separator.setVisible(form.separatorTop != 0);
    if (form.separatorTop != 0) MoveTo(separator, 75, form.separatorTop);
}

// A button shows only on a shown row whose cell the statement uses; the 1A Link button only
// where the statement makes 1A a link-only cell (GST option 3, and neither form Z nor P).
void Summary93::ShowButtons() {
    CData& data = *Data();
    std::vector<QWidget*> buttons = Array("cmdSetups");
    const std::vector<QWidget*> links = Array("cmdLinks");
    buttons.insert(buttons.end(), links.begin(), links.end());
    for (QWidget* button : buttons) {
        // Use is asked for the button's own cell, but the row is looked up by its shown name. The
        // button tagged 7Z therefore needs 7Z to be used and row 7D to be on the form,
        // independently of the Setup button of 7D.
        const std::string cell = Widgora93::Tag(*button);
        const bool used = data.IsUsedCell(cell);
        button->setVisible(used && RowShown(ShownName(cell)));
        button->setEnabled(used);
        SetTabStop(*button, used);
    }
    // Has to follow the loop, which shows the 1A Link button whenever 1A is used and on the form;
    // this narrower test replaces that result.
    const bool linkOnly1A =
        PaysGSTByInstalment(data.Style(), data.Header_GST()->GSTOption()) && data.IsUsedCell("1A");
    RowControl("cmdLinks", "1A")->setVisible(linkOnly1A && RowShown("1A"));
}

void Summary93::DataAttached() {
    CData& data = *Data();
    Listen(data.events.LinkUpdated.Connect(
        [this](std::string& cell, std::string&, std::string&) { ShowAccount(cell); }));
    // A used total cell passes this test just as an unused cell does. The colour loop below tells
    // them apart: only the unused one turns grey.
    BindFields(
        [&](const std::string& cell) { return !data.IsUsedCell(cell) || data.IsTotalCell(cell); });
    // A field greyed for an earlier statement takes the section's colour again once used.
    const StyleColors* scheme = SchemeOf(Style());
    for (BASField93* field : Fields()) {
        if (!data.IsUsedCell(field->Cell()))
            field->LockedColor(static_cast<std::uint32_t>(kLockedGrey));
        else if (scheme)
            field->LockedColor(static_cast<std::uint32_t>(scheme->BackColor));
    }
    ShowButtons();
    CaptionsFromData();
    // Shown from the start, and never the accounts of the statement attached before.
    for (const SummaryRow& row : SummaryRows())
        if (row.account) ShowAccount(std::string(row.link));
}

// Goes from the link cell to its row and then to the label, which is tagged with the row's cell:
// 7Z leads to the label tagged 7D. A cell that is no account row's link, such as 4, changes
// nothing.
void Summary93::ShowAccount(const std::string& linkCell) {
    QWidget* label = nullptr;
    for (const SummaryRow& row : SummaryRows())
        if (row.account && row.link == linkCell) label = RowControl("lblLink", row.cell);
    if (!label) return;
    SetCaption(*label, LinkedAccountCaption(*Data(), linkCell));
}

void Summary93::SelectCell(const std::string& cell) {
    const std::string shown = ShownName(cell);
    if (shown == "7D")
        FocusQuietly(RowField(shown));
    else
        Section::SelectCell(shown);
}

// The first row is 1A on most forms, but 5A on form B and 4 on form J. Its help button comes
// before its field in the Tab order.
void Summary93::FirstControl() {
    const auto places = SummaryPlacesOf(Style());
    if (!places.empty()) FocusQuietly(RowControl("cmdHelp", places.front().cell));
}

// The last row's Setup or Link button stands after its field in the Tab order, so Shift+Tab
// enters there while it takes the focus.
void Summary93::LastControl() {
    const auto places = SummaryPlacesOf(Style());
    if (places.empty()) return;
    const std::string_view lastCell = places.back().cell;
    const auto rows = SummaryRows();
    const auto last = std::find_if(rows.begin(), rows.end(),
                                   [&](const SummaryRow& row) { return row.cell == lastCell; });
    // Form B ends with 5B, so its Link button is passed on; form A ends with 8B, which has neither
    // button. On a row with both, the Link button counts because it comes after Setup.
    QWidget* button = nullptr;
    if (last != rows.end())
        button = last->link.empty() ? RowControl("cmdSetups", last->cell)
                                    : RowControl("cmdLinks", last->link);
    FocusRowEnd(lastCell, button);
}

// The link cell 7Z has no help topic of its own: its Link button belongs to row 7D.
void Summary93::GotFocus(QWidget& control) {
    // Row 7D's Setup button is tagged 7D and takes the usual path. For 7Z the handler of Section
    // is not called, so the signal is emitted below.
    if (Widgora93::Tag(control) != "7Z") {
        Section::GotFocus(control);
        return;
    }
    Q_EMIT ControlFocused(&control);
    SetHelpContext(Viewer(), "7D", true);
}

// Only the title band follows the width; its height is read back from its present place and so
// stays the same.
void Summary93::Resized(int width, int) {
    QWidget& title = *Control("shpTitle");
    SetPlace(title, {0, 0, width, PlaceOf(title).height});
}

}  // namespace Panora93
