// The view's pages: which the statement drops, their names and extents, showing one, and which
// section of a page shows a cell.

#include <cmath>

#include "data/model/CCompany.h"
#include "data/model/CData.h"
#include "data/model/CHeaderGST.h"
#include "platform/Error.h"
#include "platform/ErrorBox.h"
#include "views/sections/Placement.h"
#include "views/sections/Section.h"
#include "views/statements/StatementView.h"
#include "views/statements/ViewProcedures.h"

namespace Panora93 {

namespace {

int MeasureOf(const platform::TwipRect& place, Measure measure) {
    switch (measure) {
        case Measure::Left:
            return place.left;
        case Measure::Top:
            return place.top;
        case Measure::Width:
            return place.width;
        case Measure::Height:
            return place.height;
    }
    return 0;
}

}  // namespace

int StatementView::PageShift() const {
    switch (sheet_.pageRule) {
        case PageRule::WorksheetDroppedUnderOption3:
            return mData && mData->Header_GST()->GSTOption() == 3 ? 1 : 0;
        case PageRule::WorksheetOnlyInJune: {
            // A date that is no date has month 0: no month to judge by, so no page is taken away.
            const int month = mData ? mData->Company()->MonthID() : 0;
            return month != 0 && month != 6 ? 1 : 0;
        }
        case PageRule::AllPages:
            return 0;
    }
    return 0;
}

int StatementView::Internal(std::int16_t index) const {
    if (sheet_.outsideIndex == OutsideIndex::OnlyPage) return 0;
    return index + PageShift();
}

const PageDesign* StatementView::PageAt(int internal) const {
    if (internal < 0 || internal >= static_cast<int>(sheet_.pages.size())) return nullptr;
    return &sheet_.pages[static_cast<size_t>(internal)];
}

const PageDesign* StatementView::ShownPageAt(int internal) const {
    const PageDesign* page = PageAt(internal);
    if (!page && sheet_.outsideIndex == OutsideIndex::LastPage && !sheet_.pages.empty())
        return &sheet_.pages.back();
    return page;
}

// Counting the pages under the GST option needs the statement: whether its worksheet shows
// depends on it. The other rules count without one.
std::int16_t StatementView::PageCount() const {
    if (!mData && sheet_.pageRule == PageRule::WorksheetDroppedUnderOption3)
        throw platform::Error(platform::kErrObjectNotSet);
    return static_cast<std::int16_t>(static_cast<int>(sheet_.pages.size()) - PageShift());
}

std::string StatementView::PageName(std::int16_t Index) const {
    const PageDesign* page = PageAt(Internal(Index));
    return page ? std::string(page->name) : std::string();
}

// The sections' places are read at each call, so a section that sized itself counts as it is
// now; the terms are added as single-precision numbers and rounded, halves to even.
Panora93::PageSize StatementView::PageSize(std::int16_t Index) const {
    const PageDesign* page = ShownPageAt(Internal(Index));
    if (!page) return {};
    const auto sum = [this](const std::vector<SizeTerm>& terms) {
        float total = 0;
        for (const SizeTerm& term : terms) {
            const QWidget* section = Control(term.section);
            if (!section) throw platform::Error(platform::kErrObjectNotSet);
            total += static_cast<float>(term.times * MeasureOf(PlaceOf(*section), term.measure));
        }
        return static_cast<std::int32_t>(std::nearbyint(total));
    };
    return {sum(page->width), sum(page->height)};
}

// A page the view does not have hides every page, unless the sheet shows another for it; the
// focus step may fail (a page of a window not yet shown cannot take it), which changes nothing.
void StatementView::ViewPage(std::int16_t Index) {
    const int internal = Internal(Index);
    const PageDesign* shown = ShownPageAt(internal);
    pageChosen_ = true;
    if (shown) EnsurePage(static_cast<int>(shown - sheet_.pages.data()));
    for (const PageDesign& page : sheet_.pages)
        if (QWidget* container = Built(page.container)) container->setVisible(&page == shown);
    mPageIndex = static_cast<std::int16_t>(internal);
    // Left where it is when it cannot.
    platform::Guarded(platform::kQuietly, [&] { FirstControl(); });
}

std::int16_t StatementView::ActivePage() const {
    return static_cast<std::int16_t>(mPageIndex - PageShift());
}

ISelectable* StatementView::Selectable(std::int16_t iPage, std::string& cell) const {
    const PageDesign* page = PageAt(Internal(iPage));
    if (!page) return nullptr;
    for (std::string_view name : page->selectable)
        if (auto* section = dynamic_cast<Section*>(Control(name)))
            if (ISelectable* found = section->Selectable(cell)) return found;
    return nullptr;
}

std::int16_t StatementView::PageOfCell(const std::string& cell) const {
    std::string shared = cell;
    return FindPageOfCell(*this, shared);
}

void StatementView::SelectCell(const std::string& cell) {
    std::string shared = cell;
    SelectCellOnActivePage(*this, shared);
}

}  // namespace Panora93
