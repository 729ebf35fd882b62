/*
 * Builds a section's controls from design tables and keeps each table entry beside its widget, so
 * that colouring, captions, data binding and focus can find controls by name, index or cell tag.
 * Attaching a statement ends in the derived section's DataAttached, and a style change paints
 * first and lays out afterwards. Focus events pass through one event filter, except that fields
 * report theirs by signal; both ways end in GotFocus, which informs the viewer and listeners. A
 * section may also name one cell whose reason is chosen from a list.
 */
#include "views/sections/Section.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <charconv>
#include <utility>

#include "controls/BASField93.h"
#include "controls/FocusReason.h"
#include "controls/Tag.h"
#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "platform/FontFace.h"
#include "platform/qt/QtColour.h"
#include "views/contracts/IViewer.h"
#include "views/sections/DrawnControl.h"
#include "views/sections/LabelFit.h"
#include "views/sections/Line.h"
#include "views/sections/Placement.h"
#include "views/sections/ReasonCombo.h"
#include "views/sections/Shape.h"
#include "views/sections/modStyles.h"
#include "views/sections/modViews.h"

namespace Panora93 {

namespace {

// Design sizes and faces of the buttons every section shares.
constexpr FontDesign kHelpFont{.face = "Arial Narrow", .points = 12, .bold = true};
// The face of a section with a reason list, which the open list's width is measured in.
constexpr FontDesign kReasonSectionFont{.face = "Arial", .points = 9.75};
// Sizes are in twips, 15 to a pixel at 96 dpi: 495 is 33 pixels, 615 is 41 and 360 is 24.
constexpr int kHelpWidth = 495;
constexpr int kSetupWidth = 615;
constexpr int kButtonHeight = 360;

// The title band and period frame the base makes for a section with a title.
// clang-format off
constexpr ColourUse kTitleBandColours[] = {
    {SchemeColour::Fore, "shpTitle",  Paint::Border},
    {SchemeColour::Fore, "shpTitle",  Paint::Fill},
    {SchemeColour::Fore, "shpPeriod", Paint::Border},
};
// clang-format on

void SetColour(QWidget& widget, QPalette::ColorRole role, std::int32_t colour) {
    platform::SetPaletteColour(widget, role,
                               platform::ToQColor(static_cast<std::uint32_t>(colour)));
}

void PaintBackground(QWidget& widget, std::int32_t colour) {
    // A push button draws its face from the Button role itself, so it needs no automatic
    // background fill.
    if (qobject_cast<QPushButton*>(&widget)) {
        SetColour(widget, QPalette::Button, colour);
        return;
    }
    // Each fills its background from its own role: a box from Base, a check box from Button,
    // the section from Window.
    widget.setAutoFillBackground(true);
    SetColour(widget, widget.backgroundRole(), colour);
}

// Sets three roles because widgets read their text colour from different ones: a label from
// WindowText, a line edit from Text, a push button from ButtonText.
void PaintText(QWidget& widget, std::int32_t colour) {
    SetColour(widget, QPalette::WindowText, colour);
    SetColour(widget, QPalette::Text, colour);
    SetColour(widget, QPalette::ButtonText, colour);
}

using platform::ToQString;

}  // namespace

Section::Section(QWidget* parent, const SectionDesign& design, StoreStyle store)
    : QWidget(parent),
      colours_{design.colourCore,
               design.title.empty() ? std::span<const ColourUse>() : kTitleBandColours,
               design.colours},
      store_(store) {
    SetPlace(*this, design.size);
    // Build order is stacking order, since Qt puts later siblings on top: the title band lies
    // lowest, then the controls meant to be below the rows, the rows, and those above. It is also
    // the default Tab order.
    if (!design.title.empty()) BuildTitleAndPeriod(design.title, design.size.width);
    for (const ControlDesign& item : design.below) Build(item);
    for (const FormRow& row : design.rows) BuildRow(row, design.columns);
    for (const ControlDesign& item : design.above) Build(item);
    // Qt emits this signal after the focus events, so during a FocusIn the flag still tells where
    // the focus was before. The event filter relies on that to notice the focus entering from
    // outside.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        focusInside_ = now && isAncestorOf(now);
    });
}

// The controls go with QWidget's own destructor, losing the focus on the way; by then this
// section is no longer one to be told.
Section::~Section() {
    disconnect(focusWatch_);
    // The search is recursive because WatchFocus also puts the filter on widgets inside the
    // controls.
    for (QWidget* control : findChildren<QWidget*>()) control->removeEventFilter(this);
}

// Makes the bare widget for a design entry; Build adds name, tag, caption and place. Build uses
// the result without a null test, so a new ControlKind needs a branch here or in
// CreateDrawnControl.
QWidget* Section::Create(const ControlDesign& item) {
    if (QWidget* drawn = CreateDrawnControl(item, this)) return drawn;
    switch (item.kind) {
        case ControlKind::HelpButton: {
            auto* button = new QPushButton(this);
            button->setFont(FontOf(kHelpFont));
            if (item.filled) PaintBackground(*button, item.fill);
            connect(button, &QPushButton::clicked, this, [this] { HelpClicked(); });
            return button;
        }
        case ControlKind::SetupButton: {
            auto* button = new QPushButton(this);
            button->setFont(FontOf(kSmallBold));
            PaintBackground(*button, kSetupGrey);
            connect(button, &QPushButton::clicked, this, [this, button] { SetupClicked(*button); });
            return button;
        }
        case ControlKind::Field: {
            auto* field = new BASField93(this);
            field->Cell(std::string(item.tag));
            // The field's own signal is used instead of the event filter, which passes fields over
            // when it reports focus.
            connect(field, &BASField93::GotFocus, this, [this, field] { GotFocus(*field); });
            return field;
        }
        case ControlKind::TextBox: {
            auto* box = new QLineEdit(this);
            box->setAlignment(item.align);
            box->setFont(FontOf(item.font));
            PaintText(*box, item.colour);
            if (item.filled) PaintBackground(*box, item.fill);
            return box;
        }
        case ControlKind::ReasonList: {
            auto* list = new ReasonCombo(this);
            list->setFont(FontOf(item.font));
            // Qt emits activated only for a choice by the user, not for setCurrentIndex, so
            // showing the stored reason does not write it back. It also comes when the same entry
            // is chosen again, which ReasonChosen has to catch.
            connect(list, &QComboBox::activated, this, [this] { ReasonChosen(); });
            return list;
        }
        case ControlKind::CheckBox: {
            auto* box = new QCheckBox(this);
            // Most boxes only show a state: Tab passes them by, a click still reaches them.
            box->setFocusPolicy(Qt::ClickFocus);
            box->setFont(FontOf(item.font));
            PaintText(*box, item.colour);
            // Like activated, clicked is not emitted by setChecked, so ticks set by code do not
            // come through here.
            connect(box, &QCheckBox::clicked, this, [this, box] { CheckBoxClicked(*box); });
            return box;
        }
        case ControlKind::Label:
        case ControlKind::Shape:
        case ControlKind::Line:
            break;  // made above
    }
    return nullptr;
}

void Section::Build(const ControlDesign& item) {
    QWidget* widget = Create(item);
    // An index below 0 marks a single control, named as it stands; an array element gets its index
    // in brackets, as in cmdHelp(2). Control looks elements up by this exact form.
    widget->setObjectName(item.index < 0
                              ? ToQString(item.row.name)
                              : ToQString(item.row.name) + '(' + QString::number(item.index) + ')');
    Widgora93::Tag(*widget, std::string(item.tag));
    if (!item.row.caption.empty()) SetCaption(*widget, item.row.caption);
    platform::TwipRect place = item.row.place;
    // Help and Setup buttons have one size on every section.
    if (item.kind == ControlKind::HelpButton || item.kind == ControlKind::SetupButton) {
        // BuildRow gives these buttons only a left and a top; the size is filled in here and
        // replaces one given in a design.
        place.width = item.kind == ControlKind::HelpButton ? kHelpWidth : kSetupWidth;
        place.height = kButtonHeight;
    }
    SetPlace(*widget, place);
    widget->setVisible(item.visible);
    built_.push_back({item, widget});
    // Comes after Create, as the filter reaches only the inner widgets that exist by now.
    WatchFocus(*widget);
}

// The period frame starts at 375 while the title band ends at 390, so they overlap by 15 twips,
// one pixel at 96 dpi. The shapes come before the labels so that the text lies on top.
void Section::BuildTitleAndPeriod(std::string_view title, int width) {
    const ControlDesign controls[] = {
        {.kind = ControlKind::Shape,
         .row = {.name = "shpTitle", .place = {0, 0, width, 390}},
         .colour = kCaption,
         .filled = true,
         .fill = kCaption},
        {.kind = ControlKind::Shape,
         .row = {.name = "shpPeriod", .place = {0, 375, width, 390}},
         .colour = kCaption},
        {.kind = ControlKind::Label,
         .row = {.name = "lblTitle", .place = {75, 75, width - 150, 240}, .caption = title},
         .font = kLargeBold,
         .colour = kWhite},
        {.kind = ControlKind::Label,
         .row = {.name = "lblPeriod", .place = {75, 450, 4140, 240}},
         .font = kLargeBold},
    };
    for (const ControlDesign& item : controls) Build(item);
}

// The controls of a row share the cell as their tag, which is how RowControl finds them later. The
// field may have a different index from the others, so match controls across arrays by tag and not
// by index.
void Section::BuildRow(const FormRow& row, const RowColumns& columns) {
    Build({.kind = ControlKind::Label,
           .row = {.name = "lblBasField", .place = row.label, .caption = row.caption},
           .index = row.index,
           .tag = row.cell,
           .align = kRight,
           .colour = kCaption});
    // A signLeft of 0 stands for the shared sign column; another value places this row's sign by
    // itself.
    if (row.sign)
        Build(
            {.kind = ControlKind::Label,
             .row = {.name = "lblSign",
                     .place = {row.signLeft ? row.signLeft : columns.sign, row.top + 75, 255, 255},
                     .caption = row.signText},
             .index = row.index,
             .tag = row.cell,
             .font = kSign,
             .colour = kCaption});
    Build({.kind = ControlKind::HelpButton,
           .row = {.name = "cmdHelp", .place = {columns.help, row.top}, .caption = row.cell},
           .index = row.index,
           .tag = row.cell});
    Build({.kind = ControlKind::Field,
           .row = {.name = "txtBasField", .place = {columns.field, row.top, row.fieldWidth, 390}},
           .index = row.fieldIndex,
           .tag = row.cell});
    if (row.setup)
        Build({.kind = ControlKind::SetupButton,
               .row = {.name = "cmdSetups", .place = {columns.setup, row.top}, .caption = "Setup"},
               .index = row.index,
               .tag = row.cell});
}

// The store style decides when style_ takes the new value: before the colours, between colours and
// layout, or only at the end. In the last case LayOut can still read the former style from style_
// and gets the new one as its argument.
void Section::Style(Quorvan93::enumStyle30 value) {
    if (store_ == StoreStyle::First) style_ = value;
    ApplyStyleColors(value, *this);
    if (store_ == StoreStyle::BeforeLayout) style_ = value;
    LayOut(value);
    style_ = value;
}

void Section::BackColor(std::int32_t value) { Paint(SchemeColour::Back, value); }
void Section::ForeColor(std::int32_t value) { Paint(SchemeColour::Fore, value); }
void Section::SecondColor(std::int32_t value) { Paint(SchemeColour::Second, value); }

// The tables are walked in their stored order, so where two of them paint the same part of a
// control the later one wins.
void Section::Paint(SchemeColour which, std::int32_t colour) {
    for (const std::span<const ColourUse> uses : colours_)
        for (const ColourUse& use : uses)
            if (use.colour == which) Paint(use, colour);
}

void Section::Paint(const ColourUse& use, std::int32_t colour) {
    const QColor qcolour = platform::ToQColor(static_cast<std::uint32_t>(colour));
    std::vector<QWidget*> targets;
    // An empty name means the section itself. Control finds a single control or one bracketed
    // element and returns null for a bare array name, which then paints the whole array.
    if (use.control.empty())
        targets.push_back(this);
    else if (QWidget* single = Control(use.control))
        targets.push_back(single);
    else
        targets = ArrayOf(use.control);
    for (QWidget* target : targets) {
        // An array may have no element at an index (a row without a sign).
        if (!target) continue;
        const std::string tag = Widgora93::Tag(*target);
        // The tag filters narrow an array to one cell's element, or to the elements of the other
        // cells.
        if (!use.onlyTag.empty() && tag != use.onlyTag) continue;
        if (!use.exceptTag.empty() && tag == use.exceptTag) continue;
        // The casts below are unchecked: a table may use Border and Fill only on a Shape,
        // LineColour only on a Line and LockedColor only on a field.
        switch (use.paint) {
            case Paint::Background:
                PaintBackground(*target, colour);
                break;
            case Paint::Text:
                // The section's own text colour is for what it draws itself; its buttons
                // and boxes keep theirs.
                if (target == this)
                    SetColour(*this, QPalette::WindowText, colour);
                else
                    PaintText(*target, colour);
                break;
            case Paint::Border:
                static_cast<Shape*>(target)->BorderColor(qcolour);
                break;
            case Paint::Fill:
                static_cast<Shape*>(target)->FillColor(qcolour);
                break;
            case Paint::LineColour:
                static_cast<Line*>(target)->Colour(qcolour);
                break;
            case Paint::LockedColor:
                static_cast<BASField93*>(target)->LockedColor(static_cast<std::uint32_t>(colour));
                break;
        }
    }
}

// Connections to the previous statement are dropped while mData still holds it. A null statement
// is allowed: it unbinds the fields and calls DataCleared instead of DataAttached.
void Section::AttachData(const std::shared_ptr<Quorvan93::CData>& aData) {
    listening_.clear();
    mData = aData;
    if (mData) {
        DataAttached();
    } else {
        UnbindFields();
        DataCleared();
    }
}

// The fields are detached too: a field left bound would go on writing into a statement the
// section has let go.
void Section::DetachData() {
    // Unlike AttachData with null, this does not call DataCleared.
    UnbindFields();
    listening_.clear();
    mData.reset();
}

// The viewer is kept as a plain pointer without ownership, so DetachViewer must be called before
// the viewer goes away.
void Section::AttachViewer(IViewer* aViewer) { viewer_ = aViewer; }

void Section::DetachViewer() { viewer_ = nullptr; }

// Keeps the connection until the next AttachData or DetachData, so a section connects anew for
// each statement.
void Section::Listen(platform::Connection connection) {
    listening_.push_back(std::move(connection));
}

// An enabled Setup button takes precedence over the cell's field. When the row has neither,
// FocusQuietly gets null and the focus stays where it is.
void Section::SelectCell(const std::string& cell) {
    QWidget* setup = RowControl("cmdSetups", cell);
    if (setup && setup->isEnabled())
        FocusQuietly(setup);
    else
        FocusQuietly(RowField(cell));
}

ISelectable* Section::Selectable(const std::string& cell) {
    const std::string shown = ShownName(cell);
    for (const std::string& name : selectable_)
        if (name == shown) return this;
    return nullptr;
}

// Writes the shown name back into the caller's string. The as_const picks the const overload;
// without it this function would call itself without end.
ISelectable* Section::Selectable(std::string& cell) {
    cell = ShownName(cell);
    return Selectable(std::as_const(cell));
}

// A plain name matches single controls only, and a name ending in a bracket is compared with the
// object names of array elements. A bare array name therefore gives null, which Paint depends on.
QWidget* Section::Control(std::string_view name) const {
    for (const Built& built : built_)
        if (built.item.index < 0 && built.item.row.name == name) return built.widget;
    if (!name.ends_with(')')) return nullptr;
    const QString element = ToQString(name);
    for (const Built& built : built_)
        if (built.item.index >= 0 && built.widget->objectName() == element) return built.widget;
    return nullptr;
}

// Positions in the result are the design indexes, with null in the gaps: elements 0 and 2 alone
// give three entries, the middle one null.
std::vector<QWidget*> Section::ArrayOf(std::string_view name) const {
    std::vector<QWidget*> elements;
    for (const Built& built : built_) {
        if (built.item.index < 0 || built.item.row.name != name) continue;
        const auto index = static_cast<size_t>(built.item.index);
        if (elements.size() <= index) elements.resize(index + 1, nullptr);
        elements[index] = built.widget;
    }
    return elements;
}

QWidget* Section::RowControl(std::string_view array, std::string_view cell) const {
    const std::vector<QWidget*> elements = ArrayOf(array);
    const int index = IndexOfTag(elements, cell);
    return index < 0 ? nullptr : elements[static_cast<size_t>(index)];
}

// The cast relies on the name txtBasField being used for Field controls alone.
Section::BASField93* Section::RowField(std::string_view cell) const {
    return static_cast<BASField93*>(RowControl("txtBasField", cell));
}

std::vector<Section::BASField93*> Section::Fields() const {
    return Array<BASField93>("txtBasField");
}

// Knows only widgets made by Build; for one nested inside a control the answer is null, so callers
// must first climb to the control itself.
const ControlDesign* Section::DesignOf(const QWidget& control) const {
    for (const Built& built : built_)
        if (built.widget == &control) return &built.item;
    return nullptr;
}

// Asks the predicate once per field, by cell. Lock and Tab stop are set as opposites, so Tab
// passes over locked fields.
void Section::BindFields(const std::function<bool(const std::string& cell)>& locked) {
    for (BASField93* field : Fields()) {
        field->AttachData(mData);
        const bool isLocked = locked(field->Cell());
        field->locked(isLocked);
        field->TabStop(!isLocked);
    }
}

void Section::UnbindFields() {
    for (BASField93* field : Fields()) field->DetachData();
}

// Each row label carries its cell as tag, and that is the key the caption is asked by.
void Section::CaptionsFromData() {
    if (!mData) return;
    for (QWidget* label : Array("lblBasField"))
        SetCaption(*label, mData->GetCaption(Widgora93::Tag(*label), true, false));
}

// Line ends are reduced to a single newline before the text is shown. A label is fitted to its box
// again on every new text; a control that is no label, button or line edit is left unchanged.
void Section::SetCaption(QWidget& control, std::string_view text) {
    QString caption = ToQString(text);
    caption.replace("\r\n", "\n");
    if (auto* label = qobject_cast<QLabel*>(&control)) {
        label->setText(caption);
        FitLabelToBox(*label);
    } else if (auto* button = qobject_cast<QAbstractButton*>(&control))
        button->setText(caption);
    else if (auto* box = qobject_cast<QLineEdit*>(&control))
        box->setText(caption);
}

void Section::SetTextColour(QWidget& control, std::int32_t colour) { PaintText(control, colour); }

// A control taken out of the Tab order keeps ClickFocus, so the mouse still reaches it.
void Section::SetTabStop(QWidget& control, bool tabStop) {
    if (auto* field = qobject_cast<BASField93*>(&control))
        field->TabStop(tabStop);
    else
        control.setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void Section::SetLocked(BASField93& field, bool locked, std::int32_t lockedColor) {
    field.locked(locked);
    field.TabStop(!locked);
    // The colour is passed on only when locking; unlocking leaves the earlier locked colour in the
    // field.
    if (locked) field.LockedColor(static_cast<std::uint32_t>(lockedColor));
}

void Section::FocusQuietly(QWidget* control) {
    // Visibility is asked relative to the window, so this also works while the window itself is
    // not yet shown, but a control hidden within it is refused.
    if (control && control->isEnabled() && control->isVisibleTo(control->window()))
        control->setFocus(Qt::OtherFocusReason);
}

// Tries three places in turn: the given control if it can be tabbed to, the row's field if it is
// not locked, and last the row's Help button.
void Section::FocusRowEnd(std::string_view cell, QWidget* after) const {
    if (after && after->isEnabled() && after->isVisibleTo(window()) &&
        (after->focusPolicy() & Qt::TabFocus)) {
        FocusQuietly(after);
        return;
    }
    auto* field = RowField(cell);
    FocusQuietly(field && !field->locked() ? static_cast<QWidget*>(field)
                                           : RowControl("cmdHelp", cell));
}

// The whole rest of the name must be the number. With letter T and range 1 to 11, T7 passes; T has
// no number, T7a leaves a character over, T12 is out of range and T99999 overflows 16 bits, so
// these fail.
bool Section::NamesLetterAndNumber(const std::string& cell, char letter, int low, int high) {
    if (cell.size() < 2 || cell.front() != letter) return false;
    std::int16_t number = 0;
    const char* first = cell.data() + 1;
    const char* last = cell.data() + cell.size();
    const auto [end, error] = std::from_chars(first, last, number);
    return error == std::errc() && end == last && number >= low && number <= high;
}

void Section::GotFocus(QWidget& control) {
    const ControlDesign* item = DesignOf(control);
    if (!item) return;
    const std::string tag = Widgora93::Tag(control);
    switch (item->kind) {
        case ControlKind::Field:
            Q_EMIT ControlFocused(&control);
            SetHelpContext(viewer_, tag, false);
            // The reason list lies over this field, so an unlocked field passes the focus on to
            // it, while a locked one keeps the focus.
            if (!reasonCell_.empty() && static_cast<BASField93&>(control).Cell() == reasonCell_ &&
                !static_cast<BASField93&>(control).locked())
                FocusQuietly(ReasonList());
            break;
        case ControlKind::ReasonList:
            ReasonListFocused(true);
            break;
        case ControlKind::HelpButton:
            SetHelpContext(viewer_, tag, false);
            Q_EMIT ControlFocused(&control);
            break;
        case ControlKind::SetupButton:
            Q_EMIT ControlFocused(&control);
            SetHelpContext(viewer_, tag, true);
            break;
        default:
            break;
    }
}

// The filter goes on inner widgets too, because the focus may land on a child of a control and not
// on the control itself.
void Section::WatchFocus(QWidget& control) {
    control.installEventFilter(this);
    for (QWidget* inner : control.findChildren<QWidget*>()) inner->installEventFilter(this);
}

bool Section::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (!Widgora93::MovesFocusOnTheForm(reason)) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::FocusOut) {
        // Leaving the list makes its field a Tab stop again.
        if (widget == ReasonList()) ReasonListFocused(false);
        return false;
    }
    if (!focusInside_) {
        // Set before routing, because RouteEnterFocus may move the focus and so re-enter this
        // filter, which would otherwise start routing again.
        focusInside_ = true;
        RouteEnterFocus(*this, reason);
        // Routed on: the control that first got the focus no longer has it.
        if (QApplication::focusWidget() != widget) return true;
    }
    // Fields report their focus themselves, once their own entry is done.
    QWidget* control = widget;
    while (control && control->parentWidget() != this) control = control->parentWidget();
    if (control && !qobject_cast<BASField93*>(control)) GotFocus(*control);
    return false;
}

void Section::CheckBoxClicked(QCheckBox& box) {
    // Qt has already toggled the box by the time clicked is emitted.
    UndoCheckBoxClick(box, QApplication::focusWidget());
}

void Section::HelpClicked() {
    if (viewer_) viewer_->TriggerHelp();
}

void Section::SetupClicked(const QWidget& button) {
    if (viewer_) viewer_->TriggerSetup(Widgora93::Tag(button));
}

// Call this once the rows and the list are built, and before FillReasonList, which measures its
// texts in the font set here. The cell is stored first because ReasonList looks the list up by it.
void Section::UseReasonList(std::string cell) {
    setFont(FontOf(kReasonSectionFont));
    reasonCell_ = std::move(cell);
    QWidget* field = RowField(reasonCell_);
    if (field && ReasonList())
        setTabOrder(field->focusProxy() ? field->focusProxy() : field, ReasonList());
}

// The list is found by name alone: for a cell T4 the design must call it cboT4.
ReasonCombo* Section::ReasonList() const {
    return reasonCell_.empty() ? nullptr : ControlAs<ReasonCombo>("cbo" + reasonCell_);
}

void Section::FillReasonList() {
    ReasonCombo* list = ReasonList();
    if (!list || !mData) return;
    list->clear();
    // The blank entry keeps index 0 for "no reason", so the reasons themselves start at 1.
    list->addItem(" ");
    int widest = 0;
    for (const platform::Variant& reason : mData->GetReasons(reasonCell_)) {
        const QString text = QString::fromStdString(reason.ToText());
        widest = std::max(widest, fontMetrics().horizontalAdvance(text));
        list->addItem(text);
    }
    // Adds twice the width of a scroll bar to the longest text: 300 pixels of text and a 17 pixel
    // bar ask for 334.
    list->WantedWidth(widest + 2 * style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    ShowStoredReason();
    // Each call adds a listener, so fill the list once per attached statement; the connection is
    // dropped with that statement.
    Listen(mData->events.Updated.Connect([this](std::string& cell) {
        if (cell == reasonCell_) ShowStoredReason();
    }));
}

// Gives 0 when there is no statement, cell or code, and -1 when the code is not in the list, which
// leaves the combo box with nothing selected. Codes are matched on the first two characters of an
// entry, so a stored 27 finds the entry that begins with 27.
int Section::StoredReasonIndex() const {
    const auto cell = mData ? mData->Values()->Item(reasonCell_) : nullptr;
    const QString code = cell ? QString::fromStdString(cell->FormatedValue()).trimmed() : "";
    if (code.isEmpty()) return 0;
    const ReasonCombo& list = *ReasonList();
    for (int i = 1; i < list.count(); ++i)
        if (list.itemText(i).left(2) == code) return i;
    return -1;
}

// A disabled list belongs to an option not in force, whose fields show nothing either.
void Section::ShowStoredReason() {
    ReasonCombo& list = *ReasonList();
    list.setCurrentIndex(list.isEnabled() ? StoredReasonIndex() : 0);
}

// Enter on the code already chosen, as on the desktop, chooses nothing new.
void Section::ReasonChosen() {
    ReasonCombo* list = ReasonList();
    if (!mData || !list || list->currentIndex() == StoredReasonIndex()) return;
    if (const auto cell = mData->Values()->Item(reasonCell_))
        cell->Value(list->currentText().left(2).toStdString());
}

void Section::ReasonListFocused(bool focused) {
    // While the list has the focus its field is no Tab stop: Shift+Tab would otherwise land on the
    // field, which hands the focus straight back to the list.
    if (auto* field = RowField(reasonCell_)) field->TabStop(!focused);
    if (!focused) return;
    // Listeners are told of the row's Help button in place of the list.
    Q_EMIT ControlFocused(RowControl("cmdHelp", reasonCell_));
    ReasonList()->showPopup();
}

void Section::NotifyScroll() {
    // The open list is a popup window of its own and would stay behind when the sheet scrolls
    // beneath it.
    if (ReasonCombo* list = ReasonList()) list->hidePopup();
}

// Only for a section that has the title band and period label, which are used without a null test;
// the period frame may be missing. Heights and the label's top are kept, and the label leaves 75
// twips free on each side.
void Section::StretchBands(int width, int periodFrameTop) {
    QWidget& title = *Control("shpTitle");
    SetPlace(title, {0, 0, width, PlaceOf(title).height});
    if (QWidget* frame = Control("shpPeriod"))
        SetPlace(*frame, {0, periodFrameTop, width, PlaceOf(*frame).height});
    QWidget& period = *Control("lblPeriod");
    const platform::TwipRect place = PlaceOf(period);
    SetPlace(period, {75, place.top, width - 150, place.height});
}

void Section::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Resized is given twips, not the event's pixels. SetPlace stores the twips before it moves
    // the widget, so PlaceOf already answers with the new place here.
    const platform::TwipRect place = PlaceOf(*this);
    Resized(place.width, place.height);
}

}  // namespace Panora93
