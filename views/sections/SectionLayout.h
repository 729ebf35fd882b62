#pragma once
// A section's controls and colours as data: one row per control as designed (kind, the name,
// place in twips and caption every control table shares, array index, row cell, font,
// alignment, colour), and one row per
// place that a colour of the form type's scheme reaches. The section base builds and paints
// from these tables; the sections' own code only moves, shows and captions what differs per
// form type.

#include <Qt>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>

#include "platform/qt/ControlRow.h"

namespace Panora93 {

enum class ControlKind {
    Label,
    Shape,  // rectangle: outline, fill or both
    Line,   // horizontal rule
    HelpButton,
    SetupButton,
    Field,  // a statement field, bound to the cell in its tag
    TextBox,
    ReasonList,
    CheckBox,  // display only: a click is taken back
};

struct FontDesign {
    std::string_view face = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
};

inline constexpr FontDesign kSmallBold{.bold = true};
inline constexpr FontDesign kLargeBold{.points = 9.75, .bold = true};
inline constexpr FontDesign kSign{.points = 9.75};

// Captions stand right-aligned against what they name, as the rows' captions do.
inline constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignTop;

// Colours in the Windows format.
inline constexpr std::int32_t kWhite = 0x00FFFFFF;
inline constexpr std::int32_t kBlack = 0x00000000;
inline constexpr std::int32_t kCaption = 0x00880CD0;
inline constexpr std::int32_t kLockedGrey = 0x02C0C0C0;
inline constexpr std::int32_t kSetupGrey = 0x00C0C0C0;

struct ControlDesign {
    ControlKind kind;
    // Its name (an array's elements share theirs), place and caption; lines of a caption are
    // broken with CR LF.
    platform::ControlRow row;
    // The element's index in its control array; -1 for a control of its own.
    int index = -1;
    // The cell of the row the control belongs to.
    std::string_view tag = "";
    FontDesign font = {};
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    // Text of a label or box, outline of a shape, colour of a line.
    std::int32_t colour = kBlack;
    bool visible = true;
    // Shapes: a filled band and whether it has an outline; lines: dotted. Boxes and buttons
    // take the fill as a background of their own when filled.
    bool filled = false;
    std::int32_t fill = kWhite;
    bool bordered = true;
    bool dotted = false;
};

// Which colour of the scheme.
enum class SchemeColour { Back, Fore, Second };

// What the colour paints on the control.
enum class Paint {
    Background,   // of the section itself (empty name), a button, a box
    Text,         // of a label, a check box or a box
    Border,       // of a shape
    Fill,         // of a shape
    LineColour,   // of a line
    LockedColor,  // of a field
};

// The places of a form row's controls: every row of a section has its help button, sign,
// field and Setup button in the same columns (lefts, twips).
struct RowColumns {
    int help;
    int sign;
    int field;
    int setup = 0;
};

// One form row: a right-aligned caption label, the help button captioned with the cell, the
// "$" sign, the field bound to the cell and, on rows that link to source records, a Setup
// button. The label, sign, help and Setup elements share the row's index; the field's index
// may differ.
struct FormRow {
    std::string_view cell;
    int index;
    int fieldIndex;
    platform::TwipRect label;
    // Of the help button, the field and the Setup button; the sign stands 75 lower.
    int top;
    std::string_view caption;
    int fieldWidth = 1815;
    bool sign = true;
    bool setup = false;
    // A sign other than "$" (a rate's "%"), standing in a column of its own (0: the columns').
    std::string_view signText = "$";
    int signLeft = 0;
};

struct ColourUse {
    SchemeColour colour;
    // A control or every element of a control array; empty: the section itself.
    std::string_view control;
    Paint paint;
    // Only the element whose Tag is this cell, or every element but it.
    std::string_view onlyTag = "";
    std::string_view exceptTag = "";
};

// A table that a kind of section shares (a colour core, a frame) with the rows one section adds.
template <class Row, std::size_t Core, std::size_t More>
constexpr std::array<Row, Core + More> Joined(const std::array<Row, Core>& core,
                                              const Row (&more)[More]) {
    std::array<Row, Core + More> joined{};
    std::copy(core.begin(), core.end(), joined.begin());
    std::copy(std::begin(more), std::end(more), joined.begin() + Core);
    return joined;
}

// The colours most sections share, which a section names as its colour core: the section's own
// background and text ...
inline constexpr auto kSectionColours = std::to_array<ColourUse>({
    {SchemeColour::Back, "", Paint::Background},
    {SchemeColour::Fore, "", Paint::Text},
});
// ... and, on a section of form rows, also the rows' help buttons and locked fields in the
// background colour and their captions and signs in the strong one.
// clang-format off
inline constexpr auto kFormRowColours = Joined(kSectionColours, {
    {SchemeColour::Back, "cmdHelp",     Paint::Background},
    {SchemeColour::Back, "txtBasField", Paint::LockedColor},
    {SchemeColour::Fore, "lblBasField", Paint::Text},
    {SchemeColour::Fore, "lblSign",     Paint::Text},
});
// clang-format on

// A section as designed: its title band and period line, what lies under the rows (frames, bands,
// captions), the rows, what lies over them (a reason list over its field), and where the scheme's
// colours go. Controls are created in this order, which is also the order Tab goes through them.
struct SectionDesign {
    platform::TwipRect size;
    // The caption of the title band (shpTitle with lblTitle), under which the period frame
    // (shpPeriod with lblPeriod) stands; a section without a title has neither.
    std::string_view title = "";
    std::span<const ControlDesign> below = {};
    std::span<const FormRow> rows = {};
    RowColumns columns = {};
    std::span<const ControlDesign> above = {};
    // Where the scheme's colours go: the shared core, then the title band and period frame of a
    // section with a title, then the section's own uses.
    std::span<const ColourUse> colourCore = {};
    std::span<const ColourUse> colours = {};
};

}  // namespace Panora93
