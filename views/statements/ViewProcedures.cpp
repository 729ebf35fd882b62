/*
 * Answers the host by asking the view, through IView_, which section shows a cell, and by
 * broadcasting to the sections that can be attached to. Nothing is kept between calls. A cell's
 * text is passed by reference all the way, so a name that a section rewrites is the one used
 * afterwards.
 */
#include "views/statements/ViewProcedures.h"

#include <cmath>

#include "views/contracts/IAttachable.h"
#include "views/contracts/ISelectable.h"
#include "views/contracts/IView_.h"
#include "views/contracts/IViewer.h"
#include "views/sections/Placement.h"
#include "views/sections/modViews.h"

namespace Panora93 {

namespace {

// Places are summed as single-precision numbers and rounded to the nearest, halves to even.
std::int32_t SumOf(int first, int second) {
    // Whole numbers up to 16,777,216 are exact in single precision, so 450 + 75 gives 525;
    // rounding matters only beyond that.
    return static_cast<std::int32_t>(
        std::nearbyint(static_cast<float>(first) + static_cast<float>(second)));
}

}  // namespace

std::int16_t FindPageOfCell(const IView_& view, std::string& cell) {
    if (view.Selectable(view.ActivePage(), cell)) return view.ActivePage();
    // Counted only after the active page was asked, as PageCount may throw without a statement.
    const std::int16_t count = view.PageCount();
    for (std::int16_t page = 0; page < count; ++page)
        if (view.Selectable(page, cell)) return page;
    // The same answer as a cell found on page 0.
    return 0;
}

void SelectCellOnActivePage(const IView_& view, std::string& cell) {
    if (ISelectable* section = view.Selectable(view.ActivePage(), cell)) section->SelectCell(cell);
}

void AttachDataToControls(const std::vector<QWidget*>& controls,
                          const std::shared_ptr<Quorvan93::CData>& data) {
    ForEachAttachable(controls, [&](IAttachable& section) { section.AttachData(data); });
}

void DetachDataFromControls(const std::vector<QWidget*>& controls) {
    ForEachAttachable(controls, [](IAttachable& section) { section.DetachData(); });
}

void AttachViewerToControls(const std::vector<QWidget*>& controls, IViewer* viewer) {
    ForEachAttachable(controls, [&](IAttachable& section) { section.AttachViewer(viewer); });
}

void DetachViewerFromControls(const std::vector<QWidget*>& controls) {
    ForEachAttachable(controls, [](IAttachable& section) { section.DetachViewer(); });
}

void AlignControlInViewer(IViewer* viewer, const QWidget& section, const QWidget& control) {
    if (!viewer) return;
    const platform::TwipRect outer = PlaceOf(section);
    const platform::TwipRect inner = PlaceOf(control);
    // The height goes before the width.
    viewer->AlignSheet(SumOf(outer.left, inner.left), SumOf(outer.top, inner.top), inner.height,
                       inner.width);
}

}  // namespace Panora93
