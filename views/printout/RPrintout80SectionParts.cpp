// The pieces the statement's sections are built from besides the field box: a statement cell
// as a field, and the title bar and period row that head most sections.

#include "data/cells/CValue.h"
#include "data/cells/CValues.h"
#include "data/model/CData.h"
#include "platform/Assert.h"
#include "platform/Error.h"
#include "tools/clsCanvas.h"
#include "views/printout/RPrintout80.h"

namespace Panora93 {

using namespace Canvora93;

namespace {
constexpr float kBarHeight = 0.5f;
}

void RPrintout80::PrintCellField(float left, float top, const std::string& cell,
                                 const std::string& unit, bool filled) {
    const std::string value = filled ? CellOf(cell).FormatedValue() : std::string();
    PrintField(left, top, mStatement->GetCaption(cell, true, false), cell, unit, value, mForeColor);
}

// The printed sections name their cells from their own tables, each a cell of every statement:
// one that is not there is a fault of the program. A release build stops the print job with the
// error rather than print a form that looks complete while it is not.
const Quorvan93::CValue& RPrintout80::CellOf(const std::string& cell) const {
    const auto found = mStatement->Values()->Item(cell);
    QUORVAN_ASSERT(found != nullptr, platform::kErrObjectNotSet);
    return *found;
}

void RPrintout80::PrintTitleBar(float left, float top, float width, float indent,
                                const std::string& title) {
    mCanvas->PrintSquare(left, top, width, kBarHeight, mForeColor, mForeColor);
    PrintTextIn(mFontNarrowBold, kWhite, left + indent, top, title, AlignLeft);
}

void RPrintout80::PrintPeriodRow(float left, float top, float width, float indent,
                                 const std::string& period) {
    mCanvas->PrintSquare(left, top, width, kBarHeight, mForeColor, mBackColor);
    PrintTextIn(mFontNarrowBold, kBlack, left + indent, top, period, AlignLeft);
}

}  // namespace Panora93
