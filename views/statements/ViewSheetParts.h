#pragma once
// What the view sheets are written in: the names of the section classes, the form types and
// the focus handling, one sheet made for good, a sheet in its form type's colour scheme, the
// business activity statements' back colour, the GST worksheet page, the usual page extents,
// the letter label and the white strip beside the payment advice. A sheet file says
// `using namespace sheetparts;` and has them all.

#include <string_view>
#include <utility>
#include <vector>

#include "data/model/FormTypes.h"
#include "platform/Assert.h"
#include "platform/Error.h"
#include "views/sections/modStyles.h"
#include "views/statements/ViewSheet.h"

namespace Panora93::sheetparts {

using enum SectionClass;
using Quorvan93::enumStyle30;
using enum Quorvan93::enumStyle30;

// The sheet that make answers, made on its first use and kept for the program's life, as the
// views keep a reference to it. Each call site passes a lambda of its own, and so keeps a sheet
// of its own.
template <class Make>
const ViewSheet& MadeOnce(Make make) {
    static const ViewSheet sheet = make();
    return sheet;
}

// The colours of the form type's scheme (modStyles.h); a sheet is always a form type's.
inline const StyleColors& SchemeColours(enumStyle30 style) {
    const StyleColors* scheme = SchemeOf(style);
    QUORVAN_ASSERT(scheme != nullptr, platform::kErrInvalidCall);
    return *scheme;
}

// A view of the form type with its pages; its controls and orders to be added. The colours the
// host asks by role and the letter label's are the form type's scheme; the view's own back
// colour is as its design stores it.
inline ViewSheet SheetIn(enumStyle30 style, std::int32_t backColor, std::string_view caption,
                         platform::TwipRect size, PageRule pageRule, std::vector<PageDesign> pages,
                         OutsideIndex outsideIndex = OutsideIndex::NoPage) {
    constexpr std::int32_t kEditWhite = 0x02FFFFFF;
    constexpr std::int32_t kTotalsBlack = 0x02000000;
    const StyleColors& scheme = SchemeColours(style);
    return {.style = style,
            .caption = caption,
            .backColor = backColor,
            .size = size,
            .colours = {scheme.BackColor, scheme.BackColor, kEditWhite, scheme.ForeColor,
                        scheme.SecondColor, kTotalsBlack},
            .letterColour = scheme.ForeColor,
            .pageRule = pageRule,
            .outsideIndex = outsideIndex,
            .pages = std::move(pages)};
}

// The business activity statements' back colour, the purple scheme's, as their views and
// panels store it.
inline constexpr std::int32_t kBASBack = 0x02D0E4FF;

inline constexpr std::string_view kWorksheet = "mCalcSheet";

// The section's width with its left offset as a margin on both sides.
inline std::vector<SizeTerm> WidthWithMargins(std::string_view section) {
    return {{section, Measure::Width}, {section, Measure::Left, 2}};
}

// Down to the section's bottom edge, and a margin as wide as another section's left offset.
inline std::vector<SizeTerm> DownTo(std::string_view section, std::string_view margin = {}) {
    std::vector<SizeTerm> terms = {{section, Measure::Top}, {section, Measure::Height}};
    if (!margin.empty()) terms.push_back({margin, Measure::Left});
    return terms;
}

// The GST worksheet, a page of its own: the section itself, as far as it reaches.
inline PageDesign WorksheetPage() {
    return {.container = kWorksheet,
            .name = "GST worksheet",
            .first = kWorksheet,
            .last = kWorksheet,
            .selectable = {kWorksheet},
            .width = {{kWorksheet, Measure::Width}, {kWorksheet, Measure::Left}},
            .height = DownTo(kWorksheet)};
}

inline constexpr std::string_view kFront = "mPage(0)";
inline constexpr std::string_view kBack = "mPage(1)";

// The front sheet on its panel: as wide as the header with its margins, as high as the lowest
// section and a margin as wide as another section's left offset.
inline PageDesign FrontSheet(std::string_view first, std::string_view last,
                             std::vector<std::string_view> selectable, std::string_view lowest,
                             std::string_view margin) {
    return {.container = kFront,
            .name = "Front sheet",
            .first = first,
            .last = last,
            .selectable = std::move(selectable),
            .width = WidthWithMargins("mHeader"),
            .height = DownTo(lowest, margin)};
}

// A page as far as the footer reaches, with the footer's left offset as a margin on both
// sides.
inline PageDesign FooterPage(std::string_view container, std::string_view name,
                             std::string_view first, std::string_view last,
                             std::vector<std::string_view> selectable) {
    return {.container = container,
            .name = name,
            .first = first,
            .last = last,
            .selectable = std::move(selectable),
            .width = WidthWithMargins("mFooter"),
            .height = DownTo("mFooter")};
}

// The back sheet on its panel, as far as the footer reaches.
inline PageDesign BackSheet(std::string_view first, std::vector<std::string_view> selectable) {
    return FooterPage(kBack, "Back sheet", first, "mFooter", std::move(selectable));
}

// A business activity statement of three pages (worksheet, front, back) on the BAS back
// colour, whose worksheet is dropped under GST option 3; its controls and orders to be added.
inline ViewSheet ThreePageBAS(enumStyle30 style, std::string_view caption, platform::TwipRect size,
                              PageDesign front, PageDesign back) {
    return SheetIn(style, kBASBack, caption, size, PageRule::WorksheetDroppedUnderOption3,
                   {WorksheetPage(), std::move(front), std::move(back)});
}

// The worksheet placed directly on the view.
inline ViewControl Worksheet(platform::TwipRect place) {
    return {"", PlacedSection{.name = kWorksheet,
                              .section = SectionClass::CalcSheet93,
                              .place = place,
                              .focusEvent = true}};
}

// Whether the view handles the section's focus event.
enum class Focus { Ignored, Handled };
using enum Focus;

// A section placed on a panel with the form type stored for it.
inline ViewControl OnPage(std::string_view container, std::string_view name, SectionClass section,
                          platform::TwipRect place, enumStyle30 style, Focus focus) {
    return {container, PlacedSection{.name = name,
                                     .section = section,
                                     .place = place,
                                     .style = style,
                                     .focusEvent = focus == Focus::Handled}};
}

inline ViewControl Panel(std::string_view name, platform::TwipRect place, std::int32_t back) {
    return {"", PagePanel{name, place, back}};
}

// The letter of the view's form type, top left, centred in large bold type.
inline ViewControl LetterLabel(std::string_view container, enumStyle30 style,
                               platform::TwipRect place = {0, 0, 465, 465}) {
    return {container,
            ControlDesign{
                .kind = ControlKind::Label,
                .row = {.name = "lblID", .place = place, .caption = Quorvan93::FormLetter(style)},
                .font = {.points = 18, .bold = true},
                .align = Qt::AlignCenter,
                .colour = kCaption}};
}

// The white strip at the page's left edge beside the footer's payment advice.
inline ViewControl RipStrip(std::string_view container, platform::TwipRect place) {
    return {container, ControlDesign{.kind = ControlKind::Shape,
                                     .row = {.name = "shpRip", .place = place},
                                     .colour = kWhite,
                                     .filled = true,
                                     .fill = kWhite}};
}

}  // namespace Panora93::sheetparts
