#pragma once
// A statement view as data: what tells one form type's view from another's. The one view class
// (StatementView) builds its controls from a sheet and answers the host from it, so a view is
// added by writing its sheet and registering it in the factory table.
//
// Pages are given by their internal index, the view's own fixed numbering; the host sees view
// page indexes, which skip a page the view drops (PageRule).

#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "data/model/Enums.h"
#include "platform/qt/Twips.h"
#include "views/sections/SectionLayout.h"

namespace Panora93 {

// The section classes a view places (SectionMaker.cpp makes them in this order).
enum class SectionClass {
    CalcSheet93,
    Header93,
    Footer93,
    G93Header,
    G93opt1,
    G93opt2,
    G93opt3,
    T93Header,
    T93opt1,
    T93opt2,
    W93,
    F93,
    Payment93,
    Summary93,
    OR,
};

// One section as placed on a page.
struct PlacedSection {
    std::string_view name;  // as the view names it: "mGopt1", "mOR(0)"
    SectionClass section;
    platform::TwipRect place;
    // The form type stored for the section (0, form A, when the design stores none); the
    // worksheet takes none.
    Quorvan93::enumStyle30 style = Quorvan93::enS30_A;
    // The page variant of the instalment option sections on form B.
    int styleEx = 0;
    // The view scrolls the host to each control of the section that takes the focus.
    bool focusEvent = false;
};

// A page panel (BASBack) on the view.
struct PagePanel {
    std::string_view name;  // "mPage(0)"
    platform::TwipRect place;
    std::int32_t backColor;
};

// A control of the view, on the panel named or, when none is, on the view itself. Labels and
// shapes are drawn as the sections draw theirs.
struct ViewControl {
    std::string_view container;
    std::variant<PagePanel, PlacedSection, ControlDesign> control;
};

// The control's name on the view.
inline std::string_view NameOf(const ViewControl& item) {
    return std::visit(
        []<class Control>(const Control& control) -> std::string_view {
            if constexpr (std::is_same_v<Control, ControlDesign>)
                return control.row.name;
            else
                return control.name;
        },
        item.control);
}

// One term of a page's width or height: a placed section's measure, times a factor.
enum class Measure { Left, Top, Width, Height };
struct SizeTerm {
    std::string_view section;
    Measure measure;
    int times = 1;
};

struct PageDesign {
    // The panel or section that is the page; shown alone by ViewPage.
    std::string_view container;
    std::string_view name;
    // The sections that IFocusable::FirstControl and LastControl focus on this page.
    std::string_view first;
    std::string_view last;
    // The sections asked, in order, which of them shows a cell.
    std::vector<std::string_view> selectable;
    // The page's extent (PageSize): the sums of these terms.
    std::vector<SizeTerm> width;
    std::vector<SizeTerm> height;
};

// How the view page index follows from the statement.
enum class PageRule {
    // Internal page 0, the GST worksheet, is dropped (page shift 1) while the statement's GST
    // option is 3; without a statement the view has all its pages and cannot count them.
    WorksheetDroppedUnderOption3,
    // The worksheet shows only for a statement dated in June, the end of the financial year;
    // without a statement, or for one whose date is no date, the view has all its pages.
    WorksheetOnlyInJune,
    // Every page, always: the count needs no statement.
    AllPages,
};

// A label whose text the view writes when it is made. Lines are broken with CR LF; "&&" shows
// one ampersand, as in every caption.
struct LabelText {
    std::string_view label;
    std::string_view text;
};

// What a page index the view does not have stands for.
enum class OutsideIndex {
    // Nothing: no name, no size, no cell; showing it hides every page and focuses nothing.
    NoPage,
    // Nameless and without cells, yet shown, sized and focused as the last page, as any page
    // but the first of a two-sheet statement is.
    LastPage,
    // The view's one page, whatever the index.
    OnlyPage,
};

// The colours the host asks by role (FORM_COLORS 0 to 5).
using RoleColours = std::array<std::int32_t, 6>;

struct ViewSheet {
    Quorvan93::enumStyle30 style;
    std::string_view caption;
    std::int32_t backColor;
    platform::TwipRect size;  // the view as designed (left and top 0)
    RoleColours colours;
    // The colour the letter label takes when the view is created.
    std::int32_t letterColour;
    PageRule pageRule;
    OutsideIndex outsideIndex = OutsideIndex::NoPage;
    std::vector<PageDesign> pages;
    // Every control the view holds, in design order: the order the broadcasts visit them and
    // in which later controls lie over earlier ones.
    std::vector<ViewControl> controls = {};
    // Sections that take the focus, in the order Tab goes through them.
    std::vector<std::string_view> tabOrder = {};
    // Sections told when the host scrolls, in order.
    std::vector<std::string_view> notifyScroll = {};
    std::vector<LabelText> labelTexts = {};
    // The label that shows the statement's document ID, kept current while a statement is
    // attached; none when empty.
    std::string_view documentIdLabel = {};
};

}  // namespace Panora93
